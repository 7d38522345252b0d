/*
 * Turns SDL's events and device state into the game's own input, or replays a script in their
 * place. While a script is active, poll_events makes its next frame current, and key_held,
 * joystick_axis and joystick_hat answer from that frame until the next poll. Otherwise they read
 * SDL's state, which moves on as poll_events drains the queue, so a loop that stops polling sees
 * stale keys. The joystick functions share one handle, which poll_events also reopens or drops as
 * pads come and go.
 */
#include "platform/events.h"
#include <SDL.h>
#include <deque>
#include "platform/salida.h"

constexpr bool igual(int32_t a, SDL_Keycode b) { return a == static_cast<int32_t>(b); }
static_assert(igual(KEY_RETURN, SDLK_RETURN) && igual(KEY_ESCAPE, SDLK_ESCAPE) && igual(KEY_SPACE, SDLK_SPACE));
static_assert(igual(KEY_A, SDLK_a) && igual(KEY_W, SDLK_w) && igual(KEY_Z, SDLK_z) &&
              igual(KEY_BACKSPACE, SDLK_BACKSPACE));
static_assert(igual(KEY_UP, SDLK_UP) && igual(KEY_DOWN, SDLK_DOWN) && igual(KEY_LEFT, SDLK_LEFT) &&
              igual(KEY_RIGHT, SDLK_RIGHT) && igual(KEY_KP_ENTER, SDLK_KP_ENTER));

namespace {
SDL_Joystick* mando = nullptr;

struct Guion {
    bool activo = false;
    bool con_mando = false;
    std::deque<ScriptFrame> frames;
    ScriptFrame actual;
};
Guion& guion() { static Guion g; return g; }

// Each axis tests its own bits, so a diagonal such as right and up gives (1, 1).
int hat_x(Uint8 v) { return (v & SDL_HAT_RIGHT) ? 1 : (v & SDL_HAT_LEFT) ? -1 : 0; }
int hat_y(Uint8 v) { return (v & SDL_HAT_UP) ? 1 : (v & SDL_HAT_DOWN) ? -1 : 0; }

// A pad that goes is closed at once and device 0 of those left, if any, opened in its place (as
// open_joystick does for a handle whose pad is gone); one that comes is opened when none is held.
// Either way play does not wait for the next dialog.
void seguir_mandos(const SDL_Event& e) {
    // On removal `which` is an instance id, comparable with the held pad's; on arrival it is a
    // device index, so it is not compared.
    if (e.type == SDL_JOYDEVICEREMOVED && mando && e.jdevice.which == SDL_JoystickInstanceID(mando)) open_joystick();
    if (e.type == SDL_JOYDEVICEADDED && !mando) open_joystick();
}
}  // namespace

std::vector<Event> poll_events() {
    // Ahead of the script check, so a signal also ends a scripted loop.
    salir_si_senal();
    auto& g = guion();
    if (g.activo) {
        if (g.frames.empty()) throw ScriptExhausted();
        g.actual = std::move(g.frames.front());
        g.frames.pop_front();
        return g.actual.events;
    }
    std::vector<Event> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: out.push_back(Event::quit()); break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) out.push_back(Event::key_down(e.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN: out.push_back(Event::mouse(e.button.button)); break;
        case SDL_JOYBUTTONDOWN: out.push_back(Event::joy_button(e.jbutton.button)); break;
        case SDL_JOYHATMOTION:
            out.push_back(Event::hat(hat_x(e.jhat.value), hat_y(e.jhat.value)));
            break;
        case SDL_JOYAXISMOTION:
            // Raw -32768 gives -1.0 and 32767 just under 1.0.
            out.push_back(Event::joy_axis(e.jaxis.axis, e.jaxis.value / 32768.0));
            break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED: seguir_mandos(e); break;
        default: break;
        }
    }
    return out;
}

bool key_held(int32_t key) {
    auto& g = guion();
    if (g.activo) return g.actual.held.count(key) > 0;
    int n = 0;
    const Uint8* st = SDL_GetKeyboardState(&n);
    SDL_Scancode sc = SDL_GetScancodeFromKey(key);
    // A key with no scancode on the current layout maps to 0, which is left out; n bounds the
    // state array.
    return st && sc > 0 && sc < n && st[sc];
}

bool open_joystick() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0 && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    // The handle held may be of a pad that was unplugged since, and device 0 another one.
    if (mando && SDL_JoystickGetAttached(mando) && SDL_NumJoysticks() > 0 &&
        SDL_JoystickInstanceID(mando) == SDL_JoystickGetDeviceInstanceID(0))
        return true;
    // Reached when no handle is held, or its pad is gone or is not device 0; closing first means a
    // failed open leaves null, not the old handle.
    close_joystick();
    if (SDL_NumJoysticks() < 1) return false;
    mando = SDL_JoystickOpen(0);
    return mando != nullptr;
}

void close_joystick() {
    if (mando) SDL_JoystickClose(mando);
    mando = nullptr;
}

bool joystick_present() {
    auto& g = guion();
    return g.activo ? g.con_mando : mando != nullptr;
}

double joystick_axis(int axis) {
    auto& g = guion();
    if (g.activo) return axis == 0 ? g.actual.axis_x : axis == 1 ? g.actual.axis_y : 0.0;
    if (!mando) return 0.0;
    return SDL_JoystickGetAxis(mando, axis) / 32768.0;
}

std::pair<int, int> joystick_hat() {
    auto& g = guion();
    if (g.activo) return g.actual.hat;
    if (!mando || SDL_JoystickNumHats(mando) < 1) return {0, 0};
    Uint8 v = SDL_JoystickGetHat(mando, 0);
    return {hat_x(v), hat_y(v)};
}

void script_input(std::vector<ScriptFrame> frames, bool joystick) {
    auto& g = guion();
    g.activo = true;
    g.con_mando = joystick;
    g.frames.assign(frames.begin(), frames.end());
    g.actual = ScriptFrame{};
}

void script_append(std::vector<ScriptFrame> frames) {
    auto& g = guion();
    // Does not start a script: frames appended before script_input are dropped when it assigns its
    // own.
    for (auto& f : frames) g.frames.push_back(std::move(f));
}

size_t script_remaining() { return guion().frames.size(); }

// Unread frames and the current one go together, and queries return to SDL.
void end_script() { guion() = Guion{}; }

bool scripting() { return guion().activo; }
