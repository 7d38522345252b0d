/*
 * Takes time and sleep from one replaceable source, with SDL filling in for an unset function;
 * frame pacing goes through the same two calls, so a virtual clock drives it too.
 */
#include "platform/clock.h"
#include <SDL.h>
#include <mutex>

namespace {
// Built on first use, as a global FrameClock reads the time during static initialisation.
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
    // The lambdas hold this, so the object must stay where it is.
    set_time_source({[this] { return now_; }, [this](uint32_t ms) { now_ += ms; }});
}
VirtualClock::~VirtualClock() { reset_time_source(); }

FrameClock::FrameClock() : last_(ticks_ms()), meta_(last_) {}

int FrameClock::tick(int fps) {
    uint32_t now = ticks_ms();
    if (fps > 0) {
        const uint32_t n = static_cast<uint32_t>(fps);
        resto_ += 1000u;
        // At 60 fps: 1000/60 gives 16, carry 40; 1040/60 gives 17, carry 20; 1020/60 gives 17,
        // carry 0.
        const uint32_t frame = resto_ / n;
        resto_ %= n;
        // Signed, so the difference survives the counter's wrap to zero.
        const int32_t spent = static_cast<int32_t>(now - meta_);
        if (spent < static_cast<int32_t>(frame)) {
            sleep_ms(static_cast<uint32_t>(static_cast<int32_t>(frame) - spent));
            now = ticks_ms();
            // Waking a little late is taken off the next frame; a long stall is not made up.
            const uint32_t due = meta_ + frame;
            meta_ = static_cast<int32_t>(now - due) < static_cast<int32_t>(frame) ? due : now;
        } else {
            meta_ = now;
        }
    } else {
        meta_ = now;
    }
    int elapsed = static_cast<int>(now - last_);
    last_ = now;
    return elapsed;
}

void FrameClock::restart() { last_ = meta_ = ticks_ms(); resto_ = 0; }
