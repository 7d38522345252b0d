#pragma once
#include <string>
#include <vector>
#include "platform/surface.h"

// SDL start-up and the one window. The display surface is fetched again after every mode change.
void iniciar_sdl();           // video, events, timer, joystick, audio, fonts; ends the program on failure
// Chooses how the window surface reaches the screen: straight through the window system (SDL's
// default goes through software OpenGL when there is no GPU driver), unless the user's
// environment says otherwise. abrir_ventana calls it before it makes the window.
void elegir_presentacion();
// The first call makes the window; where the window system takes no surface made as chosen above
// (a Wayland compositor, a 30-bit X screen), SDL's video is started again and SDL makes the
// surface its own way. Where no way works the program ends in one line with the reason.
void abrir_ventana(int w, int h);
// Full screen over the whole display, also where no window manager carries the switch out.
void poner_pantalla_completa(bool on);
// The current display surface (0xAARRGGBB layout), fetched again when the window's size changed.
Surface& superficie_pantalla();
// Shows the display surface; a frame drawn for a size the window no longer has is dropped.
// Counts the frames shown and prints them each second on standard error when TRUSQUELO_FPS is set.
// `cambiada` false says nothing on the surface changed since the frame shown last: the window
// system is then given nothing new.
void mostrar_pantalla(bool cambiada = true);
// Same, but only these parts of the display surface are shown again: the rest of the window
// keeps the frame shown last.
// Either way the whole surface is shown when the window system may not hold that frame (a new
// display surface, the window shown again, uncovered, restored or resized).
void mostrar_partes(const std::vector<Rect>& partes);
// Counts every frame shown and every display surface fetched: while it stands still, the display
// holds what the last caller drew and showed.
unsigned cambios_de_pantalla();
void mostrar_cursor(bool on);
void cerrar_sdl();
// Loads a PNG with its alpha channel; ends the program with a message naming the file and why
// when it cannot.
Surface cargar_png(const std::string& path);
