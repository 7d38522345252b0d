#pragma once
#include <cstdint>
#include <functional>

// Milliseconds since start-up, from the current time source.
uint32_t ticks_ms();
void sleep_ms(uint32_t ms);

// Tests swap the time source for a virtual clock so timed screens run instantly.
struct TimeSource {
    std::function<uint32_t()> ticks;
    std::function<void(uint32_t)> sleep;
};
void set_time_source(TimeSource src);
void reset_time_source();

// A virtual clock: sleeping advances it. Installs itself while alive.
class VirtualClock {
public:
    explicit VirtualClock(uint32_t start_ms = 0);
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    void advance(uint32_t ms) { now_ += ms; }
    uint32_t now() const { return now_; }
private:
    uint32_t now_;
};

// Frame pacing: tick(fps) waits out the rest of the frame since the previous tick and returns
// the whole milliseconds since that tick (or since construction/restart). A frame lasts 1000/fps
// ms with the fraction carried over (16, 17, 17 ms at 60), so fps frames last one second; a wait
// that overshoots is taken off the next frame, a frame that runs late is not made up for.
class FrameClock {
public:
    FrameClock();
    int tick(int fps = 0);
    // Forget the time spent since the last tick (after a blocking screen).
    void restart();
private:
    uint32_t last_;     // when the previous tick returned
    uint32_t meta_;     // when the previous frame was due: the next one is due a frame later
    uint32_t resto_ = 0;  // the carried fraction of a millisecond, in 1/fps ms
};
