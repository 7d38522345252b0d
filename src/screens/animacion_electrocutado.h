#pragma once
// The collector's death by electric shock: 2000 ms of sparks, flash and shake over the frozen
// level picture, a boom and a looping buzz; then a life is taken.
#include <functional>
#include <string>
#include <vector>
#include "actors/chispa.h"
#include "platform/surface.h"
#include "sound/sonido.h"
#include "sound/sonidos_muerte.h"

class Recogedor;

// "continuar" with the collector back on its start cell, or "menu" after the last life, once
// the game-over screen has ended. A window-close event ends the program instead.
std::string animacion_electrocutado(Recogedor& recogedor);

// Where the animation gets its two sounds, made afresh at every death; tests stand in here.
struct SonidosElectrocucion {
    std::function<Sonido()> boom = generar_sonido_boom;
    std::function<Sonido()> zumbido = generar_sonido_zumbido;
};
inline SonidosElectrocucion sonidos_electrocucion;

// One frame of the shower: twenty sparks born within 5 px of (x, y), then every spark moved
// once, and the dead ones dropped (oldest first).
void avanzar_chispas(std::vector<Chispa>& chispas, double x, double y);
// Each spark as a white ring of radius 6 round a disc of radius 3 in its colour, at its world
// position less the camera, cut to whole pixels.
void dibujar_chispas(Surface& vista, const std::vector<Chispa>& chispas, double cam_x, double cam_y);
