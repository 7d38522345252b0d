// Input for the soak, delivered through SDL itself so that the platform's poll_events, key_held
// and joystick calls see it exactly as they see a player's.
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "soak_partes.h"

namespace soak {

namespace {
constexpr int kEjes = 6;      // two sticks and two triggers
constexpr int kBotones = 16;
constexpr int kHats = 1;

SDL_Joystick* mando(void* p) { return static_cast<SDL_Joystick*>(p); }

void empujar(SDL_Event& e) {
    if (SDL_PushEvent(&e) < 0) throw Fallo(std::string("SDL refused an event: ") + SDL_GetError());
}

// One frame off each held thing; `soltar` lets go of those whose time is up.
template <class K, class F>
void cuenta_atras(std::map<K, int>& sostenidos, const F& soltar) {
    for (auto it = sostenidos.begin(); it != sostenidos.end();) {
        if (--it->second > 0) {
            ++it;
            continue;
        }
        soltar(it->first);
        it = sostenidos.erase(it);
    }
}
}  // namespace

void Entrada::conectar_mando() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        throw Fallo(std::string("no joystick subsystem: ") + SDL_GetError());
    const int indice = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kEjes, kBotones, kHats);
    if (indice < 0) throw Fallo(std::string("cannot attach the virtual joystick: ") + SDL_GetError());
    // The game opens device 0: the virtual controller must be the one it finds.
    if (indice != 0) throw Fallo("another controller is device 0; unplug it for the soak");
    mando_ = SDL_JoystickOpen(indice);
    if (!mando_) throw Fallo(std::string("cannot open the virtual joystick: ") + SDL_GetError());
    // Triggers rest fully out, as on a real pad.
    SDL_JoystickSetVirtualAxis(mando(mando_), 4, -32768);
    SDL_JoystickSetVirtualAxis(mando(mando_), 5, -32768);
}

void Entrada::tecla(int32_t key, bool abajo, bool repeticion) {
    const SDL_Scancode sc = SDL_GetScancodeFromKey(key);
    int n = 0;
    // SDL's own keyboard state: pushed events leave it alone, and key_held reads it.
    auto* estado = const_cast<Uint8*>(SDL_GetKeyboardState(&n));
    if (sc > 0 && sc < n) estado[sc] = abajo ? 1 : 0;
    SDL_Event e{};
    e.type = abajo ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = abajo ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeticion ? 1 : 0;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = key;
    empujar(e);
}

void Entrada::pulsar_tecla(int32_t key, int frames) {
    if (teclas_.count(key)) {
        teclas_[key] = std::max(teclas_[key], frames);
        return;
    }
    tecla(key, true, false);
    teclas_[key] = std::max(1, frames);
}

void Entrada::repetir_tecla(int32_t key) {
    if (teclas_.count(key)) tecla(key, true, true);
}

void Entrada::pulsar_boton(int boton, int frames) {
    if (!mando_ || boton < 0 || boton >= kBotones) return;
    if (!botones_.count(boton)) SDL_JoystickSetVirtualButton(mando(mando_), boton, SDL_PRESSED);
    botones_[boton] = std::max(1, frames);
}

void Entrada::mover_eje(int eje, double valor) {
    if (!mando_) return;
    const double v = std::clamp(valor, -1.0, 1.0);
    SDL_JoystickSetVirtualAxis(mando(mando_), eje, static_cast<Sint16>(std::lround(v < 0 ? v * 32768 : v * 32767)));
}

void Entrada::mover_hat(int x, int y) {
    if (!mando_) return;
    Uint8 v = SDL_HAT_CENTERED;
    if (x < 0) v |= SDL_HAT_LEFT;
    if (x > 0) v |= SDL_HAT_RIGHT;
    if (y > 0) v |= SDL_HAT_UP;
    if (y < 0) v |= SDL_HAT_DOWN;
    SDL_JoystickSetVirtualHat(mando(mando_), 0, v);
}

void Entrada::clic() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    empujar(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    empujar(e);
}

void Entrada::cerrar_ventana() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    empujar(e);
}

void Entrada::paso() {
    cuenta_atras(teclas_, [this](int32_t key) { tecla(key, false, false); });
    cuenta_atras(botones_, [this](int boton) { SDL_JoystickSetVirtualButton(mando(mando_), boton, SDL_RELEASED); });
}

void Entrada::soltar_todo() {
    for (auto& [k, n] : teclas_) n = 1;
    for (auto& [b, n] : botones_) n = 1;
    paso();
    mover_eje(0, 0);
    mover_eje(1, 0);
    mover_hat(0, 0);
}

}  // namespace soak
