#include <gtest/gtest.h>
#include <SDL.h>
#include <ostream>
#include <string>
#include <vector>
#include "display/ventana.h"
#include "escalado.h"
#include "modelo/estado.h"
#include "modelo/recursos.h"
#include "platform/display.h"
#include "platform/random.h"
#include "platform/text.h"
#include "ventana_real.h"

void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.x << ", " << r.y << ", " << r.w << "x" << r.h << ")";
}

namespace {

// A view whose every pixel differs from its neighbours, so that any pixel scaled from the wrong
// place shows.
void pintar_vista() {
    for (int y = 0; y < GAME_H; ++y)
        for (int x = 0; x < GAME_W; ++x) surface_game.set(x, y, Color(x % 256, y % 256, (x * y) % 256));
}

// The pixels of `donde` on the display that differ from `esperada`.
int distintos(Rect donde, const Surface& esperada) {
    int n = 0;
    for (int y = 0; y < donde.h; ++y)
        for (int x = 0; x < donde.w; ++x) n += screen->get(donde.x + x, donde.y + y) != esperada.get(x, y);
    return n;
}

struct CasoComposicion {
    int sw, sh;
    Rect juego, panel;
};

TEST(Composicion, LayoutOfEveryDisplaySize) {
    // 16:9 and 16:10 (and the window size): the plain layout. 4:3 and 5:4: the game view
    // shares the width left by the scaled panel, so nothing falls off the display.
    const std::vector<CasoComposicion> casos{
        {1008, 672, {0, 0, 896, 672}, {896, 0, 112, 672}},
        {1280, 720, {100, 0, 960, 720}, {1060, 0, 120, 720}},
        {1366, 768, {107, 0, 1024, 768}, {1131, 0, 128, 768}},
        {1440, 900, {45, 0, 1200, 899}, {1245, 0, 150, 900}},
        {1920, 1080, {150, 0, 1440, 1080}, {1590, 0, 180, 1080}},
        {1024, 768, {0, 48, 896, 672}, {896, 0, 128, 768}},
        {1280, 1024, {0, 96, 1110, 832}, {1110, 0, 170, 1024}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.sw) + "x" + std::to_string(k.sh));
        Composicion c = calcular_composicion(k.sw, k.sh);
        EXPECT_EQ(c.juego, k.juego);
        EXPECT_EQ(c.panel, k.panel);
    }
}

TEST(Composicion, NothingLeavesNarrowOrWideDisplays) {
    for (int sw = 640; sw <= 4000; sw += 37)
        for (int sh : {480, 600, 768, 1024, 1200, 1600, 2160}) {
            Composicion c = calcular_composicion(sw, sh);
            SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh));
            EXPECT_GE(c.juego.x, 0);
            EXPECT_GE(c.juego.y, 0);
            EXPECT_LE(c.panel.x + c.panel.w, sw);
            EXPECT_EQ(c.panel.x, c.juego.x + c.juego.w);
            EXPECT_LE(c.juego.y + c.juego.h, sh);
            EXPECT_EQ(c.panel.h, sh);
            // Centred: the spare width is split with the odd pixel on the right.
            int libre = sw - (c.juego.w + c.panel.w);
            EXPECT_EQ(c.juego.x, libre / 2);
        }
}

TEST(Composicion, TinyDisplayGivesEmptyGameViewNotNegativeSizes) {
    Composicion c = calcular_composicion(50, 672);
    EXPECT_EQ(c.juego.w, 0);
    EXPECT_EQ(c.panel.w, 112);
}

struct CasoTemblor {
    int antes, despues;
    bool tiembla;
};

TEST(Temblor, CounterAndOffsets) {
    const std::vector<CasoTemblor> casos{{0, 0, false}, {-3, -3, false}, {1, 0, true}, {2, 1, true}, {120, 119, true}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.antes);
        seed_random(77);
        TEMBLOR_FRAMES = k.antes;
        auto [dx, dy] = paso_temblor();
        EXPECT_EQ(TEMBLOR_FRAMES, k.despues);
        if (!k.tiembla) {
            EXPECT_EQ(dx, 0);
            EXPECT_EQ(dy, 0);
            continue;
        }
        seed_random(77);
        int ex = rand_int(-6, 6);
        int ey = rand_int(-6, 6);
        EXPECT_EQ(dx, ex);
        EXPECT_EQ(dy, ey);
    }
    TEMBLOR_FRAMES = 0;
}

TEST(Temblor, OffsetsCoverAllThirteenValues) {
    seed_random(5);
    std::vector<int> vistos(13, 0);
    for (int i = 0; i < 2000; ++i) {
        TEMBLOR_FRAMES = 1;
        auto [dx, dy] = paso_temblor();
        ASSERT_GE(dx, -6);
        ASSERT_LE(dx, 6);
        ASSERT_GE(dy, -6);
        ASSERT_LE(dy, 6);
        ++vistos[dx + 6];
    }
    for (int v : vistos) EXPECT_GT(v, 0);
    TEMBLOR_FRAMES = 0;
}

// Composes onto a display surface of our own: no window is needed.
class RenderFinal : public ::testing::Test {
protected:
    const Color kJuego{200, 10, 10}, kPanel{10, 10, 200}, kViejo{0, 255, 0};
    Surface pantalla;
    void SetUp() override {
        surface_game = Surface::opaque(GAME_W, GAME_H);
        surface_hud = Surface::opaque(HUD_W, GAME_H);
        surface_game.fill(kJuego);
        surface_hud.fill(kPanel);
        TEMBLOR_FRAMES = 0;
    }
    void usar(int w, int h, bool completa) {
        pantalla = Surface::opaque(w, h);
        pantalla.fill(kViejo);
        screen = &pantalla;
        SCREEN_W = w;
        SCREEN_H = h;
        fullscreen = completa;
    }
    void TearDown() override {
        screen = nullptr;
        fullscreen = false;
        SCREEN_W = GAME_W + HUD_W;
        SCREEN_H = GAME_H;
        TEMBLOR_FRAMES = 0;
    }
};

TEST_F(RenderFinal, FullScreenPlacesBothOnBlack) {
    usar(1024, 768, true);
    render_final();
    EXPECT_EQ(pantalla.get(0, 47), NEGRO);        // above the game view
    EXPECT_TRUE(casi(pantalla.get(0, 48), kJuego));
    EXPECT_TRUE(casi(pantalla.get(895, 719), kJuego));
    EXPECT_EQ(pantalla.get(0, 720), NEGRO);       // below it
    EXPECT_TRUE(casi(pantalla.get(896, 0), kPanel));
    EXPECT_TRUE(casi(pantalla.get(1023, 767), kPanel));
}

TEST_F(RenderFinal, ShakeMovesBothCopiesAlikeAndLeavesNoTrail) {
    usar(1920, 1080, true);
    render_final();
    seed_random(3);
    int ex = rand_int(-6, 6), ey = rand_int(-6, 6);
    ASSERT_TRUE(ex != 0 && ey != 0);  // this seed shakes both ways
    seed_random(3);
    TEMBLOR_FRAMES = 1;
    render_final();
    EXPECT_EQ(TEMBLOR_FRAMES, 0);
    const int gx = 150 + ex, px = 1590 + ex;
    EXPECT_TRUE(casi(pantalla.get(gx, 540), kJuego));
    EXPECT_EQ(pantalla.get(gx - 1, 540), NEGRO);
    EXPECT_TRUE(casi(pantalla.get(px - 1, 540), kJuego));
    EXPECT_TRUE(casi(pantalla.get(px, 540), kPanel));
    EXPECT_TRUE(casi(pantalla.get(px + 179, 540), kPanel));
    EXPECT_EQ(pantalla.get(px + 180, 540), NEGRO);
    // The strip the shift uncovers is black again, not the previous frame.
    int borde_y = ey > 0 ? 0 : 1079;
    EXPECT_EQ(pantalla.get(1000, borde_y), NEGRO);
}

TEST_F(RenderFinal, WindowedCopiesAtOwnSizeAndKeepsUncoveredStrip) {
    usar(1008, 672, false);
    render_final();
    EXPECT_EQ(pantalla.get(0, 0), kJuego);
    EXPECT_EQ(pantalla.get(895, 671), kJuego);
    EXPECT_EQ(pantalla.get(896, 0), kPanel);
    EXPECT_EQ(pantalla.get(1007, 671), kPanel);
    pantalla.fill(kViejo);
    seed_random(3);
    int ex = rand_int(-6, 6), ey = rand_int(-6, 6);
    seed_random(3);
    TEMBLOR_FRAMES = 1;
    render_final();
    int vx = ex > 0 ? 0 : 1007, vy = ey > 0 ? 0 : 671;
    EXPECT_EQ(pantalla.get(vx, vy), kViejo);
    EXPECT_EQ(pantalla.get(896 + ex, 300), kPanel);
    EXPECT_EQ(pantalla.get(895 + ex, 300), kJuego);
}

TEST_F(RenderFinal, ScalesSmoothlyNotByNearestPixel) {
    // A hard black/white edge in the game view gets in-between greys when scaled up.
    for (int y = 0; y < GAME_H; ++y)
        for (int x = 0; x < GAME_W; ++x) surface_game.set(x, y, x < 448 ? Color(0, 0, 0) : Color(255, 255, 255));
    usar(1920, 1080, true);
    render_final();
    bool gris = false;
    for (int x = 800; x < 940; ++x) {
        Color c = pantalla.get(x, 500);
        if (c.r > 10 && c.r < 245) gris = true;
    }
    EXPECT_TRUE(gris);
}

TEST_F(RenderFinal, SameAsClearingScalingThenCopying) {
    pintar_vista();
    for (int y = 0; y < GAME_H; ++y)
        for (int x = 0; x < HUD_W; ++x) surface_hud.set(x, y, Color(255 - x, y % 256, 77));
    struct Caso {
        int w, h, temblor;
        uint64_t semilla;
    };
    for (const Caso& k : {Caso{1280, 720, 0, 1}, Caso{1024, 768, 1, 2}, Caso{1008, 672, 1, 9}, Caso{800, 1000, 1, 4}}) {
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        usar(k.w, k.h, true);
        seed_random(k.semilla);
        TEMBLOR_FRAMES = k.temblor;
        render_final();
        seed_random(k.semilla);
        TEMBLOR_FRAMES = k.temblor;
        auto [dx, dy] = paso_temblor();
        Composicion c = calcular_composicion(k.w, k.h);
        Surface ref = Surface::opaque(k.w, k.h);
        ref.fill(NEGRO);
        ref.blit(smooth_scale(surface_game, c.juego.w, c.juego.h), c.juego.x + dx, c.juego.y + dy);
        ref.blit(smooth_scale(surface_hud, c.panel.w, c.panel.h), c.panel.x + dx, c.panel.y + dy);
        for (int y = 0; y < k.h; ++y)
            for (int x = 0; x < k.w; ++x) ASSERT_EQ(pantalla.get(x, y), ref.get(x, y)) << x << "," << y;
    }
}

TEST(EscalarSobre, ClippedAtEveryEdge) {
    Surface src = Surface::opaque(30, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) src.set(x, y, Color(x * 8, y * 12, 99));
    for (Rect r : {Rect{-7, -5, 45, 31}, Rect{20, 10, 45, 31}, Rect{-50, 0, 45, 31}, Rect{3, 4, 30, 20}}) {
        Surface a = Surface::opaque(50, 40), b = Surface::opaque(50, 40);
        a.fill(Color(1, 2, 3));
        b.fill(Color(1, 2, 3));
        smooth_scale_onto(src, a, r);
        b.blit(smooth_scale(src, r.w, r.h), r.x, r.y);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 50; ++x) ASSERT_EQ(a.get(x, y), b.get(x, y)) << r.x << ": " << x << "," << y;
    }
}

TEST(TextoConBorde, SizeAndTransparentMargins) {
    Font* f = abrir_fuente(resource_path("Nunito-Black.ttf"), 32);
    for (std::string t : {"A", "¡HOLA, TRUSQUELO!", "Ñ"}) {
        SCOPED_TRACE(t);
        Surface plano = render_text(f, t, Color(255, 255, 255));
        Surface s = texto_con_borde(t, f, Color(255, 255, 0), Color(0, 0, 0));
        ASSERT_TRUE(s.has_alpha());
        EXPECT_EQ(s.w(), plano.w() + 6);
        EXPECT_EQ(s.h(), plano.h() + 6);
        for (int x = 0; x < s.w(); ++x) {
            EXPECT_EQ(s.get(x, 0).a, 0);
            for (int y = s.h() - 3; y < s.h(); ++y) EXPECT_EQ(s.get(x, y).a, 0);
        }
        for (int y = 0; y < s.h(); ++y) {
            EXPECT_EQ(s.get(0, y).a, 0);
            for (int x = s.w() - 3; x < s.w(); ++x) EXPECT_EQ(s.get(x, y).a, 0);
        }
        // Where the plain text is solid the result shows the text colour at (2, 2) offset.
        bool visto = false;
        for (int y = 0; y < plano.h() && !visto; ++y)
            for (int x = 0; x < plano.w() && !visto; ++x)
                if (plano.get(x, y).a == 255) {
                    Color c = s.get(x + 2, y + 2);
                    EXPECT_EQ(c, Color(255, 255, 0));
                    visto = true;
                }
        EXPECT_TRUE(visto);
        // The outline shows in the colour of the border next to the text.
        bool borde = false;
        for (int y = 0; y < s.h(); ++y)
            for (int x = 0; x < s.w(); ++x) {
                Color c = s.get(x, y);
                if (c.a == 255 && c.r == 0 && c.g == 0 && c.b == 0) borde = true;
            }
        EXPECT_TRUE(borde);
    }
}

TEST(TextoConBorde, EmptyTextGivesEmptyTransparentSurface) {
    Font* f = abrir_fuente(resource_path("Nunito-Black.ttf"), 32);
    Surface s = texto_con_borde("", f, Color(255, 255, 255), Color(0, 0, 0));
    ASSERT_TRUE(s);
    EXPECT_EQ(s.w(), 6);
    EXPECT_EQ(s.h(), font_height(f) + 6);
    for (int y = 0; y < s.h(); ++y)
        for (int x = 0; x < s.w(); ++x) EXPECT_EQ(s.get(x, y).a, 0);
}

}  // namespace

namespace {

TEST(Ventana, OpenSwitchAndBack) {
    iniciar_sdl();
    SCREEN_W = GAME_W + HUD_W;
    SCREEN_H = GAME_H;
    init_render();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(screen->w(), 1008);
    EXPECT_EQ(screen->h(), 672);
    EXPECT_EQ(surface_game.w(), GAME_W);
    EXPECT_EQ(surface_game.h(), GAME_H);
    EXPECT_FALSE(surface_game.has_alpha());
    EXPECT_EQ(surface_hud.w(), HUD_W);
    EXPECT_EQ(surface_hud.h(), GAME_H);
    EXPECT_FALSE(surface_hud.has_alpha());
    toggle_fullscreen();
    EXPECT_TRUE(fullscreen);
    EXPECT_EQ(SCREEN_W, screen->w());
    EXPECT_EQ(SCREEN_H, screen->h());
    render_final();  // composes at whatever size the desktop has
    toggle_fullscreen();
    EXPECT_FALSE(fullscreen);
    EXPECT_EQ(SCREEN_W, 1008);
    EXPECT_EQ(SCREEN_H, 672);
    EXPECT_EQ(screen->w(), 1008);
    EXPECT_EQ(screen->h(), 672);
    screen = nullptr;
}

}  // namespace

namespace {

// The real window at its start size, with a red game view and a blue panel to compose.
void ventana_con_vista_y_panel() {
    iniciar_sdl();
    SCREEN_W = GAME_W + HUD_W;
    SCREEN_H = GAME_H;
    init_render();
    surface_game.fill(Color{200, 10, 10});
    surface_hud.fill(Color{10, 10, 200});
}

TEST(Ventana, AWindowResizedBehindOurBackIsComposedForItsNewSize) {
    ventana_con_vista_y_panel();
    SDL_Window* w = la_ventana();
    ASSERT_NE(w, nullptr);
    SDL_SetWindowSize(w, 800, 500);  // as a window manager may do at any time
    fullscreen = true;               // composed as on a full-screen display
    render_final();
    EXPECT_EQ(SCREEN_W, 800);
    EXPECT_EQ(SCREEN_H, 500);
    ASSERT_EQ(screen->w(), 800);
    ASSERT_EQ(screen->h(), 500);
    const Composicion k = calcular_composicion(800, 500);
    ASSERT_LE(k.panel.x + k.panel.w, 800);
    EXPECT_TRUE(casi(screen->get(k.juego.x + 1, k.juego.y + k.juego.h / 2), Color{200, 10, 10}));
    EXPECT_TRUE(casi(screen->get(k.panel.x + k.panel.w - 1, 499), Color{10, 10, 200}));
    fullscreen = false;
    screen = nullptr;
}

// Play leaves the black around the picture, and the scaled panel while it stays the same, alone
// from frame to frame; anything else shown on the window in between, or a shake, has them laid again.
TEST(Ventana, BlackAroundThePictureAfterAnyOtherFrame) {
    ventana_con_vista_y_panel();
    SDL_SetWindowSize(la_ventana(), 1600, 700);  // bars left and right of the picture
    fullscreen = true;
    TEMBLOR_FRAMES = 0;
    render_final();
    ASSERT_EQ(screen->w(), 1600);
    const Composicion k = calcular_composicion(1600, 700);
    ASSERT_GT(k.juego.x, 6);
    const Color blanco{255, 255, 255};
    auto negro_a_los_lados = [&] {
        return screen->get(0, 350) == NEGRO && screen->get(k.juego.x - 1, 10) == NEGRO &&
               screen->get(1599, 699) == NEGRO && screen->get(k.panel.x + k.panel.w, 0) == NEGRO;
    };
    EXPECT_TRUE(negro_a_los_lados());
    render_final();
    EXPECT_TRUE(negro_a_los_lados());

    screen->fill(blanco);  // another screen's frame, shown
    mostrar_pantalla();
    render_final();
    EXPECT_TRUE(negro_a_los_lados());
    EXPECT_TRUE(casi(screen->get(k.panel.x + k.panel.w / 2, 350), Color{10, 10, 200}));

    surface_hud.fill(Color{0, 250, 0});  // the panel's numbers changed
    render_final();
    EXPECT_TRUE(casi(screen->get(k.panel.x + k.panel.w / 2, 350), Color{0, 250, 0}));

    render_final();
    TEMBLOR_FRAMES = 1;  // the shaken picture moves: the strip it leaves is black again
    render_final();
    render_final();
    EXPECT_TRUE(negro_a_los_lados());
    for (int y = 0; y < 700; y += 7) EXPECT_EQ(screen->get(k.juego.x - 1, y), NEGRO) << y;
    fullscreen = false;
    screen = nullptr;
}

// Of a view that changed in one place, play scales that place again and leaves the rest of the
// window alone; the window ends up as the whole scale of the new view would leave it.
TEST(Ventana, OnlyWhatChangedInTheViewIsScaledAgain) {
    ventana_con_vista_y_panel();
    SDL_SetWindowSize(la_ventana(), 1920, 1080);
    fullscreen = true;
    TEMBLOR_FRAMES = 0;
    pintar_vista();
    render_final();
    render_final();
    ASSERT_EQ(screen->w(), 1920);
    const Composicion k = calcular_composicion(1920, 1080);
    const Color marca{1, 254, 3};
    auto marcar = [&](int x, int y) { screen->set(k.juego.x + x, k.juego.y + y, marca); };
    marcar(100, 100);    // far from the change: stays
    marcar(1300, 1000);  // over the change's place: laid again
    for (int y = 600; y < 630; ++y)
        for (int x = 800; x < 820; ++x) surface_game.set(x, y, Color(255, 255, 255));
    render_final();
    EXPECT_EQ(screen->get(k.juego.x + 100, k.juego.y + 100), marca);
    const Surface entera = smooth_scale(surface_game, k.juego.w, k.juego.h);
    for (int y = 0; y < k.juego.h; ++y)
        for (int x = 0; x < k.juego.w; ++x)
            if (!(x == 100 && y == 100)) {
                ASSERT_EQ(screen->get(k.juego.x + x, k.juego.y + y), entera.get(x, y)) << x << "," << y;
            }

    screen->fill(Color{255, 255, 255});  // another screen's frame, shown: all of it again
    mostrar_pantalla();
    render_final();
    EXPECT_EQ(screen->get(k.juego.x + 100, k.juego.y + 100), entera.get(100, 100));

    render_final();
    marcar(100, 100);
    off_x = 28;  // the camera moved: all of it again, though the picture is the same
    render_final();
    EXPECT_EQ(screen->get(k.juego.x + 100, k.juego.y + 100), entera.get(100, 100));
    marcar(100, 100);
    render_final();  // and on the next frame too: the picture was not looked at while moving
    EXPECT_EQ(screen->get(k.juego.x + 100, k.juego.y + 100), entera.get(100, 100));
    marcar(100, 100);
    render_final();  // now still: left alone
    EXPECT_EQ(screen->get(k.juego.x + 100, k.juego.y + 100), marca);
    off_x = 0;
    fullscreen = false;
    screen = nullptr;
}

// SDL frees the old window surface before it makes the new one and may hand its address back: a
// window resized away and back between two frames holds a new, blank surface where the old one
// was, and the next frame must lay the whole picture on it.
TEST(Ventana, ASurfaceRemadeAtItsOldAddressGetsTheWholePicture) {
    ventana_con_vista_y_panel();
    SDL_Window* w = la_ventana();
    SDL_SetWindowSize(w, 1280, 720);
    fullscreen = true;
    TEMBLOR_FRAMES = 0;
    pintar_vista();
    render_final();
    render_final();  // still: from here on only what changes is laid
    const Composicion k = calcular_composicion(1280, 720);
    const Surface vista = smooth_scale(surface_game, k.juego.w, k.juego.h);
    const Surface panel = smooth_scale(surface_hud, k.panel.w, k.panel.h);
    int misma_direccion = 0;
    for (int ronda = 0; ronda < 8; ++ronda) {
        SCOPED_TRACE("round " + std::to_string(ronda));
        SDL_Surface* antes = SDL_GetWindowSurface(w);
        SDL_SetWindowSize(w, 640, 360);
        SDL_SetWindowSize(w, 1280, 720);
        render_final();
        misma_direccion += SDL_GetWindowSurface(w) == antes;
        ASSERT_EQ(screen->w(), 1280);
        EXPECT_EQ(distintos(k.juego, vista) + distintos(k.panel, panel), 0)
            << "pixels of the picture missing from the new surface";
        render_final();
    }
#ifndef __SANITIZE_ADDRESS__  // its allocator never hands a freed address straight back
    EXPECT_GT(misma_direccion, 0) << "no surface was remade at its old address: the case was not shown";
#endif
    fullscreen = false;
    screen = nullptr;
}

}  // namespace
