#pragma once
// A program of the project's run in a process of its own, for the tests that need a whole
// game: its standard output (or the descriptor it is given instead) is read line by line, with
// a time limit on every wait.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <string>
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
    Proceso(std::vector<std::string> argv, const Arranque& como) {
        int tubo[2], muerto[2] = {-1, -1};
        if (argv.empty() || pipe(tubo) != 0) return;
        if (!como.sin_lector.empty() && pipe(muerto) == 0) close(muerto[0]);
        pid_ = fork();
        if (pid_ == 0) {
            // Out of the way of the descriptors set below; gone at exec.
            const int escrito = fcntl(tubo[1], F_DUPFD_CLOEXEC, 64);
            const int sin_lector = muerto[1] >= 0 ? fcntl(muerto[1], F_DUPFD_CLOEXEC, 64) : -1;
            for (int fd : {tubo[0], tubo[1], muerto[1]})
                if (fd >= 0) close(fd);
            dup2(escrito, como.leido);
            for (int fd : como.sin_lector) dup2(sin_lector, fd);
            for (int fd : como.cerrados) close(fd);
            for (const auto& [k, v] : como.entorno) setenv(k.c_str(), v.c_str(), 1);
            for (const std::string& k : como.sin) unsetenv(k.c_str());
            std::vector<char*> args;
            for (std::string& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(tubo[1]);
        if (muerto[1] >= 0) close(muerto[1]);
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
    // Waits up to `plazo` for the process to end; its wait status, or -1 while it runs.
    int fin(std::chrono::milliseconds plazo) {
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
    pid_t pid_ = -1;
    int salida_ = -1;
    bool terminado_ = false;
    std::string leido_;
};
