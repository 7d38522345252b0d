#pragma once
// The level being played, built by regenerar_nivel, and the relief zone at the maze centre.
#include <optional>
#include <set>
#include "modelo/tipos.h"
#include "platform/surface.h"

// A whole-pixel point in world coordinates.
struct PuntoMundo {
    int x = 0, y = 0;
    constexpr bool operator==(const PuntoMundo&) const = default;
};

inline std::set<Celda> acc;                    // corridor cells joined to (1, 1), row by row
inline bool zanahoria_activa = false;
inline std::optional<PuntoMundo> zanahoria_pos;  // the carrot's centre; empty without one
// A whole level picture, COLS*28 x FILAS*28, opaque, when one is made by hand (tests, tools);
// empty in play, where the display paints the picture as it comes into view (display/escenario).
inline Surface surface_mapa;

// Builds the level: grid, carrot, relief zone, border, acc. Its picture is the display's.
void regenerar_nivel(int nivel);

// Everything regenerar_nivel works out: for tests, tools and the benchmark.
struct NivelConstruido {
    Mapa mapa;                           // with the relief zone and the border in place
    std::optional<PuntoMundo> zanahoria;
    std::set<Celda> acc;
};
NivelConstruido construir_nivel(int nivel);
// The generator's grid with the relief zone carved and the border walled again.
Mapa preparar_mapa(int nivel);
// The carrot of a level (every fifth but the 55th) at the centre of the grid's centre cell.
std::optional<PuntoMundo> zanahoria_para(int nivel, int filas, int cols);

// Relief zone.
enum class FormaZona { cuadrado, rombo, circulo };
FormaZona forma_tallada(int nivel);  // the shape carved into the grid
FormaZona forma_alivio(int nivel);   // the shape es_zona_alivio tests (the circle from level 20)
int radio_zona(int nivel, int filas, int cols);
bool en_forma(FormaZona forma, int df, int dc, int radio);
// Opens the carved shape, border cells left alone.
void tallar_zona_alivio(Mapa& mapa, int nivel);
// Walls the four border lines.
void amurallar_borde(Mapa& mapa);
// Whether (f, c) counts as a relief cell, by position alone (wall or corridor).
bool es_zona_alivio(int f, int c, int nivel, int filas, int cols);

// Corridor cells joined to the start through corridor steps; empty when the start is not
// corridor. Bounds come from FILAS and COLS (and never reach past the grid itself).
std::set<Celda> obtener_accesibles(const Mapa& mapa, int start_f, int start_c);
// The same with explicit bounds.
std::set<Celda> accesibles_en(const Mapa& mapa, int start_f, int start_c, int filas, int cols);
