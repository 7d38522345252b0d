#pragma once
// A program of the project's run in a process of its own, for the tests that need a whole
// game: its standard output is read line by line, with a time limit on every wait.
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

class Proceso {
public:
    using Reloj = std::chrono::steady_clock;

    // argv[0] is the program's path; `entorno` is set in the child's environment first.
    explicit Proceso(std::vector<std::string> argv, std::vector<std::pair<std::string, std::string>> entorno = {}) {
        int tubo[2];
        if (argv.empty() || pipe(tubo) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(tubo[1], STDOUT_FILENO);
            close(tubo[0]);
            close(tubo[1]);
            for (const auto& [k, v] : entorno) setenv(k.c_str(), v.c_str(), 1);
            std::vector<char*> args;
            for (std::string& a : argv) args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(tubo[1]);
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
    pid_t pid_ = -1;
    int salida_ = -1;
    bool terminado_ = false;
    std::string leido_;
};
