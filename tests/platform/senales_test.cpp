// SIGINT and SIGTERM end the real game at once from any screen, with status 0, through the
// program's own end. The game runs headless in a process of its own (senal/arranque_senal.cpp).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <string>
#include <thread>

namespace {

using Reloj = std::chrono::steady_clock;

class Juego {
public:
    explicit Juego(const char* pantalla) {
        int tubo[2];
        if (pipe(tubo) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(tubo[1], STDOUT_FILENO);
            close(tubo[0]);
            close(tubo[1]);
            execl(ARRANQUE_SENAL, ARRANQUE_SENAL, pantalla, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        salida_ = tubo[0];
    }
    ~Juego() {
        if (pid_ > 0 && !terminado_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (salida_ >= 0) close(salida_);
    }
    Juego(const Juego&) = delete;
    Juego& operator=(const Juego&) = delete;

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
            if (queda.count() <= 0 || poll(&p, 1, int(queda.count())) <= 0) return "";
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

TEST(Senales, EndTheGameAtOnceFromAnyScreenWithStatusZero) {
    struct Caso {
        const char* pantalla;
        int senal;
    };
    for (const Caso& c : {Caso{"splash", SIGTERM}, Caso{"titulo", SIGTERM}, Caso{"titulo", SIGINT},
                          Caso{"dialogo", SIGTERM}, Caso{"dialogo", SIGINT}, Caso{"juego", SIGTERM},
                          Caso{"juego", SIGINT}}) {
        SCOPED_TRACE(std::string(c.pantalla) + (c.senal == SIGINT ? " SIGINT" : " SIGTERM"));
        Juego juego(c.pantalla);
        ASSERT_GT(juego.pid(), 0);
        ASSERT_EQ(juego.linea(std::chrono::seconds(60)), "listo") << "the game never reached the screen";
        kill(juego.pid(), c.senal);
        const int st = juego.fin(std::chrono::seconds(1));
        ASSERT_NE(st, -1) << "still running a second after the signal";
        EXPECT_TRUE(WIFEXITED(st)) << "ended by the signal itself";
        EXPECT_EQ(WIFEXITED(st) ? WEXITSTATUS(st) : -1, 0);
        EXPECT_EQ(juego.linea(std::chrono::seconds(1)), "cerrado") << "not through the program's own end";
    }
}

}  // namespace
