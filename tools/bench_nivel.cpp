// Starting a level: building it and its first frame of play (the step, the view, the panel and
// the composition onto a 1920x1080 display), each level in a fresh process of this benchmark
// that has played one frame of level 1 before,
// so that its peak memory (the high-water mark of the process's memory) is the level's own and
// not what earlier cases left. The goals: under 100 ms and under 200 MB at every level.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include "core/arranque.h"
#include "core/bucle.h"
#include "core/flujo.h"
#include "core/sonidos_partida.h"
#include "display/ventana.h"
#include "maze/mapa.h"
#include "memoria_proceso.h"
#include "modelo/estado.h"
#include "pantalla_sin_ventana.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/events.h"
#include "platform/random.h"
#include "registro.h"

extern char** environ;

namespace {

constexpr const char* kVariable = "TRUSQUELO_BENCH_INICIO";  // set in the child: the level it starts
constexpr const char* kCasoHijo = "level start, alone in this process";

double ms_desde(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
}

// The process's peak resident memory. The kernel's ru_maxrss of a spawned process starts from
// its parent's peak, so the high-water mark of the process's own memory map is read instead.
long rss_maximo_kb() { return memoria_proceso_kb("VmHWM"); }

// The child's one case: start the level and print what it took.
void iniciar_nivel_solo(int n) {
    const long antes_kb = rss_maximo_kb();
    iniciar_sdl();
    abrir_audio();
    abrir_fuentes_juego();
    init_render();
    static Surface pantalla = Surface::opaque(1920, 1080);
    usar_como_pantalla(pantalla);
    VirtualClock reloj;
    seed_random(5);
    script_input(std::vector<ScriptFrame>(10));
    // The process's one-time costs (glyphs, the display's scaled surfaces) come with its first
    // frame: a first level takes them before the one measured, and the level after it is
    // measured as the game starts every level but the first.
    const auto t_frio = std::chrono::steady_clock::now();
    iniciar_partida_en(1);
    estado = "SEMBRANDO";
    frame_principal();
    const double frio = ms_desde(t_frio);
    const long base_kb = rss_maximo_kb();
    const auto t0 = std::chrono::steady_clock::now();
    iniciar_partida_en(n);
    estado = "SEMBRANDO";
    clock_juego.restart();
    const double construir = ms_desde(t0);
    const auto t1 = std::chrono::steady_clock::now();
    frame_principal();
    const double frame = ms_desde(t1);
    std::printf("inicio %d %.3f %.3f %.3f %ld %ld %ld %d %d\n", n, construir, frame, frio, antes_kb, base_kb,
                rss_maximo_kb(), COLS, FILAS);
    std::fflush(stdout);
}

struct Medida {
    double construir = 0, frame = 0, frio = 0;
    long base_kb = 0, pico_kb = 0;
    int cols = 0, filas = 0;
    bool ok = false;
};

// Runs this benchmark again as a child that starts level n alone; its output comes back on a pipe.
Medida medir_en_hijo(int n) {
    Medida m;
    int tubo[2];
    if (pipe(tubo) != 0) return m;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&acciones, tubo[0]);
    std::vector<std::string> entorno{std::string(kVariable) + "=" + std::to_string(n)};
    for (char** e = environ; *e; ++e) entorno.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = "/proc/self/exe", filtro = kCasoHijo;
    char* argv[] = {exe.data(), filtro.data(), nullptr};
    pid_t pid = 0;
    const int fallo = posix_spawn(&pid, exe.c_str(), &acciones, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    std::string salida;
    char buf[4096];
    for (ssize_t k; (k = read(tubo[0], buf, sizeof buf)) > 0;) salida.append(buf, size_t(k));
    close(tubo[0]);
    if (fallo != 0) return m;
    int estado_hijo = 0;
    waitpid(pid, &estado_hijo, 0);
    const size_t i = salida.find("inicio ");
    int nivel_leido = 0;
    long antes_kb = 0;
    if (i != std::string::npos && WIFEXITED(estado_hijo) && WEXITSTATUS(estado_hijo) == 0 &&
        std::sscanf(salida.c_str() + i, "inicio %d %lf %lf %lf %ld %ld %ld %d %d", &nivel_leido, &m.construir, &m.frame,
                    &m.frio, &antes_kb, &m.base_kb, &m.pico_kb, &m.cols, &m.filas) == 9) {
        m.ok = nivel_leido == n && m.pico_kb > 0;
    }
    return m;
}

void registrar_inicio(int n) {
    auto medidas = std::make_shared<std::vector<Medida>>();
    bench_cases().push_back(BenchCase{
        "level start, level " + std::to_string(n) + " (fresh process: build + first frame)", nullptr,
        [n, medidas] { medidas->push_back(medir_en_hijo(n)); }, 5,
        [n, medidas](double) {
            if (std::any_of(medidas->begin(), medidas->end(), [](const Medida& m) { return !m.ok; })) {
                std::printf("  the child process for level %d failed\n", n);
                return;
            }
            auto total = [](const Medida& m) { return m.construir + m.frame; };
            std::sort(medidas->begin(), medidas->end(), [&](const Medida& a, const Medida& b) { return total(a) < total(b); });
            const Medida& m = (*medidas)[medidas->size() / 2];
            long pico = 0;
            for (const Medida& k : *medidas) pico = std::max(pico, k.pico_kb);
            const double ms = total(m), mb = pico / 1024.0;
            std::printf("  level %d (%dx%d cells): %.1f ms to start (build %.1f + first frame %.1f), "
                        "peak memory %.1f MB (%.1f MB before the level; the process's first level and "
                        "frame took %.1f ms)\n",
                        n, m.cols, m.filas, ms, m.construir, m.frame, mb, m.base_kb / 1024.0, m.frio);
            std::printf("  goal: under 100 ms and 200 MB %s\n", ms < 100 && mb < 200 ? "ok" : "MISSED");
        }});
}

struct Registro {
    Registro() {
        if (const char* v = std::getenv(kVariable)) {
            const int n = std::atoi(v);
            bench_cases().push_back(BenchCase{kCasoHijo, nullptr, [n] { iniciar_nivel_solo(n); }, 1, nullptr});
            return;
        }
        for (int n : {1, 99, 200, 300}) registrar_inicio(n);
    }
} registro;

}  // namespace
