#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <numbers>
#include <optional>
#include <vector>
#include "core/config.h"
#include "core/highscores.h"
#include "core/pantallas.h"
#include "entorno_titulo.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/random.h"
#include "platform/salida.h"
#include "platform/text.h"
#include "title/composicion.h"
#include "title/fase_conejo.h"
#include "title/fase_prota.h"
#include "title/panel_highscores.h"
#include "title/pantalla_titulo.h"
#include "title/reticula.h"

namespace {

// A short silent track the mixer can stream, under the test's own name.
struct MusicaPrueba : ArchivoPrueba {
    MusicaPrueba() : ArchivoPrueba("musica_prueba_titulo.wav") {
        const uint32_t datos = 44100 * 4 / 5;  // 0.2 s of stereo 16-bit frames
        std::ofstream f(ruta(), std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        u32(36 + datos);
        f.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(2);
        u32(44100);
        u32(44100 * 4);
        u16(4);
        u16(16);
        f.write("data", 4);
        u32(datos);
        const std::vector<char> silencio(datos, 0);
        f.write(silencio.data(), std::streamsize(silencio.size()));
    }
};

// A title visit on a 1008 x 672 display with the two dialogs replaced by recorders.
class Titulo : public ::testing::Test {
protected:
    PantallaPrueba pantalla{1008, 672};
    MusicaPrueba musica;
    VirtualClock reloj{50000};
    std::deque<std::optional<std::string>> menus;  // what the menu answers, one per call
    std::deque<bool> salidas;                      // what the confirmation answers
    std::vector<std::string> llamadas;
    uint32_t dialogo_ms = 0;                       // virtual time spent in each dialog
    bool musica_en_menu = false;

    void SetUp() override {
        seed_random(5);
        HIGHSCORES.clear();
        pantallas.menu_dificultad = [this]() -> std::optional<std::string> {
            llamadas.push_back("menu");
            musica_en_menu = Mix_PlayingMusic() != 0;
            reloj.advance(dialogo_ms);
            std::optional<std::string> r = menus.empty() ? std::nullopt : menus.front();
            if (!menus.empty()) menus.pop_front();
            return r;
        };
        pantallas.pantalla_confirmacion_salida = [this] {
            llamadas.push_back("salir?");
            reloj.advance(dialogo_ms);
            bool r = !salidas.empty() && salidas.front();
            if (!salidas.empty()) salidas.pop_front();
            return r;
        };
    }
    void TearDown() override {
        end_script();
        pantallas = Pantallas{};
        HIGHSCORES.clear();
        DIFICULTAD = 2;
    }
    VisitaTitulo visita() { return VisitaTitulo(musica.nombre); }
    // One frame with these events, `ms` of virtual time after the previous one.
    bool frame(VisitaTitulo& v, std::vector<Event> eventos = {}, uint32_t ms = 16) {
        reloj.advance(ms);
        script_input({ScriptFrame{std::move(eventos), {}}});
        return v.frame();
    }
};

TEST_F(Titulo, EntryStartsEverythingAfreshAndTheFirstFrameIsOneFrameLong) {
    VisitaTitulo v = visita();
    EXPECT_EQ(v.fase, "CONEJO");
    EXPECT_EQ(v.conejo.estado, CONEJO_ENTRANDO);
    EXPECT_EQ(v.rata.estado, RATA_ESCONDIDA);
    EXPECT_EQ(v.rata.lado, "izq");
    EXPECT_EQ(v.prota.estado, PROTA_ENTRANDO);
    EXPECT_EQ(v.prota.x, -200);
    EXPECT_EQ(v.prota.y, 672 / 2 + 40);
    EXPECT_EQ(v.prota.dir, "der");
    EXPECT_TRUE(v.prota.boca_abierta);
    EXPECT_EQ(v.surface_portada.w(), 1008);
    EXPECT_FALSE(v.surface_portada.has_alpha());
    EXPECT_TRUE(v.musica_cargada());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_FALSE(frame(v, {}, 0));  // the clock waits out the frame itself
    EXPECT_DOUBLE_EQ(v.dt, 0.016);
    EXPECT_DOUBLE_EQ(v.t_global, 0.016);
    EXPECT_DOUBLE_EQ(v.hs_timer, 0.016);
    EXPECT_FALSE(v.mostrar_hs);
}

TEST_F(Titulo, ThePanelShowsAfterFifteenSecondsForFiveWithOneChangeAFrame) {
    struct Caso {
        bool mostrar;
        double timer;
        uint32_t ms;
        bool mostrar_luego;
        double timer_luego;
    };
    const std::vector<Caso> casos{
        {false, 0, 14000, false, 14.0}, {false, 14.0, 1000, true, 0}, {false, 14.5, 1000, true, 0},
        {true, 0, 4000, true, 4.0},     {true, 4.0, 1000, false, 0},  {true, 4.5, 1000, false, 0},
        {false, 0, 60000, true, 0},     {true, 0, 60000, false, 0},
    };
    for (const Caso& k : casos) {
        VisitaTitulo v = visita();
        frame(v);
        v.mostrar_hs = k.mostrar;
        v.hs_timer = k.timer;
        frame(v, {}, k.ms);
        EXPECT_EQ(v.mostrar_hs, k.mostrar_luego) << k.timer << " +" << k.ms;
        EXPECT_DOUBLE_EQ(v.hs_timer, k.timer_luego) << k.timer << " +" << k.ms;
    }
}

TEST_F(Titulo, TimeInADialogArrivesWholeInTheNextFrame) {
    VisitaTitulo v = visita();
    frame(v);
    dialogo_ms = 20000;
    menus = {std::nullopt};
    frame(v, {Event::key_down(KEY_SPACE)});  // the menu is left with Escape after 20 s
    EXPECT_EQ(llamadas, std::vector<std::string>{"menu"});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(DIFICULTAD));
    EXPECT_FALSE(v.mostrar_hs);
    frame(v, {}, 0);  // no time passes after the dialog: the frame is the dialog's time alone
    EXPECT_DOUBLE_EQ(v.dt, 20.0);
    EXPECT_NEAR(v.t_global, 20.032, 1e-9);
    EXPECT_TRUE(v.mostrar_hs);  // one change, the timer back to 0
    EXPECT_EQ(v.hs_timer, 0);
    // The exit question answered "no" leaves everything where it was but the clock.
    const std::string fase = v.fase;
    dialogo_ms = 7000;
    frame(v, {Event::key_down(KEY_ESCAPE)});
    frame(v, {}, 0);
    EXPECT_DOUBLE_EQ(v.dt, 7.0);
    EXPECT_FALSE(v.mostrar_hs);
    EXPECT_EQ(v.hs_timer, 0);
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(Titulo, StartAndExitInputs) {
    struct Caso {
        Event e;
        int menus, preguntas;
        const char* que;
    };
    const std::vector<Caso> casos{
        {Event::key_down(KEY_SPACE), 1, 0, "Space"},
        {Event::key_down(KEY_RETURN), 1, 0, "Return"},
        {Event::key_down(KEY_KP_ENTER), 1, 0, "keypad Enter"},
        {Event::key_down(KEY_A), 0, 0, "another key"},
        {Event::key_down(KEY_UP), 0, 0, "an arrow"},
        {Event::key_down(KEY_ESCAPE), 0, 1, "Escape"},
        {Event::quit(), 0, 1, "window close"},
        {Event::mouse(3), 1, 0, "mouse button"},
        {Event::joy_button(5), 1, 0, "controller button"},
        {Event::hat(0, 0), 0, 0, "hat back to rest"},
        {Event::hat(1, 0), 1, 0, "hat right"},
        {Event::hat(0, -1), 1, 0, "hat down"},
        {Event::joy_axis(0, 0.5), 0, 0, "axis 0 at 0.5"},
        {Event::joy_axis(1, -0.5), 0, 0, "axis 1 at -0.5"},
        {Event::joy_axis(0, 0.51), 1, 0, "axis 0 at 0.51"},
        {Event::joy_axis(1, -0.51), 1, 0, "axis 1 at -0.51"},
        {Event::joy_axis(2, -1.0), 0, 0, "a trigger at rest"},
        {Event::joy_axis(5, 1.0), 0, 0, "a trigger pressed"},
        {Event{}, 0, 0, "anything else"},
    };
    VisitaTitulo v = visita();
    for (const Caso& k : casos) {
        llamadas.clear();
        EXPECT_FALSE(frame(v, {k.e})) << k.que;
        EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), "menu"), k.menus) << k.que;
        EXPECT_EQ(std::count(llamadas.begin(), llamadas.end(), "salir?"), k.preguntas) << k.que;
    }
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(v.musica_cargada());
}

TEST_F(Titulo, TwoStartsInABatchOpenTheMenuTwiceUnlessTheFirstStartsAGame) {
    {
        VisitaTitulo v = visita();
        menus = {std::nullopt, std::nullopt};
        EXPECT_FALSE(frame(v, {Event::key_down(KEY_SPACE), Event::mouse()}));
        EXPECT_EQ(llamadas, (std::vector<std::string>{"menu", "menu"}));
        EXPECT_TRUE(musica_en_menu);
    }
    llamadas.clear();
    VisitaTitulo v = visita();
    menus = {std::string("SEMBRANDO")};
    const double t = v.t_global;
    EXPECT_TRUE(frame(v, {Event::key_down(KEY_RETURN), Event::key_down(KEY_SPACE), Event::quit()}));
    EXPECT_EQ(llamadas, std::vector<std::string>{"menu"});  // the rest of the batch is dropped
    ASSERT_TRUE(std::holds_alternative<std::string>(DIFICULTAD));
    EXPECT_EQ(std::get<std::string>(DIFICULTAD), "SEMBRANDO");
    EXPECT_FALSE(v.musica_cargada());
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(v.t_global, t + 0.016);  // the clock ran, the frame was not drawn on
}

TEST_F(Titulo, WindowCloseAsksAndAYesEndsTheProgram) {
    VisitaTitulo v = visita();
    salidas = {false, true};
    menus = {std::nullopt};
    // "No": the rest of the batch is handled.
    frame(v, {Event::quit(), Event::key_down(KEY_SPACE)});
    EXPECT_EQ(llamadas, (std::vector<std::string>{"salir?", "menu"}));
    try {
        frame(v, {Event::quit(), Event::key_down(KEY_SPACE)});
        ADD_FAILURE() << "a confirmed exit went on";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.status, 0);
    }
    EXPECT_EQ(llamadas.back(), "salir?");
}

TEST_F(Titulo, PantallaTituloReturnsSembrandoOnceAGameIsSetUp) {
    menus = {std::nullopt, std::string("SEMBRANDO")};
    script_input({ScriptFrame{}, ScriptFrame{{Event::key_down(KEY_SPACE)}, {}}, ScriptFrame{},
                  ScriptFrame{{Event::joy_button(0)}, {}}});
    testing::internal::CaptureStdout();  // the real title track may be absent here
    EXPECT_EQ(pantalla_titulo(), "SEMBRANDO");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(llamadas, (std::vector<std::string>{"menu", "menu"}));
    EXPECT_EQ(script_remaining(), 0u);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Titulo, AMissingTitleTrackIsReportedAndTheTitleGoesOnInSilence) {
    testing::internal::CaptureStdout();
    VisitaTitulo v("no_hay_tal_musica.mp3");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind("[ERROR] No se pudo cargar la música: no_hay_tal_musica.mp3\n", 0), 0u) << out;
    EXPECT_FALSE(v.musica_cargada());
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_FALSE(frame(v));
}

TEST_F(Titulo, TheRabbitsLastStepHandsOverAndTheCollectorStepsInTheSameFrame) {
    VisitaTitulo v = visita();
    v.conejo.estado = CONEJO_SALIENDO;
    v.conejo.lado_entrada = "izq";
    v.conejo.lado_salida = "der";
    v.conejo.x = 1008 + 299;
    v.rata.estado = RATA_FUERA;
    v.rata.timer = 1.5;
    v.prota.x = 5000;
    v.prota.estado = PROTA_SALIENDO;
    frame(v);
    EXPECT_EQ(v.fase, "RECOGEDOR_RATA");
    EXPECT_EQ(v.prota.estado, PROTA_ENTRANDO);
    EXPECT_DOUBLE_EQ(v.prota.x, -200 + 260 * 0.016);
    EXPECT_EQ(v.prota.dir, "der");
    EXPECT_EQ(v.rata.estado, RATA_ESCONDIDA);
    EXPECT_EQ(v.rata.timer, 0);

    // The end of the collector's phase: a new rabbit, whose first step waits for the next frame.
    v.prota.estado = PROTA_SALIENDO;
    v.prota.dir = "izq";
    v.prota.x = -199;
    v.conejo.cacas = {{10, 10, 1}};
    frame(v);
    EXPECT_EQ(v.fase, "CONEJO");
    EXPECT_EQ(v.conejo.estado, CONEJO_ENTRANDO);
    EXPECT_TRUE(v.conejo.cacas.empty());
    EXPECT_TRUE(v.conejo.x == -200 || v.conejo.x == 1008 + 200) << v.conejo.x;
    EXPECT_EQ(v.conejo.salto_t, 0);
    frame(v);
    EXPECT_GT(v.conejo.salto_t, 0);
}

TEST_F(Titulo, ADisplayOfAnotherSizeGetsTheCanvasStretchedAndThePanelAtItsOwnScale) {
    MODO_RECORD = "NORMAL";
    registrar_highscore("ANA", 5000, 4);
    // The same visit twice: on a display of the canvas's size and on one twice as large.
    Surface directa;
    {
        seed_random(9);
        VisitaTitulo v = visita();
        for (int k = 0; k < 30; ++k) frame(v);
        directa = pantalla.pantalla.copy();
    }
    PantallaPrueba grande(2016, 1000, 1008, 672);
    reloj.advance(1000000);
    seed_random(9);
    VisitaTitulo v = visita();
    for (int k = 0; k < 30; ++k) frame(v);
    EXPECT_EQ(v.surface_portada.w(), 1008);
    for (int y = 0; y < 672; y += 7)
        for (int x = 0; x < 1008; x += 7) ASSERT_EQ(v.surface_portada.get(x, y), directa.get(x, y)) << x << "," << y;
    Surface esperada = smooth_scale(v.surface_portada, 2016, 1000);
    for (int y = 0; y < 1000; y += 5)
        for (int x = 0; x < 2016; x += 5) ASSERT_EQ(grande.pantalla.get(x, y), esperada.get(x, y)) << x << "," << y;
    // With the panel due, it lies over the stretched canvas at the display's scale.
    v.mostrar_hs = true;
    v.animar_y_dibujar();
    esperada = smooth_scale(v.surface_portada, 2016, 1000);
    dibujar_highscores_overlay(esperada);
    for (int y = 0; y < 1000; y += 3)
        for (int x = 0; x < 2016; x += 3) ASSERT_EQ(grande.pantalla.get(x, y), esperada.get(x, y)) << x << "," << y;
    const int panel_w = int(600 * 1000 / 672.0);
    EXPECT_NE(grande.pantalla.get(1008 - panel_w / 2 + 1, 500), esperada.get(0, 0));
}

}  // namespace
