#pragma once
// Data files that are not what their loader expects, made in a folder of the test's own, and a
// time limit for a load that might hang on one: a FIFO with no writer blocks a plain open forever.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "carpeta.h"

enum class Malo { falta, carpeta, fifo, dispositivo, sin_permiso, bucle };

struct ArchivoMalo {
    Malo tipo;
    const char* que;    // for the test's messages
    const char* razon;  // what the line must end with
};

inline const std::vector<ArchivoMalo>& archivos_malos() {
    static const std::vector<ArchivoMalo> casos{
        {Malo::falta, "missing", "No such file or directory"},
        {Malo::carpeta, "a directory", "Is a directory"},
        {Malo::fifo, "a FIFO with no writer", "not a regular file"},
        {Malo::dispositivo, "a link to a device", "not a regular file"},
        {Malo::sin_permiso, "unreadable", "Permission denied"},
        {Malo::bucle, "a loop of symbolic links", "Too many levels of symbolic links"},
    };
    return casos;
}

// Root reads a file whatever its mode bits. A thread whose file-system user id is another's loses
// that power, alone and until it takes root's id back: the unreadable file is then read there.
constexpr uid_t NADIE = 65534;
struct ComoOtroUsuario {
    bool activo;
    explicit ComoOtroUsuario(bool si) : activo(si) {
        if (activo) setfsuid(NADIE);
    }
    ~ComoOtroUsuario() {
        if (activo) setfsuid(0);
    }
};
inline bool lee_como_root(const ArchivoMalo& caso) { return caso.tipo == Malo::sin_permiso && geteuid() == 0; }
inline bool puede_ser_otro_usuario() {
    static const bool si = [] {
        bool tomado = false;
        std::thread([&] {
            const ComoOtroUsuario otro(true);
            tomado = setfsuid(uid_t(-1)) == NADIE;  // an invalid id changes nothing and tells the current one
        }).join();
        return tomado;
    }();
    return si;
}

// A folder of the test's own for the bad files.
class CarpetaTemporal : public ::testing::Test {
protected:
    Carpeta propia;
    const std::filesystem::path& carpeta = propia.ruta;

    void SetUp() override { ASSERT_FALSE(carpeta.empty()) << "no temporary folder could be made"; }

    std::string ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }

    // Puts a bad file of the kind under `nombre`, in place of what was there; its path, or "" when this process cannot make
    // that kind fail (the reason is printed).
    std::string poner(const ArchivoMalo& caso, const std::string& nombre) {
        const std::string r = ruta(nombre);
        std::filesystem::remove_all(r);  // what an earlier row left under that name
        std::filesystem::remove(r + ".otro");
        switch (caso.tipo) {
        case Malo::falta: break;
        case Malo::carpeta: std::filesystem::create_directory(r); break;
        case Malo::fifo: EXPECT_EQ(mkfifo(r.c_str(), 0644), 0) << r; break;
        case Malo::dispositivo: std::filesystem::create_symlink("/dev/null", r); break;
        case Malo::sin_permiso:
            if (lee_como_root(caso) && !puede_ser_otro_usuario()) {
                std::printf("[ SKIP ROW ] %s %s: root reads it whatever its mode bits, and this process cannot "
                            "take another file-system user id\n", nombre.c_str(), caso.que);
                return "";
            }
            std::ofstream(r) << "x";
            std::filesystem::permissions(r, std::filesystem::perms::none);
            // Only the file's own bits may deny it, not the way to it.
            std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                                      std::filesystem::perms::group_exec |
                                                      std::filesystem::perms::others_read |
                                                      std::filesystem::perms::others_exec);
            break;
        case Malo::bucle:
            std::filesystem::create_symlink(nombre + ".otro", r);
            std::filesystem::create_symlink(nombre, r + ".otro");
            break;
        }
        return r;
    }
};

// Runs `carga` of the bad file `ruta`, made for `caso` (as another user when root would read it
// anyway). It must not block: a watch fails the test when it takes too long and lets it go, as
// each opening of the FIFO's other end lets a blocked open of it return at its end of file. The
// load itself runs on the test's thread: SDL keeps its error text per thread, and a thread SDL
// did not make never gives it back.
template <class F>
auto sin_bloquear(F&& carga, const std::string& ruta, const ArchivoMalo& caso) {
    std::mutex m;
    std::condition_variable cv;
    bool hecho = false, bloqueado = false;
    std::thread vigia([&] {
        std::unique_lock<std::mutex> l(m);
        if (cv.wait_for(l, std::chrono::seconds(5), [&] { return hecho; })) return;
        bloqueado = true;
        while (!cv.wait_for(l, std::chrono::milliseconds(100), [&] { return hecho; })) {
            const int fd = ::open(ruta.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    });
    const auto terminar = [&] {
        {
            const std::lock_guard<std::mutex> l(m);
            hecho = true;
        }
        cv.notify_all();
        vigia.join();
    };
    try {
        auto resultado = [&] {
            const ComoOtroUsuario como(lee_como_root(caso));
            return carga();
        }();
        terminar();
        EXPECT_FALSE(bloqueado) << "the load blocked on " << ruta;
        return resultado;
    } catch (...) {  // an unexpected end of the program: the watch ends first
        terminar();
        throw;
    }
}

// What a load that ends the program wrote on standard error: one line, naming the file and
// ending with the reason.
inline void es_la_linea_del_fallo(const std::string& err, const std::string& ruta, const std::string& razon) {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(ruta), std::string::npos) << err;
    EXPECT_TRUE(err.ends_with(razon + "\n")) << err;
}
