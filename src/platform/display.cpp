#include "platform/display.h"
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <string>
#include <vector>
#include "platform/archivo.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/salida.h"
#include "platform/text.h"

namespace {
SDL_Window* ventana = nullptr;
Surface pantalla;   // borrowed window surface, or our own shadow when its layout differs
bool sombra = false;
SDL_Surface* de_ventana = nullptr;  // the window surface that pantalla stands for
unsigned cambios = 0;                // see cambios_de_pantalla
// The window system's copy of the window may not hold the last frame shown (a new surface, the
// window shown or uncovered): the next frame is shown whole, even when only parts are asked.
bool entera = true;
// SDL said the window's size changed, so the surface held is no longer the window's: SDL frees it
// when asked for the surface next and may make the new one at the same address.
bool nueva = false;
// The window is made hidden and shown once; after that whether it shows is the desktop's
// business (a minimised window reads as hidden too).
bool mostrada = false;

// SDL's error text, or what failed in words where SDL gives none (its Wayland driver makes no
// window surface of its own, and says nothing when asked for one).
std::string razon_de_sdl() {
    if (const char* e = SDL_GetError(); e && *e) return e;
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::string("the ") + (driver ? driver : "current") + " video driver made none and gave no reason";
}

void recoger_superficie() {
    // SDL makes the new surface blank, also when the window was only configured anew at its old
    // size (a desktop does so when a minimised window comes back): what the last frame left
    // there is carried over for the screens that draw over it, such as a dialog over the paused
    // game. The old surface lives until SDL is asked for the new one.
    Surface antes;
    if (nueva && pantalla) {
        int w = 0, h = 0;
        SDL_GetWindowSize(ventana, &w, &h);
        if (w == pantalla.w() && h == pantalla.h()) antes = sombra ? std::move(pantalla) : pantalla.copy();
    }
    nueva = false;
    SDL_ClearError();  // what is left of an earlier call is no reason for this one
    SDL_Surface* ws = SDL_GetWindowSurface(ventana);
    if (!ws) fallo_fatal("cannot get the display surface", razon_de_sdl());
    de_ventana = ws;
    ++cambios;
    entera = true;
    if (ws->format->format == SDL_PIXELFORMAT_RGB888 || ws->format->format == SDL_PIXELFORMAT_ARGB8888) {
        pantalla = Surface::borrow(ws);
        sombra = false;
    } else {
        pantalla = Surface::opaque(ws->w, ws->h);
        sombra = true;
    }
    if (antes && antes.w() == pantalla.w() && antes.h() == pantalla.h()) pantalla.blit(antes, 0, 0);
}

void presentar() {
    ++cambios;
    entera = false;
    if (sombra) SDL_BlitSurface(pantalla.sdl(), nullptr, de_ventana, nullptr);
    SDL_UpdateWindowSurface(ventana);
}

void presentar_partes(const std::vector<Rect>& partes) {
    ++cambios;
    std::vector<SDL_Rect> rs;
    for (Rect p : partes)
        if (const Rect r = clip_to(p, pantalla.w(), pantalla.h()); r.w > 0) rs.push_back(SDL_Rect{r.x, r.y, r.w, r.h});
    if (rs.empty()) return;
    if (sombra)
        for (const SDL_Rect& r : rs) {
            SDL_Rect d = r;
            SDL_BlitSurface(pantalla.sdl(), &r, de_ventana, &d);
        }
    SDL_UpdateWindowSurfaceRects(ventana, rs.data(), int(rs.size()));
}

// Where the window system may have lost what the window showed, the next frame is shown whole.
int vigilar_ventana(void*, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT)
        switch (e->window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: nueva = true; [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: entera = true; break;
        default: break;
        }
    return 1;
}

// The window is made hidden (abrir_ventana) and shown by its first mode change or frame.
void destapar() {
    if (mostrada) return;
    mostrada = true;
    SDL_ShowWindow(ventana);
}
}  // namespace

// Left to choose, SDL falls back to a driver that shows nothing when no display can be reached,
// and the game would play to nobody until killed. A driver asked for by name is what the user
// wants (the tests and the tools run on dummy).
static void exigir_pantalla() {
    const char* pedido = SDL_getenv("SDL_VIDEODRIVER");
    if (pedido && *pedido) return;
    const char* actual = SDL_GetCurrentVideoDriver();
    const std::string driver = actual ? actual : "";
    if (driver != "offscreen" && driver != "dummy") return;
    const char* display = SDL_getenv("DISPLAY");
    fallo_fatal("no display could be opened",
                display && *display ? std::string("DISPLAY is \"") + display + "\"" : "DISPLAY is not set");
}

void iniciar_sdl() {
    // SDL's own handlers would turn a signal into a window close, which the title answers with
    // its exit question.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    preparar_proceso();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_AUDIO | SDL_INIT_JOYSTICK) != 0)
        fallo_fatal("cannot start SDL", SDL_GetError());
    exigir_pantalla();
    if (TTF_Init() != 0) fallo_fatal("cannot start the font renderer", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    Mix_Init(MIX_INIT_MP3);
    on_salir([] {
        cerrar_fuentes();
        close_joystick();
        if (ventana) SDL_DestroyWindow(ventana);
        ventana = nullptr;
        pantalla = Surface();
        de_ventana = nullptr;
        TTF_Quit();
        IMG_Quit();
        Mix_Quit();
    });
}

// A window manager applies a mode change some time after we ask for it, and the window surface
// is remade when the window's size changes: wait (briefly) for the size we asked for.
static void esperar_tamano(int w, int h) {
    for (int i = 0; i < 100; ++i) {
        SDL_PumpEvents();
        int cw = 0, ch = 0;
        SDL_GetWindowSize(ventana, &cw, &ch);
        if (cw == w && ch == h) return;
        SDL_Delay(10);
    }
}

void elegir_presentacion() {
    // Without a GPU driver SDL's default shows the window surface through software OpenGL,
    // several times slower at large sizes than the X server's shared memory.
    if (!SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Hidden until its first mode change or frame: what is first shown is the final size.
static void crear_ventana(int w, int h) {
    ventana = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_HIDDEN);
    if (!ventana) fallo_fatal("cannot open the window", SDL_GetError());
}

// Whether the window surface is left to SDL: acceleration through whichever renderer it finds,
// else the window system's own surface.
static bool a_su_manera() {
    const char* v = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return !v || std::string(v) == "1";
}

// SDL settles how it makes window surfaces at the first one asked for, once for the whole start
// of its video: neither that window nor a new one tries another way. The video is started again,
// on the same driver, with the surface left to SDL (whatever the environment said), and the
// window made again.
static void dejar_a_sdl(int w, int h) {
    const char* actual = SDL_GetCurrentVideoDriver();
    const std::string driver = actual ? actual : "";
    SDL_DestroyWindow(ventana);
    ventana = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_FlushEvent(SDL_WINDOWEVENT);  // of the window just gone
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1", SDL_HINT_OVERRIDE);
    // One named in the environment wins over this, and it is the one taken before.
    if (!driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
    const bool hecho = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hecho) fallo_fatal("cannot start SDL's video again", SDL_GetError());
    crear_ventana(w, h);
}

// After a mode change the window is shown (it is made hidden) and painted black at once: a
// window manager's resize would otherwise show the window system's background until the next
// frame is drawn.
static void en_negro() {
    destapar();
    recoger_superficie();
    pantalla.fill(Color(0, 0, 0));
    presentar();
}

void abrir_ventana(int w, int h) {
    if (!ventana) {
        elegir_presentacion();
        crear_ventana(w, h);
        // The window system may take no surface made that way (a Wayland compositor, a 30-bit X
        // screen): then SDL's own. Where that fails too, recoger_superficie ends the program
        // with its reason.
        if (!SDL_GetWindowSurface(ventana) && !a_su_manera()) dejar_a_sdl(w, h);
        mostrada = false;
        SDL_AddEventWatch(vigilar_ventana, nullptr);
        recoger_superficie();
        return;
    }
    SDL_SetWindowFullscreen(ventana, 0);
    SDL_SetWindowBordered(ventana, SDL_TRUE);
    SDL_SetWindowSize(ventana, w, h);
    SDL_SetWindowPosition(ventana, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    esperar_tamano(w, h);
    en_negro();
}

void poner_pantalla_completa(bool on) {
    if (!ventana) abrir_ventana(1, 1);
    SDL_Rect zona{0, 0, 0, 0};
    const bool cubrir = on && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(ventana), &zona) == 0;
    if (cubrir) {
        // Where no window manager carries the switch out, SDL still takes the window for as big
        // as the display and would show a crop of every frame: make it that big ourselves first,
        // a borderless window over the whole display.
        SDL_SetWindowBordered(ventana, SDL_FALSE);
        SDL_SetWindowPosition(ventana, zona.x, zona.y);
        SDL_SetWindowSize(ventana, zona.w, zona.h);
        esperar_tamano(zona.w, zona.h);
    }
    if (SDL_SetWindowFullscreen(ventana, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        fallo_fatal("cannot switch to full screen", SDL_GetError());
    if (cubrir) esperar_tamano(zona.w, zona.h);
    if (!on) SDL_SetWindowBordered(ventana, SDL_TRUE);
    en_negro();
}

// The window surface is remade (and the old one freed) when the window's size changes, which a
// window manager may do at any time. SDL says so by its size-change event; the address alone
// cannot tell, as the new surface may take the old one's place.
static bool superficie_cambiada() {
    if (nueva) return true;  // and the old surface is still there to carry over
    SDL_Surface* ws = SDL_GetWindowSurface(ventana);
    return !ws || ws != de_ventana;
}

unsigned cambios_de_pantalla() { return cambios; }

Surface& superficie_pantalla() {
    // Follow the window, so that every frame is drawn for what is really shown.
    if (ventana && superficie_cambiada()) recoger_superficie();
    return pantalla;
}

namespace {
// Frames shown in each second, on standard error, when TRUSQUELO_FPS asks for it.
void contar_frame() {
    static const bool pedido = [] {
        const char* v = SDL_getenv("TRUSQUELO_FPS");
        return v && *v && *v != '0';
    }();
    if (!pedido) return;
    static uint32_t desde = ticks_ms();
    static int frames = 0;
    ++frames;
    const uint32_t now = ticks_ms();
    if (now - desde >= 1000) {
        std::fprintf(stderr, "fps %.1f\n", frames * 1000.0 / (now - desde));
        desde = now;
        frames = 0;
    }
}

// Shows the display surface whole, or only the parts given (none: nothing new); a frame drawn
// for a size the window no longer has is dropped.
void mostrar(const std::vector<Rect>* partes) {
    salir_si_senal();  // the screens that read no events show frames all the same
    if (!ventana) return;
    destapar();
    if (superficie_cambiada()) {
        // Drawn for a size the window no longer has: the next frame is drawn for the new one.
        recoger_superficie();
        return;
    }
    if (partes && !entera) presentar_partes(*partes);
    else presentar();
    contar_frame();
}
}  // namespace

void mostrar_pantalla(bool cambiada) {
    static const std::vector<Rect> nada;
    mostrar(cambiada ? nullptr : &nada);
}

void mostrar_partes(const std::vector<Rect>& partes) { mostrar(&partes); }

void mostrar_cursor(bool on) { SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE); }

void cerrar_sdl() { salir(0); }

Surface cargar_png(const std::string& path) {
    Datos datos;
    if (const std::string por_que = abrir_datos(path, datos); !por_que.empty())
        fallo_fatal("cannot load image " + path, por_que);
    SDL_Surface* s = IMG_Load_RW(datos.release(), 1);
    if (!s) fallo_fatal("cannot load image " + path, IMG_GetError());
    return Surface::adopt(s);
}
