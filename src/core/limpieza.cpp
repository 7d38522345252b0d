/*
 * Runs the frames in which the collector picks up droppings, and closes the level once none is
 * left. Each frame moves the collector first, then tests droppings, carrot and rats against its
 * new position. A rat's catch blocks on the electrocution screen and may end in a new game, which
 * is passed up as false. Closing a level works with the old level number, so it comes before the
 * next level is built.
 */
#include "core/limpieza.h"
#include <cmath>
#include <optional>
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "core/flujo.h"
#include "core/pantallas.h"
#include "core/siembra.h"
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "maze/temas.h"
#include "modelo/celdas_cerca.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/salida.h"

namespace {
constexpr double kAlcance = 22;  // a dropping or the carrot is taken closer than this
constexpr double kZarpazo = 20;  // a rat catches the collector closer than this

double distancia(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// The whistle and the collector's whistling pose end together when the hunt is given up.
void abandonar_silbido() {
    detener_silbido();
    if (recogedor) {
        recogedor->silbando = false;
        recogedor->mirando_lado = false;
    }
}

void recoger() {
    const double rx = recogedor->x, ry = recogedor->y;
    // The first dropping in reach, in the set's order; only the cells around the collector can be.
    const double medio = TILE_SIZE / 2.0;
    int f0, f1, c0, c1;
    // The reach becomes a range of cells: a centre lies half a tile into its cell, so that half is
    // taken off before dividing. The range is a square and the reach a circle, so the distance is
    // still tested for each dropping found.
    if (!rango_celdas((ry - kAlcance - medio) / TILE_SIZE, (ry + kAlcance - medio) / TILE_SIZE, f0, f1) ||
        !rango_celdas((rx - kAlcance - medio) / TILE_SIZE, (rx + kAlcance - medio) / TILE_SIZE, c0, c1))
        return;
    std::optional<Celda> tomada;
    por_celdas_en(cagadas, f0, f1, c0, c1, [&](const Celda& k) {
        if (distancia(centro_celda(k.c), centro_celda(k.f), rx, ry) >= kAlcance) return false;
        tomada = k;
        return true;
    });
    if (!tomada) return;
    // The dropping leaves the set after the walk has ended, so the set does not change under the
    // walk.
    cagadas.erase(*tomada);
    recogedor->score += 10;
    detectar_si_vida_extra(*recogedor);
    sonido_canica.play();
}

void comer_zanahoria() {
    if (!zanahoria_activa || !zanahoria_pos) return;
    const double zx = zanahoria_pos->x, zy = zanahoria_pos->y;
    if (distancia(recogedor->x, recogedor->y, zx, zy) >= kAlcance) return;
    zanahoria_activa = false;
    activar_berserker(*recogedor, *conejo);
    estado = "BERSERKER";
    recogedor->silbando = true;
    recogedor->mirando_lado = true;
    arrancar_silbido();
}

// False when the game was over and a new one has been set up.
bool pasar_ratas() {
    size_t i = 0;
    // The index moves on only past a rat that stays. With rats A, B and C, a catch by B at index 1
    // erases it, C slides into index 1 and is updated next, so none is skipped. After a game over
    // the loop must stop at once, because the reset has replaced the list and the collector.
    while (i < ratas.size()) {
        ratas[i].update(recogedor->x, recogedor->y);
        const Rata& r = ratas[i];
        if (recogedor->invulnerable != 0 || distancia(r.x, r.y, recogedor->x, recogedor->y) >= kZarpazo) {
            ++i;
            continue;
        }
        ratas.erase(ratas.begin() + long(i));
        // The carrot may have been eaten earlier in this same frame, so a catch also has to end
        // the hunt that has just begun.
        if (conejo && conejo->modo == "berserker") abandonar_silbido();
        const std::string resultado = bloqueante(pantallas.animacion_electrocutado, *recogedor);
        if (gestionar_resultado(resultado)) return false;
        estado = "LIMPIANDO";
    }
    return true;
}
}  // namespace

bool paso_limpieza() {
    recogedor->update(key_held, jx, jy);
    recoger();
    comer_zanahoria();
    // This return has to precede the test below: the reset empties the droppings, and the new
    // game's level would count as cleaned.
    if (!pasar_ratas()) return false;
    if (cagadas.empty()) fin_de_nivel();
    return true;
}

void detectar_si_vida_extra(Recogedor& r) {
    if (r.score < r.siguiente_vida) return;
    r.vidas += 1;
    sonido_vida_extra.play();
    MENSAJES.emplace_back("VIDA EXTRA", GAME_W / 2, GAME_H / 2, Color(255, 255, 0), "central");
    // The threshold goes 20000, 50000, 75000, 100000 and so on. One call gives one life, even if
    // the score has passed several thresholds.
    r.siguiente_vida = r.siguiente_vida == 20000 ? 50000 : r.siguiente_vida + 25000;
}

void pasada_pausa_eructo() {
    for (const Event& e : poll_events())
        if (e.type == EventType::Quit) salir(0);
    if (TEMBLOR_FRAMES > 0) TEMBLOR_FRAMES -= 1;
    render_final();
    clock_juego.tick(60);
}

void pausa_eructo() {
    MENSAJES.emplace_back("¡BUUURP!", GAME_W / 2, GAME_H / 2, Color(255, 255, 0), "central");
    sonido_eructo.play();
    TEMBLOR_FRAMES = 120;
    const uint32_t duracion = 2000;
    const uint32_t inicio = ticks_ms();
    while (ticks_ms() - inicio < duracion) pasada_pausa_eructo();
    TEMBLOR_FRAMES = 0;
    MENSAJES.clear();
    clock_juego.restart();  // a blocking pause like the screens
}

void cerrar_nivel() {
    abandonar_silbido();  // a hunt still under way ends with its level
    if (es_bonus(nivel)) pausa_eructo();
    if (fin_de_ciclo(nivel)) {
        bloqueante(pantallas.pantalla_mensaje_enhorabuena, nivel);
    }
    bloqueante(pantallas.pantalla_resumen, nivel, recogedor->score, recogedor->vidas);
    liberar_musica_nivel();
}

void siguiente_nivel() {
    montar_nivel(nivel + 1);
    estado = "SEMBRANDO";
    recogedor->reset();
}

void fin_de_nivel() {
    cerrar_nivel();
    siguiente_nivel();
}
