#pragma once
// How play calls the blocking screens of the screens table.
#include <functional>
#include <utility>
#include "modelo/estado.h"
#include "screens/tabla_pantallas.h"

// Runs one of the blocking screens. The time spent in it is not play, so the frame clock
// starts afresh when it returns (else the first frame after it would count all that time).
template <class R, class... P, class... A>
R bloqueante(const std::function<R(P...)>& pantalla, A&&... args) {
    struct Reanudar {
        ~Reanudar() { clock_juego.restart(); }
    } reanudar;
    return pantalla(std::forward<A>(args)...);
}
