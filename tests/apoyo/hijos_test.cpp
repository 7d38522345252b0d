// What the tests' own helpers leave when a test program dies without cleaning up (a time-out of
// ctest's, a sanitizer's abort, SIGKILL): the programs it started go with it, and its
// temporary folder goes at the next start. A test program is stood for by padre/padre.cpp.
#include <gtest/gtest.h>
#include <signal.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include "carpeta.h"
#include "proceso.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Whether process `pid` has ended: there is none, or it is a zombie waiting to be reaped.
bool acabado(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string linea;
    if (!std::getline(stat, linea)) return true;
    const size_t nombre = linea.rfind(')');  // the state follows the program's name
    return nombre == std::string::npos || nombre + 2 >= linea.size() || linea[nombre + 2] == 'Z' ||
           linea[nombre + 2] == 'X';
}
bool acaba_en(pid_t pid, std::chrono::milliseconds plazo) {
    for (const auto hasta = Proceso::Reloj::now() + plazo; !acabado(pid);) {
        if (Proceso::Reloj::now() > hasta) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A test program that has started a child, its folder and the child's pid as it says them. A
// killed one leaves its folder: it is taken away here once the program has gone.
struct Prueba {
    struct Borrada {
        std::string ruta;
        ~Borrada() {
            std::error_code ec;
            if (!ruta.empty()) fs::remove_all(ruta, ec);
        }
    } borrada;  // the first member made, so the last one gone
    Proceso proceso{{PADRE, "/bin/sleep", "30"}};
    const std::string carpeta = borrada.ruta = proceso.linea(10s);
    const pid_t hijo = std::atoi(proceso.linea(10s).c_str());
};

TEST(Hijos, DieWithTheTestProgramThatStartedThem) {
    for (const int senal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(strsignal(senal));
        Prueba prueba;
        ASSERT_GT(prueba.hijo, 0) << "the test program did not start its child";
        ASSERT_FALSE(acabado(prueba.hijo));
        kill(prueba.proceso.pid(), senal);
        const int st = prueba.proceso.fin(5s);
        ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == senal) << como_acabo(st);
        EXPECT_TRUE(acaba_en(prueba.hijo, 1s)) << "the child outlived the test program that started it";
        if (!acabado(prueba.hijo)) kill(prueba.hijo, SIGKILL);
    }
}

// A killed test program cannot remove its folder; the next one to make a folder does, and keeps
// those of programs still running (its own included).
TEST(Carpetas, AFolderLeftByAKilledTestGoesAtTheNextStart) {
    const Carpeta propia;
    ASSERT_FALSE(propia.ruta.empty());
    Prueba muerta;
    const std::string& dejada = muerta.carpeta;
    ASSERT_TRUE(fs::is_directory(dejada)) << dejada;
    kill(muerta.proceso.pid(), SIGKILL);
    ASSERT_NE(muerta.proceso.fin(5s), -1);
    ASSERT_TRUE(fs::is_directory(dejada)) << "nothing is left to look for";
    const Prueba siguiente;
    ASSERT_FALSE(siguiente.carpeta.empty());
    EXPECT_FALSE(fs::exists(dejada)) << "the killed test's folder stayed: " << dejada;
    EXPECT_TRUE(fs::is_directory(siguiente.carpeta)) << "its own folder went";
    EXPECT_TRUE(fs::is_directory(propia.ruta)) << "the folder of a test still running went";
}

// The environment the test asks for, over the test's own: set, replaced (the last of a name
// holds), and taken out even when it was also set.
TEST(Hijos, GetTheEnvironmentTheyAreGiven) {
    for (const char* v : {"APOYO_QUEDA", "APOYO_CAMBIA", "APOYO_QUITADA"}) setenv(v, "de la prueba", 1);
    Arranque como;
    como.entorno = {{"APOYO_CAMBIA", "primero"}, {"APOYO_NUEVA", "nueva"}, {"APOYO_CAMBIA", "del hijo"},
                    {"APOYO_PUESTA_Y_QUITADA", "x"}};
    como.sin = {"APOYO_QUITADA", "APOYO_PUESTA_Y_QUITADA", "APOYO_NUNCA"};
    Proceso env({"/usr/bin/env"}, como);
    for (const char* v : {"APOYO_QUEDA", "APOYO_CAMBIA", "APOYO_QUITADA"}) unsetenv(v);
    std::map<std::string, std::string> vistas;
    for (std::string l; !(l = env.linea(5s)).empty();)
        if (l.starts_with("APOYO_")) vistas[l.substr(0, l.find('='))] = l.substr(l.find('=') + 1);
    const std::map<std::string, std::string> esperadas{
        {"APOYO_CAMBIA", "del hijo"}, {"APOYO_NUEVA", "nueva"}, {"APOYO_QUEDA", "de la prueba"}};
    EXPECT_EQ(vistas, esperadas);
    EXPECT_TRUE(acabo_con(env.fin(5s), 0));
}

// A child starts with no signal blocked or ignored, whatever the test did: the game's own
// start-up ignores SIGPIPE, and a test program that ran it would pass that on to every game it
// starts, hiding whether the game ignores it itself.
TEST(Hijos, StartWithNoSignalBlockedOrIgnored) {
    struct sigaction ignorar {}, antes {};
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignorar, &antes);
    sigset_t usr1, mascara;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &usr1, &mascara);
    Proceso grep({"/bin/grep", "-E", "^Sig(Blk|Ign):", "/proc/self/status"});
    pthread_sigmask(SIG_SETMASK, &mascara, nullptr);
    sigaction(SIGPIPE, &antes, nullptr);
    std::vector<std::string> vistas;
    for (std::string l; !(l = grep.linea(5s)).empty();) vistas.push_back(l);
    EXPECT_EQ(vistas, (std::vector<std::string>{"SigBlk:\t0000000000000000", "SigIgn:\t0000000000000000"}));
}

// The kernel kills a child when the thread that forked it ends: a child is started from the
// main thread only, which ends with the program, and elsewhere it says why not.
TEST(Hijos, AreStartedFromTheMainThreadOnly) {
    pid_t desde_otro = 0;
    testing::internal::CaptureStderr();
    std::thread([&] { desde_otro = Proceso({"/bin/sleep", "5"}).pid(); }).join();
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(desde_otro, -1);
    EXPECT_NE(dicho.find("/bin/sleep not started"), std::string::npos) << dicho;
}

}  // namespace
