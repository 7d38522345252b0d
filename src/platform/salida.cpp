#include "platform/salida.h"
#include <SDL.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
bool interceptado = false;

std::atomic<int> senal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may only touch a lock-free flag");
void al_recibir_senal(int s) { senal.store(s, std::memory_order_relaxed); }
}  // namespace

void on_salir(std::function<void()> hook) { hooks().push_back(std::move(hook)); }
void intercept_exit(bool on) { interceptado = on; }

void salir(int status) {
    if (interceptado) throw ExitCalled(status);
    auto h = std::move(hooks());
    hooks().clear();
    for (auto it = h.rbegin(); it != h.rend(); ++it) (*it)();
    SDL_Quit();
    std::fflush(stdout);
    std::exit(status);
}

void atender_senales() {
    struct sigaction sa {};
    sa.sa_handler = al_recibir_senal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    for (int s : {SIGINT, SIGTERM}) sigaction(s, &sa, nullptr);
}

void salir_si_senal() {
    if (senal.exchange(0, std::memory_order_relaxed) != 0) salir(0);
}

void fallo_fatal(const std::string& que, const std::string& por_que) {
    std::fprintf(stderr, "trusquelo: %s: %s\n", que.c_str(), por_que.c_str());
    std::fflush(stderr);
    salir(1);
}
