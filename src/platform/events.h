#pragma once
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

// Key codes; they equal SDL's key codes (checked where SDL is included).
enum Key : int32_t {
    KEY_UNKNOWN = 0,
    KEY_RETURN = '\r', KEY_ESCAPE = 27, KEY_BACKSPACE = 8, KEY_SPACE = ' ',
    KEY_A = 'a', KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
    KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
    KEY_RIGHT = 0x4000004F, KEY_LEFT = 0x40000050, KEY_DOWN = 0x40000051, KEY_UP = 0x40000052,
    KEY_KP_ENTER = 0x40000058,
};

enum class EventType { Quit, KeyDown, MouseButtonDown, JoyButtonDown, JoyHat, JoyAxis, Other };

struct Event {
    EventType type = EventType::Other;
    int32_t key = 0;       // KeyDown
    int button = 0;        // MouseButtonDown, JoyButtonDown
    int hat_x = 0;         // JoyHat: -1 left, +1 right
    int hat_y = 0;         // JoyHat: +1 up, -1 down
    int axis = 0;          // JoyAxis
    double value = 0;      // JoyAxis: raw / 32768
    static Event quit() { return {EventType::Quit}; }
    static Event key_down(int32_t k) { Event e{EventType::KeyDown}; e.key = k; return e; }
    static Event mouse(int b = 1) { Event e{EventType::MouseButtonDown}; e.button = b; return e; }
    static Event joy_button(int b) { Event e{EventType::JoyButtonDown}; e.button = b; return e; }
    static Event hat(int x, int y) { Event e{EventType::JoyHat}; e.hat_x = x; e.hat_y = y; return e; }
    static Event joy_axis(int a, double v) { Event e{EventType::JoyAxis}; e.axis = a; e.value = v; return e; }
};

// The whole pending queue as one batch, in order. Key-repeat key-downs are dropped.
std::vector<Event> poll_events();
// Whether a key is held now (keyboard state).
bool key_held(int32_t key);

// The first game controller (device 0). Opening may fail; the game goes on without it.
bool open_joystick();
void close_joystick();
bool joystick_present();
double joystick_axis(int axis);          // value / 32768, 0 without a controller
std::pair<int, int> joystick_hat();      // (x, y), up = +1; (0, 0) without a controller or on error

// Scripted input for tests. Each poll_events() call takes the next frame of the script and
// sets the held keys and stick to that frame's; polling past the end throws ScriptExhausted so
// that a screen waiting for input fails the test instead of hanging.
struct ScriptFrame {
    std::vector<Event> events;
    std::set<int32_t> held;
    double axis_x = 0, axis_y = 0;
    std::pair<int, int> hat{0, 0};
};
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("scripted input exhausted") {}
};
void script_input(std::vector<ScriptFrame> frames, bool joystick = false);
void script_append(std::vector<ScriptFrame> frames);
size_t script_remaining();
void end_script();
bool scripting();
