/*
 * Sows a level and prepares the hunters. On the first frame a stretch of route near the collector
 * is chosen, the other accessible cells get droppings under the relief zone rule, and the rabbit
 * is placed to walk the stretch. When its index reaches the end, the rats are made and the state
 * changes to cleaning. The route and maze must already be built, and the collector must exist,
 * since its cell sets the window and the rats' distance.
 */
#include "core/siembra.h"
#include <algorithm>
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "maze/camino.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "maze/temas.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "platform/numeric.h"
#include "platform/random.h"

namespace {
constexpr int N = 20;  // cells of the rabbit's stretch

Celda celda_del_recogedor() {
    return Celda{celda_de(recogedor->y, TILE_SIZE), celda_de(recogedor->x, TILE_SIZE)};
}
}  // namespace

bool dentro_visible(int f, int c) { return min_f <= f && f <= max_f && min_c <= c && c <= max_c; }

Camino elegir_tramo(int jug_f, int jug_c) {
    const Camino tramo_final = ultimos_consecutivos_sin_alivio(camino_total, N, nivel, FILAS, COLS);
    min_f = jug_f - VIEW_H / 2;
    max_f = jug_f + VIEW_H / 2;
    min_c = jug_c - VIEW_W / 2;
    max_c = jug_c + VIEW_W / 2;
    Camino tramo_forzado;
    for (const Celda& k : tramo_final)
        if (dentro_visible(k.f, k.c)) tramo_forzado.push_back(k);
    // One cell outside the window is enough to drop the whole run: 17 visible cells of 20 lead to
    // a new search. It walks the route backwards, skips hidden and relief cells, and is then
    // reversed into walking order. The result may have gaps or fewer than 20 cells, even none.
    if (tramo_forzado.size() < size_t(N)) {
        tramo_forzado.clear();
        for (auto it = camino_total.rbegin(); it != camino_total.rend() && tramo_forzado.size() < size_t(N); ++it)
            if (dentro_visible(it->f, it->c) && !es_zona_alivio(it->f, it->c, nivel, FILAS, COLS))
                tramo_forzado.push_back(*it);
        std::reverse(tramo_forzado.begin(), tramo_forzado.end());
    }
    return tramo_forzado;
}

void inicio_siembra() {
    const Celda jug = celda_del_recogedor();
    const Camino tramo_final = elegir_tramo(jug.f, jug.c);

    const std::set<Celda> en_tramo(tramo_final.begin(), tramo_final.end());
    for (const Celda& k : acc) {
        if (en_tramo.count(k)) continue;
        // On a bonus level the relief zone gets droppings too.
        if (ES_BONUS || !es_zona_alivio(k.f, k.c, nivel, FILAS, COLS)) cagadas.insert(k);
    }

    // The rabbit stands on the route cell before its stretch. Without a stretch (a route with
    // no cell in the window) it has nothing to walk, and sowing ends on this frame.
    if (!tramo_final.empty()) {
        // The first occurrence counts if the route passes this cell more than once. A stretch
        // starting at route index 57 puts the rabbit on cell 56; at index 0 there is no earlier
        // cell, so it starts on the stretch itself.
        const auto pos = std::find(camino_total.begin(), camino_total.end(), tramo_final[0]);
        const auto idx = pos - camino_total.begin();
        const Celda inicio_conejo = idx > 0 && pos != camino_total.end() ? camino_total[size_t(idx - 1)] : tramo_final[0];
        conejo->f = inicio_conejo.f;
        conejo->c = inicio_conejo.c;
        conejo->x = centro_celda(inicio_conejo.c);
        conejo->y = centro_celda(inicio_conejo.f);
    }
    conejo->camino = tramo_final;
    conejo->idx = 0;
    conejo->ruta_actual.clear();
    reproducir_musica_para_nivel(nivel);
}

void fin_siembra() {
    estado = "LIMPIANDO";
    const int bloque = nivel / 8;
    ratas = {};
    if (es_bonus(nivel)) {
        MENSAJES.emplace_back("¡Come hasta hartarte!", GAME_W / 2, GAME_H / 2, Color(255, 255, 0), "central");
        return;
    }
    // Integer division adds one rat every eight levels: none extra at level 7, one at level 8, two
    // at level 17.
    const int num_ratas = ratas_iniciales + bloque;
    const Celda jugador = celda_del_recogedor();
    for (int i = 0; i < num_ratas; ++i) {
        const Celda k = spawn_rata(acc, jugador.f, jugador.c);
        ratas.emplace_back(nivel, std::vector<Celda>{k});
    }
}

void paso_siembra() {
    // An empty set of droppings marks the level's first frame, which is why montar_nivel has to
    // clear it.
    if (cagadas.empty()) inicio_siembra();
    conejo->update(MAPA, ratas);
    if (conejo->idx >= int(conejo->camino.size())) fin_siembra();
}

Celda spawn_rata(const std::set<Celda>& accesibles, int jugador_f, int jugador_c) {
    const Celda jugador{jugador_f, jugador_c};
    std::vector<Celda> posibles;
    for (const Celda& k : accesibles)
        if (manhattan(k, jugador) >= 6) posibles.push_back(k);
    if (!posibles.empty()) return rand_choice(posibles);
    // No cell far enough: the farthest one, so the rat still starts as far away as it can.
    Celda lejos = jugador;
    // The search starts from the collector's own cell at distance 0, so that cell is returned when
    // there are no accessible cells. On a tie the first in the set's order stays.
    for (const Celda& k : accesibles)
        if (manhattan(k, jugador) > manhattan(lejos, jugador)) lejos = k;
    return lejos;
}

void activar_berserker(Recogedor& recogedor, Conejo& conejo) {
    conejo.modo = "berserker";
    conejo.berserker_timer = 0.0;
    const int centro_c = COLS / 2;
    const int jug_c = celda_de(recogedor.x, TILE_SIZE);
    const int fila_central = FILAS / 2;
    // With 21 columns the middle is 10: a collector in column 9 sends the rabbit in from the
    // right, moving left, and one in column 10 sends it in from the left.
    if (jug_c < centro_c) {
        conejo.x = COLS * TILE_SIZE + 200;
        conejo.vx = -600;
    } else {
        conejo.x = -200;
        conejo.vx = 600;
    }
    conejo.y = centro_celda(fila_central);
    conejo.vy = 0;
}
