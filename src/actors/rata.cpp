/*
 * Steers a rat by adding up a pull toward the target, a turn away from walls ahead, a push from
 * close rats and a push from walls at its sides. The sum is scaled to length one and walked at
 * vel, sliding along one axis if the full step is blocked. Separation reads the shared ratas as it
 * stands, so rats already moved count at their new places.
 */
#include "actors/rata.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "maze/mapa.h"
#include "modelo/config.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace {
constexpr double kLookAhead = 14.0;
constexpr double kSeparacion = RADIO_RATA * 2.2;
constexpr double kEmpujeMuro = 0.4;
constexpr double kAlerta = 120.0;

bool muro(double x, double y) { return colisiona_con_muro(x, y, RADIO_RATA); }
}  // namespace

double velocidad_rata(int nivel, int modo_extremo) {
    // Speed rises in steps of eight levels: level 20 is block 2, a base of 1.32, and modo_extremo
    // 1 makes it 1.98.
    const auto bloque = static_cast<double>(floordiv(nivel, 8));
    // The cap applies to the base speed; the extreme factor may take it past 12.
    double v = std::min(1.0 + bloque * 0.16, 12.0);
    if (modo_extremo > 0) v *= modo_extremo / 2.0 + 1.0;
    return v;
}

Rata::Rata(int nivel, const std::vector<Celda>& accesibles) {
    vel = velocidad_rata(nivel, modo_extremo);
    if (accesibles.empty()) {
        // Nowhere to start: parked off the maze, where it can neither move nor be reached.
        std::fprintf(stderr, "a rat was made without a cell to start on; it is parked off the maze\n");
        f = c = -1;
        x = y = -9999;
        return;
    }
    const Celda inicio = rand_choice(accesibles);
    f = inicio.f;
    c = inicio.c;
    x = centro_celda(c);
    y = centro_celda(f);
}

void Rata::update(double tx, double ty) {
    frame = (frame + 1) % 20;
    const double old_x = x, old_y = y;

    // Going through the angle gives a heading of length one without a division; exactly on the
    // target it is angle 0, facing right.
    const double angle = std::atan2(ty - y, tx - x);
    const double seek_x = std::cos(angle), seek_y = std::sin(angle);
    direccion = seek_x < 0 ? "izq" : "der";

    // A wall just ahead turns the heading a quarter turn clockwise, whichever side it is on.
    double avoid_x = 0, avoid_y = 0;
    if (muro(x + seek_x * kLookAhead, y + seek_y * kLookAhead)) {
        avoid_x += -seek_y;
        avoid_y += seek_x;
    }
    for (const Rata& otra : ratas) {
        if (&otra == this) continue;
        const double dxr = x - otra.x, dyr = y - otra.y;
        const double dist = std::sqrt(dxr * dxr + dyr * dyr);
        if (dist < kSeparacion) {
            // The 0.01 keeps two rats on the same spot from dividing by zero; they then get no
            // push from each other.
            avoid_x += dxr / (dist + 0.01);
            avoid_y += dyr / (dist + 0.01);
        }
    }

    double align_x = 0, align_y = 0;
    // Walls on opposite sides cancel out. A single one adds 0.4, which the weight of 0.5 below
    // turns into 0.2.
    if (muro(x - RADIO_RATA, y)) align_x += kEmpujeMuro;
    if (muro(x + RADIO_RATA, y)) align_x -= kEmpujeMuro;
    if (muro(x, y - RADIO_RATA)) align_y += kEmpujeMuro;
    if (muro(x, y + RADIO_RATA)) align_y -= kEmpujeMuro;

    double fx = seek_x + 0.9 * avoid_x + 0.5 * align_x;
    double fy = seek_y + 0.9 * avoid_y + 0.5 * align_y;
    const double mag = std::sqrt(fx * fx + fy * fy);
    // The pulls can cancel exactly; the rat then stands still for the frame instead of dividing by
    // zero.
    if (mag > 0) {
        fx /= mag;
        fy /= mag;
    }

    // Full step, else slide horizontally, else vertically.
    const double nx = x + fx * vel, ny = y + fy * vel;
    if (!muro(nx, ny)) {
        x = nx;
        y = ny;
    } else if (!muro(nx, y)) {
        x = nx;
    } else if (!muro(x, ny)) {
        y = ny;
    }

    // Compares real positions, so a rat blocked on both axes counts as still and is drawn
    // standing.
    se_mueve = x != old_x || y != old_y;
    const double dist = std::sqrt((tx - x) * (tx - x) + (ty - y) * (ty - y));
    alerta = dist < kAlerta;
}
