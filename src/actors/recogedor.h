#pragma once
// The player's collector: a dustpan with a face, steered with the arrows or the stick.
// Its sprite is in recogedor_sprite.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "platform/surface.h"

// Keyboard state of one frame: whether a key code is held (the main loop passes key_held).
using EstadoTeclado = std::function<bool(int32_t)>;

class Recogedor {
public:
    Recogedor();
    // Back on cell (1, 1) with a fresh spell of invulnerability; the rest carries over.
    void reset();
    void update(const EstadoTeclado& keys, double jx = 0, double jy = 0);
    // Draws the collector; while it whistles it may release a note into NOTAS.
    void draw(Surface& surf, double ox, double oy) const;

    double x = 0, y = 0;
    int invulnerable = 0;  // frames; a rat's touch counts only at 0
    int vidas = 3;
    int score = 0;
    bool boca_abierta = false;
    std::string direccion = "der";
    double boca_anim = 0;
    int siguiente_vida = 20000;
    bool silbando = false;
    bool mirando_lado = false;

private:
    enum class Eje { ninguno, horizontal, vertical };
    // The axis of the last move along one axis alone: where both ways of a corner are held, the
    // turn away from it is taken.
    Eje rumbo = Eje::ninguno;
    // The way being entered after a stop at a corner, followed alone until it moves.
    Eje giro = Eje::ninguno;
    // One frame's move: each axis on its own, guided into an opening the corner of a wall blocks.
    void mover(double dx, double dy);
};

// The one collector of a game; empty after the reset of the game state.
inline std::optional<Recogedor> recogedor;
