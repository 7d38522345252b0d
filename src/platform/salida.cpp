#include "platform/salida.h"
#include <SDL.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
bool interceptado = false;

std::atomic<int> senal{0};
// Up from the first time a loop reads the flag; until then nothing would.
std::atomic<bool> leida{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler may only touch lock-free flags");
// The first signal asks for the orderly end; both signals go back to their default at once, so
// that a second one of either kind kills a game whose end hangs. Before any loop reads the flag
// (start-up may be stuck in a library call: a display or sound server that never answers) the
// signal is raised again under its default, and kills the process as soon as the handler
// returns: whoever started the game sees it die of that signal, as a shell needs to stop a
// script on Ctrl+C. Only async-signal-safe calls.
void al_recibir_senal(int s) {
    const int errno_antes = errno;
    struct sigaction por_defecto {};
    por_defecto.sa_handler = SIG_DFL;
    sigemptyset(&por_defecto.sa_mask);
    sigaction(SIGINT, &por_defecto, nullptr);
    sigaction(SIGTERM, &por_defecto, nullptr);
    if (leida.load(std::memory_order_relaxed))
        senal.store(s, std::memory_order_relaxed);
    else
        raise(s);  // held back while the handler runs
    errno = errno_antes;
}

void atender_senales() {
    struct sigaction sa {};
    sa.sa_handler = al_recibir_senal;
    // Each signal is held back while the handler runs for the other, so the second one meets
    // the default already in place.
    sigemptyset(&sa.sa_mask);
    sigaddset(&sa.sa_mask, SIGINT);
    sigaddset(&sa.sa_mask, SIGTERM);
    sa.sa_flags = 0;
    for (int s : {SIGINT, SIGTERM}) sigaction(s, &sa, nullptr);
}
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

void preparar_proceso() {
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free descriptor: this one, as those below it are open by now.
            const int nulo = open("/dev/null", O_RDWR);
            if (nulo >= 0 && nulo != fd) {
                dup2(nulo, fd);
                close(nulo);
            }
        }
    std::signal(SIGPIPE, SIG_IGN);
    atender_senales();
}

void salir_si_senal() {
    // A signal from here on is read at the latest on the next frame.
    leida.store(true, std::memory_order_relaxed);
    if (senal.exchange(0, std::memory_order_relaxed) != 0) salir(0);
}

void fallo_fatal(const std::string& que, const std::string& por_que) {
    std::fprintf(stderr, "trusquelo: %s: %s\n", que.c_str(), por_que.c_str());
    std::fflush(stderr);
    salir(1);
}
