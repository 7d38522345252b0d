#pragma once
// The cleaning step of a frame, the extra lives, and the end of a level.
class Recogedor;

// One "LIMPIANDO" frame: move, collect at most one dropping, the carrot, the rats, and the
// level end when the maze is clean. False when a game over has led to a new game and the rest
// of the frame is to be skipped.
bool paso_limpieza();
// Gives one life when the score has reached the next threshold (20000, 50000, then every 25000).
void detectar_si_vida_extra(Recogedor& recogedor);
// The end of a cleaned level: cerrar_nivel, then siguiente_nivel.
void fin_de_nivel();
// The whistle ends; the burp pause (every 11th level), the congratulation (every 40th), the
// summary; the level's music stops.
void cerrar_nivel();
// The next level built, with a new rabbit, no droppings, no rats, the collector on its start.
void siguiente_nivel();
// The 2000 ms burp pause over the last picture, shaking through its first 60 passes.
void pausa_eructo();
// One pass of it: events, shake count, composition, the frame clock.
void pasada_pausa_eructo();
