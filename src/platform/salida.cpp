#include "platform/salida.h"
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
bool interceptado = false;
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

void fallo_fatal(const std::string& que, const std::string& por_que) {
    std::fprintf(stderr, "trusquelo: %s: %s\n", que.c_str(), por_que.c_str());
    std::fflush(stderr);
    salir(1);
}
