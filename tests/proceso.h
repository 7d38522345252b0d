#pragma once
// A program of the project's run in a process of its own, for the tests that need a whole
// game: its standard output (or the descriptor it is given instead) is read line by line, with
// a time limit on every wait. The child dies with the test that started it, however the test
// ends (a time-out, a sanitizer's abort, SIGKILL): no X server or game is left running.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// How the child starts, besides its arguments.
struct Arranque {
    std::vector<std::pair<std::string, std::string>> entorno;  // set in its environment
    std::vector<std::string> sin;    // taken out of its environment
    int leido = STDOUT_FILENO;       // the descriptor whose lines the test reads
    std::vector<int> cerrados;       // closed when it starts
    std::vector<int> sin_lector;     // a pipe whose reader is gone
};

// Whether a wait status from Proceso::fin says the process ended with `estado`, and in words.
inline bool acabo_con(int st, int estado) { return st != -1 && WIFEXITED(st) && WEXITSTATUS(st) == estado; }
inline std::string como_acabo(int st) {
    if (st == -1) return "still running";
    if (WIFSIGNALED(st)) return "killed by signal " + std::to_string(WTERMSIG(st));
    return "exit status " + std::to_string(WEXITSTATUS(st));
}

class Proceso {
public:
    using Reloj = std::chrono::steady_clock;

    // argv[0] is the program's path; `entorno` is set in the child's environment first.
    explicit Proceso(std::vector<std::string> argv, std::vector<std::pair<std::string, std::string>> entorno = {})
        : Proceso(std::move(argv), con_entorno(std::move(entorno))) {}
    // Started from the test's main thread only: the kernel kills the child when the thread that
    // forked it ends, and the main thread ends only with the test. Elsewhere nothing is started
    // (pid() is -1) and standard error says why.
    Proceso(std::vector<std::string> argv, const Arranque& como) {
        if (argv.empty()) return;
        if (gettid() != getpid()) {
            std::fprintf(stderr, "Proceso: %s not started: a child started off the main thread would be killed "
                                 "when that thread ends\n", argv[0].c_str());
            return;
        }
        // Everything the child needs is made here. Another thread of the test may hold a lock of
        // the allocator or of the environment at the fork, so between fork and exec the child
        // makes async-signal-safe calls only.
        std::vector<std::string> variables = entorno_del_hijo(como);
        std::vector<char*> args = punteros(argv), envp = punteros(variables);
        sigset_t ninguna;
        sigemptyset(&ninguna);
        struct sigaction por_defecto {};
        por_defecto.sa_handler = SIG_DFL;
        sigemptyset(&por_defecto.sa_mask);
        // Close-on-exec from the start: a child another thread starts meanwhile must not keep
        // the pipe open. The child's ends are moved out of the way of the descriptors it sets
        // (dup2 onto one clears the flag, dup2 of one onto itself would not).
        int tubo[2], muerto[2];
        if (pipe2(tubo, O_CLOEXEC) != 0) return;
        const int escrito = apartar(tubo[1]);
        if (escrito < 0) {
            close(tubo[0]);
            return;
        }
        int sin_lector = -1;
        if (!como.sin_lector.empty() && pipe2(muerto, O_CLOEXEC) == 0) {
            close(muerto[0]);
            sin_lector = apartar(muerto[1]);
        }
        const pid_t padre = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // The test may have died before this call: then the child is someone else's already.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != padre) _exit(127);
            // Every signal at its default and none blocked, whatever the test did: the game's
            // start-up, which some tests run in their own process, ignores SIGPIPE.
            sigprocmask(SIG_SETMASK, &ninguna, nullptr);
            for (int s = 1; s < NSIG; ++s) sigaction(s, &por_defecto, nullptr);
            dup2(escrito, como.leido);
            for (int fd : como.sin_lector) dup2(sin_lector, fd);
            for (int fd : como.cerrados) close(fd);
            execve(args[0], args.data(), envp.data());
            _exit(127);
        }
        close(escrito);
        if (sin_lector >= 0) close(sin_lector);
        if (pid_ < 0) {
            close(tubo[0]);
            return;
        }
        salida_ = tubo[0];
    }
    ~Proceso() {
        if (pid_ > 0 && !terminado_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (salida_ >= 0) close(salida_);
    }
    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    // Waits up to `plazo` for a line of output; empty when none came.
    std::string linea(std::chrono::milliseconds plazo) {
        const auto fin = Reloj::now() + plazo;
        for (;;) {
            const size_t nl = leido_.find('\n');
            if (nl != std::string::npos) {
                std::string l = leido_.substr(0, nl);
                leido_.erase(0, nl + 1);
                return l;
            }
            const auto queda = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Reloj::now());
            pollfd p{salida_, POLLIN, 0};
            if (salida_ < 0 || queda.count() <= 0 || poll(&p, 1, int(queda.count())) <= 0) return "";
            char buf[256];
            const ssize_t n = read(salida_, buf, sizeof buf);
            if (n <= 0) return "";
            leido_.append(buf, size_t(n));
        }
    }
    // Waits up to `plazo` for the process to end; its wait status, or -1 while it runs (and
    // when it never started: waitpid(-1) would take another child's end).
    int fin(std::chrono::milliseconds plazo) {
        if (pid_ <= 0) return -1;
        const auto hasta = Reloj::now() + plazo;
        do {
            int st = 0;
            if (waitpid(pid_, &st, WNOHANG) == pid_) {
                terminado_ = true;
                return st;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (Reloj::now() < hasta);
        return -1;
    }
    pid_t pid() const { return pid_; }

private:
    static Arranque con_entorno(std::vector<std::pair<std::string, std::string>> entorno) {
        Arranque a;
        a.entorno = std::move(entorno);
        return a;
    }
    // The test's environment with `entorno` set over it (the last of a name holds) and `sin`
    // taken out, whatever `entorno` says of those.
    static std::vector<std::string> entorno_del_hijo(const Arranque& como) {
        const auto quitada = [&](std::string_view nombre) {
            return std::find(como.sin.begin(), como.sin.end(), nombre) != como.sin.end();
        };
        const auto puesta = [&](std::string_view nombre, size_t desde) {
            return std::any_of(como.entorno.begin() + std::ptrdiff_t(desde), como.entorno.end(),
                               [&](const auto& kv) { return kv.first == nombre; });
        };
        std::vector<std::string> variables;
        for (char** e = environ; *e; ++e) {
            const std::string_view v(*e);
            const std::string_view nombre = v.substr(0, v.find('='));
            if (!quitada(nombre) && !puesta(nombre, 0)) variables.emplace_back(v);
        }
        for (size_t i = 0; i < como.entorno.size(); ++i) {
            const auto& [k, v] = como.entorno[i];
            if (!quitada(k) && !puesta(k, i + 1)) variables.push_back(k + "=" + v);
        }
        return variables;
    }
    static std::vector<char*> punteros(std::vector<std::string>& textos) {
        std::vector<char*> p;
        for (std::string& t : textos) p.push_back(t.data());
        p.push_back(nullptr);
        return p;
    }
    static int apartar(int fd) {
        const int lejos = fcntl(fd, F_DUPFD_CLOEXEC, 64);
        close(fd);
        return lejos;
    }
    pid_t pid_ = -1;
    int salida_ = -1;
    bool terminado_ = false;
    std::string leido_;
};
