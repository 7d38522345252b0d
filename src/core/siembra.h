#pragma once
// The sowing at the start of a level, the rats it leaves behind, and the rabbit's turn to hunter.
#include <set>
#include "modelo/tipos.h"

class Recogedor;
class Conejo;

// The window of the current sowing start, rows min_f..max_f and columns min_c..max_c.
inline int min_f = 0, max_f = 0, min_c = 0, max_c = 0;
bool dentro_visible(int f, int c);

// One "SEMBRANDO" frame: the sowing start on a level's first frame, the rabbit's walk, and at
// its end the rats and "LIMPIANDO".
void paso_siembra();
// The rabbit's stretch for a collector on (jug_f, jug_c): the last run of 20 route cells outside
// the relief zone when it lies wholly in the window, else the last 20 route cells there outside
// the zone, in route order. Sets the window.
Camino elegir_tramo(int jug_f, int jug_c);
// The sowing start: stretch, droppings, the rabbit on the route cell before its stretch, music.
void inicio_siembra();
// The sowing end: "LIMPIANDO" and the level's rats (none on every 11th level).
void fin_siembra();

// A rat's start cell: drawn among the cells at least 6 steps (Manhattan) from the collector.
Celda spawn_rata(const std::set<Celda>& accesibles, int jugador_f, int jugador_c);

// The rabbit comes in from beyond the maze edge farther from the collector, on the middle row.
void activar_berserker(Recogedor& recogedor, Conejo& conejo);
