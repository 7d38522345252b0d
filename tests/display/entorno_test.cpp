// The game started where things are not as they should be, each in a process of its own: no
// display to show it on, standard descriptors closed when it starts, and standard output or
// error a pipe whose reader has gone.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>
#include "display/escritorio_x.h"
#include "carpeta.h"
#include "proceso.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The built game's folder, copied as a player would: the program itself copied (it finds its
// data beside its own path) and its data files linked, but for those `sin`.
struct CopiaDelJuego {
    Carpeta carpeta;
    const fs::path& dir = carpeta.ruta;
    std::string programa;

    CopiaDelJuego(const std::string& original, const std::vector<std::string>& sin) {
        const fs::path desde = fs::path(original).parent_path();
        for (const fs::directory_entry& e : fs::directory_iterator(desde)) {
            const std::string nombre = e.path().filename();
            const std::string ext = e.path().extension();
            if ((ext == ".ttf" || ext == ".mp3" || ext == ".png") &&
                std::find(sin.begin(), sin.end(), nombre) == sin.end())
                fs::create_symlink(e.path(), dir / nombre);
        }
        programa = dir / fs::path(original).filename();
        fs::copy_file(original, programa);
    }
};

// Every line the process writes until it closes the descriptor read, within `plazo`.
std::vector<std::string> lineas_hasta_el_fin(Proceso& p, std::chrono::milliseconds plazo) {
    std::vector<std::string> dichas;
    for (std::string l; !(l = p.linea(plazo)).empty();) dichas.push_back(l);
    return dichas;
}

// A display number no X server of this machine answers on.
std::string pantalla_libre() {
    for (int n = 90;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
}

// Where no display can be opened and no video driver was asked for, SDL falls back to one that
// shows nothing: the game says so in one line and ends with status 1 before the splash. A
// driver asked for by name is used as asked, even one that shows nothing.
TEST(Entorno, WithNoDisplayTheGameSaysSoInOneLineAndEnds) {
    // A session's own runtime folder, as a desktop login has: without one the system's Wayland
    // library adds a line of its own while SDL looks for a display.
    const Carpeta sesion;
    const std::string xdg = sesion.ruta;
    const std::string libre = pantalla_libre();
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, std::string>> entorno;
        std::vector<std::string> sin;
        std::vector<std::string> esperado;  // empty: the game runs on, on the driver asked for
    };
    const std::vector<std::string> sin_pantalla{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    const std::vector<std::string> sin_driver{"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"};
    const std::vector<Caso> casos{
        {"DISPLAY unset", {}, sin_pantalla, {"trusquelo: no display could be opened: DISPLAY is not set"}},
        {"no server on DISPLAY",
         {{"DISPLAY", libre}},
         sin_driver,
         {"trusquelo: no display could be opened: DISPLAY is \"" + libre + "\""}},
        {"offscreen asked for", {{"SDL_VIDEODRIVER", "offscreen"}}, {"DISPLAY", "WAYLAND_DISPLAY"}, {}},
        {"dummy asked for", {{"SDL_VIDEODRIVER", "dummy"}}, {"DISPLAY", "WAYLAND_DISPLAY"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Arranque como;
        como.entorno = c.entorno;
        como.sin = c.sin;
        como.leido = STDERR_FILENO;
        // What the system's libraries keep of a display looked for (D-Bus, X) is not the game's leak.
        como.entorno.insert(como.entorno.end(),
                            {{"SDL_AUDIODRIVER", "dummy"}, {"XDG_RUNTIME_DIR", xdg}, {"ASAN_OPTIONS", "detect_leaks=0"}});
        Proceso juego({TRUSQUELO}, como);
        ASSERT_GT(juego.pid(), 0);
        if (c.esperado.empty()) {
            EXPECT_EQ(juego.linea(2s), "") << "the driver asked for was not used";
            EXPECT_EQ(juego.fin(0ms), -1) << "ended on the driver asked for";
            kill(juego.pid(), SIGTERM);
            const int st = juego.fin(5s);
            EXPECT_TRUE(acabo_con(st, 0)) << como_acabo(st);
            continue;
        }
        EXPECT_EQ(lineas_hasta_el_fin(juego, 5s), c.esperado);
        const int st = juego.fin(5s);
        EXPECT_TRUE(acabo_con(st, 1)) << como_acabo(st);
    }
}

// The game brought into play, its lines said on descriptor 3, with the descriptors `cerrados`
// closed and `sin_lector` on a pipe nobody reads: the level's track is missing, so that play
// starts by writing its message on standard output, and the frames are counted on standard
// error every second. It must play on and end on a SIGTERM with 0.
void jugar_y_terminar(const char* que, std::vector<std::pair<std::string, std::string>> entorno,
                      std::vector<int> cerrados, std::vector<int> sin_lector) {
    SCOPED_TRACE(que);
    const CopiaDelJuego copia(ARRANQUE_SENAL, {"tema1.mp3"});
    Arranque como;
    como.entorno = std::move(entorno);
    // The X libraries keep what they allocate to the end of the process: not the game's leaks.
    como.entorno.insert(como.entorno.end(),
                        {{"GUIADO_FD", "3"}, {"TRUSQUELO_FPS", "1"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    como.leido = 3;
    como.cerrados = std::move(cerrados);
    como.sin_lector = std::move(sin_lector);
    Proceso juego({copia.programa, "juego"}, como);
    ASSERT_GT(juego.pid(), 0);
    ASSERT_EQ(juego.linea(60s), "listo") << "never reached play: " << como_acabo(juego.fin(0ms));
    // A thousand frames or so, some fifteen seconds of the game's own clock.
    std::this_thread::sleep_for(1s);
    ASSERT_EQ(juego.fin(0ms), -1) << "did not play on: " << como_acabo(juego.fin(0ms));
    kill(juego.pid(), SIGTERM);
    const int st = juego.fin(5s);
    EXPECT_TRUE(acabo_con(st, 0)) << como_acabo(st);
    EXPECT_EQ(juego.linea(1s), "cerrado") << "not through the program's own end";
}

// Started with standard output or error closed, the game has them on /dev/null: the X
// connection never takes their place, so no line of the game's goes into it.
TEST(Entorno, WithAStandardDescriptorClosedTheGamePlaysOnOnADesktop) {
    const escritorio_x::Escritorio escritorio("800x600", false);
    if (!escritorio.falta.empty()) GTEST_SKIP() << "no X server to play on: " << escritorio.falta;
    const std::vector<std::pair<std::string, std::string>> en_x{{"DISPLAY", escritorio.pantalla},
                                                                {"SDL_VIDEODRIVER", "x11"}};
    jugar_y_terminar("standard error closed", en_x, {STDERR_FILENO}, {});
    jugar_y_terminar("standard output closed", en_x, {STDOUT_FILENO}, {});
    jugar_y_terminar("both closed", en_x, {STDOUT_FILENO, STDERR_FILENO}, {});
}

// A line written to a pipe nobody reads is lost; the game goes on, or ends with its own status.
TEST(Entorno, APipeWithNoReaderLosesTheLineNotTheGame) {
    const std::vector<std::pair<std::string, std::string>> sin_pantalla{{"SDL_VIDEODRIVER", "dummy"},
                                                                        {"SDL_AUDIODRIVER", "dummy"}};
    jugar_y_terminar("standard output", sin_pantalla, {}, {STDOUT_FILENO});
    jugar_y_terminar("standard error", sin_pantalla, {}, {STDERR_FILENO});

    SCOPED_TRACE("standard error, a font missing");
    const CopiaDelJuego copia(TRUSQUELO, {"FiraMono-regular.ttf"});
    Arranque como;
    como.entorno = sin_pantalla;
    como.sin_lector = {STDERR_FILENO};
    Proceso juego({copia.programa}, como);
    ASSERT_GT(juego.pid(), 0);
    const int st = juego.fin(10s);
    EXPECT_TRUE(acabo_con(st, 1)) << como_acabo(st);
}

}  // namespace
