/*
 * Draws a spark's speed, life and colour at random at birth; after that actualizar only moves,
 * slows and ages it, leaving removal to the holder.
 */
#include "actors/chispa.h"
#include <array>
#include "platform/random.h"

namespace {
constexpr std::array<Color, 5> kColores{Color(255, 255, 255), Color(255, 255, 0), Color(0, 200, 255),
                                        Color(100, 200, 255), Color(255, 180, 50)};
}

Chispa::Chispa(double x_, double y_) : x(x_), y(y_) {
    vx = rand_real(-25, 25);
    vy = rand_real(-25, 25);
    vida = rand_int(6, 14);
    color = kColores[rand_index(kColores.size())];
}

void Chispa::actualizar() {
    // Moves by the speed from before the damping.
    x += vx;
    y += vy;
    // Keeps 92% per frame: a speed of 25 becomes 23, then 21.16.
    vx *= 0.92;
    vy *= 0.92;
    vida -= 1;
}
