#include "platform/clock.h"
#include <SDL.h>
#include <mutex>

namespace {
TimeSource& fuente() {
    static TimeSource t;
    return t;
}
}  // namespace

uint32_t ticks_ms() {
    auto& f = fuente();
    return f.ticks ? f.ticks() : SDL_GetTicks();
}

void sleep_ms(uint32_t ms) {
    auto& f = fuente();
    if (f.sleep) f.sleep(ms);
    else SDL_Delay(ms);
}

void set_time_source(TimeSource src) { fuente() = std::move(src); }
void reset_time_source() { fuente() = TimeSource{}; }

VirtualClock::VirtualClock(uint32_t start_ms) : now_(start_ms) {
    set_time_source({[this] { return now_; }, [this](uint32_t ms) { now_ += ms; }});
}
VirtualClock::~VirtualClock() { reset_time_source(); }

FrameClock::FrameClock() : last_(ticks_ms()) {}

int FrameClock::tick(int fps) {
    uint32_t now = ticks_ms();
    if (fps > 0) {
        uint32_t frame = 1000u / static_cast<uint32_t>(fps);
        uint32_t spent = now - last_;
        if (spent < frame) {
            sleep_ms(frame - spent);
            now = ticks_ms();
        }
    }
    int elapsed = static_cast<int>(now - last_);
    last_ = now;
    return elapsed;
}

void FrameClock::restart() { last_ = ticks_ms(); }
