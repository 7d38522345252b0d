#pragma once
#include <string>
#include "platform/surface.h"

// SDL start-up and the one window. The display surface is fetched again after every mode change.
void iniciar_sdl();           // video, events, timer, joystick, audio, fonts; ends the program on failure
void abrir_ventana(int w, int h);
void poner_pantalla_completa(bool on);
Surface& superficie_pantalla(); // the current display surface (0xAARRGGBB layout)
void mostrar_pantalla();        // show the display surface
void mostrar_cursor(bool on);
void cerrar_sdl();
// Loads a PNG with its alpha channel; ends the program with a message when it cannot.
Surface cargar_png(const std::string& path);
