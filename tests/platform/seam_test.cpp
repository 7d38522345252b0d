/*
 * Pins down small platform helpers with fixed inputs: floor arithmetic, frame timing, scripted
 * input, random numbers, keyed hashing, fatal exits and UTF-8 splitting. A virtual clock and a
 * script stand in for real time and input. The script, the random seed and the hash key stay in
 * force between calls, so a test sets them before relying on them.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include "fallo_fatal.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/hash.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "platform/salida.h"
#include "platform/text.h"

TEST(Numeric, FloorDivisionAndModuloFollowMinusInfinity) {
    // Each row keeps a = q*b + r, with r zero or of b's sign: -7 = -4*2 + 1, where plain / and %
    // give -3 and -1.
    struct Caso { int64_t a, b, q, r; };
    for (auto k : std::vector<Caso>{{7, 2, 3, 1}, {-7, 2, -4, 1}, {7, -2, -4, -1}, {-8, 2, -4, 0},
                                    {-1, 28, -1, 27}, {0, 5, 0, 0}}) {
        EXPECT_EQ(floordiv(k.a, k.b), k.q) << k.a << "//" << k.b;
        EXPECT_EQ(floormod(k.a, k.b), k.r) << k.a << "%" << k.b;
    }
    EXPECT_EQ(celda_de(56.0, 28), 2);
    EXPECT_EQ(celda_de(55.9, 28), 1);
    // Truncation would give 0 here and merge positions just below zero with the first cell.
    EXPECT_EQ(celda_de(-0.1, 28), -1);
}

TEST(FrameClockTest, TickWaitsForTheCapAndReportsElapsed) {
    VirtualClock v(1000);
    FrameClock c;
    v.advance(5);
    // 1000/60 is 16 in whole milliseconds; 5 have passed, so the clock moves on by 11.
    EXPECT_EQ(c.tick(60), 16);  // waited out the rest of 16 ms
    EXPECT_EQ(v.now(), 1016u);
    v.advance(40);
    EXPECT_EQ(c.tick(60), 40);  // a long frame is not capped
    v.advance(3000);
    c.restart();                // a blocking screen's time is forgotten
    EXPECT_EQ(c.tick(0), 0);
}

TEST(Events, ScriptedBatchesThenExhaustion) {
    script_input({{{Event::key_down(KEY_ESCAPE), Event::quit()}, {KEY_LEFT}},
                  {{}, {}, 0.5, -0.25, {1, -1}}},
                 true);
    auto b1 = poll_events();
    ASSERT_EQ(b1.size(), 2u);
    EXPECT_EQ(b1[0].key, KEY_ESCAPE);
    EXPECT_EQ(b1[1].type, EventType::Quit);
    // Held keys come from the batch's own list: no key_down event was scripted for KEY_LEFT.
    EXPECT_TRUE(key_held(KEY_LEFT));
    EXPECT_FALSE(key_held(KEY_RIGHT));
    EXPECT_TRUE(poll_events().empty());
    // The second batch lists no held keys, which releases KEY_LEFT without a key-up event.
    EXPECT_FALSE(key_held(KEY_LEFT));
    EXPECT_DOUBLE_EQ(joystick_axis(0), 0.5);
    EXPECT_DOUBLE_EQ(joystick_axis(1), -0.25);
    EXPECT_EQ(joystick_hat(), std::make_pair(1, -1));
    EXPECT_THROW(poll_events(), ScriptExhausted);
    end_script();
    EXPECT_FALSE(scripting());
}

TEST(RandomTest, SeededGeneratorsRepeatAndStayInRange) {
    seed_random(42);
    std::vector<int> a;
    for (int i = 0; i < 50; ++i) a.push_back(rand_int(-6, 6));
    // The same seed restarts the sequence, so draw i must equal a[i].
    seed_random(42);
    std::set<int> vistos;
    for (int i = 0; i < 50; ++i) {
        int v = rand_int(-6, 6);
        EXPECT_EQ(v, a[i]);
        vistos.insert(v);
    }
    EXPECT_EQ(*vistos.begin(), -6);   // both ends are reachable
    EXPECT_EQ(*vistos.rbegin(), 6);
    for (int i = 0; i < 200; ++i) {
        double r = rand01();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        int n = noise_int(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LE(n, 3);
    }
}

TEST(KeyedHash, StableForAKeyDifferentAcrossKeys) {
    set_hash_key(1, 2);
    int64_t a = keyed_hash("TRUSQUELO2026MAP6");
    EXPECT_EQ(a, keyed_hash("TRUSQUELO2026MAP6"));
    EXPECT_NE(a, keyed_hash("TRUSQUELO2026MAP7"));
    set_hash_key(3, 4);
    EXPECT_NE(a, keyed_hash("TRUSQUELO2026MAP6"));
    // The SipHash-2-4 reference vector: key 00..0f, empty message.
    set_hash_key(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL);
    // The key words are little-endian: byte 00 is the lowest of the first.
    EXPECT_EQ(static_cast<uint64_t>(keyed_hash("")), 0x726fdb47dd0e0e31ULL);
}

TEST(Salida, InterceptedExitThrowsWithStatus) {
    try {
        fallo_fatal("cannot open font x.ttf", "no such file");
        // Reached only if fallo_fatal returns.
        FAIL();
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.status, 1);
    }
}

TEST(Texto, SplitsUtf8ByCodePoint) {
    auto l = utf8_letras("¡PUM!");
    // "¡" takes two bytes, so six bytes make five letters.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], "¡");
    EXPECT_EQ(l[4], "!");
}

TEST(Salida, MissingFontEndsWithOneLineNamingTheFile) {
    const std::string err = error_del_fallo_fatal([] { abrir_fuente("/nonexistent/Nunito-Black.ttf", 32); },
                                                  "a missing font must end the program");
    EXPECT_NE(err.find("/nonexistent/Nunito-Black.ttf"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}
