/*
 * Checks the whistle from its samples up to its running thread: the length, peak and vibrato of a
 * note, the random walk that strings notes into melodies, the loop that plays them and the thread
 * that runs the loop on a mixer channel. Loop and thread act through a SalidaSilbido of three
 * callbacks (play, halt, wait). Registro fills them with a virtual clock, Espia with real sleeps
 * and atomic counters, and the mixer tests leave the defaults. The global flag silbido_activo ends
 * the loop when it falls, so the fixtures that start a whistle or loop raise it before and after
 * each test. The last test reads its results line by line from a child process.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <utility>
#include "mezclador.h"
#include "platform/random.h"
#include "proceso.h"
#include "sound/efectos.h"
#include "sound/silbido.h"
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The comparison is exact, with no tolerance: a frequency even one rounding step away from its
// entry in PENTA_EXT gives -1.
int indice_en_escala(double f) {
    const auto it = std::find(PENTA_EXT.begin(), PENTA_EXT.end(), f);
    return it == PENTA_EXT.end() ? -1 : static_cast<int>(it - PENTA_EXT.begin());
}

// ---- One note ----

TEST(NotaSilbido, LengthBoundAndPitch) {
    // n is the duration times 44100, cut to a whole number: 0.125 s gives 5512.5, so 5512 samples.
    // cota is the volume times 32767, cut the same way: 0.35 gives 11468. A zero or negative
    // duration must give an empty note, not an error.
    const struct { double freq, dur, vol; size_t n; int cota; } casos[] = {
        {440.0, DUR, 0.35, 5512, 11468},  {880.0, DUR, 0.35, 5512, 11468},
        {261.63, 0.25, 0.35, 11025, 11468}, {440.0, DUR, 1.0, 5512, 32767},
        {440.0, 0.0, 0.35, 0, 0},          {440.0, -0.5, 0.35, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.freq) + " Hz, " + std::to_string(c.dur) + " s, vol " + std::to_string(c.vol));
        const auto s = muestras_seno(c.freq, c.dur, c.vol);
        ASSERT_EQ(s.size(), c.n);
        // An empty note has no s[0] to read and no peak or pitch to judge.
        if (c.n == 0) continue;
        EXPECT_EQ(s[0], 0);
        EXPECT_LE(pico(s), c.cota);
        // In whole numbers, 11468 * 99 / 100 is 11353, so the peak must lie between 11353 and
        // 11468.
        EXPECT_GE(pico(s), c.cota * 99 / 100) << "the note reaches its volume";
        // Two sign changes a cycle, give or take the vibrato.
        int cruces = 0;
        // Zero counts as positive here, so a sample that lands exactly on 0 between two signs is
        // one change and not two. For 440 Hz over 0.125 s about 110 changes are expected, within
        // 3.3.
        for (size_t k = 1; k < s.size(); ++k) cruces += (s[k - 1] < 0) != (s[k] < 0);
        EXPECT_NEAR(cruces, 2 * c.freq * c.dur, 0.03 * 2 * c.freq * c.dur);
    }
    EXPECT_EQ(muestras_seno(440.0), muestras_seno(440.0, 0.125, 0.35)) << "defaults";
}

TEST(NotaSilbido, SamplesFollowTheVibratoRecipe) {
    // The phase is the momentary frequency times the time, not a running sum.
    constexpr double PI2 = 2.0 * 3.14159265358979323846;
    for (double f : {261.63, 587.32, 880.0}) {
        SCOPED_TRACE(f);
        const auto s = muestras_seno(f);
        ASSERT_EQ(s.size(), 5512u);
        for (size_t i = 0; i < s.size(); ++i) {
            const double t = static_cast<double>(i) / 44100;
            const double fm = f * (1 + 0.015 * std::sin(PI2 * 6.0 * t));
            const int esperado = static_cast<int>(std::trunc(0.35 * std::sin(PI2 * fm * t) * 32767));
            // One unit of slack absorbs a floating-point difference that falls across a whole
            // number just before the cut. A running-sum phase would drift much further than that
            // from this recipe.
            ASSERT_LE(std::abs(s[i] - esperado), 1) << "sample " << i;
        }
    }
}

class NotaSilbidoMezclador : public ConMezclador {};

TEST_F(NotaSilbidoMezclador, NoteSoundsTheSameInBothChannels) {
    const Sonido nota = generar_seno(523.26);
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota.frames(), 5512u);
    // alen counts bytes: two channels of two-byte samples make 4 bytes a frame, so 22048 for this
    // note.
    EXPECT_EQ(nota.chunk()->alen, 5512u * 4);
    EXPECT_TRUE(canales_iguales(nota.muestras()));
    EXPECT_EQ(nota.muestras(), a_estereo(muestras_seno(523.26)));
}

// ---- The melody walk ----

// Hands out scripted numbers and keeps the ranges it was asked for.
struct Guion {
    std::deque<int> valores;
    std::vector<std::pair<int, int>> pedidos;
    int operator()(int lo, int hi) {
        // The range is noted before the script is checked, so a draw too many is on record as
        // well. The throw then turns that draw into a test failure instead of an invented number.
        pedidos.emplace_back(lo, hi);
        if (valores.empty()) throw std::runtime_error("script ran out");
        const int v = valores.front();
        valores.pop_front();
        return v;
    }
};

TEST(MelodiaSilbido, StepsAndClampingFollowTheScript) {
    // The first number of a script is the starting index in the scale and the rest are steps. With
    // {3, 1, 1, 1, 1} the walk starts at index 3 (392.0) and climbs to 440.0, 523.26 and 587.32;
    // the fourth step is drawn but has no note left to move to. A step beyond either end leaves
    // the note where it is.
    const struct { std::string caso; std::deque<int> guion; std::vector<double> melodia; } casos[] = {
        {"down at the bottom repeats", {0, -1, -1, 1, 0}, {261.63, 261.63, 261.63, 293.66}},
        {"up at the top repeats", {9, 1, 1, -1, 1}, {880.0, 880.0, 880.0, 784.0}},
        {"up across the octave", {3, 1, 1, 1, 1}, {392.0, 440.0, 523.26, 587.32}},
        {"standing still", {5, 0, 0, -1}, {523.26, 523.26, 523.26}},
        {"no notes", {4}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Guion g{c.guion, {}};
        // Passed by reference so that the draws happen on g itself; on a copy, the checks below
        // would find the script still full and no ranges recorded.
        const auto m = generar_melodia(static_cast<int>(c.melodia.size()), std::ref(g));
        EXPECT_EQ(m, c.melodia);
        EXPECT_TRUE(g.valores.empty()) << "1 + n draws, the last step unused";
        ASSERT_FALSE(g.pedidos.empty());
        EXPECT_EQ(g.pedidos[0], std::make_pair(0, 9));
        // Steps are asked for in the same range at the ends of the scale too, so the clamping must
        // come after the draw and not from a narrower range.
        for (size_t k = 1; k < g.pedidos.size(); ++k) EXPECT_EQ(g.pedidos[k], std::make_pair(-1, 1));
    }
}

TEST(MelodiaSilbido, DefaultMelodyIsAWalkOfTenNotes) {
    seed_random(7);
    std::array<int, 10> primeras{};
    constexpr int MELODIAS = 3000;
    for (int m = 0; m < MELODIAS; ++m) {
        const auto melodia = generar_melodia();
        ASSERT_EQ(melodia.size(), 10u);
        // -1 means there is no earlier note: the first one may lie anywhere, and neighbours are
        // compared from the second on. Each melody starts afresh, with no link to the last note of
        // the one before.
        int antes = -1;
        for (double f : melodia) {
            const int i = indice_en_escala(f);
            ASSERT_GE(i, 0) << f << " is not in the scale";
            if (antes >= 0) {
                ASSERT_LE(std::abs(i - antes), 1) << "notes are equal or neighbours";
            }
            antes = i;
        }
        primeras[static_cast<size_t>(indice_en_escala(melodia[0]))]++;
    }
    // 3000 melodies over ten notes give 300 starts each, and 150 either way is allowed. The fixed
    // seed makes the counts repeat from run to run.
    for (int n : primeras) EXPECT_NEAR(n, MELODIAS / 10, MELODIAS / 20) << "any first note, equal chance";
}

// ---- The thread's body, with the mixer and the clock stood in for ----

// Records what the loop does on a virtual clock that only waits move; lowers the flag at a
// scripted call, halfway through that wait when it is a wait.
struct Registro {
    enum Tipo { TOCAR, DORMIR, CALLAR };
    struct Evento { Tipo tipo; uint32_t t; };
    std::vector<Evento> eventos;
    uint32_t ahora = 0;
    Tipo cortar_en = DORMIR;
    int cortar_tras = -1;  // the n-th call (1-based) of cortar_en lowers the flag; -1 never
    uint32_t t_corte = 0;

    int cuenta(Tipo tipo) const {
        return static_cast<int>(std::count_if(eventos.begin(), eventos.end(), [&](auto& e) { return e.tipo == tipo; }));
    }
    void quizas_cortar(Tipo tipo) {
        // The callbacks record their event before calling this, so the count already includes the
        // call in progress and cortar_tras = 1 means the very first one.
        if (tipo == cortar_en && cuenta(tipo) == cortar_tras) {
            silbido_activo = false;
            t_corte = ahora;
        }
    }
    SalidaSilbido salida() {
        return {
            [this](double f) {
                EXPECT_GE(indice_en_escala(f), 0);
                eventos.push_back({TOCAR, ahora});
                quizas_cortar(TOCAR);
            },
            [this] { eventos.push_back({CALLAR, ahora}); },
            [this](uint32_t ms) {
                EXPECT_EQ(ms, 5u);
                eventos.push_back({DORMIR, ahora});
                // The 5 ms are split in 2 and 3 so that the flag falls inside the wait. A wait
                // begun at 180 puts t_corte at 182 and returns at 185, which leaves the halt 3 ms
                // after the cut.
                ahora += 2;
                quizas_cortar(DORMIR);
                ahora += ms - 2;
            },
        };
    }
};

class SilbidoLoop : public ::testing::Test {
protected:
    void SetUp() override {
        silbido_activo = true;
        seed_random(3);
    }
    void TearDown() override { silbido_activo = true; }
};

TEST_F(SilbidoLoop, StopsWithinOneWaitOfTheFlagFalling) {
    // Each note takes 25 waits, which gives the counts. Wait 37 is the 12th of the second note;
    // wait 250 ends the tenth note, and no eleventh may start; wait 290 is the 15th of the twelfth
    // note. When the flag falls while the second note is being made, no further wait may follow,
    // so the count stays at 25.
    const struct { std::string caso; Registro::Tipo en; int tras; int notas; int esperas; } casos[] = {
        {"first wait of the first note", Registro::DORMIR, 1, 1, 1},
        {"middle of the second note's wait", Registro::DORMIR, 37, 2, 37},
        {"last wait of the third note", Registro::DORMIR, 75, 3, 75},
        {"last wait of the melody", Registro::DORMIR, 250, 10, 250},
        {"inside the second melody", Registro::DORMIR, 290, 12, 290},
        {"while making the second note", Registro::TOCAR, 2, 2, 25},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        silbido_activo = true;
        Registro r;
        r.cortar_en = c.en;
        r.cortar_tras = c.tras;
        loop(r.salida());

        EXPECT_FALSE(silbido_activo);
        EXPECT_EQ(r.cuenta(Registro::TOCAR), c.notas);
        EXPECT_EQ(r.cuenta(Registro::DORMIR), c.esperas);
        ASSERT_EQ(r.cuenta(Registro::CALLAR), 1);
        ASSERT_EQ(r.eventos.back().tipo, Registro::CALLAR);
        EXPECT_LE(r.eventos.back().t - r.t_corte, 5u) << "channel 7 halted within one 5 ms wait";
        // Notes start every 25 waits of 5 ms, across melodies without a pause.
        uint32_t esperado = 0;
        for (const auto& e : r.eventos)
            if (e.tipo == Registro::TOCAR) {
                EXPECT_EQ(e.t, esperado);
                esperado += 125;
            }
    }
}

TEST_F(SilbidoLoop, FlagDownBeforeTheStartPlaysNothing) {
    silbido_activo = false;
    Registro r;
    // No cut is scripted here, so only the flag already being down can end the loop. It still
    // halts the channel once, unlike reproducir_silbido_async, which with the flag down never gets
    // as far as calling the halt.
    loop(r.salida());
    ASSERT_EQ(r.eventos.size(), 1u);
    EXPECT_EQ(r.eventos[0].tipo, Registro::CALLAR);
}

// ---- The thread itself ----

// Stand-ins that the whistle thread calls while the test thread watches; real 5 ms sleeps.
struct Espia {
    // Atomic because the whistle thread writes these while the test thread polls them.
    std::atomic<int> notas{0};
    std::atomic<int> callados{0};
    std::atomic<bool> otro_acabado_al_empezar{false};
    // Must be set before the whistle starts, since the whistle thread reads it without any lock.
    const Espia* anterior = nullptr;

    SalidaSilbido salida() {
        return {
            [this](double) {
                // Judged before the note is counted: a test that waits for the count then reads
                // a verdict already made (only the whistle thread plays notes).
                if (notas.load() == 0 && anterior) otro_acabado_al_empezar = anterior->callados.load() == 1;
                notas.fetch_add(1);
            },
            [this] { callados.fetch_add(1); },
            [](uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); },
        };
    }
    bool esperar_notas(int n) const {
        for (int k = 0; k < 2000 && notas.load() < n; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Reads the count again, so running out of tries (2000 sleeps of at least 1 ms) comes back
        // as false and not as a hang.
        return notas.load() >= n;
    }
};

class SilbidoHilo : public ::testing::Test {
protected:
    void SetUp() override { silbido_activo = true; }
    void TearDown() override {
        // Stopping lowers the flag, so it has to be raised after this call and not before.
        detener_silbido();
        silbido_activo = true;
    }
};

TEST_F(SilbidoHilo, FlagDownStartsNothing) {
    silbido_activo = false;
    Espia e;
    reproducir_silbido_async(e.salida());
    detener_silbido();
    EXPECT_EQ(e.notas.load(), 0);
    EXPECT_EQ(e.callados.load(), 0);
}

TEST_F(SilbidoHilo, StoppingJoinsTheThreadAfterItHaltsTheChannel) {
    Espia e;
    reproducir_silbido_async(e.salida());
    ASSERT_TRUE(e.esperar_notas(2));
    detener_silbido();
    EXPECT_FALSE(silbido_activo);
    EXPECT_EQ(e.callados.load(), 1) << "the thread has ended when the stop returns";
    const int notas = e.notas.load();
    // Longer than one 5 ms wait but shorter than the 125 ms between notes; the halt count checked
    // above is what shows that the loop has ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(e.notas.load(), notas);
}

TEST_F(SilbidoHilo, ResetFlagEndsTheThreadOnItsOwn) {
    Espia e;
    reproducir_silbido_async(e.salida());
    ASSERT_TRUE(e.esperar_notas(1));
    silbido_activo = false;  // the game reset lowers the flag and leaves the channel to the thread
    for (int k = 0; k < 2000 && e.callados.load() == 0; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(e.callados.load(), 1);
}

TEST_F(SilbidoHilo, NewWhistleWaitsForTheOldThreadToEnd) {
    Espia viejo, nuevo;
    nuevo.anterior = &viejo;
    reproducir_silbido_async(viejo.salida());
    ASSERT_TRUE(viejo.esperar_notas(1));
    silbido_activo = true;
    // Nothing stops the first whistle in between, so this call has to end it by itself. The flag
    // must be up again when it returns, or the new thread would fall silent at once.
    reproducir_silbido_async(nuevo.salida());
    EXPECT_TRUE(silbido_activo);
    ASSERT_TRUE(nuevo.esperar_notas(1));
    EXPECT_TRUE(nuevo.otro_acabado_al_empezar) << "two whistle threads ran at once";
    detener_silbido();
    EXPECT_EQ(viejo.callados.load(), 1);
    EXPECT_EQ(nuevo.callados.load(), 1);
}

class SilbidoMezclador : public ConMezclador {
protected:
    void SetUp() override {
        ConMezclador::SetUp();
        silbido_activo = true;
    }
    void TearDown() override {
        // The whistle thread uses the mixer, so it is ended before the base class closes the
        // audio.
        detener_silbido();
        silbido_activo = true;
        ConMezclador::TearDown();
    }
    static bool esperar_canal() {
        // The whistle starts on its own thread, so the channel may still be idle when
        // reproducir_silbido_async returns.
        for (int k = 0; k < 2000 && !Mix_Playing(canal_silbido); ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Mix_Playing(canal_silbido);
    }
};

TEST_F(SilbidoMezclador, WhistlesOnChannelSevenUntilStopped) {
    reproducir_silbido_async();
    ASSERT_TRUE(esperar_canal());
    detener_silbido();
    EXPECT_FALSE(Mix_Playing(canal_silbido));
    // Channel -1 asks about all the channels together.
    EXPECT_FALSE(Mix_Playing(-1)) << "the whistle played on no other channel";
}

TEST_F(SilbidoMezclador, StoppingWithNoWhistleLeavesChannelSevenAlone) {
    // Channel 7 is free for any sound until a whistle starts.
    Sonido otro = generar_seno(440.0, 1.0);
    ASSERT_EQ(otro.play(canal_silbido), canal_silbido);
    detener_silbido();
    EXPECT_TRUE(Mix_Playing(canal_silbido));
    Mix_HaltChannel(canal_silbido);
}

TEST_F(SilbidoMezclador, ClosingTheAudioEndsTheWhistleFirst) {
    reproducir_silbido_async();
    ASSERT_TRUE(esperar_canal());
    // TearDown stops the whistle and closes the audio once more after this, so both calls must
    // accept being repeated.
    audio_cerrar();
    EXPECT_FALSE(silbido_activo);
    EXPECT_FALSE(audio_abierto());
}

// ---- No thread to be had ----

// With the user's threads used up, the whistle stays silent instead of ending the game, says
// so, and leaves nothing behind; the next one, with threads again, plays. In a process of its
// own (sin_hilos/silbido_sin_hilos.cpp), as an unprivileged user when the test runs as root.
TEST(SilbidoSinHilos, AWhistleWithNoThreadStaysSilentAndTheNextOnePlays) {
    Arranque como;
    // The lines read below come from the child's standard error, where the failure message and the
    // progress words arrive in order.
    como.leido = STDERR_FILENO;
    Proceso hijo({SILBIDO_SIN_HILOS}, como);
    ASSERT_GT(hijo.pid(), 0);
    const std::string primera = hijo.linea(30s);
    // The child could not set up the shortage of threads; the 12 characters of the prefix are cut
    // off and the rest is given as the reason for skipping.
    if (primera.starts_with("sin limite: ")) GTEST_SKIP() << primera.substr(12);
    // The ending is the system's text for EAGAIN, the error a thread creation gives when the limit
    // is reached.
    EXPECT_EQ(primera, "trusquelo: the whistle cannot start: Resource temporarily unavailable");
    EXPECT_EQ(hijo.linea(10s), "callado");
    EXPECT_EQ(hijo.linea(10s), "suena");
    EXPECT_EQ(hijo.linea(10s), "fin");
    const int st = hijo.fin(10s);
    EXPECT_TRUE(acabo_con(st, 0)) << como_acabo(st);
}

}  // namespace
