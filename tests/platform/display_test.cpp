#include <gtest/gtest.h>
#include <SDL.h>
#include <cstdlib>
#include <string>
#include "platform/display.h"
#include "ventana_real.h"

namespace {

// What the hint held each time it changed, and whether the window existed by then.
struct Visto {
    std::string valor;
    bool habia_ventana = false;
};

void al_cambiar(void* datos, const char*, const char*, const char* nuevo) {
    auto* v = static_cast<Visto*>(datos);
    v->valor = nuevo ? nuevo : "";
    v->habia_ventana = superficie_pantalla().sdl() != nullptr;
}

class Presentacion : public ::testing::Test {
protected:
    Visto visto;
    void SetUp() override {
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        iniciar_sdl();
        if (superficie_pantalla().sdl()) GTEST_SKIP() << "needs a process without a window yet";
        SDL_AddHintCallback(SDL_HINT_FRAMEBUFFER_ACCELERATION, al_cambiar, &visto);
    }
    void TearDown() override {
        SDL_DelHintCallback(SDL_HINT_FRAMEBUFFER_ACCELERATION, al_cambiar, &visto);
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }
};

TEST_F(Presentacion, TheDirectPathIsChosenBeforeTheWindowIsMade) {
    abrir_ventana(320, 200);
    ASSERT_NE(superficie_pantalla().sdl(), nullptr);
    EXPECT_EQ(visto.valor, "0");
    EXPECT_FALSE(visto.habia_ventana);
    ASSERT_NE(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), nullptr);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "0");
}

TEST_F(Presentacion, TheUsersEnvironmentIsLeftAlone) {
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    abrir_ventana(320, 200);
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "1");
    // Nothing of our own lies under the user's choice.
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    EXPECT_EQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), nullptr);
    EXPECT_TRUE(visto.valor.empty());
}

TEST(PantallaCompleta, TheSurfaceFollowsTheWindowEitherWay) {
    iniciar_sdl();
    abrir_ventana(320, 200);
    Surface& s = superficie_pantalla();
    EXPECT_EQ(s.w(), 320);
    poner_pantalla_completa(true);
    SDL_Rect zona;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &zona), 0);
    EXPECT_EQ(&superficie_pantalla(), &s);  // the same object, holding the new surface
    EXPECT_EQ(s.w(), zona.w);
    EXPECT_EQ(s.h(), zona.h);
    mostrar_pantalla();
    abrir_ventana(320, 200);
    EXPECT_EQ(superficie_pantalla().w(), 320);
    EXPECT_EQ(superficie_pantalla().h(), 200);
}

bool oculta() { return (SDL_GetWindowFlags(la_ventana()) & SDL_WINDOW_HIDDEN) != 0; }

bool toda_negra(Surface& s) {
    for (auto [x, y] : {std::pair{0, 0}, {s.w() - 1, 0}, {0, s.h() - 1}, {s.w() - 1, s.h() - 1}, {s.w() / 2, s.h() / 2}})
        if (s.get(x, y) != Color(0, 0, 0)) return false;
    return true;
}

// One thing the game does with its window, by name.
struct Paso {
    const char* que;
    void (*hacer)();
};

// Nothing shows before the window has its size and a picture: first the mode change, then black.
TEST(PantallaCompleta, TheWindowIsFirstShownFullSizeAndBlack) {
    iniciar_sdl();
    if (superficie_pantalla().sdl()) GTEST_SKIP() << "needs a process without a window yet";
    abrir_ventana(320, 200);
    ASSERT_NE(la_ventana(), nullptr);
    EXPECT_TRUE(oculta()) << "shown at its start size";
    for (const Paso& p : {Paso{"to full screen", [] { poner_pantalla_completa(true); }},
                          Paso{"full screen again, same size", [] { poner_pantalla_completa(true); }},
                          Paso{"back to a window", [] { abrir_ventana(320, 200); }}}) {
        SCOPED_TRACE(p.que);
        superficie_pantalla().fill(Color(255, 255, 255));  // a frame of before
        p.hacer();
        EXPECT_FALSE(oculta());
        EXPECT_TRUE(toda_negra(superficie_pantalla()));
    }
}

TEST(PantallaCompleta, AFrameShowsAWindowThatNoModeChangeShowed) {
    iniciar_sdl();
    if (superficie_pantalla().sdl()) GTEST_SKIP() << "needs a process without a window yet";
    abrir_ventana(320, 200);
    ASSERT_TRUE(oculta());
    mostrar_pantalla();
    EXPECT_FALSE(oculta());
}

// Once shown, whether the window shows is the desktop's: a minimised window reads as hidden, and
// neither a frame of any kind nor a mode change may throw it back on the screen.
TEST(PantallaCompleta, OnceShownTheWindowIsLeftToTheDesktop) {
    iniciar_sdl();
    if (superficie_pantalla().sdl()) GTEST_SKIP() << "needs a process without a window yet";
    abrir_ventana(320, 200);
    mostrar_pantalla();
    ASSERT_FALSE(oculta());
    SDL_HideWindow(la_ventana());  // as the desktop leaves a minimised window
    for (const Paso& p : {Paso{"a whole frame", [] { mostrar_pantalla(); }},
                          Paso{"a frame with nothing new", [] { mostrar_pantalla(false); }},
                          Paso{"a frame in parts", [] { mostrar_partes({Rect{0, 0, 10, 10}}); }},
                          Paso{"a mode change", [] { poner_pantalla_completa(true); }}}) {
        SCOPED_TRACE(p.que);
        p.hacer();
        EXPECT_TRUE(oculta());
    }
}

// SDL makes the window surface anew, blank, when the window was resized, and also when a desktop
// only configures it again at its old size (as it does for a minimised window that comes back).
// At the old size the new surface starts with the last frame's picture; either way it is a
// surface of its own, whatever its address.
TEST(PantallaCompleta, ASurfaceRemadeAtTheOldSizeStartsWithTheLastFrame) {
    iniciar_sdl();
    if (superficie_pantalla().sdl()) GTEST_SKIP() << "needs a process without a window yet";
    abrir_ventana(320, 200);
    auto dibujo = [](int x, int y) { return Color(x % 256, y % 256, (x + y) % 256); };
    Surface& s = superficie_pantalla();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) s.set(x, y, dibujo(x, y));
    mostrar_pantalla();
    const uint64_t antes = s.serie();
    SDL_SetWindowSize(la_ventana(), 160, 100);  // away and back before the next frame
    SDL_SetWindowSize(la_ventana(), 320, 200);
    Surface& nueva = superficie_pantalla();
    EXPECT_NE(nueva.serie(), antes) << "the new surface was taken for the old one";
    ASSERT_EQ(nueva.w(), 320);
    int distintos = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) distintos += nueva.get(x, y) != dibujo(x, y);
    EXPECT_EQ(distintos, 0);

    SDL_SetWindowSize(la_ventana(), 240, 150);  // another size: a blank surface of that size
    Surface& otra = superficie_pantalla();
    EXPECT_EQ(otra.w(), 240);
    EXPECT_EQ(otra.get(10, 10), Color(0, 0, 0));
}

}  // namespace
