// The whistle started where no thread can be had, in a process of its own, for the whistle test
// (tests/sound/silbido_test.cpp): the mixer is opened, the process becomes an unprivileged user
// when it is root (root ignores the limit), and the threads it may have are cut to one.
//
//   trusquelo-silbido-sin-hilos
//
// Its lines go to standard error, after the game's own: "sin limite: WHY" when no limit can be
// made to hold (the test is skipped), else "callado" once a whistle has found no thread and left
// the flag down and channel 7 silent, "suena" once the next whistle, with threads again, plays
// on channel 7, and "fin" when that one is stopped and the mixer closed.
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include "sound/silbido.h"
#include "sound/sonido.h"

namespace {

void decir(const std::string& que) {
    std::fprintf(stderr, "%s\n", que.c_str());
    std::fflush(stderr);
}

// Root's threads are not counted against the limit: take the id nobody has.
std::string dejar_de_ser_root() {
    if (geteuid() != 0) return "";
    constexpr uid_t NADIE = 65534;
    if (setgroups(0, nullptr) != 0 || setresgid(NADIE, NADIE, NADIE) != 0 || setresuid(NADIE, NADIE, NADIE) != 0)
        return std::string("cannot become an unprivileged user: ") + std::strerror(errno);
    // A process whose ids changed cannot be looked into by its own leak checker otherwise.
    prctl(PR_SET_DUMPABLE, 1);
    return "";
}

bool hay_hilo() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

bool esperar_canal() {
    for (int k = 0; k < 2000 && !Mix_Playing(canal_silbido); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Mix_Playing(canal_silbido);
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!audio_abrir()) {
        decir(std::string("no mixer: ") + Mix_GetError());
        return 2;
    }
    if (const std::string por_que = dejar_de_ser_root(); !por_que.empty()) {
        decir("sin limite: " + por_que);
        return 0;
    }
    rlimit antes{};
    getrlimit(RLIMIT_NPROC, &antes);
    rlimit uno = antes;
    uno.rlim_cur = 1;  // fewer than this user's processes: no new thread
    if (setrlimit(RLIMIT_NPROC, &uno) != 0) {
        decir(std::string("sin limite: cannot lower RLIMIT_NPROC: ") + std::strerror(errno));
        return 0;
    }
    if (hay_hilo()) {
        decir("sin limite: a thread still starts with RLIMIT_NPROC at 1");
        return 0;
    }

    silbido_activo = true;  // as eating the carrot does
    reproducir_silbido_async();
    decir(!silbido_activo && !Mix_Playing(canal_silbido) ? "callado" : "left half-started");

    setrlimit(RLIMIT_NPROC, &antes);
    silbido_activo = true;
    reproducir_silbido_async();
    decir(silbido_activo && esperar_canal() ? "suena" : "the next whistle did not play");
    detener_silbido();
    audio_cerrar();
    decir("fin");
    return 0;
}
