/*
 * Checks the title screen from whole visits down to single drawing and stepping functions. The
 * Titulo fixture supplies a display, a short track, a virtual clock and scripted dialogs; its
 * frame() advances the clock, queues one batch of events and runs one frame of a VisitaTitulo,
 * whose public state the tests read or overwrite. The later groups call the lattice, rabbit,
 * collector, lettering and panel code directly, often comparing pixels with a plain reference
 * drawing. The display size, HIGHSCORES, DIFICULTAD and the dialogs are globals, so tests set them
 * before use and put them back.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <numbers>
#include <optional>
#include <set>
#include <vector>
#include "archivos_malos.h"
#include "core/pantallas.h"
#include "entorno_titulo.h"
#include "fallo_fatal.h"
#include "modelo/config.h"
#include "modelo/highscores.h"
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
    // The stream is closed when the constructor returns, so the file is complete before a visit
    // loads it. The helper lambdas write numbers in the machine's own byte order, which has to be
    // little-endian to match the WAV format.
    MusicaPrueba() : ArchivoPrueba("musica_prueba_titulo", ".wav") {
        // 44100 frames of 4 bytes are 176400 bytes a second; a fifth of that is 35280.
        const uint32_t datos = 44100 * 4 / 5;  // 0.2 s of stereo 16-bit frames
        std::ofstream f(ruta(), std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        f.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data header make 36, plus the samples.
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
    // The display comes first because building it starts the mixer, and it is destroyed last. The
    // clock starts away from zero, so time counted from entry cannot be confused with the absolute
    // reading.
    PantallaPrueba pantalla{1008, 672};
    MusicaPrueba musica;
    VirtualClock reloj{50000};
    std::deque<std::optional<std::string>> menus;  // what the menu answers, one per call
    std::deque<bool> salidas;                      // what the confirmation answers
    std::vector<std::string> llamadas;
    // Added to the clock inside the dialog callbacks, as if the player had left the dialog open
    // that long.
    uint32_t dialogo_ms = 0;                       // virtual time spent in each dialog
    bool musica_en_menu = false;

    void SetUp() override {
        // The rabbit's side and its other choices are random; a fixed seed makes each run repeat
        // them.
        seed_random(5);
        HIGHSCORES.clear();
        pantallas.menu_dificultad = [this]() -> std::optional<std::string> {
            llamadas.push_back("menu");
            musica_en_menu = Mix_PlayingMusic() != 0;
            reloj.advance(dialogo_ms);
            // An empty queue answers as a cancelled menu, so a test that scripts nothing stays on
            // the title. Surplus calls show up in llamadas rather than as a failure here.
            std::optional<std::string> r = menus.empty() ? std::nullopt : menus.front();
            if (!menus.empty()) menus.pop_front();
            return r;
        };
        pantallas.pantalla_confirmacion_salida = [this] {
            llamadas.push_back("salir?");
            reloj.advance(dialogo_ms);
            // With nothing queued the answer is "no", which keeps an unscripted exit question from
            // ending the visit.
            bool r = !salidas.empty() && salidas.front();
            if (!salidas.empty()) salidas.pop_front();
            return r;
        };
    }
    // The dialog callbacks capture this fixture, so they must be replaced before it goes away. The
    // script, the table and the difficulty are global too and would otherwise reach the next test.
    void TearDown() override {
        end_script();
        pantallas = Pantallas{};
        HIGHSCORES.clear();
        DIFICULTAD = 2;
    }
    VisitaTitulo visita() { return VisitaTitulo(musica.nombre); }
    // One frame with these events, `ms` of virtual time after the previous one.
    bool frame(VisitaTitulo& v, std::vector<Event> eventos = {}, uint32_t ms = 16) {
        // The clock moves before the frame reads it, so ms becomes part of this frame's length.
        // The script holds a single batch, replaced on each call; the result is true once a game
        // has been set up.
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
    EXPECT_TRUE(v.musica_cargada());
    EXPECT_TRUE(Mix_PlayingMusic());
    // With no time added from outside, the 16 ms seen below come from the frame's own pacing, and
    // the timers start from that one step.
    EXPECT_FALSE(frame(v, {}, 0));  // the clock waits out the frame itself
    EXPECT_FALSE(v.surface_portada) << "no canvas: the title draws straight on a display of its size";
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
    // Reaching the limit is enough to switch, and the excess is dropped: 14.875 + 0.25 = 15.125
    // restarts at 0, not at 0.125. A timer of 30 lies beyond both limits together, yet the panel
    // changes once.
    const std::vector<Caso> casos{
        {false, 14.5, 250, false, 14.75}, {false, 14.75, 250, true, 0}, {false, 14.875, 250, true, 0},
        {true, 4.5, 250, true, 4.75},     {true, 4.75, 250, false, 0},  {true, 4.875, 250, false, 0},
        {false, 30, 16, true, 0},         {true, 30, 16, false, 0},
        {false, 14.5, 60000, false, 14.75},  // a stall counts a quarter of a second
    };
    for (const Caso& k : casos) {
        VisitaTitulo v = visita();
        // This first frame gives the next one a starting point to measure from; only then are the
        // panel's state and timer overwritten with the case's values.
        frame(v);
        v.mostrar_hs = k.mostrar;
        v.hs_timer = k.timer;
        frame(v, {}, k.ms);
        EXPECT_EQ(v.mostrar_hs, k.mostrar_luego) << k.timer << " +" << k.ms;
        EXPECT_DOUBLE_EQ(v.hs_timer, k.timer_luego) << k.timer << " +" << k.ms;
    }
}

// One frame at 60 per second: 16 or 17 ms.
bool un_frame(double dt) { return dt == 0.016 || dt == 0.017; }

TEST_F(Titulo, TimeInADialogStaysOutOfTheNextFrame) {
    struct Caso {
        Event e;
        uint32_t ms;
        const char* dialogo;
    };
    const std::vector<Caso> casos{
        {Event::key_down(KEY_SPACE), 20000, "menu"},  // left with Escape
        {Event::key_down(KEY_ESCAPE), 7000, "salir?"},  // answered "no"
        {Event::quit(), 3600000, "salir?"},
    };
    for (const Caso& k : casos) {
        llamadas.clear();
        VisitaTitulo v = visita();
        frame(v);
        frame(v);
        // Set after two ordinary frames, so the long wait falls inside the dialog opened by the
        // next one.
        dialogo_ms = k.ms;
        menus = {std::nullopt};
        frame(v, {k.e});
        EXPECT_EQ(llamadas, std::vector<std::string>{k.dialogo});
        // The movement formula checked below holds only while the rabbit is entering, so the test
        // stops if it has moved on.
        ASSERT_EQ(v.conejo.estado, CONEJO_ENTRANDO);
        // Read after the dialog's frame has ended: what is compared is the step of the following
        // frame alone.
        const double t = v.t_global, hs = v.hs_timer, x = v.conejo.x;
        frame(v, {}, 0);  // no time after the dialog: the frame waits out its own length
        EXPECT_TRUE(un_frame(v.dt)) << k.dialogo << " " << v.dt;
        EXPECT_DOUBLE_EQ(v.t_global, t + v.dt) << k.dialogo;
        EXPECT_DOUBLE_EQ(v.hs_timer, hs + v.dt) << k.dialogo;
        EXPECT_FALSE(v.mostrar_hs) << k.dialogo;
        // The rabbit covers twice the remaining distance to the middle per second. From -200, for
        // example, a frame of 16 ms moves it 704 * 2 * 0.016 = 22.5 px; 20 s of dialog time
        // leaking in would throw it far past the middle.
        EXPECT_DOUBLE_EQ(v.conejo.x, x + (504 - x) * 2 * v.dt) << k.dialogo;  // one step on its way in
        EXPECT_TRUE(Mix_PlayingMusic()) << k.dialogo;
    }
    // None of the visits set a game up, so DIFICULTAD holds its empty alternative and no level.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(DIFICULTAD));
}

TEST_F(Titulo, OneFrameStepsAQuarterOfASecondAtMost) {
    struct Caso {
        uint32_t ms;
        double dt;
    };
    // 250 ms is the last length counted in full; from 251 up the excess is lost, not spread over
    // later frames.
    const std::vector<Caso> casos{{200, 0.2}, {250, 0.25}, {251, 0.25}, {5000, 0.25}, {3600000, 0.25}};
    for (const Caso& k : casos) {
        VisitaTitulo v = visita();
        frame(v);
        const double t = v.t_global;
        frame(v, {}, k.ms);
        EXPECT_DOUBLE_EQ(v.dt, k.dt) << k.ms;
        EXPECT_DOUBLE_EQ(v.t_global, t + k.dt) << k.ms;
        frame(v);
        EXPECT_TRUE(un_frame(v.dt)) << k.ms << " " << v.dt;  // the next frame has its own length again
    }
}

TEST_F(Titulo, StartAndExitInputs) {
    struct Caso {
        Event e;
        int menus, preguntas;
        const char* que;
    };
    // A stick starts the game only on axes 0 and 1 and only beyond 0.5 either way, 0.5 itself
    // excluded. The other axes are ignored, since a trigger at rest already reads -1.0 and would
    // open the menu by itself.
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
    // One visit serves all the cases. The answer queues are empty, so each menu is cancelled and
    // each exit question gets a "no", and the visit must survive them with its music still
    // playing.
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
        // Two cancelled answers: after the first the batch goes on, and the mouse event opens the
        // menu again.
        menus = {std::nullopt, std::nullopt};
        EXPECT_FALSE(frame(v, {Event::key_down(KEY_SPACE), Event::mouse()}));
        EXPECT_EQ(llamadas, (std::vector<std::string>{"menu", "menu"}));
        EXPECT_TRUE(musica_en_menu);
    }
    llamadas.clear();
    VisitaTitulo v = visita();
    menus = {std::string("SEMBRANDO")};
    const double t = v.t_global;
    // The menu's answer to Return sets the game up, so Space must not open a second menu and the
    // window close must not ask anything.
    EXPECT_TRUE(frame(v, {Event::key_down(KEY_RETURN), Event::key_down(KEY_SPACE), Event::quit()}));
    EXPECT_EQ(llamadas, std::vector<std::string>{"menu"});  // the rest of the batch is dropped
    ASSERT_TRUE(std::holds_alternative<std::string>(DIFICULTAD));
    EXPECT_EQ(std::get<std::string>(DIFICULTAD), "SEMBRANDO");
    // Starting a game both stops the track and frees it, unlike a cancelled menu, which leaves it
    // playing.
    EXPECT_FALSE(v.musica_cargada());
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(v.t_global, t + 0.016);  // the clock ran, the frame was not drawn on
}

TEST_F(Titulo, WindowCloseAsksAndAYesEndsTheProgram) {
    VisitaTitulo v = visita();
    // One answer per window close: the first lets the visit go on, the second confirms.
    salidas = {false, true};
    menus = {std::nullopt};
    // "No": the rest of the batch is handled.
    frame(v, {Event::quit(), Event::key_down(KEY_SPACE)});
    EXPECT_EQ(llamadas, (std::vector<std::string>{"salir?", "menu"}));
    try {
        // The confirmed exit reaches the test as an ExitCalled exception instead of ending the
        // process, which lets the status be checked.
        frame(v, {Event::quit(), Event::key_down(KEY_SPACE)});
        ADD_FAILURE() << "a confirmed exit went on";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.status, 0);
    }
    // The Space after the second close would have left "menu" as the last entry had the batch gone
    // on.
    EXPECT_EQ(llamadas.back(), "salir?");
}

TEST_F(Titulo, PantallaTituloReturnsSembrandoOnceAGameIsSetUp) {
    // The first Space is answered with a cancel, so pantalla_titulo has to keep looping until the
    // controller button in the fourth scripted frame gets the level.
    menus = {std::nullopt, std::string("SEMBRANDO")};
    script_input({ScriptFrame{}, ScriptFrame{{Event::key_down(KEY_SPACE)}, {}}, ScriptFrame{},
                  ScriptFrame{{Event::joy_button(0)}, {}}});
    EXPECT_EQ(pantalla_titulo(), "SEMBRANDO");  // with the real title track, made by the build
    EXPECT_EQ(llamadas, (std::vector<std::string>{"menu", "menu"}));
    // All four scripted frames were read, so the loop neither stopped early nor skipped one.
    EXPECT_EQ(script_remaining(), 0u);
    EXPECT_FALSE(Mix_PlayingMusic());
}

// As a missing font: one line on standard error with the file and the mixer's reason, status 1,
// before the title shows a frame; the level's message is not printed.
TEST_F(Titulo, AMissingTitleTrackEndsTheProgramWithOneLineNamingTheFile) {
    testing::internal::CaptureStdout();
    const std::string err = error_del_fallo_fatal([] { VisitaTitulo v("no_hay_tal_musica.mp3"); },
                                                  "the title went on without its track");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(err.find("no_hay_tal_musica.mp3"), std::string::npos) << err;
    // The mixer keeps only its latest error, so the text is fetched before another call can
    // replace it. It must not be empty, or the search below would succeed on any line.
    const std::string razon = Mix_GetError();
    EXPECT_FALSE(razon.empty());
    EXPECT_NE(err.find(razon), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(out, "");
    EXPECT_FALSE(Mix_PlayingMusic());
}

// Nor does a title track that is no readable file let the title start: the line names it and
// ends with the system's reason, and the title never waits on it (a FIFO with no writer).
class TituloSinPista : public CarpetaTemporal {
protected:
    PantallaPrueba pantalla{1008, 672};
};

TEST_F(TituloSinPista, ATitleTrackThatIsNoFileEndsTheProgramSayingWhy) {
    for (const ArchivoMalo& caso : archivos_malos()) {
        SCOPED_TRACE(caso.que);
        // An empty path means there is nothing to test for this case, and the loop moves on to the
        // next.
        const std::string r = poner(caso, "musica_portada.mp3");
        if (r.empty()) continue;
        // The visit runs inside sin_bloquear, which is handed the path and the case, because
        // opening a FIFO for reading can wait for a writer that never comes.
        const std::string err = sin_bloquear(
            [&] { return error_del_fallo_fatal([&] { VisitaTitulo v(r); }, "the title went on without its track"); },
            r, caso);
        es_la_linea_del_fallo(err, r, caso.razon);
        EXPECT_FALSE(Mix_PlayingMusic());
    }
}

TEST_F(Titulo, TheRabbitsLastStepHandsOverAndTheCollectorStepsInTheSameFrame) {
    VisitaTitulo v = visita();
    v.conejo.estado = CONEJO_SALIENDO;
    v.conejo.lado_entrada = "izq";
    v.conejo.lado_salida = "der";
    // One pixel short of the exit mark at 1008 + 300. A step of 600 * 0.016 = 9.6 px carries the
    // rabbit over it in this very frame.
    v.conejo.x = 1008 + 299;
    v.rata.estado = RATA_FUERA;
    // Together with the values given to the collector below, these are leftovers of an earlier
    // round; the handover has to reset them.
    v.rata.timer = 1.5;
    v.prota.x = 5000;
    v.prota.estado = PROTA_SALIENDO;
    frame(v);
    EXPECT_EQ(v.fase, "RECOGEDOR_RATA");
    EXPECT_EQ(v.prota.estado, PROTA_ENTRANDO);
    // The collector enters on the rabbit's entry side at -200 and already takes one step of 4.16
    // px, ending at -195.84.
    EXPECT_DOUBLE_EQ(v.prota.x, -200 + 260 * 0.016);
    EXPECT_EQ(v.prota.dir, "der");
    EXPECT_EQ(v.rata.estado, RATA_ESCONDIDA);
    EXPECT_EQ(v.rata.timer, 0);

    // The end of the collector's phase: a new rabbit, whose first step waits for the next frame.
    v.prota.estado = PROTA_SALIENDO;
    v.prota.dir = "izq";
    // The next step of 4.16 px to the left passes -200. The rat is already hidden, so nothing
    // holds the phase open.
    v.prota.x = -199;
    v.conejo.cacas = {{10, 10, 1}};
    frame(v);
    EXPECT_EQ(v.fase, "CONEJO");
    EXPECT_EQ(v.conejo.estado, CONEJO_ENTRANDO);
    EXPECT_TRUE(v.conejo.cacas.empty());
    // Exactly on the starting mark: a step taken in this frame would have moved it off.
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
    // This takes over as the current display while the fixture's own one stays alive. The layout
    // remains 1008 x 672, so the visit now needs a canvas. The two stretches differ, 2 across and
    // about 1.49 down.
    PantallaPrueba grande(2016, 1000, 1008, 672);
    // The second visit begins a thousand seconds later and must still draw the same picture: the
    // animation follows the time since entry, not the clock's reading.
    reloj.advance(1000000);
    seed_random(9);
    VisitaTitulo v = visita();
    for (int k = 0; k < 30; ++k) frame(v);
    EXPECT_EQ(v.surface_portada.w(), 1008);
    EXPECT_EQ(v.surface_portada.h(), 672);
    EXPECT_FALSE(v.surface_portada.has_alpha());
    for (int y = 0; y < 672; y += 7)
        for (int x = 0; x < 1008; x += 7) ASSERT_EQ(v.surface_portada.get(x, y), directa.get(x, y)) << x << "," << y;
    // The canvas is stretched as a whole and then shown, so stretching the stored canvas here must
    // give the display's pixels exactly.
    Surface esperada = smooth_scale(v.surface_portada, 2016, 1000);
    for (int y = 0; y < 1000; y += 5)
        for (int x = 0; x < 2016; x += 5) ASSERT_EQ(grande.pantalla.get(x, y), esperada.get(x, y)) << x << "," << y;
    // With the panel due, it lies over the stretched canvas at the display's scale.
    v.mostrar_hs = true;
    // Called directly instead of through frame(), so no events or panel timer come between setting
    // mostrar_hs and the drawing.
    v.animar_y_dibujar();
    // The canvas has just been redrawn, so the expected picture is made afresh before the panel is
    // laid on it.
    esperada = smooth_scale(v.surface_portada, 2016, 1000);
    dibujar_highscores_overlay(esperada);
    for (int y = 0; y < 1000; y += 3)
        for (int x = 0; x < 2016; x += 3) ASSERT_EQ(grande.pantalla.get(x, y), esperada.get(x, y)) << x << "," << y;
    // The panel scales with the display's height: 600 * 1000 / 672 is 892, so its left edge is at
    // 1008 - 446 = 562 and the pixel checked lies just inside.
    const int panel_w = int(600 * 1000 / 672.0);
    EXPECT_NE(grande.pantalla.get(1008 - panel_w / 2 + 1, 500), esperada.get(0, 0));
}

}  // namespace

namespace {

// --- The lattice -------------------------------------------------------------------------

// The lattice as the title paints it by the book: the lines at x = -SCREEN_W + 180 n for x in
// [desde, hasta), on their own transparent layer, blended over the background in one copy.
Surface rejilla_de_referencia(double t, int desde, int hasta) {
    const ColoresRejilla k = colores_rejilla(t);
    Surface dest = Surface::opaque(SCREEN_W, SCREEN_H);
    dest.fill(k.fondo);
    Surface capa = Surface::with_alpha(SCREEN_W, SCREEN_H);
    for (int x = desde; x < hasta; x += 180) {
        // Lines at 45 degrees, each moving SCREEN_H pixels across while it crosses the canvas.
        // This family runs down-right and scrolls right with dx; the next starts at the bottom,
        // runs up-right and scrolls left.
        draw_line(capa, k.linea, PointF(x + k.dx, 0), PointF(x + k.dx + SCREEN_H, SCREEN_H), 3);
        draw_line(capa, k.linea, PointF(x - k.dx, SCREEN_H), PointF(x - k.dx + SCREEN_H, 0), 3);
    }
    dest.blit(capa, 0, 0);
    return dest;
}

// Every line of the lattice: far more than can reach the canvas on either side.
Surface rejilla_completa(double t) {
    // A multiple of 180, so the widened range keeps the lines at the same places: on 1008 x 672 it
    // is 180 * (9 + 3) = 2160. An uneven margin would shift the whole lattice.
    const int de_sobra = 180 * ((SCREEN_W + SCREEN_H) / 180 + 3);
    return rejilla_de_referencia(t, -SCREEN_W - de_sobra, SCREEN_W + de_sobra);
}

TEST(TituloRejilla, ColoursAndScrollFollowTheClock) {
    struct Caso {
        double t;
        Color fondo, linea;
        int dx;
    };
    // The offset grows 60 px a second and wraps at 180, so 2.5 s gives 150. Each line channel is a
    // third of the background's, cut to an integer, as 128 gives 42; the line's alpha stays 160.
    const std::vector<Caso> casos{
        {0, {128, 243, 31}, {42, 81, 10, 160}, 0},
        {1, {199, 182, 1}, {66, 60, 0, 160}, 60},
        {2.5, {254, 55, 92}, {84, 18, 30, 160}, 150},
    };
    for (const Caso& k : casos) {
        const ColoresRejilla c = colores_rejilla(k.t);
        EXPECT_EQ(c.fondo, k.fondo) << k.t;
        EXPECT_EQ(c.linea, k.linea) << k.t;
        EXPECT_EQ(c.dx, k.dx) << k.t;
    }
    EXPECT_EQ(colores_rejilla(3).dx, 0);
    EXPECT_EQ(colores_rejilla(6).dx, 0);
    // The scroll repeats after 3 s but the colours do not, so a picture cannot be reused on the
    // strength of dx alone.
    EXPECT_NE(colores_rejilla(3).fondo, colores_rejilla(0).fondo);
}

TEST(TituloRejilla, TheSamePixelsAsEveryLineBlendedFromItsOwnLayer) {
    // Displays of every shape, the 4K one included, and heights around one period of the
    // lattice: below its first period the canvas is laid by copying rows.
    const std::vector<std::pair<int, int>> tamanos{{1008, 672}, {300, 500}, {400, 400}, {1920, 1080}, {1080, 1920},
                                                   {3840, 2160}, {640, 100}, {500, 181}, {500, 182}, {500, 183}};
    for (auto [w, h] : tamanos) {
        // Set anew for each size because the reference drawing takes its measures from SCREEN_W
        // and SCREEN_H.
        PantallaPrueba p(w, h);
        for (double t : {0.0, 1.0, 2.5, 7.3, 100.01}) {
            Surface canvas = Surface::opaque(w, h);
            canvas.fill(Color(1, 2, 3));  // nothing drawn before survives
            dibujar_fondo_rejilla(canvas, t);
            const Surface ref = rejilla_completa(t);
            const Color fondo = colores_rejilla(t).fondo;
            int lineas = 0;
            for (int y = 0; y < h; ++y) {
                // Whole rows are compared first, which keeps the 4K case quick. Only a row that
                // differs is searched pixel by pixel, to report where.
                if (!std::equal(canvas.row(y), canvas.row(y) + w, ref.row(y))) {
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(canvas.get(x, y), ref.get(x, y)) << w << "x" << h << " t " << t << " at " << x << "," << y;
                }
                // Counts pixels that are not background. The alpha bits are forced on because the
                // canvas is opaque and its pixels carry them.
                lineas += int(std::count_if(canvas.row(y), canvas.row(y) + w, [&](uint32_t px) { return px != (fondo.argb() | 0xFF000000u); }));
            }
            // Two blank pictures would also match each other, so at least a fiftieth of the canvas
            // must be line.
            EXPECT_GT(lineas, w * h / 50) << w << "x" << h << " t " << t;
        }
    }
}

// Whether rows and columns [x0, x0 + lado) x [y0, y0 + lado) of s hold a run of 20 pixels
// other than `fondo` along the diagonal (1, paso): a line of the family that runs that way
// (a line of the other family crosses such a diagonal in 3 pixels at most).
bool linea_en(const Surface& s, Color fondo, int x0, int y0, int lado, int paso) {
    constexpr int run = 20;
    for (int y = y0; y < y0 + lado; ++y)
        for (int x = x0; x + run <= x0 + lado; ++x) {
            // For a rising run the end lies 19 rows above the start, so starts too near the
            // square's top are skipped, as are falling ones too near its bottom.
            const int y_fin = y + paso * (run - 1);
            if (y_fin < y0 || y_fin >= y0 + lado) continue;
            int k = 0;
            while (k < run && s.get(x + k, y + paso * k) != fondo) ++k;
            if (k == run) return true;
        }
    return false;
}

TEST(TituloRejilla, BothFamiliesReachEveryCornerOfAnyCanvas) {
    // Tall canvases are the hard ones: the falling line through the bottom left corner of 1080 x
    // 1920 starts at x = -1920, well beyond -SCREEN_W.
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1000, 1000}, std::pair{300, 1400}, std::pair{1920, 1080}}) {
        PantallaPrueba p(w, h);
        Surface canvas = Surface::opaque(w, h);
        for (double t : {0.0, 0.75, 1.5, 2.99}) {  // scroll offsets 0, 45, 90, 179
            dibujar_fondo_rejilla(canvas, t);
            const Color fondo = colores_rejilla(t).fondo;
            // Large enough that a line cannot miss it. Diagonals up to 100 px off the square's own
            // keep 20 pixels or more inside; that makes 201 positions, while lines come every 180.
            constexpr int lado = 120;
            for (auto [x0, y0] : {std::pair{0, 0}, std::pair{w - lado, 0}, std::pair{0, h - lado}, std::pair{w - lado, h - lado}}) {
                EXPECT_TRUE(linea_en(canvas, fondo, x0, y0, lado, 1)) << w << "x" << h << " t " << t << " down-right at " << x0 << "," << y0;
                EXPECT_TRUE(linea_en(canvas, fondo, x0, y0, lado, -1)) << w << "x" << h << " t " << t << " up-right at " << x0 << "," << y0;
            }
        }
    }
}

TEST(TituloRejilla, LandscapeCanvasesKeepTheLinesTheyAlwaysHad) {
    // The lattice was once laid for x in [-SCREEN_W, 2 SCREEN_W), which covers a canvas wider
    // than tall: there the pixels stay as they were.
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1008, 672}}) {
        PantallaPrueba p(w, h);
        Surface canvas = Surface::opaque(w, h);
        for (double t : {0.0, 1.0, 2.99, 41.7}) {
            dibujar_fondo_rejilla(canvas, t);
            // In a landscape canvas this range suffices: at 1920 x 1080 the line through the
            // bottom left corner starts at x = -1080, inside -1920.
            const Surface antes = rejilla_de_referencia(t, -w, 2 * w);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) ASSERT_EQ(canvas.get(x, y), antes.get(x, y)) << w << "x" << h << " t " << t << " at " << x << "," << y;
        }
    }
}

// --- The rabbit ---------------------------------------------------------------------------

TEST(TituloConejo, ANewRabbitStartsBeyondAnEdgeOfItsRandomSide) {
    PantallaPrueba p(1920, 1080);
    std::set<std::string> lados;
    // Twenty fixed seeds, enough for both sides to turn up, which the count after the loop
    // demands.
    for (uint64_t semilla = 0; semilla < 20; ++semilla) {
        seed_random(semilla);
        const ConejoTitulo c = nuevo_conejo();
        lados.insert(c.lado_entrada);
        EXPECT_EQ(c.x, c.lado_entrada == "izq" ? -200 : 2120);
        EXPECT_EQ(c.y, 580);
        EXPECT_EQ(c.escala, 0.3);
        EXPECT_EQ(c.estado, CONEJO_ENTRANDO);
        EXPECT_TRUE(c.lado_salida.empty() && c.guino.empty() && c.oreja_doblada.empty() && c.cacas.empty());
    }
    EXPECT_EQ(lados.size(), 2u);
}

TEST(TituloConejo, TheHopRisesTenThenThirtyAndFallsForty) {
    // Columns are the fraction of the hop, the scale and the height, negative being up. At 0.45
    // the hop is halfway between 10 and 40, so 25, and a scale of 0.5 makes it -12.5.
    const std::vector<std::array<double, 3>> casos{
        {0, 1, 0}, {0.15, 1, -5}, {0.3, 1, -10}, {0.45, 0.5, -12.5}, {0.6, 1, -40}, {0.8, 1, -20}, {0.6, 0.2, -8},
    };
    for (const auto& [f, e, y] : casos) EXPECT_NEAR(altura_salto(f, e), y, 1e-9) << f << " " << e;
}

TEST(TituloConejo, AVisitFromEntryToTheEdge) {
    PantallaPrueba p(1920, 1080);
    seed_random(21);
    ConejoTitulo c = nuevo_conejo();
    const double dt = 1.0 / 60;
    int frames = 0;
    std::vector<int> estados;
    // The step returns true on the call that takes the rabbit past the edge; that call is not
    // counted in frames. The limit inside stops a rabbit that never leaves.
    while (!paso_conejo(c, dt)) {
        ASSERT_LT(++frames, 2000);
        // Keeps one entry per change of state, so the list shows the order and also any state
        // visited twice.
        if (estados.empty() || estados.back() != c.estado) estados.push_back(c.estado);
        // The turn clears the wink from its own first step on.
        if (c.estado == CONEJO_ENTRANDO || c.estado == CONEJO_SALIENDO || (c.estado == CONEJO_GIRANDO && c.t_giro > 0)) {
            EXPECT_TRUE(c.guino.empty());
        }
        EXPECT_GE(c.escala, 0.2);
        EXPECT_LE(c.escala, 1.0);
    }
    EXPECT_EQ(estados, (std::vector<int>{CONEJO_ENTRANDO, CONEJO_FRENTE, CONEJO_GIRANDO, CONEJO_SALIENDO}));
    EXPECT_TRUE(c.x < -300 || c.x > 1920 + 300);
    // Entry, facing, turn and way out. The last is (1920 + 300 - 960) / 600 = 2.1 s; the tolerance
    // absorbs whole frames and the inexact place where the entry ends.
    EXPECT_NEAR(frames / 60.0, 2.35 + 2.0 + 0.32 + 2.1, 0.6);
}

TEST(TituloConejo, FacingAndTurningHoldThePoseAndDropNothing) {
    PantallaPrueba p(1920, 1080);
    seed_random(4);
    ConejoTitulo c = nuevo_conejo();
    c.estado = CONEJO_FRENTE;
    c.x = 955;
    c.y = 570;
    c.escala = 1;
    // An arbitrary value in mid-hop: standing still must leave it untouched, as it must the
    // position and the scale.
    c.salto_t = 3.7;
    paso_conejo(c, 0.016);
    EXPECT_GT(c.oreja_timer, 0);  // chosen on the first frame
    // 300 frames are 4.8 s, more than the facing and the turn together need, so running out of
    // them means the rabbit is stuck.
    for (int k = 0; k < 300 && c.estado != CONEJO_SALIENDO; ++k) paso_conejo(c, 0.016);
    EXPECT_EQ(c.estado, CONEJO_SALIENDO);
    EXPECT_TRUE(c.lado_salida == "izq" || c.lado_salida == "der");
    EXPECT_TRUE(c.guino.empty());
    EXPECT_TRUE(c.cacas.empty());
    EXPECT_EQ(c.x, 955);
    EXPECT_EQ(c.y, 570);
    EXPECT_EQ(c.escala, 1);
    EXPECT_EQ(c.salto_t, 3.7);
    // A turn given one long frame ends at once; the way out then moves 600 px/s.
    c.estado = CONEJO_GIRANDO;
    c.t_giro = 0;
    paso_conejo(c, 0.5);
    EXPECT_EQ(c.estado, CONEJO_SALIENDO);
    // The side was drawn at random earlier; fixing it gives the next step a known direction.
    c.lado_salida = "izq";
    paso_conejo(c, 0.1);
    EXPECT_DOUBLE_EQ(c.x, 955 - 60);
    // It shrinks by 0.4 a second on its way out, so 0.1 s takes 0.04 off.
    EXPECT_DOUBLE_EQ(c.escala, 0.96);
    EXPECT_LE(c.cacas.size(), 1u);
}

TEST(TituloConejo, ALongFrameOvershootsTheMiddle) {
    PantallaPrueba p(1920, 1080);
    // Built by default rather than by nuevo_conejo, so the side is not random and only the
    // position needs setting.
    ConejoTitulo c;
    c.x = -200;
    c.y = 580;
    paso_conejo(c, 0.75);  // 1.5 times the remaining 1160 px
    EXPECT_DOUBLE_EQ(c.x, -200 + 1160 * 1.5);
    EXPECT_EQ(c.estado, CONEJO_ENTRANDO);
    // The scale grows by 0.5 a second, and 0.75 s adds 0.375. The 2 s step after it would pass 1
    // and is held there.
    EXPECT_DOUBLE_EQ(c.escala, 0.3 + 0.375);
    paso_conejo(c, 2);
    EXPECT_EQ(c.escala, 1.0);
}

TEST(TituloConejo, DroppingsAreBrownDiscsWithABlackRim) {
    Surface s = Surface::opaque(60, 40);
    s.fill(Color(0, 200, 0));
    // Positions lose their fraction toward zero, so 20.9 is column 20 and -0.7 is column 0, not
    // -1. The radius is 12 times the scale, also cut: 1.44 leaves 1 brown pixel and the rim one
    // more.
    dibujar_cacas(s, {{20.9, 20.2, 0.12}, {-0.7, 30, 1.0}});
    EXPECT_EQ(s.get(20, 20), Color(120, 80, 40));
    EXPECT_EQ(s.get(21, 20), Color(120, 80, 40));
    EXPECT_EQ(s.get(22, 20), Color(0, 0, 0));
    EXPECT_EQ(s.get(23, 20), Color(0, 200, 0));
    // Centred on x = 0: radius 12 brown, 13 black.
    EXPECT_EQ(s.get(12, 30), Color(120, 80, 40));
    EXPECT_EQ(s.get(13, 30), Color(0, 0, 0));
    EXPECT_EQ(s.get(14, 30), Color(0, 200, 0));
}

// --- The collector and the rat --------------------------------------------------------------

struct Fase {
    // Declared first so that the display size is set before nuevo_prota runs.
    PantallaPrueba p{1008, 672};
    ConejoTitulo conejo;
    ProtaTitulo prota = nuevo_prota();
    RataTitulo rata;
    // True on the frame that ends the phase.
    bool paso(double dt = 0.016) { return paso_recogedor_rata(prota, rata, conejo, dt); }
};

TEST(TituloRecogedor, EntryFromTheRabbitsSideAndNothingToCollect) {
    Fase f;
    f.conejo.lado_entrada = "der";
    f.conejo.lado_salida = "izq";
    f.rata.estado = RATA_FUERA;
    // The collector follows the rabbit's entry side, not its exit side, and the rat left outside
    // is sent back into hiding.
    entrar_fase_recogedor(f.conejo, f.prota, f.rata);
    EXPECT_EQ(f.prota.x, 1008 + 200);
    EXPECT_EQ(f.prota.dir, "izq");
    EXPECT_EQ(f.rata.estado, RATA_ESCONDIDA);
    int frames = 0;
    while (f.prota.estado == PROTA_ENTRANDO) {
        // From 1208 to the edge at 1008 takes 49 steps of 4.16 px, so 100 is ample.
        ASSERT_LT(++frames, 100);
        f.paso();
    }
    EXPECT_LE(f.prota.x, 1008);
    const double x = f.prota.x;
    f.paso();
    EXPECT_EQ(f.prota.estado, PROTA_SALIENDO);
    EXPECT_EQ(f.prota.x, x);  // no move in the frame it finds nothing
    bool fin = false;
    for (frames = 0; !fin; ++frames) {
        ASSERT_LT(frames, 1000);
        fin = f.paso();
        // The collector walks through the middle on its way out, but the rat comes out only during
        // the collecting, so here it must stay hidden.
        EXPECT_EQ(f.rata.estado, RATA_ESCONDIDA);
    }
    EXPECT_LT(f.prota.x, -200);
}

TEST(TituloRecogedor, DroppingsGoOldestFirstOnePerFrameWithinTwentyPixels) {
    Fase f;
    f.prota.estado = PROTA_RECOGIENDO;
    f.prota.x = 100;
    // Three of them lie within reach from the start, yet one goes per frame and in list order: 110
    // before the nearer 105. The y values only serve to tell them apart.
    f.conejo.cacas = {{100, 1, 1}, {110, 2, 1}, {105, 3, 1}, {400, 4, 1}};
    f.paso();
    // Exactly under it: gone, facing "izq", stepping right.
    EXPECT_EQ(f.prota.dir, "izq");
    EXPECT_DOUBLE_EQ(f.prota.x, 100 + 260 * 0.016);
    ASSERT_EQ(f.conejo.cacas.size(), 3u);
    EXPECT_EQ(f.conejo.cacas.front().y, 2);
    f.paso();
    f.paso();
    ASSERT_EQ(f.conejo.cacas.size(), 1u);
    EXPECT_EQ(f.conejo.cacas.front().y, 4);
    // A step longer than the reach passes a dropping by; it is fetched on the way back.
    f.prota.x = 380;
    f.paso(0.5);
    // 0.5 s is a step of 130 px, from 380 to 510, which is 110 beyond the dropping at 400.
    EXPECT_DOUBLE_EQ(f.prota.x, 510);
    EXPECT_EQ(f.conejo.cacas.size(), 1u);
    f.paso(0.4);
    EXPECT_EQ(f.prota.dir, "izq");
    // Back 260 * 0.4 = 104 px, now only 6 px from it.
    EXPECT_DOUBLE_EQ(f.prota.x, 406);
    f.paso();
    EXPECT_TRUE(f.conejo.cacas.empty());
}

TEST(TituloRecogedor, TheRatPeeksFromTheOppositeSideAndRunsItsCycle) {
    Fase f;
    f.prota.estado = PROTA_RECOGIENDO;
    f.prota.x = 504 - 25;
    f.conejo.lado_salida = "der";
    // Far enough away to keep the collector collecting. The 100 s steps further on move it 26000
    // px at a time and jump over them, so only the rat's cycle changes.
    f.conejo.cacas = {{900, 0, 1}, {900, 0, 1}};
    f.paso(0.02);  // 479 + 5.2: still 19.8 px short after the move
    EXPECT_EQ(f.rata.estado, RATA_ASOMANDO);
    // The opposite of the side by which the rabbit left.
    EXPECT_EQ(f.rata.lado, "izq");
    // The timer already runs in the frame in which the rat appears.
    EXPECT_DOUBLE_EQ(f.rata.timer, 0.02);
    // Passing the middle again while the rat is out changes nothing.
    f.prota.x = 504;
    f.paso(0.5);
    EXPECT_EQ(f.rata.estado, RATA_ASOMANDO);
    EXPECT_DOUBLE_EQ(f.rata.timer, 0.52);
    // This brings the timer to 1.02. The peek ends and the count starts again from 0, with the
    // excess dropped.
    f.paso(0.5);
    EXPECT_EQ(f.rata.estado, RATA_FUERA);
    EXPECT_EQ(f.rata.timer, 0);
    f.paso(100);  // one state per frame whatever the time
    EXPECT_EQ(f.rata.estado, RATA_VOLVIENDO);
    f.paso(100);
    EXPECT_EQ(f.rata.estado, RATA_ESCONDIDA);
    f.paso(100);
    EXPECT_EQ(f.rata.timer, 0);
}

TEST(TituloRecogedor, ThePhaseEndsBeyondTheMarkOnlyOnceTheRatIsHidden) {
    Fase f;
    f.prota.estado = PROTA_SALIENDO;
    f.prota.dir = "der";
    // 50 px short of the mark, 13 steps away. Getting beyond the distance checked at the end takes
    // 49, so the wait for the rat is clearly visible.
    f.prota.x = 1008 + 150;
    f.rata.estado = RATA_VOLVIENDO;
    int frames = 0;
    while (!f.paso()) ASSERT_LT(++frames, 200);
    EXPECT_EQ(f.rata.estado, RATA_ESCONDIDA);
    EXPECT_GT(f.prota.x, 1008 + 200 + 150);  // it walked on while the rat went back
}

TEST(TituloRecogedor, TheClankSoundsWhenTheMouthShutsOnTheCanvas) {
    PantallaPrueba p(1008, 672);
    // At 0.05 the angle is 0.8, whose sine is positive; adding pi / 16 to t adds half a turn and
    // flips the sign.
    const double abierta = 0.05, cerrada = std::numbers::pi / 16 + 0.05;  // sin(16 t) > 0, < 0
    struct Caso {
        bool antes;
        double t, x;
        bool clank;
    };
    // The clank needs the change from open to shut and a collector from 0 to 1008, both edges
    // included. A mouth that was already shut, or is opening, stays silent.
    const std::vector<Caso> casos{
        {true, cerrada, 500, true},  {true, cerrada, 0, true},       {true, cerrada, 1008, true},
        {true, cerrada, -0.1, false}, {true, cerrada, 1008.1, false}, {false, cerrada, 500, false},
        {false, abierta, 500, false}, {true, abierta, 500, false},
    };
    for (const Caso& k : casos) {
        ProtaTitulo prota = nuevo_prota();
        prota.boca_abierta = k.antes;
        prota.x = k.x;
        EXPECT_EQ(boca_y_clank(prota, k.t), k.clank) << k.antes << " " << k.t << " " << k.x;
        // The mouth follows the clock in every case, also off the canvas where no clank is due;
        // otherwise the next frame would see the change again.
        EXPECT_EQ(prota.boca_abierta, k.t == abierta);
    }
}

// --- The lettering ---------------------------------------------------------------------------

// The lettering by the book: every letter, the prompt and the lines rendered in the frame.
void letrero_de_referencia(Surface& canvas, double t) {
    Font* titulo = abrir_fuente(resource_path("Nunito-Black.ttf"), 64);
    Font* menu = abrir_fuente(resource_path("FiraMono-regular.ttf"), 32);
    Font* sub = abrir_fuente(resource_path("FiraMono-regular.ttf"), 28);
    Font* copy = abrir_fuente(resource_path("FiraMono-regular.ttf"), 20);
    std::vector<Surface> letras;
    int ancho = 0;
    for (const std::string& l : utf8_letras(TITULO_JUEGO)) {
        letras.push_back(texto_con_borde(l, titulo, Color(255, 255, 0), Color(0, 0, 0)));
        ancho += letras.back().w();
    }
    const int titulo_y = int(SCREEN_H * 0.12);
    // The two halves are cut separately, which for odd widths differs by a pixel from halving the
    // difference.
    int x = SCREEN_W / 2 - ancho / 2;
    for (size_t i = 0; i < letras.size(); ++i) {
        // Each letter is 0.4 radians ahead of the one before, so the wave travels along the title.
        // The cast cuts toward zero, which keeps the swing within 6 px both ways.
        canvas.blit(letras[i], x, titulo_y + int(std::sin(t * 3 + double(i) * 0.4) * 6));
        x += letras[i].w();
    }
    const Surface credito = render_text(sub, CREDITO_TITULO, Color(255, 255, 255));
    canvas.blit(credito, SCREEN_W / 2 - credito.w() / 2, titulo_y + font_height(titulo) + 4);
    Surface msg = render_text(menu, MENSAJE_TITULO, Color(255, 255, 0));
    // The blink is set on the whole rendered surface, so the prompt's smoothed edges fade together
    // with its strokes.
    msg.set_alpha(uint8_t(int((std::sin(t * 3) * 0.5 + 0.5) * 255)));
    canvas.blit(msg, SCREEN_W / 2 - msg.w() / 2, int(SCREEN_H * 0.72));
    const Surface c = texto_con_borde(COPYRIGHT_TITULO, copy, Color(255, 255, 255), Color(0, 0, 0));
    canvas.blit(c, SCREEN_W / 2 - c.w() / 2, SCREEN_H - c.h() - 20);
}

TEST(TituloLetrero, PlacesAt1920x1080And1008x672) {
    struct Caso {
        int w, h, titulo_y, msg_y;
    };
    // The heights are fractions cut to integers: 1080 * 0.12 = 129.6 gives 129 and 672 * 0.72 =
    // 483.84 gives 483.
    for (const Caso& k : {Caso{1920, 1080, 129, 777}, Caso{1008, 672, 80, 483}}) {
        PantallaPrueba p(k.w, k.h);
        LetreroTitulo l;
        EXPECT_EQ(l.titulo_y(), k.titulo_y);
        EXPECT_EQ(l.msg_y(), k.msg_y);
        EXPECT_EQ(l.subtitulo_y(), k.titulo_y + font_height(l.font_titulo) + 4);
        EXPECT_EQ(l.copy_y(), k.h - l.copyright_surf.h() - 20);
        EXPECT_EQ(l.titulo_x(), k.w / 2 - l.ancho_total / 2);
        for (double t : {0.0, 0.37, 1.9, 12.25}) {
            Surface a = Surface::opaque(k.w, k.h), b = Surface::opaque(k.w, k.h);
            // Both surfaces start from the same colour, so the half-transparent parts of the
            // lettering blend to equal pixels.
            a.fill(Color(40, 90, 140));
            b.fill(Color(40, 90, 140));
            l.dibujar(a, t);
            letrero_de_referencia(b, t);
            for (int y = 0; y < k.h; ++y)
                for (int x = 0; x < k.w; ++x) ASSERT_EQ(a.get(x, y), b.get(x, y)) << k.w << " t " << t << " " << x << "," << y;
        }
    }
    // 960 - 301 / 2 is 810, whereas (1920 - 301) / 2 would give 809.
    EXPECT_EQ(centrar(1920, 301), 810);
    EXPECT_EQ(centrar(1920, 300), 810);
    EXPECT_EQ(centrar(1008, 301), 354);
}

TEST(TituloLetrero, EveryCodePointIsALetterTheSpaceAndTheAccentedOIncluded) {
    PantallaPrueba p(1008, 672);
    LetreroTitulo l;
    // Counted in code points: the accented O takes two bytes in UTF-8 and must still be a single
    // letter.
    ASSERT_EQ(l.letras_surf.size(), 18u);
    // The border makes a letter 6 px wider than its plain text, and the space gets the same
    // margin.
    EXPECT_EQ(l.letras_surf[9].w(), text_size(l.font_titulo, " ").first + 6);
    EXPECT_EQ(l.letras_surf[16].w(), text_size(l.font_titulo, "Ó").first + 6);
    int total = 0;
    for (const Surface& s : l.letras_surf) total += s.w();
    EXPECT_EQ(l.ancho_total, total);
    // The space is transparent all over.
    for (int y = 0; y < l.letras_surf[9].h(); ++y)
        for (int x = 0; x < l.letras_surf[9].w(); ++x) ASSERT_EQ(l.letras_surf[9].get(x, y).a, 0);
}

TEST(TituloLetrero, TheWaveAndThePromptsBlink) {
    EXPECT_EQ(alpha_mensaje(0), 127);
    EXPECT_EQ(alpha_mensaje(std::numbers::pi / 6), 255);
    EXPECT_EQ(alpha_mensaje(std::numbers::pi / 2), 0);
    EXPECT_EQ(alpha_mensaje(std::asin(-0.995) / 3), 0);  // below -253/255
    // (-0.99 * 0.5 + 0.5) * 255 is 1.275, cut to 1. With -0.995 it is 0.64, cut to 0, so the
    // prompt vanishes slightly before the sine reaches its lowest point.
    EXPECT_EQ(alpha_mensaje(std::asin(-0.99) / 3), 1);
    EXPECT_EQ(offset_letra(0, 0), 0);
    EXPECT_EQ(offset_letra(std::numbers::pi / 6, 0), 6);
    EXPECT_EQ(offset_letra(0, 1), 2);    // sin(0.4) * 6 = 2.34
    EXPECT_EQ(offset_letra(0.01, 0), 0); // |product| below 1
    EXPECT_EQ(offset_letra(std::numbers::pi / 2, 0), -6);
}

// --- The high-score panel ------------------------------------------------------------------

TEST(TituloPanel, RowTexts) {
    using F = std::array<std::string, 5>;
    // The index counts from 0 and the rank from 1. Rank, score and level are padded on the left to
    // 2, 8 and 3 places so that the columns line up.
    EXPECT_EQ(textos_fila(0, {"ANA", 123, 5, "NORMAL"}), (F{" 1.", "ANA", "     123", "NVL   5", "NORMAL"}));
    EXPECT_EQ(textos_fila(9, {"BOB", 12345678, 100, "MUY FÁCIL"}),
              (F{"10.", "BOB", "12345678", "NVL 100", "MUY FÁCIL"}));
    // A number too long for its column is written in full and widens the text; no digit is cut
    // off.
    EXPECT_EQ(textos_fila(2, {"ZOE", 123456789, 1234, "EXTREMO"}),
              (F{" 3.", "ZOE", "123456789", "NVL 1234", "EXTREMO"}));
}

// Whether any pixel of the panel in rows [y0, y1) and columns [x0, x1) is a bright text pixel.
bool texto_claro(const Surface& s, int x0, int x1, int y0, int y1) {
    // Asking for both red and blue leaves out the yellow frame, whose blue is 50, and the dark
    // fill.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (s.get(x, y).r > 150 && s.get(x, y).b > 150) return true;
    return false;
}

TEST(TituloPanel, FrameFillAndRowsAtScaleOne) {
    PantallaPrueba p(1008, 672);
    Surface pant = Surface::opaque(1008, 672);
    pant.fill(Color(100, 100, 100));
    HIGHSCORES.clear();
    dibujar_highscores_overlay(pant);
    // The 600 x 420 panel is centred, which puts its corner at (204, 126).
    const int px = 504 - 300, py = 336 - 210;
    EXPECT_EQ(pant.get(px, py), Color(100, 100, 100));  // a rounded corner lets it through
    EXPECT_EQ(pant.get(px + 599, py + 419), Color(100, 100, 100));
    EXPECT_EQ(pant.get(px + 3, py + 210), Color(255, 200, 50));
    const Color fondo = pant.get(px + 4, py + 210);
    // The fill has alpha 230, so a little of the grey behind shows through: (4600 + 2500) / 255 is
    // about 27.8 for red.
    EXPECT_NEAR(fondo.r, (20 * 230 + 100 * 25) / 255.0, 1);
    EXPECT_NEAR(fondo.b, (25 * 230 + 100 * 25) / 255.0, 1);
    EXPECT_EQ(pant.get(px - 1, py + 210), Color(100, 100, 100));
    // The empty table's line, centred, from row 100.
    Surface vacio = hacer_panel_highscores(672);
    EXPECT_EQ(vacio.w(), 600);
    EXPECT_EQ(vacio.h(), 420);
    EXPECT_TRUE(texto_claro(vacio, 100, 500, 100, 130));
    // Together with the line above, this pins the top of the text at row 100; the next check shows
    // that nothing follows it.
    EXPECT_FALSE(texto_claro(vacio, 0, 600, 70, 100));
    EXPECT_FALSE(texto_claro(vacio, 0, 600, 135, 410));

    for (int i = 0; i < 10; ++i) HIGHSCORES.push_back({"ABC", 1000 - i, 3, "NORMAL"});
    Surface diez = hacer_panel_highscores(672);
    // Rows come 32 px apart and the text must show within the first 28 of each. The tenth ends at
    // 416, just inside the panel's 420.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(texto_claro(diez, 30, 100, 100 + 32 * i, 100 + 32 * i + 28)) << i;
    EXPECT_FALSE(texto_claro(diez, 0, 600, 70, 100));
    HIGHSCORES.clear();
}

TEST(TituloPanel, ADisplayTwiceAsTallScalesSizesButNotTheFixedTops) {
    PantallaPrueba p(1008, 672);
    // One more than the panel shows, to prove that the eleventh is left out.
    for (int i = 0; i < 11; ++i) HIGHSCORES.push_back({"ABC", 1000 - i, 3, "NORMAL"});
    Surface panel = hacer_panel_highscores(1344);
    // 1344 / 672 is a scale of 2. The panel, its columns and the row step double, while the first
    // row still starts at 100 and the frame keeps its width.
    EXPECT_EQ(panel.w(), 1200);
    EXPECT_EQ(panel.h(), 840);
    EXPECT_EQ(panel.get(0, 0).a, 0);
    EXPECT_EQ(panel.get(3, 420), Color(255, 200, 50));  // the frame stays 4 wide
    EXPECT_EQ(panel.get(4, 420), Color(20, 20, 25, 230));
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(texto_claro(panel, 60, 200, 100 + 64 * i, 100 + 64 * i + 56)) << i;
    EXPECT_FALSE(texto_claro(panel, 0, 1200, 100 + 64 * 10, 836));  // only ten rows
    // The cached panel of a visit is the same picture, made again when the table changes.
    Surface a = Surface::opaque(2016, 1344), b = Surface::opaque(2016, 1344);
    PanelHighscores cache;
    cache.dibujar(a);
    dibujar_highscores_overlay(b);
    // The surfaces are larger than the current display, so the panel's scale has to come from the
    // surface it is drawn on.
    EXPECT_EQ(a.get(1008, 700), b.get(1008, 700));
    // The cache has already drawn eleven entries; keeping that picture now would show rows that
    // are gone.
    HIGHSCORES.resize(1);
    // The panel is translucent, so drawing over the earlier one would mix the two pictures.
    a.fill(Color(0, 0, 0));
    b.fill(Color(0, 0, 0));
    cache.dibujar(a);
    dibujar_highscores_overlay(b);
    // The panel's own area on a 2016 x 1344 surface: 1200 x 840 around the centre (1008, 672).
    for (int y = 252; y < 1092; y += 2)
        for (int x = 408; x < 1608; x += 2) ASSERT_EQ(a.get(x, y), b.get(x, y)) << x << "," << y;
    HIGHSCORES.clear();
}

}  // namespace
