#pragma once
// A virtual clock whose every frame-pacing wait can be watched: the frame before it has just
// been shown.
#include <cstdint>
#include <functional>
#include "platform/clock.h"

// Virtual time. Each wait of the frame pacing first calls `al_esperar` and then advances the
// time by `paso` (0: by the wait asked for, as a machine with time to spare would).
class RelojObservado {
public:
    uint32_t ahora = 0;
    uint32_t paso = 0;
    std::function<void()> al_esperar;

    RelojObservado() {
        set_time_source({[this] { return ahora; }, [this](uint32_t ms) {
                             if (al_esperar) al_esperar();
                             ahora += paso ? paso : ms;
                         }});
    }
    ~RelojObservado() { reset_time_source(); }
    RelojObservado(const RelojObservado&) = delete;
    RelojObservado& operator=(const RelojObservado&) = delete;
};
