// Turning at corners: the collector slides along a wall it is pushed against, and an arrow toward
// an open way always takes it there, whatever a diagonal push left it off the corridor's middle.
#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <utility>
#include "actors/recogedor.h"
#include "fixtures.h"
#include "maze/generacion.h"
#include "platform/events.h"

namespace {

// A ring of corridors round a block of wall.
const std::vector<std::string> ANILLO = {
    "#######",
    "#.....#",
    "#.###.#",
    "#.###.#",
    "#.....#",
    "#######"};
// Four corridors meeting at (2, 2).
const std::vector<std::string> CRUCE = {
    "#####",
    "##.##",
    "#...#",
    "##.##",
    "#####"};
// A corridor along row 1 with a branch down from (1, 2).
const std::vector<std::string> TE = {
    "#####",
    "#...#",
    "##.##",
    "##.##",
    "#####"};

std::vector<std::string> primer_tutorial() {
    std::vector<std::string> filas;
    for (const auto& fila : generar_mapa_tutorial(1, "")) {
        std::string s;
        for (uint8_t v : fila) s += v ? '#' : '.';
        filas.push_back(s);
    }
    return filas;
}

struct Mapa_ {
    const char* nombre;
    std::vector<std::string> filas;
};
std::vector<Mapa_> mapas() { return {{"ring", ANILLO}, {"crossing", CRUCE}, {"T", TE}, {"tutorial 1", primer_tutorial()}}; }

using Celda = std::pair<int, int>;  // (row, column)
Celda celda(const Recogedor& r) {
    return {int(std::floor(r.y / TILE_SIZE)), int(std::floor(r.x / TILE_SIZE))};
}
bool abierta(const std::vector<std::string>& filas, Celda c) {
    return c.first >= 0 && c.first < int(filas.size()) && c.second >= 0 && c.second < int(filas[0].size()) &&
           filas[size_t(c.first)][size_t(c.second)] != '#';
}

struct Flecha {
    int32_t tecla;
    int df, dc;  // toward the neighbour it points at
};
constexpr Flecha FLECHAS[] = {{KEY_UP, -1, 0}, {KEY_DOWN, 1, 0}, {KEY_LEFT, 0, -1}, {KEY_RIGHT, 0, 1}};
const std::set<int32_t> DIAGONALES[] = {
    {KEY_UP, KEY_LEFT}, {KEY_UP, KEY_RIGHT}, {KEY_DOWN, KEY_LEFT}, {KEY_DOWN, KEY_RIGHT}};

void pulsar(Recogedor& r, const std::set<int32_t>& teclas, int frames, double jx = 0, double jy = 0) {
    const EstadoTeclado estado = [teclas](int32_t k) { return teclas.count(k) > 0; };
    for (int i = 0; i < frames; ++i) r.update(estado, jx, jy);
}

Recogedor en(Celda c) {
    Recogedor r;
    r.x = centro(c.second);
    r.y = centro(c.first);
    return r;
}

std::string donde(const Recogedor& r) {
    std::ostringstream o;
    o << "(" << r.x << ", " << r.y << ")";
    return o.str();
}

// From the middle of every corridor cell, after 0 to 8 frames of any diagonal push, an arrow toward
// an open neighbour of the cell the collector is in moves it that way within 10 frames.
TEST(Giros, AnArrowTowardAnOpenWayAlwaysMovesTheCollectorThatWay) {
    for (const Mapa_& m : mapas()) {
        poner_mapa(m.filas);
        int intentos = 0, atascos = 0;
        std::string primeros;
        for (int f = 0; f < FILAS; ++f)
            for (int c = 0; c < COLS; ++c) {
                if (!abierta(m.filas, {f, c})) continue;
                for (const auto& diagonal : DIAGONALES)
                    for (int k = 0; k <= 8; ++k) {
                        Recogedor antes = en({f, c});
                        pulsar(antes, diagonal, k);
                        const Celda aqui = celda(antes);
                        for (const Flecha& a : FLECHAS) {
                            if (!abierta(m.filas, {aqui.first + a.df, aqui.second + a.dc})) continue;
                            Recogedor r = antes;
                            pulsar(r, {a.tecla}, 10);
                            const double avance = (r.x - antes.x) * a.dc + (r.y - antes.y) * a.df;
                            ++intentos;
                            if (avance < 5) {
                                if (++atascos <= 5)
                                    primeros += "\n  from " + donde(antes) + " key " + std::to_string(a.tecla) +
                                                " ends at " + donde(r);
                            }
                        }
                    }
            }
        EXPECT_GT(intentos, 0) << m.nombre;
        EXPECT_EQ(atascos, 0) << m.nombre << ": " << atascos << " of " << intentos << " tries stood still" << primeros;
    }
}

// At each corner of the ring, holding the arrows of its two ways leaves the corner within half a
// second, however far in it was. Stopped against its wall, it leaves by the way it did not come:
// the turn away from the way it was going.
TEST(Giros, HoldingBothWaysOfACornerTakesOne) {
    poner_mapa(ANILLO);
    struct Esquina {
        Celda celda;
        Flecha a, b;  // its two ways
    };
    const Esquina esquinas[] = {
        {{1, 1}, FLECHAS[3], FLECHAS[1]},
        {{1, 5}, FLECHAS[2], FLECHAS[1]},
        {{4, 1}, FLECHAS[3], FLECHAS[0]},
        {{4, 5}, FLECHAS[2], FLECHAS[0]},
    };
    // Holds both ways for up to half a second; the first cell entered out of the corner.
    const auto salida = [](Recogedor& r, const Esquina& e) {
        for (int i = 0; i < 30 && celda(r) == e.celda; ++i) pulsar(r, {e.a.tecla, e.b.tecla}, 1);
        return celda(r);
    };
    for (const Esquina& e : esquinas) {
        const std::string esquina = std::to_string(e.celda.first) + "," + std::to_string(e.celda.second);
        Recogedor quieto = en(e.celda);
        EXPECT_NE(salida(quieto, e), e.celda) << "from the middle of corner " << esquina << " it stays at "
                                             << donde(quieto);
        for (const auto& [entra, sale] : {std::pair{e.a, e.b}, std::pair{e.b, e.a}}) {
            // In from the neighbour on the `entra` way, walking toward the corner: k frames after
            // entering it, and stopped against its far wall.
            const int32_t hacia_esquina = entra.df ? (entra.df > 0 ? KEY_UP : KEY_DOWN)
                                                   : (entra.dc > 0 ? KEY_LEFT : KEY_RIGHT);
            for (int k = 0; k <= 20; ++k) {
                Recogedor r = en({e.celda.first + entra.df, e.celda.second + entra.dc});
                for (int i = 0; i < 20 && celda(r) != e.celda; ++i) pulsar(r, {hacia_esquina}, 1);
                ASSERT_EQ(celda(r), e.celda);
                pulsar(r, {hacia_esquina}, k);
                const std::string antes = donde(r);
                const Celda fuera = salida(r, e);
                EXPECT_NE(fuera, e.celda) << "corner " << esquina << ", from " << antes << ": stays at " << donde(r);
                if (k == 20) {
                    EXPECT_EQ(fuera, (Celda{e.celda.first + sale.df, e.celda.second + sale.dc}))
                        << "corner " << esquina << ", from " << antes << " leaves to " << donde(r);
                }
            }
        }
    }
}

// Whole moves, step by step; the rows that the slide along walls already got right must not change.
TEST(Giros, MovesAtCornersAndAlongWalls) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> mapa;
        double x0, y0;
        std::set<int32_t> teclas;
        double jx, jy;
        int frames;
        std::optional<std::pair<double, double>> fin;  // exact end
        std::optional<Celda> celda_fin;                // or the cell it ends in
    };
    const Caso casos[] = {
        // The ring's corner (1, 1): Down and Right from its middle jammed at (52, 52).
        {"corner, both ways held", ANILLO, 42, 42, {KEY_DOWN, KEY_RIGHT}, 0, 0, 6, std::nullopt, Celda{1, 2}},
        {"corner, stick on both ways", ANILLO, 42, 42, {}, 0.6, 0.6, 10, std::nullopt, Celda{1, 2}},
        {"out of the jam, right alone", ANILLO, 52, 52, {KEY_RIGHT}, 0, 0, 3, std::pair{62.0, 47.0}, std::nullopt},
        {"out of the jam, down alone", ANILLO, 52, 52, {KEY_DOWN}, 0, 0, 3, std::pair{47.0, 62.0}, std::nullopt},
        {"a small stick guides by its own speed", ANILLO, 55, 52, {}, 0.5, 0, 2, std::pair{55.0, 47.0}, std::nullopt},
        // Along a corridor with both arrows held, the turn is taken at the next opening.
        {"along row 1 of the ring, turn down at its end", ANILLO, 42, 42, {KEY_RIGHT, KEY_DOWN}, 0, 0, 60,
         std::nullopt, Celda{4, 5}},
        {"along the crossing's row, turn down at the crossing", CRUCE, centro(1), centro(2), {KEY_RIGHT, KEY_DOWN}, 0, 0,
         30, std::nullopt, Celda{3, 2}},
        {"along the T's bar, turn down its leg", TE, centro(1), centro(1), {KEY_RIGHT, KEY_DOWN}, 0, 0, 30, std::nullopt,
         Celda{3, 2}},
        // Unchanged: a straight push into a wall stops at it, a diagonal one slides 5 px a frame.
        {"straight into the wall above", ANILLO, 42, 42, {KEY_UP}, 0, 0, 4, std::pair{42.0, 37.0}, std::nullopt},
        {"straight into the ring's end", ANILLO, centro(5), centro(1), {KEY_RIGHT}, 0, 0, 4,
         std::pair{centro(5) + 5, centro(1)}, std::nullopt},
        {"diagonal into the wall below slides right", ANILLO, centro(2), centro(1), {KEY_RIGHT, KEY_DOWN}, 0, 0, 2,
         std::pair{centro(2) + 10, 47.0}, std::nullopt},
        {"diagonal into the wall above slides left", ANILLO, centro(4), centro(1), {KEY_LEFT, KEY_UP}, 0, 0, 3,
         std::pair{centro(4) - 15, 37.0}, std::nullopt},
    };
    for (const Caso& k : casos) {
        poner_mapa(k.mapa);
        Recogedor r;
        r.x = k.x0;
        r.y = k.y0;
        pulsar(r, k.teclas, k.frames, k.jx, k.jy);
        if (k.fin) {
            EXPECT_DOUBLE_EQ(r.x, k.fin->first) << k.nombre;
            EXPECT_DOUBLE_EQ(r.y, k.fin->second) << k.nombre;
        }
        if (k.celda_fin) {
            EXPECT_EQ(celda(r), *k.celda_fin) << k.nombre << ": ends at " << donde(r);
        }
    }
}

}  // namespace
