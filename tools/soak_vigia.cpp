// Which screen is up and for how long. The blocking screens are called through the hooks of
// core/pantallas.h, where the soak puts its recorders; the game over (which the death animation
// calls itself), the event poll and the switch to full screen are reached at link time: the soak
// is linked with --wrap=<symbol> for each (see CMakeLists.txt), so every call of them from
// another file of the game comes here first.
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include "actors/recogedor.h"
#include "core/flujo.h"
#include "core/pantallas.h"
#include "memoria_proceso.h"
#include "modelo/estado.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "soak_partes.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// The real functions and their recorders, under the names the linker's --wrap gives them.
void real_game_over() asm("__real__Z18pantalla_game_overv");
void soak_game_over() asm("__wrap__Z18pantalla_game_overv");
void real_pantalla_completa(bool on) asm("__real__Z23poner_pantalla_completab");
void soak_pantalla_completa(bool on) asm("__wrap__Z23poner_pantalla_completab");
std::vector<Event> real_poll_events() asm("__real__Z11poll_eventsv");
std::vector<Event> soak_poll_events() asm("__wrap__Z11poll_eventsv");

namespace soak {

namespace {
struct Abierta {
    std::string nombre;
    uint64_t desde;
};

struct Vigia {
    Opciones op;
    Pantallas reales;
    std::vector<Abierta> abiertas;
    Cuenta cuenta;
    uint64_t frame = 0;
    uint64_t sondeos_sin_frame = 0;
    bool en_partida = false;       // the title has started a game in this segment
    bool nivel_nuevo = true;       // a level is about to start
    int nivel_en_juego = 0;
    uint64_t nivel_desde = 0;
    size_t siguiente_destino = 0;
    uint64_t partidas_empezadas = 0;
};
Vigia& vigia() {
    static Vigia v;
    return v;
}

// Open while the screen runs; closed however the screen is left (a return, the program's end).
class Pantalla {
public:
    explicit Pantalla(std::string nombre) {
        auto& v = vigia();
        v.cuenta.pantallas[nombre] += 1;
        if (v.op.traza) std::printf("frame %llu: %s\n", static_cast<unsigned long long>(v.frame), nombre.c_str());
        v.abiertas.push_back({std::move(nombre), v.frame});
    }
    ~Pantalla() {
        auto& v = vigia();
        uint64_t& larga = v.cuenta.mas_larga[v.abiertas.back().nombre];
        larga = std::max(larga, v.frame - v.abiertas.back().desde);
        v.abiertas.pop_back();
    }
    Pantalla(const Pantalla&) = delete;
    Pantalla& operator=(const Pantalla&) = delete;
};

// A summary that waits for ever, paced like a real screen: what the watchdog must catch.
void resumen_atascado() {
    for (;;) {
        (void)poll_events();
        clock_juego.tick(60);
    }
}

template <class F> auto grabar(const char* nombre, const F& real) {
    return [nombre, &real](auto&&... a) {
        Pantalla p(nombre);
        return real(std::forward<decltype(a)>(a)...);
    };
}

// Where the next level goes: the game's own next level, or the soak's next destination.
void saltar_tras_resumen() {
    auto& v = vigia();
    if (v.op.niveles.empty()) return;
    const int destino = v.op.niveles[v.siguiente_destino];
    if (destino != nivel + 1) v.cuenta.saltos += 1;
    nivel = destino - 1;  // the level's end builds nivel + 1 next
}

// A new game: half the time it starts at the next destination instead of level 1, so that the
// far levels are reached however often games end.
void saltar_al_empezar() {
    auto& v = vigia();
    if (v.op.niveles.empty() || !recogedor) return;
    const int destino = v.op.niveles[v.siguiente_destino];
    if (destino == nivel || (v.partidas_empezadas++ % 2) == 0) return;
    v.cuenta.saltos += 1;
    iniciar_partida_en(destino);
}

void nivel_empieza() {
    auto& v = vigia();
    v.nivel_nuevo = false;
    v.nivel_en_juego = nivel;
    v.nivel_desde = v.frame;
    v.cuenta.niveles[nivel] += 1;
    if (v.op.traza)
        std::printf("frame %llu: level %d starts, resident %ld KB, in use %ld KB\n",
                    static_cast<unsigned long long>(v.frame), nivel, rss_kb(), en_uso_kb());
    // Reached, by the game's own course or by a jump: the next destination is the one after.
    if (!v.op.niveles.empty() && nivel == v.op.niveles[v.siguiente_destino])
        v.siguiente_destino = (v.siguiente_destino + 1) % v.op.niveles.size();
    // Like with like: memory is compared between starts of level 1, the level every game opens.
    if (nivel == 1) {
        Cuenta& c = v.cuenta;
        const long rss = rss_kb(), uso = en_uso_kb();
        if (c.rss_primero_kb == 0) {
            c.rss_primero_kb = rss;
            c.uso_primero_kb = uso;
            c.pico_primero_kb = pico_rss_kb();
        }
        if (v.frame >= v.op.frames / 5) {
            if (c.rss_base_kb == 0) {
                c.rss_base_kb = rss;
                c.uso_base_kb = uso;
            }
            c.rss_fin_kb = rss;
            c.uso_fin_kb = uso;
        }
    }
}
}  // namespace

long rss_kb() { return memoria_proceso_kb("VmRSS"); }

long en_uso_kb() {
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes() / 1024);  // the quarantine left out
#else
    const struct mallinfo2 m = mallinfo2();
    return long((m.uordblks + m.hblkhd) / 1024);
#endif
}
long pico_rss_kb() { return memoria_proceso_kb("VmHWM"); }

void vigilar_pantallas(const Opciones& op) {
    auto& v = vigia();
    v.op = op;
    v.reales = pantallas;
    const Pantallas& r = v.reales;
    pantallas.splash_screen = grabar("splash", r.splash_screen);
    pantallas.pausa = grabar("pausa", r.pausa);
    pantallas.menu_dificultad = grabar("dificultad", r.menu_dificultad);
    pantallas.pantalla_confirmacion_salida = grabar("salida", r.pantalla_confirmacion_salida);
    pantallas.pantalla_titulo = [&r] {
        std::string s;
        {
            Pantalla p("titulo");
            s = r.pantalla_titulo();
        }
        vigia().en_partida = true;
        vigia().nivel_nuevo = true;
        saltar_al_empezar();
        return s;
    };
    pantallas.animacion_electrocutado = [&r](Recogedor& rec) {
        Pantalla p("muerte");
        vigia().cuenta.muertes += 1;
        std::string s = r.animacion_electrocutado(rec);
        if (s == "menu") vigia().cuenta.partidas_perdidas += 1;
        return s;
    };
    pantallas.pantalla_mensaje_enhorabuena = grabar("enhorabuena", r.pantalla_mensaje_enhorabuena);
    pantallas.pantalla_resumen = [&r](int n, int score, int vidas) {
        {
            Pantalla p("resumen");
            if (es_bonus(n)) vigia().cuenta.pausas_eructo += 1;  // it came just before
            if (vigia().op.resumen_atascado) resumen_atascado();
            r.pantalla_resumen(n, score, vidas);
        }
        saltar_tras_resumen();
        vigia().nivel_nuevo = true;
    };
    pantallas.pedir_iniciales = grabar("iniciales", r.pedir_iniciales);
}

const std::string& pantalla_arriba() {
    static const std::string ninguna;
    const auto& a = vigia().abiertas;
    return a.empty() ? ninguna : a.back().nombre;
}

bool jugando() { return vigia().en_partida && vigia().abiertas.empty(); }

void empieza_segmento() {
    auto& v = vigia();
    v.en_partida = false;
    v.nivel_nuevo = true;
    v.cuenta.segmentos += 1;
}

void termina_segmento() { vigia().cuenta.cierres += 1; }

void vigilar_frame(uint64_t frame) {
    auto& v = vigia();
    v.frame = frame;
    v.sondeos_sin_frame = 0;
    for (const Abierta& a : v.abiertas)
        if (frame - a.desde > v.op.max_frames_pantalla)
            throw Fallo("screen \"" + a.nombre + "\" not left after " + std::to_string(frame - a.desde) +
                        " frames (frame " + std::to_string(frame) + ", level " + std::to_string(nivel) + ")");
    v.cuenta.frames[v.abiertas.empty() ? (v.en_partida ? estado : "arranque") : v.abiertas.back().nombre] += 1;
    if (!jugando()) return;
    if (v.nivel_nuevo || nivel != v.nivel_en_juego) nivel_empieza();
    if (frame - v.nivel_desde > v.op.max_frames_nivel)
        throw Fallo("level " + std::to_string(nivel) + " not over after " + std::to_string(frame - v.nivel_desde) +
                    " frames (state " + estado + ")");
}

Cuenta& cuenta() { return vigia().cuenta; }

uint64_t inicios_de_nivel() {
    uint64_t n = 0;
    for (const auto& [nv, k] : vigia().cuenta.niveles) n += k;
    return n;
}

}  // namespace soak

void soak_game_over() { soak::grabar("game over", real_game_over)(); }

void soak_pantalla_completa(bool on) {
    // Full screen on a display of the size asked for: a window that big, which the game takes
    // for the whole display and composes every frame for.
    const auto& op = soak::vigia().op;
    if (!on || op.pantalla_w <= 0) return real_pantalla_completa(on);
    abrir_ventana(op.pantalla_w, op.pantalla_h);
}

std::vector<Event> soak_poll_events() {
    // A screen that polls without ever waiting for its frame would hang a player's game.
    if (++soak::vigia().sondeos_sin_frame > 1000000)
        throw soak::Fallo("a loop polls events without ever waiting for a frame (screens open: " +
                          std::to_string(soak::vigia().abiertas.size()) + ")");
    return real_poll_events();
}
