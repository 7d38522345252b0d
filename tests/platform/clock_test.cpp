#include <gtest/gtest.h>
#include <vector>
#include "platform/clock.h"

namespace {

// Runs n frames of `work` ms each at the cap and returns how long they took.
uint32_t durar(int n, int fps, uint32_t work, VirtualClock& v, std::vector<int>* elapsed = nullptr) {
    const uint32_t start = v.now();
    FrameClock c;
    for (int i = 0; i < n; ++i) {
        v.advance(work);
        const int e = c.tick(fps);
        if (elapsed) elapsed->push_back(e);
    }
    return v.now() - start;
}

TEST(FramePacing, CapsLastTheirWholeNumberOfMilliseconds) {
    struct Caso { int frames, fps; uint32_t work, ms; };
    for (auto k : std::vector<Caso>{{60, 60, 0, 1000}, {60, 60, 5, 1000}, {600, 60, 3, 10000},
                                    {600, 60, 16, 10000}, {30, 30, 2, 1000}, {50, 50, 0, 1000},
                                    {70, 70, 1, 1000}}) {
        VirtualClock v(1234);
        const uint32_t ms = durar(k.frames, k.fps, k.work, v);
        EXPECT_NEAR(double(ms), double(k.ms), 1.0) << k.frames << " frames at " << k.fps
                                                  << " with " << k.work << " ms of work";
    }
}

TEST(FramePacing, FramesAlternateSixteenAndSeventeenAndSumToTheTimePassed) {
    VirtualClock v;
    std::vector<int> e;
    const uint32_t ms = durar(6, 60, 4, v, &e);
    EXPECT_EQ(e, (std::vector<int>{16, 17, 17, 16, 17, 17}));
    int suma = 0;
    for (int x : e) suma += x;
    EXPECT_EQ(uint32_t(suma), ms);
}

TEST(FramePacing, LateWakingIsTakenOffTheNextFrame) {
    // A sleep that always wakes one millisecond late, as a real timer may.
    uint32_t now = 0;
    set_time_source({[&] { return now; }, [&](uint32_t ms) { now += ms + 1; }});
    FrameClock c;
    int suma = 0;
    for (int i = 0; i < 600; ++i) suma += c.tick(60);
    reset_time_source();
    EXPECT_NEAR(double(now), 10000.0, 1.0);
    EXPECT_EQ(uint32_t(suma), now);
}

TEST(FramePacing, ALongFrameIsNotMadeUpByShortOnes) {
    VirtualClock v;
    FrameClock c;
    v.advance(100);
    EXPECT_EQ(c.tick(60), 100);
    // The frames after a stall keep their length: no burst to catch up.
    for (int i = 0; i < 3; ++i) EXPECT_GE(c.tick(60), 16);
    EXPECT_GE(v.now(), 100u + 49u);
}

}  // namespace
