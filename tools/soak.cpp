// trusquelo-soak: the whole game, from its start-up through the main loop and every screen, for
// a number of frames of seeded random input on the virtual clock. It fails on a screen or level
// that is never left, on an exception, on an unexpected end of the program and on memory that
// grows between like level starts; the sanitizers fail it on their own.
//
//   trusquelo-soak [--frames N] [--seed S] [--levels 1-20,99,21-40] [--max-screen-frames N]
//                  [--max-level-frames N] [--max-growth-mb N] [--display WxH] [--trace]
//                  [--stuck-summary] [--leak-kb N]
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "core/arranque.h"
#include "core/flujo.h"
#include "display/ventana.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/hash.h"
#include "platform/random.h"
#include "platform/salida.h"
#include "soak_partes.h"

namespace {

using soak::Fallo;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSaneado = true;
#else
constexpr bool kSaneado = false;
#endif

std::vector<int> leer_niveles(const std::string& texto) {
    std::vector<int> v;
    size_t i = 0;
    while (i < texto.size()) {
        size_t fin = texto.find(',', i);
        if (fin == std::string::npos) fin = texto.size();
        const std::string trozo = texto.substr(i, fin - i);
        const size_t guion = trozo.find('-');
        const int a = std::stoi(trozo.substr(0, guion));
        const int b = guion == std::string::npos ? a : std::stoi(trozo.substr(guion + 1));
        if (a < 1 || b < a) throw std::invalid_argument("bad level range " + trozo);
        for (int n = a; n <= b; ++n) v.push_back(n);
        i = fin + 1;
    }
    return v;
}

soak::Opciones leer_opciones(int argc, char** argv) {
    soak::Opciones op;
    op.niveles = leer_niveles("1-20,99,21-40,123,41-60,300");
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(a + " needs a value");
            return argv[++i];
        };
        if (a == "--frames") op.frames = std::stoull(valor());
        else if (a == "--seed") op.semilla = std::stoull(valor());
        else if (a == "--levels") op.niveles = leer_niveles(valor());
        else if (a == "--max-screen-frames") op.max_frames_pantalla = std::stoull(valor());
        else if (a == "--max-level-frames") op.max_frames_nivel = std::stoull(valor());
        else if (a == "--max-growth-mb") op.max_crecimiento_kb = op.max_crecimiento_uso_kb = std::stol(valor()) * 1024;
        else if (a == "--display") {
            const std::string t = valor();
            const size_t x = t.find('x');
            if (x == std::string::npos) throw std::invalid_argument("--display needs WxH");
            op.pantalla_w = std::stoi(t.substr(0, x));
            op.pantalla_h = std::stoi(t.substr(x + 1));
            if (op.pantalla_w < 64 || op.pantalla_h < 64) throw std::invalid_argument("display too small: " + t);
        }
        else if (a == "--trace") op.traza = true;
        else if (a == "--stuck-summary") op.resumen_atascado = true;
        else if (a == "--leak-kb") op.fuga_kb = std::stoi(valor());
        else throw std::invalid_argument("unknown option " + a);
    }
    return op;
}

// Before the game starts: what the soak presses must reach the platform as a player's would.
void comprobar_entrada(soak::Entrada& in) {
    if (!open_joystick()) throw Fallo("the game cannot open the virtual joystick");
    (void)poll_events();
    in.pulsar_tecla(KEY_LEFT, 1);
    in.pulsar_boton(3, 1);
    in.mover_eje(0, 0.5);
    bool tecla = false, boton = false, eje = false;
    for (const Event& e : poll_events()) {
        tecla |= e.type == EventType::KeyDown && e.key == KEY_LEFT;
        boton |= e.type == EventType::JoyButtonDown && e.button == 3;
        eje |= e.type == EventType::JoyAxis && e.axis == 0 && e.value > 0.49 && e.value < 0.51;
    }
    if (!tecla || !key_held(KEY_LEFT)) throw Fallo("an injected key does not reach poll_events and key_held");
    if (!boton || !eje || joystick_axis(0) < 0.49) throw Fallo("the virtual joystick does not reach the game");
    in.paso();
    in.mover_eje(0, 0);
    (void)poll_events();
    if (key_held(KEY_LEFT)) throw Fallo("a released key still reads as held");
}

unsigned long long ull(uint64_t n) { return static_cast<unsigned long long>(n); }

void imprimir(const std::map<std::string, uint64_t>& m) {
    for (const auto& [p, n] : m) std::printf(" %s %llu,", p.c_str(), ull(n));
}

void informar(const soak::Opciones& op, uint64_t frames, const std::string& fallo) {
    const soak::Cuenta& c = soak::cuenta();
    std::printf("soak: seed %llu, %llu frames of %llu, display %dx%d\n", ull(op.semilla), ull(frames), ull(op.frames),
                SCREEN_W, SCREEN_H);
    std::printf("screens:");
    imprimir(c.pantallas);
    std::printf(" burp pauses %llu\nframes:", ull(c.pausas_eructo));
    imprimir(c.frames);
    std::printf("\nlongest stay (frames):");
    imprimir(c.mas_larga);
    std::printf("\n");
    std::string lista;
    int anterior = -2, desde = -2;
    auto cerrar = [&] {
        if (desde < 0) return;
        lista += (lista.empty() ? "" : ",") + std::to_string(desde) + (anterior > desde ? "-" + std::to_string(anterior) : "");
    };
    for (const auto& [nv, _] : c.niveles) {
        if (nv != anterior + 1) {
            cerrar();
            desde = nv;
        }
        anterior = nv;
    }
    cerrar();
    std::printf("levels: %zu distinct (%s), %llu level starts, %llu jumps\n", c.niveles.size(), lista.c_str(),
                ull(soak::inicios_de_nivel()), ull(c.saltos));
    std::printf("deaths %llu, games lost %llu, segments %llu (program ends called %llu)\n", ull(c.muertes),
                ull(c.partidas_perdidas), ull(c.segmentos), ull(c.cierres));
    std::printf("memory (resident at level-1 starts): first %ld KB (peak by then %ld KB), after warm-up %ld KB, "
                "last %ld KB; at the end %ld KB, peak %ld KB\n",
                c.rss_primero_kb, c.pico_primero_kb, c.rss_base_kb, c.rss_fin_kb, soak::rss_kb(), soak::pico_rss_kb());
    std::printf("memory in use (at the same starts): first %ld KB, after warm-up %ld KB, last %ld KB; at the end %ld KB\n",
                c.uso_primero_kb, c.uso_base_kb, c.uso_fin_kb, soak::en_uso_kb());
    if (!fallo.empty()) std::printf("FAIL: %s\n", fallo.c_str());
    else std::printf("PASS\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    soak::Opciones op;
    try {
        op = leer_opciones(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trusquelo-soak: %s\n", e.what());
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The window of a headless run never has the focus; the controller must count all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    intercept_exit(true);
    // One seed makes the run again: the mazes too, which follow the keyed hash.
    seed_random(op.semilla);
    seed_noise(op.semilla + 1);
    set_hash_key(op.semilla, ~op.semilla);

    soak::Entrada entrada;
    soak::Piloto piloto(op, entrada);
    uint64_t ahora = 0, frame = 0, lecturas = 0;
    static std::vector<std::vector<char>> fuga;  // reachable to the end: kept, not lost
    set_time_source({[&] {
                         // A loop that reads the clock and never waits spins for ever.
                         if (++lecturas > 50000000) throw Fallo("a loop reads the clock without ever waiting");
                         return static_cast<uint32_t>(ahora);
                     },
                     [&](uint32_t ms) {
                         ahora += ms;
                         lecturas = 0;
                         soak::vigilar_frame(++frame);
                         if (frame >= op.frames) throw soak::Terminado{};
                         if (op.fuga_kb > 0) fuga.emplace_back(size_t(op.fuga_kb) * 1024, char(1));
                         piloto.frame();
                     }});
    soak::vigilar_pantallas(op);

    std::string fallo;
    try {
        // Up before the game's own start-up (which only counts them again): the keyboard's
        // key map comes with the video subsystem.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0)
            throw Fallo(std::string("cannot start SDL: ") + SDL_GetError());
        entrada.conectar_mando();
        comprobar_entrada(entrada);
        for (;;) {
            soak::empieza_segmento();
            try {
                arrancar();
            } catch (const ExitCalled& e) {
                // The window was closed or the quit confirmed: the player starts the game again.
                if (e.status != 0) throw Fallo("the game ended with status " + std::to_string(e.status));
                soak::termina_segmento();
                reset_estado_global_trusquelo();
                entrada.soltar_todo();
            }
        }
    } catch (const soak::Terminado&) {
        const soak::Cuenta& c = soak::cuenta();
        if (c.rss_base_kb == 0) std::printf("memory growth not measured: no level-1 start after the warm-up\n");
        auto crecio = [](const char* que, long kb) {
            return std::string(que) + " grew by " + std::to_string(kb / 1024) + " MB between level-1 starts";
        };
        if (c.uso_fin_kb - c.uso_base_kb > op.max_crecimiento_uso_kb)
            fallo = crecio("memory in use", c.uso_fin_kb - c.uso_base_kb);
        // Under AddressSanitizer resident memory also holds the freed memory it keeps in
        // quarantine (up to 256 MB, let go in its own time): there the memory in use tells.
        else if (!kSaneado && c.rss_fin_kb - c.rss_base_kb > op.max_crecimiento_kb)
            fallo = crecio("resident memory", c.rss_fin_kb - c.rss_base_kb);
    } catch (const Fallo& e) {
        fallo = e.what();
    } catch (const std::exception& e) {
        fallo = std::string("exception: ") + e.what();
    }
    informar(op, frame, fallo);
    // The program's own end, for real: the whistle, the audio, SDL.
    reset_estado_global_trusquelo();
    reset_time_source();
    intercept_exit(false);
    salir(fallo.empty() ? 0 : 1);
}
