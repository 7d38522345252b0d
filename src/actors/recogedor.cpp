#include "actors/recogedor.h"
#include <algorithm>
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
    rumbo = giro = Eje::ninguno;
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

    mover(dx, dy);
}

namespace {
bool libre(double x, double y) { return !colisiona_con_muro(x, y, RADIO_RECOGEDOR); }
// Centre line of the cell that holds `v`, on one axis.
double linea_central(double v) { return (std::floor(v / TILE_SIZE) + 0.5) * TILE_SIZE; }
// `v` moved toward `meta` by at most `paso`.
double hacia(double v, double meta, double paso) { return v + std::clamp(meta - v, -paso, paso); }
}  // namespace

void Recogedor::mover(double dx, double dy) {
    // A turn chosen at a corner is followed alone until the collector is on its way: the other
    // arrow held would pull it back off the line it is being guided to.
    if (giro == Eje::horizontal) {
        if (dx == 0) giro = Eje::ninguno;
        else dy = 0;
    } else if (giro == Eje::vertical) {
        if (dy == 0) giro = Eje::ninguno;
        else dx = 0;
    }

    // Each axis on its own, so a diagonal push slides along a wall.
    const double nx = x + dx;
    const bool movio_x = libre(nx, y) && dx != 0;
    if (movio_x) x = nx;
    const double ny = y + dy;
    const bool movio_y = libre(x, ny) && dy != 0;
    if (movio_y) y = ny;
    if (movio_x != movio_y) rumbo = movio_x ? Eje::horizontal : Eje::vertical;
    if (movio_x || movio_y) {
        if ((giro == Eje::horizontal && movio_x) || (giro == Eje::vertical && movio_y)) giro = Eje::ninguno;
        return;
    }

    // Nothing moved. A move blocked only because the collector is off its cell's centre line
    // across it (at most 6 px in a corridor) is let in by the corner of the wall: the collector
    // is guided toward that line, at most its speed a frame, and enters the opening.
    const double cx = linea_central(x), cy = linea_central(y);
    const bool guia_x = dx != 0 && y != cy && libre(x + dx, cy);
    const bool guia_y = dy != 0 && x != cx && libre(cx, y + dy);
    if (!guia_x && !guia_y) return;
    // Both ways open (a corner's two arrows held): the bigger push wins; at equal pushes, the
    // turn away from the way it was going, as a player who holds the turn arrow means it.
    bool por_x = guia_x;
    if (guia_x && guia_y) {
        if (std::fabs(dx) != std::fabs(dy)) por_x = std::fabs(dx) > std::fabs(dy);
        else por_x = rumbo != Eje::horizontal;
    }
    giro = por_x ? Eje::horizontal : Eje::vertical;
    if (por_x) {
        if (const double gy = hacia(y, cy, std::fabs(dx)); libre(x, gy)) y = gy;
    } else {
        if (const double gx = hacia(x, cx, std::fabs(dy)); libre(gx, y)) x = gx;
    }
}
