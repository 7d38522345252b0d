#pragma once
// The soak: the real start-up, main loop and screens, driven on the virtual clock by seeded
// random input that reaches the game the way a player's does (SDL's event queue, its keyboard
// state and a virtual joystick), watched for screens that are never left and memory that grows.
#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace soak {

struct Opciones {
    uint64_t frames = 50000;
    uint64_t semilla = 1;
    uint64_t max_frames_pantalla = 3600;  // a blocking screen is left within a minute of play time
    uint64_t max_frames_nivel = 9000;     // a level ends (or its game) within this many frames
    long max_crecimiento_kb = 200 * 1024; // resident memory a run may gain between like level starts
    long max_crecimiento_uso_kb = 64 * 1024;  // and memory in use
    std::vector<int> niveles;             // where the level summaries lead, in turn
    int pantalla_w = 0, pantalla_h = 0;   // full screen on a display this big; 0: SDL's own display
    bool traza = false;                   // a line for each level start and each screen
    bool resumen_atascado = false;        // a summary that is never left: shows the watchdog fails
    int fuga_kb = 0;                      // kept at each frame: shows the memory check fails
};

// A fault the soak found; the run stops and fails with its message.
struct Fallo : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The frames asked for have run.
struct Terminado {};

// ---- Input that SDL delivers as a player's (soak_entrada.cpp).
// Keys go into SDL's keyboard state (what key_held reads) and as key events into its queue; the
// controller is SDL's virtual joystick, whose changes SDL turns into joystick events itself.
class Entrada {
public:
    // Attaches the virtual controller as device 0; SDL's joystick subsystem must be up.
    void conectar_mando();
    void pulsar_tecla(int32_t key, int frames);  // down now, up after `frames` frames
    void repetir_tecla(int32_t key);             // a key-repeat key-down of a held key
    void pulsar_boton(int boton, int frames);
    void mover_eje(int eje, double valor);       // -1 .. 1
    void mover_hat(int x, int y);                // up = +1
    void clic();
    void cerrar_ventana();
    // One frame passes: keys and buttons whose time is up are released.
    void paso();
    void soltar_todo();
    const std::map<int32_t, int>& teclas() const { return teclas_; }

private:
    void tecla(int32_t key, bool abajo, bool repeticion);
    std::map<int32_t, int> teclas_;   // held key -> frames left
    std::map<int, int> botones_;      // held button -> frames left
    void* mando_ = nullptr;           // the virtual joystick, opened by the soak too
};

// ---- Which screen is up, what was visited, the watchdog (soak_vigia.cpp).
struct Cuenta {
    std::map<std::string, uint64_t> pantallas;  // openings of each screen
    std::map<int, uint64_t> niveles;            // starts of each level
    std::map<std::string, uint64_t> frames;     // frames under each screen, or in each state of play
    std::map<std::string, uint64_t> mas_larga;  // the longest stay in each screen, in frames
    uint64_t muertes = 0, partidas_perdidas = 0, segmentos = 0, cierres = 0, saltos = 0;
    uint64_t pausas_eructo = 0;
    // Resident memory at starts of level 1: the first, the first after the warm-up (a fifth of
    // the run, once the allocators' caches and the sanitizer's quarantine have filled), the last.
    long rss_primero_kb = 0, rss_base_kb = 0, rss_fin_kb = 0;
    long pico_primero_kb = 0;  // the peak at the first
    // The same for the memory the program holds from the allocator, which a leak raises and
    // which, unlike resident memory, leaves out what the allocator keeps for later.
    long uso_primero_kb = 0, uso_base_kb = 0, uso_fin_kb = 0;
};

// Installs the screen recorders around every blocking screen.
void vigilar_pantallas(const Opciones& op);
// The innermost screen open now; empty when none is.
const std::string& pantalla_arriba();
// Whether the main loop is playing (a game started and no blocking screen up).
bool jugando();
// A game segment begins (start-up) or ends (the program's end was called).
void empieza_segmento();
void termina_segmento();
// Counted once a frame by the clock: fails when a screen or a level lasts too long.
void vigilar_frame(uint64_t frame);
Cuenta& cuenta();
// Levels started so far: tells one level from the next, even the same level played again.
uint64_t inicios_de_nivel();
long rss_kb();
long pico_rss_kb();
long en_uso_kb();  // allocated and not freed (under AddressSanitizer, its own count)

// ---- What to press (soak_piloto.cpp).
class Piloto {
public:
    Piloto(const Opciones& op, Entrada& entrada);
    // The input of the next frame, chosen by the screen that is up.
    void frame();

private:
    void en_juego();
    void en_pantalla(const std::string& cual);
    void adelante(const std::string& cual);
    void ruido();
    void conducir();
    void acortar_nivel();
    bool azar(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int entre(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    Entrada& in_;
    std::mt19937_64 rng_;
    std::string modo_ = "recoger";
    int dispositivo_ = 0;              // 0 keys, 1 stick, 2 hat
    int frames_modo_ = 0;
    int espera_ = 0;                   // frames before the next deciding press in a screen
    std::string pantalla_ = "";
    uint64_t frames_limpiando_ = 0;
    uint64_t limite_limpieza_ = 0;
    uint64_t serie_nivel_ = 0;         // which level start the counts above belong to
    int azar_x_ = 0, azar_y_ = 0;      // the wandering direction
};

}  // namespace soak
