#include "actors/recogedor.h"
#include <cmath>
#include "actors/conejo.h"
#include "maze/mapa.h"
#include "modelo/config.h"
#include "platform/events.h"

namespace {
constexpr double kPaso = 5.0;
constexpr double kZonaMuerta = 0.2;
}  // namespace

Recogedor::Recogedor() {
    reset();
    vidas = 3;
    score = 0;
    boca_abierta = false;
    direccion = "der";
    boca_anim = 0;
    siguiente_vida = 20000;
    silbando = false;
    mirando_lado = false;
}

void Recogedor::reset() {
    x = TILE_SIZE * 1.5;
    y = TILE_SIZE * 1.5;
    invulnerable = 60;
}

void Recogedor::update(const EstadoTeclado& keys, double jx, double jy) {
    boca_anim += 0.5;
    // The whistle ends with the hunt. Without a rabbit there is no hunt to whistle for.
    if (silbando && (!conejo || conejo->modo != "berserker")) {
        silbando = false;
        mirando_lado = false;
    }
    if (invulnerable > 0) invulnerable -= 1;

    double dx = 0, dy = 0;
    if (keys(KEY_LEFT)) {
        dx = -kPaso;
        direccion = "izq";
    }
    if (keys(KEY_RIGHT)) {
        dx = kPaso;
        direccion = "der";
    }
    if (keys(KEY_UP)) dy = -kPaso;
    if (keys(KEY_DOWN)) dy = kPaso;
    if (std::fabs(jx) > kZonaMuerta) {
        dx = jx * kPaso;
        direccion = jx < 0 ? "izq" : "der";
    }
    if (std::fabs(jy) > kZonaMuerta) dy = jy * kPaso;
    boca_abierta = dx != 0 || dy != 0;

    // Each axis on its own, so a diagonal push slides along a wall.
    const double nx = x + dx;
    if (!colisiona_con_muro(nx, y, RADIO_RECOGEDOR)) x = nx;
    const double ny = y + dy;
    if (!colisiona_con_muro(x, ny, RADIO_RECOGEDOR)) y = ny;
}
