#pragma once
// Start-up: configuration, the multimedia layer, sounds, level 1, the display, the splash and
// the title, then the main loop.

[[noreturn]] void arrancar();
// The two fonts of the sowing lines.
void abrir_fuentes_juego();
// The state of level 1 before the title: level, route, collector, rabbit, empty droppings and
// rats, "TITULO".
void preparar_nivel_inicial();
