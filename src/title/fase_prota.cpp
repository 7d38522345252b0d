/*
 * Runs the second half of the attract loop: the collector enters, clears the rabbit's droppings
 * and leaves, while the rat runs its own timed cycle beside it. entrar_fase_recogedor must come
 * first, and the same ConejoTitulo must last until paso_recogedor_rata returns true, since its
 * droppings are the work list and its sides place both figures.
 */
#include "title/fase_prota.h"
#include <cmath>
#include "display/ventana.h"
#include "modelo/config.h"
#include "sound/efectos.h"
#include "title/prota.h"
#include "title/rata_asomando.h"

namespace {
double paso(const ProtaTitulo& p, double dt) { return (p.dir == "der" ? 1 : -1) * p.vel * dt; }

void recoger(ProtaTitulo& p, ConejoTitulo& conejo, double dt) {
    if (conejo.cacas.empty()) {
        p.estado = PROTA_SALIENDO;
        return;
    }
    // Measured before the step, so the pick-up test below uses the position at the start of the
    // frame. At most one dropping goes per call.
    const double dx = conejo.cacas.front().x - p.x;
    p.dir = dx > 0 ? "der" : "izq";
    p.x += (dx >= 0 ? 1 : -1) * p.vel * dt;  // a dropping right under it counts as ahead
    if (std::fabs(dx) < 20) conejo.cacas.erase(conejo.cacas.begin());
}

void asomar_rata(const ProtaTitulo& p, RataTitulo& rata, const ConejoTitulo& conejo) {
    // Only a hidden rat can start, so a peek under way is never restarted. It comes from the side
    // opposite the rabbit's exit.
    if (std::fabs(p.x - SCREEN_W / 2) < 20 && rata.estado == RATA_ESCONDIDA) {
        rata.estado = RATA_ASOMANDO;
        rata.lado = conejo.lado_salida == "der" ? "izq" : "der";
        rata.timer = 0;
    }
}

void paso_rata(RataTitulo& rata, double dt) {
    if (rata.estado == RATA_ESCONDIDA) return;
    rata.timer += dt;
    // Testing the state held on entry allows one change per call. The 0.8 s limits match the slide
    // time in desplazamiento; change them together.
    const int antes = rata.estado;
    if (antes == RATA_ASOMANDO && rata.timer > 0.8) rata.estado = RATA_FUERA;
    else if (antes == RATA_FUERA && rata.timer > 2.0) rata.estado = RATA_VOLVIENDO;
    else if (antes == RATA_VOLVIENDO && rata.timer > 0.8) rata.estado = RATA_ESCONDIDA;
    if (rata.estado != antes) rata.timer = 0;
}
}  // namespace

ProtaTitulo nuevo_prota() {
    ProtaTitulo p;
    p.y = SCREEN_H / 2 + 40;
    return p;
}

void entrar_fase_recogedor(const ConejoTitulo& conejo, ProtaTitulo& prota, RataTitulo& rata) {
    const bool por_izquierda = conejo.lado_entrada == "izq";
    prota.x = por_izquierda ? -200 : SCREEN_W + 200;
    prota.dir = por_izquierda ? "der" : "izq";
    prota.estado = PROTA_ENTRANDO;
    rata.estado = RATA_ESCONDIDA;
    rata.timer = 0;
}

// Clanks only on the change from open to shut, about 2.5 times a second (16 / 2π). The x test
// keeps it silent while the collector waits off the canvas during the rabbit's phase.
bool boca_y_clank(ProtaTitulo& prota, double t_global) {
    const bool antes = prota.boca_abierta;
    prota.boca_abierta = std::sin(16 * t_global) > 0;
    if (!antes || prota.boca_abierta || prota.x < 0 || prota.x > SCREEN_W) return false;
    sonido_metal.play();
    return true;
}

bool paso_recogedor_rata(ProtaTitulo& p, RataTitulo& rata, ConejoTitulo& conejo, double dt) {
    switch (p.estado) {
    case PROTA_ENTRANDO:
        p.x += paso(p, dt);
        if (p.dir == "der" ? p.x >= 0 : p.x <= SCREEN_W) p.estado = PROTA_RECOGIENDO;
        break;
    case PROTA_RECOGIENDO:
        recoger(p, conejo, dt);
        asomar_rata(p, rata, conejo);
        break;
    case PROTA_SALIENDO: p.x += paso(p, dt); break;
    }
    paso_rata(rata, dt);
    // The collector walks on past this margin until the rat is hidden again, so a peek is not cut
    // short.
    const bool fuera = p.dir == "der" ? p.x > SCREEN_W + 200 : p.x < -200;
    return p.estado == PROTA_SALIENDO && rata.estado == RATA_ESCONDIDA && fuera;
}

void dibujar_rata_y_prota(Surface& surf, const ProtaTitulo& prota, const RataTitulo& rata, double t_global) {
    // A hidden rat is drawn too: its axis lies 60 px beyond the edge and its head reaches only 55
    // px from it, so nothing shows.
    dibujar_rata_asomando(surf, rata.lado, t_global, 1.0, rata.estado, rata.timer);
    dibujar_prota(surf, prota.x, prota.y, prota.dir, prota.boca_abierta);
}
