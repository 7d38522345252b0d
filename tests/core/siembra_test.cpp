#include <algorithm>
#include <set>
#include "core/siembra.h"
#include "partida.h"

namespace {

using Siembra = Partida;

bool en_ventana_inicial(Celda k) { return k.f >= -11 && k.f <= 13 && k.c >= -15 && k.c <= 17; }

TEST_F(Siembra, StretchIsTheLastRunInTheWindowOrElseTheLastCellsThere) {
    int por_respaldo = 0;
    for (int n = 1; n <= 60; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        NivelConstruido lv = construir_nivel(n);
        MAPA = lv.mapa;
        FILAS = int(MAPA.size());
        COLS = int(MAPA[0].size());
        nivel = n;
        camino_total = generar_camino_total(lv.acc);
        const Camino tramo = elegir_tramo(1, 1);
        ASSERT_EQ(tramo.size(), 20u);
        EXPECT_EQ(min_f, -11);
        EXPECT_EQ(max_f, 13);
        EXPECT_EQ(min_c, -15);
        EXPECT_EQ(max_c, 17);

        std::vector<long> pos;
        for (const Celda& k : tramo) {
            EXPECT_TRUE(en_ventana_inicial(k)) << k.f << "," << k.c;
            EXPECT_FALSE(es_zona_alivio(k.f, k.c, n, FILAS, COLS)) << k.f << "," << k.c;
            pos.push_back(std::find(camino_total.begin(), camino_total.end(), k) - camino_total.begin());
        }
        EXPECT_TRUE(std::is_sorted(pos.begin(), pos.end()));
        EXPECT_GT(pos.front(), 0);  // never the route's first cell

        const Camino run = ultimos_consecutivos_sin_alivio(camino_total, 20, n, FILAS, COLS);
        const bool run_cabe = run.size() == 20 && std::all_of(run.begin(), run.end(), en_ventana_inicial);
        if (run_cabe) {
            EXPECT_EQ(tramo, run);
        } else {
            ++por_respaldo;
            // The last 20 eligible route cells: none after the stretch's start is left out.
            const std::set<Celda> dentro(tramo.begin(), tramo.end());
            for (size_t i = size_t(pos.front()); i < camino_total.size(); ++i) {
                const Celda k = camino_total[i];
                if (en_ventana_inicial(k) && !es_zona_alivio(k.f, k.c, n, FILAS, COLS)) {
                    EXPECT_TRUE(dentro.count(k)) << k.f << "," << k.c;
                }
            }
        }
    }
    // On real mazes the route ends far from the start, so the window decides.
    EXPECT_GT(por_respaldo, 0);
}

TEST_F(Siembra, ARunInsideTheWindowIsTakenWholeOneLeavingItIsNot) {
    poner_sala(24, 40);
    nivel = 2;
    Camino run;  // 20 neighbouring cells: row 2 from column 1 to 17, then down column 17
    for (int c = 1; c <= 17; ++c) run.push_back({2, c});
    for (int f = 3; f <= 5; ++f) run.push_back({f, 17});
    camino_total = {{20, 35}};
    camino_total.insert(camino_total.end(), run.begin(), run.end());
    EXPECT_EQ(elegir_tramo(1, 1), run);

    // Three more steps along row 5 leave the window at column 18: the run now reaches outside,
    // so the stretch is made of the last 20 cells that lie inside.
    for (int c = 18; c <= 20; ++c) camino_total.push_back({5, c});
    const Camino esperado(camino_total.begin() + 1, camino_total.begin() + 21);
    EXPECT_EQ(elegir_tramo(1, 1), esperado);
}

TEST_F(Siembra, AShortRouteGivesAShortStretchAndTheRabbitStartsBeforeIt) {
    poner_sala(24, 40);
    nivel = 2;
    camino_total = {{5, 30}, {1, 1}, {1, 2}, {6, 33}, {1, 3}};
    recogedor.emplace();
    conejo.emplace(camino_total, nivel);
    cagadas.clear();
    inicio_siembra();
    // Only three route cells lie in the window; the rabbit starts on the route cell before
    // them, which lies far away.
    const Camino esperado{{1, 1}, {1, 2}, {1, 3}};
    EXPECT_EQ(conejo->camino, esperado);
    EXPECT_EQ(conejo->f, 5);
    EXPECT_EQ(conejo->c, 30);
    EXPECT_DOUBLE_EQ(conejo->x, 30 * 28 + 14);
    EXPECT_DOUBLE_EQ(conejo->y, 5 * 28 + 14);
    EXPECT_EQ(conejo->idx, 0);
    EXPECT_TRUE(conejo->ruta_actual.empty());
    for (const Celda& k : esperado) EXPECT_FALSE(cagadas.count(k));
}

TEST_F(Siembra, DroppingsCoverTheMazeButTheStretchAndOnOrdinaryLevelsTheZone) {
    for (int n : {3, 11}) {
        SCOPED_TRACE("level " + std::to_string(n));
        nivel_real(n);
        script_input(frames_vacios(1));
        frame_principal();
        const std::set<Celda> tramo(conejo->camino.begin(), conejo->camino.end());
        size_t en_zona = 0;
        for (const Celda& k : acc) {
            const bool zona = es_zona_alivio(k.f, k.c, n, FILAS, COLS);
            en_zona += zona;
            // On the first frame the rabbit may already have dropped on its first waypoint.
            if (tramo.count(k)) continue;
            EXPECT_EQ(cagadas.count(k) == 1, !zona || ES_BONUS) << k.f << "," << k.c;
        }
        EXPECT_GT(en_zona, 0u);
        for (const Celda& k : cagadas) EXPECT_TRUE(acc.count(k));

        // At the end of the walk every stretch cell holds its dropping too.
        script_input(frames_vacios(3000));
        while (estado == "SEMBRANDO") frame_principal();
        for (const Celda& k : acc)
            EXPECT_EQ(cagadas.count(k) == 1, ES_BONUS || !es_zona_alivio(k.f, k.c, n, FILAS, COLS))
                << k.f << "," << k.c;
    }
}

TEST_F(Siembra, RatsPerDifficultyAndLevelStartSixStepsAway) {
    struct Caso {
        int iniciales, nivel, ratas;
    };
    // ratas_iniciales of the six difficulties are 1, 1, 1, 3, 5, 7.
    const Caso casos[] = {{1, 1, 1},  {1, 7, 1},  {1, 8, 2},   {1, 16, 3},  {3, 1, 3},   {3, 15, 4},
                          {5, 24, 8}, {7, 60, 14}, {7, 11, 0}, {1, 22, 0},  {5, 440, 0}, {3, 23, 5}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::to_string(k.iniciales) + " at level " + std::to_string(k.nivel));
        NivelConstruido lv = construir_nivel(k.nivel);
        MAPA = lv.mapa;
        FILAS = int(MAPA.size());
        COLS = int(MAPA[0].size());
        acc = lv.acc;
        nivel = k.nivel;
        ratas_iniciales = k.iniciales;
        recogedor.emplace();
        MENSAJES.clear();
        estado = "SEMBRANDO";
        fin_siembra();
        EXPECT_EQ(estado, "LIMPIANDO");
        ASSERT_EQ(int(ratas.size()), k.ratas);
        for (const Rata& r : ratas) {
            const Celda cel{celda_de(r.y, TILE_SIZE), celda_de(r.x, TILE_SIZE)};
            EXPECT_GE(manhattan(cel, {1, 1}), 6);
            EXPECT_TRUE(acc.count(cel));
        }
        if (k.nivel % 11 == 0) {
            ASSERT_EQ(MENSAJES.size(), 1u);
            EXPECT_EQ(MENSAJES[0].texto, "¡Come hasta hartarte!");
            EXPECT_DOUBLE_EQ(MENSAJES[0].x, 448);
            EXPECT_DOUBLE_EQ(MENSAJES[0].y, 336);
            EXPECT_EQ(MENSAJES[0].modo, "central");
        } else {
            EXPECT_TRUE(MENSAJES.empty());
        }
    }
}

TEST_F(Siembra, SpawnCellsAreDrawnAmongAllFarCells) {
    NivelConstruido lv = construir_nivel(1);
    std::set<Celda> vistas;
    for (int i = 0; i < 3000; ++i) {
        const Celda k = spawn_rata(lv.acc, 1, 1);
        ASSERT_GE(k.f + k.c, 8);
        ASSERT_TRUE(lv.acc.count(k));
        vistas.insert(k);
    }
    size_t lejanas = 0;
    for (const Celda& k : lv.acc) lejanas += manhattan(k, {1, 1}) >= 6;
    EXPECT_GT(vistas.size(), lejanas * 9 / 10);  // uniform over the far cells, not a few of them

    // Nothing far enough: the farthest cell rather than a failure.
    const std::set<Celda> cerca{{1, 1}, {1, 2}, {2, 2}};
    EXPECT_EQ(spawn_rata(cerca, 1, 1), (Celda{2, 2}));
}

TEST_F(Siembra, CollectorStandsAndStaysInvulnerableUntilCleaningBegins) {
    nivel_real(2);
    ScriptFrame derecha;
    derecha.held = {KEY_RIGHT, KEY_DOWN};
    script_input(std::vector<ScriptFrame>(4000, derecha));
    int frames = 0;
    while (estado == "SEMBRANDO") {
        frame_principal();
        ++frames;
        if (estado != "SEMBRANDO") break;
        ASSERT_EQ(recogedor->invulnerable, 60);
        ASSERT_DOUBLE_EQ(recogedor->x, 42);
        ASSERT_DOUBLE_EQ(recogedor->y, 42);
    }
    EXPECT_GT(frames, 20);
    EXPECT_EQ(recogedor->invulnerable, 60);  // the last sowing frame does not move it either
    frame_principal();
    EXPECT_EQ(recogedor->invulnerable, 59);
    EXPECT_GT(recogedor->x, 42);
}

TEST_F(Siembra, BerserkRabbitComesFromTheFartherSide) {
    poner_sala(24, 40);
    recogedor.emplace();
    conejo.emplace(camino_total, 5);
    struct Caso {
        double x;
        double conejo_x, vx;
    };
    // COLS // 2 is 20: column 19 is the left half, column 20 already the right one.
    const Caso casos[] = {{42, 40 * 28 + 200, -600}, {centro(19), 40 * 28 + 200, -600}, {centro(20), -200, 600},
                          {20 * 28, -200, 600}};
    for (const Caso& k : casos) {
        recogedor->x = k.x;
        conejo->f = 3;
        activar_berserker(*recogedor, *conejo);
        EXPECT_EQ(conejo->modo, "berserker");
        EXPECT_DOUBLE_EQ(conejo->x, k.conejo_x) << k.x;
        EXPECT_DOUBLE_EQ(conejo->vx, k.vx) << k.x;
        EXPECT_DOUBLE_EQ(conejo->y, 12 * 28 + 14);
        EXPECT_DOUBLE_EQ(conejo->vy, 0);
        EXPECT_EQ(conejo->f, 3);  // its cell is left as it was
    }
}

}  // namespace
