/*
 * Checks the start-up splash against a virtual clock: its chime samples, the moment each effect
 * begins, the pixels it leaves on a 1008 x 672 display and its refusal to run without a logo. Most
 * tests build a Splash, advance the clock by hand, draw one frame and read the surface back. Two
 * go through correr_splash, whose callback stands for showing a frame, so counting its calls tells
 * drawn frames from shown ones. The clock must be in place before the Splash, which takes its
 * start time from it.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <vector>
#include "entorno_titulo.h"
#include "escalado.h"
#include "fallo_fatal.h"
#include "modelo/estado.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/salida.h"
#include "platform/text.h"
#include "title/splash_screen.h"

namespace {

constexpr Color AZUL{0, 80, 200};

// A 40 x 20 logo: the left half opaque red, the right half transparent.
struct LogoPrueba : ArchivoPrueba {
    // The base class has fixed the name by the time this body runs, so ruta() is usable here, and
    // its destructor removes the file.
    LogoPrueba() : ArchivoPrueba("logo_prueba_splash", ".png") {
        Surface s = Surface::with_alpha(40, 20);
        s.fill(Color(255, 0, 0), Rect{0, 0, 20, 20});
        EXPECT_EQ(IMG_SavePNG(s.sdl(), ruta().c_str()), 0);
    }
};

class SplashTest : public ::testing::Test {
protected:
    // Declaration order matters: the display sets SDL up before the logo is drawn and saved, and p
    // refers to a surface inside pantalla.
    PantallaPrueba pantalla{1008, 672};
    LogoPrueba logo;
    Surface& p = pantalla.pantalla;
};

TEST(SplashChime, SixThousandSixHundredFifteenSamplesOfADyingSine) {
    const auto m = muestras_blink();
    ASSERT_EQ(m.size(), 6615u);
    // 6615 samples at 44100 per second last 0.15 s, so 6614 is the last valid index.
    for (int n : {0, 1, 7, 100, 3000, 6614}) {
        const double t = n / 44100.0;
        const double w = 0.5 * std::sin(2 * std::numbers::pi * 1400 * t) * std::exp(-12 * t);
        EXPECT_EQ(m[size_t(n)], int16_t(w * 32767)) << n;
    }
    EXPECT_EQ(m[0], 0);
    // The envelope bounds the peak at 0.5 * 32767 = 16383.5. The sine first crests after 1/5600 s,
    // when the decay has taken only about 0.2 percent, so the peak also stays well above 15000.
    int pico = 0;
    for (int16_t v : m) pico = std::max(pico, std::abs(int(v)));
    EXPECT_LE(pico, 16384);
    EXPECT_GT(pico, 15000);
}

TEST_F(SplashTest, TheTimelineFrameByFrame) {
    VirtualClock reloj(5000);
    Splash s(logo.nombre);
    EXPECT_EQ(s.inicio, 5000u);
    struct Caso {
        int ahora;
        bool lanzado;
        int alpha;   // -1: no veil
        bool sigue;  // the frame is to be shown
    };
    // The limits are strict: the chime needs more than 160 ms and the veil more than 1500. The
    // veil then darkens over 400 ms, so 1700 gives 200 / 400 * 255 = 127.5, cut to 127.
    const std::vector<Caso> casos{
        {0, false, -1, true},    {160, false, -1, true}, {161, true, -1, true},  {800, true, -1, true},
        {1500, true, -1, true},  {1501, true, 0, true},  {1700, true, 127, true}, {1899, true, 254, true},
        {1900, true, 255, false},
    };
    for (const Caso& k : casos) {
        // The subtraction is unsigned, so the cases must stay in ascending order; an earlier time
        // would wrap into a huge advance.
        reloj.advance(uint32_t(5000 + k.ahora) - reloj.now());
        EXPECT_EQ(s.dibujar_frame(), k.sigue) << k.ahora;
        EXPECT_EQ(s.ahora, k.ahora);
        EXPECT_EQ(s.sonido_lanzado, k.lanzado) << k.ahora;
        EXPECT_EQ(s.alpha_velo, k.alpha) << k.ahora;
        // The corner shows the background under the veil.
        const double keep = k.alpha < 0 ? 1.0 : (255 - k.alpha) / 255.0;
        const Color c = p.get(0, 0);
        EXPECT_NEAR(c.g, AZUL.g * keep, 1.0) << k.ahora;
        EXPECT_NEAR(c.b, AZUL.b * keep, 1.0) << k.ahora;
        EXPECT_EQ(c.r, 0);
    }
    EXPECT_EQ(p.get(0, 0), Color(0, 0, 0));
    EXPECT_EQ(p.get(504, 300), Color(0, 0, 0));
}

TEST_F(SplashTest, AStallOverTheWholeShineSkipsTheChime) {
    VirtualClock reloj(0);
    Splash s(logo.nombre);
    s.dibujar_frame();
    // The timeline test has the chime launched by 800 ms because a frame fell inside the shine.
    // Here no frame does, and it is not made up for late.
    reloj.advance(800);
    s.dibujar_frame();
    EXPECT_FALSE(s.sonido_lanzado);
}

TEST_F(SplashTest, LogoStretchedTo300x300AboveTheCentreAndTheTextThirtyPixelsUnderIt) {
    VirtualClock reloj(0);
    Splash s(logo.nombre);
    reloj.advance(1000);  // no shine, no veil
    s.dibujar_frame();
    // That is (354, 146). The 40 x 20 logo grows 7.5 times across and 15 times down, so its red
    // half fills columns 0 to 149 of the 300.
    const int lx = 504 - 150, ly = 336 - 150 - 40;
    EXPECT_TRUE(casi(p.get(lx + 20, ly + 150), Color(255, 0, 0)));
    EXPECT_TRUE(casi(p.get(lx, ly), Color(255, 0, 0)));
    EXPECT_TRUE(casi(p.get(lx + 20, ly + 299), Color(255, 0, 0)));
    EXPECT_EQ(p.get(lx + 20, ly + 300), AZUL);
    EXPECT_EQ(p.get(lx - 1, ly + 150), AZUL);
    EXPECT_EQ(p.get(lx + 280, ly + 150), AZUL);  // the logo's own transparency
    // Between the logo's bottom and the text's top: 30 rows of background.
    Font* f = abrir_fuente(resource_path("ShareTechMono-regular.ttf"), 28);
    const auto [tw, th] = text_size(f, "PRESENTA");
    // ty is 476 and the logo ends at row 446, which leaves the 30 rows that must be plain
    // background.
    const int tx = 504 - tw / 2, ty = 336 + 150 - 10;
    bool blanco = false;
    for (int y = ly + 300; y < ty + th; ++y)
        for (int x = tx; x < tx + tw; ++x) {
            const Color c = p.get(x, y);
            if (y < ty) ASSERT_EQ(c, AZUL) << x << "," << y;
            else blanco = blanco || (c.r > 200 && c.g > 200 && c.b > 200);
        }
    EXPECT_TRUE(blanco);
}

TEST_F(SplashTest, TheShineSweepsWithItsLastLinesClearingWhatTheyCover) {
    VirtualClock reloj(0);
    Splash s(logo.nombre);
    reloj.advance(400);  // progreso 0.5: offset = 840 - 672 = 168
    s.dibujar_frame();
    // Midpoints of the first line (alpha 180) and of the last (alpha 0) at y = 336.
    EXPECT_GT(p.get(168 + 0 + 504, 336).r, 60);
    // The last line runs through x = 868. With alpha 0 it must leave the exact background, even
    // where earlier lines of the sweep had painted.
    EXPECT_EQ(p.get(168 + 196 + 504, 336), AZUL);
    EXPECT_EQ(p.get(5, 5), AZUL);  // far from the sweep
}

TEST_F(SplashTest, EventsNeitherEndNorShortenIt) {
    VirtualClock reloj(1000);
    ScriptFrame lleno;
    lleno.events = {Event::quit(), Event::key_down(KEY_ESCAPE), Event::key_down(KEY_RETURN), Event::mouse(),
                    Event::joy_button(0)};
    script_input(std::vector<ScriptFrame>(3, lleno));
    std::vector<int> mostrados;
    clock_juego.restart();
    correr_splash([&] { mostrados.push_back(int(reloj.now()) - 1000); }, logo.nombre);
    EXPECT_EQ(script_remaining(), 3u);  // nothing was read
    end_script();
    ASSERT_FALSE(mostrados.empty());
    EXPECT_EQ(mostrados.front(), 0);
    EXPECT_LT(mostrados.back(), 1900);
    // Frames come 16 or 17 ms apart, so the last one shown can be no more than 17 ms short of the
    // end.
    EXPECT_GE(mostrados.back(), 1900 - 17);
    EXPECT_GE(int(reloj.now()) - 1000, 1900);
    // The last frame is drawn, all black, and never shown.
    EXPECT_EQ(p.get(0, 0), Color(0, 0, 0));
    EXPECT_EQ(p.get(504, 296), Color(0, 0, 0));
}

TEST_F(SplashTest, ASetUpSlowerThanTheWholeSplashShowsNothing) {
    // The first reading is the entry; loading takes 2 s before the first frame reads the clock.
    uint32_t ahora = 0;
    int lecturas = 0;
    // The first reading gives 0 and each later one adds 2000 first, so the first frame already
    // finds itself past 1900. Both lambdas hold references to locals, hence the reset before the
    // test returns.
    set_time_source({[&] { return lecturas++ == 0 ? ahora : (ahora += 2000, ahora); },
                     [&](uint32_t ms) { ahora += ms; }});
    int mostrados = 0;
    correr_splash([&] { ++mostrados; }, logo.nombre);
    reset_time_source();
    EXPECT_EQ(mostrados, 0);
    EXPECT_EQ(p.get(0, 0), Color(0, 0, 0));
}

TEST_F(SplashTest, AMissingLogoEndsTheProgramNamingTheFile) {
    const std::string err = error_del_fallo_fatal([] { Splash s("no_hay_tal_logo.png"); },
                                                  "the splash went on without its logo");
    EXPECT_NE(err.find("no_hay_tal_logo.png"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
