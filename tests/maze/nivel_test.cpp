#include <gtest/gtest.h>
#include "ayudas.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/config.h"
#include "platform/random.h"

namespace {
int radio_de(int nivel) {
    const auto [cols, rows] = get_map_size(nivel);
    return radio_zona(nivel, rows, cols);
}
// The cells tallar_zona_alivio opens on an all-wall grid of the level's size.
std::set<Celda> tallada(int nivel) {
    const auto [cols, rows] = get_map_size(nivel);
    Mapa m(rows, std::vector<uint8_t>(cols, 1));
    tallar_zona_alivio(m, nivel);
    std::set<Celda> s;
    for (int f = 0; f < rows; ++f)
        for (int c = 0; c < cols; ++c)
            if (m[f][c] == 0) s.insert({f, c});
    return s;
}
}  // namespace

TEST(ZonaAlivio, RadiusByLevel) {
    struct Caso { int desde, hasta, radio; };
    for (auto k : std::vector<Caso>{{1, 1, 3}, {5, 5, 7}, {6, 9, 8}, {10, 10, 8}, {11, 11, 13}, {12, 12, 14},
                                    {14, 24, 16}, {25, 49, 21}, {50, 74, 26}, {75, 98, 32}, {99, 122, 40},
                                    {300, 300, 104}}) {
        for (int n = k.desde; n <= k.hasta; ++n) EXPECT_EQ(radio_de(n), k.radio) << "level " << n;
    }
}

TEST(ZonaAlivio, ShapeCarvedAndShapeTested) {
    using F = FormaZona;
    struct Caso { int nivel; F tallada, prueba; };
    for (auto k : std::vector<Caso>{{1, F::cuadrado, F::cuadrado}, {9, F::cuadrado, F::cuadrado},
                                    {10, F::rombo, F::rombo},        {19, F::rombo, F::rombo},
                                    {20, F::cuadrado, F::circulo},   {21, F::rombo, F::circulo},
                                    {22, F::circulo, F::circulo},    {23, F::circulo, F::circulo},
                                    {24, F::rombo, F::circulo},      {30, F::cuadrado, F::circulo},
                                    {55, F::cuadrado, F::circulo},   {77, F::circulo, F::circulo}}) {
        EXPECT_EQ(forma_tallada(k.nivel), k.tallada) << k.nivel;
        EXPECT_EQ(forma_alivio(k.nivel), k.prueba) << k.nivel;
    }
}

TEST(ZonaAlivio, CarvedCellsOfTheFiguredLevels) {
    // Level 1: a 7 x 7 square over rows 9 to 15 and columns 17 to 23.
    std::set<Celda> uno;
    for (int f = 9; f <= 15; ++f)
        for (int c = 17; c <= 23; ++c) uno.insert({f, c});
    EXPECT_EQ(tallada(1), uno);
    // Level 5: radius 7, rows 5 to 19, columns 13 to 27.
    const auto cinco = tallada(5);
    EXPECT_EQ(cinco.size(), 15u * 15u);
    EXPECT_EQ(*cinco.begin(), (Celda{5, 13}));
    EXPECT_EQ(*cinco.rbegin(), (Celda{19, 27}));
    // Level 10: a diamond of radius 8 around (12, 30): 2r^2 + 2r + 1 cells.
    const auto diez = tallada(10);
    EXPECT_EQ(diez.size(), 145u);
    EXPECT_TRUE(diez.count({4, 30}) && diez.count({12, 22}) && !diez.count({5, 23}));
    // Level 20 (d = 10): a square of radius 16 is carved, but its corner is no relief cell.
    const auto veinte = tallada(20);
    EXPECT_TRUE(veinte.count({40, 56}));
    EXPECT_FALSE(es_zona_alivio(40, 56, 20, 48, 80));
    EXPECT_TRUE(es_zona_alivio(24, 56, 20, 48, 80));
    // Level 21 (d = 3): a diamond is carved; (34, 50) lies outside it but inside the tested circle.
    EXPECT_FALSE(tallada(21).count({34, 50}));
    EXPECT_TRUE(es_zona_alivio(34, 50, 21, 48, 80));
    // Levels 22 and 23: the circle is both carved and tested, as are the shapes below level 20.
    for (int nivel : {1, 7, 12, 19, 22, 23, 29}) {
        const auto [cols, rows] = get_map_size(nivel);
        const auto t = tallada(nivel);
        for (int f = 1; f < rows - 1; ++f)
            for (int c = 1; c < cols - 1; ++c)
                ASSERT_EQ(es_zona_alivio(f, c, nivel, rows, cols), t.count({f, c}) == 1) << nivel << " " << f << "," << c;
    }
}

TEST(ZonaAlivio, SquareEdgeBelowLevelTen) {
    for (int nivel = 1; nivel <= 9; ++nivel) {
        const auto [cols, rows] = get_map_size(nivel);
        const int r = radio_de(nivel), cf = rows / 2, cc = cols / 2;
        EXPECT_TRUE(es_zona_alivio(cf + r, cc + r, nivel, rows, cols)) << nivel;
        EXPECT_TRUE(es_zona_alivio(cf - r, cc - r, nivel, rows, cols)) << nivel;
        EXPECT_FALSE(es_zona_alivio(cf + r + 1, cc, nivel, rows, cols)) << nivel;
        EXPECT_FALSE(es_zona_alivio(cf, cc - r - 1, nivel, rows, cols)) << nivel;
    }
}

TEST(Zanahoria, EveryFifthLevelButTheFiftyFifth) {
    EXPECT_EQ(zanahoria_para(5, 24, 40), (PuntoMundo{574, 350}));
    EXPECT_EQ(zanahoria_para(10, 24, 60), (PuntoMundo{854, 350}));
    EXPECT_EQ(zanahoria_para(110, 120, 160), (PuntoMundo{80 * 28 + 14, 60 * 28 + 14}));
    EXPECT_EQ(zanahoria_para(55, 80, 120), std::nullopt);
    for (int n : {1, 4, 6, 11, 54, 56, 109}) EXPECT_EQ(zanahoria_para(n, 48, 80), std::nullopt) << n;
    for (int n : {15, 20, 50, 60, 300}) EXPECT_TRUE(zanahoria_para(n, 48, 80).has_value()) << n;
}

TEST(Borde, WallsAllFourLines) {
    Mapa m(4, std::vector<uint8_t>(5, 0));
    amurallar_borde(m);
    EXPECT_EQ(m, rejilla({"#####", "#...#", "#...#", "#####"}));
    Mapa vacio;
    amurallar_borde(vacio);  // nothing to wall
    EXPECT_TRUE(vacio.empty());
    // The zone is never carved into the border: on a 3 x 3 grid the square of radius 1 would
    // cover it all, yet only the centre opens.
    Mapa tres(3, std::vector<uint8_t>(3, 1));
    tallar_zona_alivio(tres, 1);
    EXPECT_EQ(tres, rejilla({"###", "#.#", "###"}));
}

TEST(Accesibles, FloodFromTheStartThroughCorridorsOnly) {
    const Mapa m = rejilla({"#######",
                            "#..#..#",
                            "#.##..#",
                            "#..#.##",
                            "#######"});
    const std::set<Celda> desde_11{{1, 1}, {1, 2}, {2, 1}, {3, 1}, {3, 2}};
    EXPECT_EQ(accesibles_en(m, 1, 1, 5, 7), desde_11);
    EXPECT_EQ(accesibles_en(m, 3, 4, 5, 7), (std::set<Celda>{{1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 4}}));
    EXPECT_TRUE(accesibles_en(m, 0, 0, 5, 7).empty());   // a wall start
    EXPECT_TRUE(accesibles_en(m, -1, 2, 5, 7).empty());  // off the grid
    // The bounds come from FILAS and COLS: narrower bounds cut the fill...
    FILAS = 5;
    COLS = 2;
    EXPECT_EQ(obtener_accesibles(m, 1, 1), (std::set<Celda>{{1, 1}, {2, 1}, {3, 1}}));
    // ...and bounds past the grid never read beyond it.
    FILAS = 50;
    COLS = 70;
    EXPECT_EQ(obtener_accesibles(m, 1, 1), desde_11);
    FILAS = COLS = 0;
}

TEST(ConstruirNivel, FiguresOfTheFirstLevels) {
    const NivelConstruido uno = construir_nivel(1);
    ASSERT_EQ(uno.mapa.size(), 24u);
    EXPECT_FALSE(uno.zanahoria.has_value());
    for (int f = 9; f <= 15; ++f)
        for (int c = 17; c <= 23; ++c) EXPECT_EQ(uno.mapa[f][c], 0);
    // Level 1: ring, cross and zone are all joined to (1, 1).
    EXPECT_EQ(uno.acc.size(), size_t(contar_pasillos(uno.mapa)));
    const NivelConstruido cinco = construir_nivel(5);
    EXPECT_EQ(cinco.zanahoria, (PuntoMundo{574, 350}));
    EXPECT_TRUE(cinco.acc.count({12, 20}));
}

TEST(RegenerarNivel, InstallsTheLevelWithoutPaintingIt) {
    surface_mapa = Surface();
    for (int nivel : {1, 5, 10, 55}) {
        regenerar_nivel(nivel);
        const NivelConstruido esperado = construir_nivel(nivel);
        EXPECT_EQ(MAPA, esperado.mapa) << nivel;
        EXPECT_EQ(FILAS, int(esperado.mapa.size()));
        EXPECT_EQ(COLS, int(esperado.mapa[0].size()));
        EXPECT_EQ(zanahoria_pos, esperado.zanahoria);
        EXPECT_EQ(zanahoria_activa, esperado.zanahoria.has_value());
        EXPECT_EQ(acc, esperado.acc);
        // The picture is the display's: no level-sized surface is made here, and none of the
        // general generator's numbers is drawn.
        EXPECT_FALSE(surface_mapa);
    }
    seed_random(5);
    const int primero = rand_int(0, 1 << 30);
    seed_random(5);
    regenerar_nivel(3);
    EXPECT_EQ(rand_int(0, 1 << 30), primero);
    MAPA.clear();
    FILAS = COLS = 0;
    acc.clear();
}
