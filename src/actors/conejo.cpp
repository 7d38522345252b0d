/*
 * Moves the rabbit by one of two routines, chosen each frame by modo. Sowing takes the waypoints
 * of camino in turn: a_star fills ruta_actual, the rabbit walks it cell by cell, and each waypoint
 * reached puts a dropping in cagadas. Hunting flies at the nearest rat and erases those in reach
 * from the caller's list; once that list is empty the mode returns to sowing.
 */
#include "actors/conejo.h"
#include <cmath>
#include <limits>
#include "actors/mensaje_flotante.h"
#include "maze/a_star.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "sound/efectos.h"
#include "sound/silbido.h"

namespace {
constexpr double kVelocidadCaza = 600.0;  // pixels per second
constexpr double kRadioMuerte = 30.0;
constexpr int kSalto = 6;
constexpr Color kColorPum(255, 80, 80);
}  // namespace

Conejo::Conejo(const Camino& accesibles, int nivel) : camino_completo(camino_total) {
    (void)accesibles;
    (void)nivel;
}

void Conejo::update(const Mapa& mapa, std::vector<Rata>& lista) {
    if (modo == "siembra") update_siembra(mapa);
    else if (modo == "berserker") update_berserker(lista);
}

void Conejo::update_siembra(const Mapa& mapa) {
    frame = (frame + 1) % 20;
    if (idx >= static_cast<int>(camino.size())) return;

    const auto sembrar = [this] {
        cagadas.insert(Celda{f, c});
        idx += 1;
        bounce = kSalto;
    };
    // An empty route means no walk is under way, so the next waypoint is planned here. Skipping a
    // waypoint or sowing on the spot uses up the whole frame.
    if (ruta_actual.empty()) {
        // A rabbit not yet placed has no way to any waypoint.
        std::optional<Camino> ruta;
        if (f >= 0 && c >= 0) ruta = a_star(mapa, Celda{f, c}, camino[idx]);
        if (!ruta) {  // unreachable: skipped without a dropping
            idx += 1;
            return;
        }
        if (ruta->empty()) {  // already standing on it: it counts as reached
            sembrar();
            return;
        }
        ruta_actual = std::move(*ruta);
    }

    const Celda next = ruta_actual.front();
    const double tx = centro_celda(next.c), ty = centro_celda(next.f);
    const double dx = tx - x, dy = ty - y;
    if (dx < 0) direccion = "izq";
    else if (dx > 0) direccion = "der";

    // Arrival snaps to the exact centre, so no leftover offset reaches the next leg. Only here do
    // f and c change, and they are the start of the next a_star.
    if (std::fabs(dx) < 2 && std::fabs(dy) < 2) {
        x = tx;
        y = ty;
        f = next.f;
        c = next.c;
        ruta_actual.erase(ruta_actual.begin());
        if (ruta_actual.empty()) sembrar();
        return;
    }
    if (std::fabs(dx) > 2) x += dx > 0 ? vel : -vel;
    else if (std::fabs(dy) > 2) y += dy > 0 ? vel : -vel;
    if (bounce > 0) bounce -= 1;
}

void Conejo::update_berserker(std::vector<Rata>& lista) {
    // The last kill empties the list at the end of a call, so the hunt ends on the call after it.
    if (lista.empty()) {
        modo = "siembra";
        berserker_timer = 0.0;
        detener_silbido();  // the run flag falls, channel 7 is halted
        return;
    }

    // Aim at the nearest rat; the first of equals wins.
    const Rata* objetivo = nullptr;
    double mejor = std::numeric_limits<double>::infinity();
    for (const Rata& r : lista) {
        const double d = std::sqrt((r.x - x) * (r.x - x) + (r.y - y) * (r.y - y));
        if (d < mejor) {
            mejor = d;
            objetivo = &r;
        }
    }
    if (objetivo) {
        const double dx = objetivo->x - x, dy = objetivo->y - y;
        const double dist = std::sqrt(dx * dx + dy * dy);
        // Within one pixel the old speed is kept, which also avoids a division by zero. Otherwise
        // dx 30 and dy 40 give dist 50, hence vx 360 and vy 480.
        if (dist > 1) {
            vx = dx / dist * kVelocidadCaza;
            vy = dy / dist * kVelocidadCaza;
        }
    }

    // Straight over the walls, by the length of the frame.
    x += vx * dt;
    y += vy * dt;
    direccion = vx < 0 ? "izq" : "der";

    for (size_t i = 0; i < lista.size();) {
        const Rata& r = lista[i];
        const double d = std::sqrt((r.x - x) * (r.x - x) + (r.y - y) * (r.y - y));
        if (d < kRadioMuerte) {
            // The message and the sound come before the erase, because r refers into the list and
            // is no longer valid after it. The index then stays put, as the next rat has slid into
            // this place.
            MENSAJES.emplace_back("¡PUM!", std::trunc(r.x), std::trunc(r.y), kColorPum, "mundo");
            sonido_pum.play();
            lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}
