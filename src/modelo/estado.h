#pragma once
// The game's shared state, read from the actors up to the core. The actors, the maze, the
// display and the sound keep their own globals in their own headers.
#include <set>
#include <string>
#include "modelo/config.h"
#include "modelo/tipos.h"
#include "platform/clock.h"
#include "platform/text.h"

inline int nivel = 1;
inline bool ES_BONUS = false;  // true exactly when nivel is a multiple of 11
inline Camino camino_total;
inline std::set<Celda> cagadas;
inline std::string estado = "TITULO";  // "TITULO", "SEMBRANDO", "LIMPIANDO", "BERSERKER"
inline int TEMBLOR_FRAMES = 0;
inline double jx = 0, jy = 0;
inline double t_parpadeo = 0;
inline double off_x = 0, off_y = 0;
inline double dt = 0;
inline FrameClock clock_juego;  // `clock`, the shared frame clock (the name is taken by libc)
inline Font* font_grande = nullptr;   // "Nunito-Black.ttf" at 32
inline Font* font_mediana = nullptr;  // "FiraMono-regular.ttf" at 24
