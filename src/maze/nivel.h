#pragma once
// The level being played: built by regenerar_nivel.
#include <vector>
#include "core/tipos.h"
#include "platform/surface.h"

inline std::vector<Celda> acc;          // corridor cells connected to (1, 1)
inline bool zanahoria_activa = false;
inline Celda zanahoria_pos{0, 0};
inline Surface surface_mapa;            // the level picture, COLS*28 x FILAS*28, opaque
inline Surface texture_suelo;           // floor texture of the level's size
inline Surface texture_muro;            // wall texture of the level's size (or 1x1 transparent)

void regenerar_nivel(int nivel);
