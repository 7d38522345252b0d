/*
 * Drives the title's rabbit through entering, facing, turning and leaving, one paso_conejo call
 * per frame. All its state sits in the ConejoTitulo that nuevo_conejo starts and the caller keeps.
 * Droppings stay in that object after the rabbit has left, because the collector phase takes them
 * from there, and the entry and exit sides recorded in it decide where the collector and the rat
 * appear.
 */
#include "title/fase_conejo.h"
#include <cmath>
#include "display/ventana.h"
#include "modelo/config.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "sound/efectos.h"
#include "title/conejo_gigante.h"

namespace {
const std::vector<std::string> LADOS{"izq", "der"};
const std::vector<std::string> LADOS_O_NINGUNO{"", "izq", "der"};

// nuevo_prota repeats this sum for the collector's y; change both together to keep the two on one
// line.
double base_y() { return SCREEN_H / 2 + 40; }

void saltar(ConejoTitulo& c, double dt) {
    c.salto_t += 2.5 * dt;
    c.y = base_y() + altura_salto(c.salto_t - std::floor(c.salto_t), c.escala);
}

void soltar_caca(ConejoTitulo& c) {
    c.cacas.push_back(Caca{c.x, c.y, c.escala * rand_real(0.6, 1.0)});
    sonido_canica.play();
}

// Each call covers 2·dt of the distance left, so the rabbit slows as it nears the middle and needs
// the 10 px tolerance to finish. From 400 px away, a dt of 0.02 moves it 16 px.
void paso_entrando(ConejoTitulo& c, double dt) {
    const double objetivo_x = SCREEN_W / 2;
    c.x += (objetivo_x - c.x) * dt * 2.0;
    saltar(c, dt);
    if (rand01() < 0.1) soltar_caca(c);
    c.escala = std::min(1.0, c.escala + 0.5 * dt);
    if (std::fabs(c.x - objetivo_x) < 10) {
        c.estado = CONEJO_FRENTE;
        c.t_frente = 0;
    }
}

void paso_frente(ConejoTitulo& c, double dt) {
    c.t_frente += dt;
    c.oreja_timer -= dt;
    // The timer starts at 0, so the first call picks a pose at once; ear and wink then hold until
    // it runs out.
    if (c.oreja_timer <= 0) {
        c.guino = rand01() < 0.7 ? rand_choice(LADOS_O_NINGUNO) : "";
        if (rand01() < 0.4) {
            c.oreja_doblada = rand_choice(LADOS);
            c.oreja_timer = rand_real(0.4, 1.2);
        } else {
            c.oreja_doblada.clear();
            c.oreja_timer = rand_real(0.5, 1.5);
        }
    }
    if (c.t_frente > 2.0) {
        c.lado_salida = rand_choice(LADOS);
        c.estado = CONEJO_GIRANDO;
        c.t_giro = 0;
    }
}

bool paso_saliendo(ConejoTitulo& c, double dt) {
    c.x += (c.lado_salida == "izq" ? -600 : 600) * dt;
    saltar(c, dt);
    c.escala = std::max(0.2, c.escala - 0.4 * dt);
    if (rand01() < 0.15) soltar_caca(c);
    return c.x < -300 || c.x > SCREEN_W + 300;
}
}  // namespace

ConejoTitulo nuevo_conejo() {
    ConejoTitulo c;
    c.estado = CONEJO_ENTRANDO;
    c.lado_entrada = rand_choice(LADOS);
    c.x = c.lado_entrada == "izq" ? -200 : SCREEN_W + 200;
    c.y = base_y();
    return c;
}

// Three straight pieces meet at -10e and -40e and end at 0, so successive hops join without a
// jump. Phase 0.45 with e = 1 gives -10 + 0.5 · -30 = -25.
double altura_salto(double f, double e) {
    if (f < 0.3) return (f / 0.3) * (-10) * e;
    if (f < 0.6) return -10 * e + ((f - 0.3) / 0.3) * (-30) * e;
    return -40 * e + ((f - 0.6) / 0.4) * 40 * e;
}

bool paso_conejo(ConejoTitulo& c, double dt) {
    switch (c.estado) {
    case CONEJO_ENTRANDO: paso_entrando(c, dt); break;
    case CONEJO_FRENTE: paso_frente(c, dt); break;
    case CONEJO_GIRANDO:
        // The wink ends here, while a folded ear stays through the turn and the exit.
        c.guino.clear();
        c.t_giro += dt;
        if (c.t_giro > 0.3) c.estado = CONEJO_SALIENDO;
        break;
    case CONEJO_SALIENDO: return paso_saliendo(c, dt);
    }
    return false;
}

void dibujar_cacas(Surface& surf, const std::vector<Caca>& cacas) {
    for (const Caca& k : cacas) {
        const PointF pos(int(k.x), int(k.y));
        // Truncated: a size factor of 0.4 gives 4.8, so radius 4 and a rim of radius 5.
        const int rad = int(12 * k.esc);
        draw_circle(surf, NEGRO, pos, rad + 1);
        draw_circle(surf, Color(120, 80, 40), pos, rad);
    }
}

void dibujar_conejo(Surface& surf, const ConejoTitulo& c, double t_global) {
    dibujar_conejo_gigante(surf, c.x, c.y, c.escala, t_global, c.oreja_doblada, c.guino);
}
