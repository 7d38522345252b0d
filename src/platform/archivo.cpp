#include "platform/archivo.h"
#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

void CerrarDatos::operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }

namespace {
std::string razon(int e) { return std::generic_category().message(e); }

// Closes its descriptor once: a copy would close it a second time, maybe when the number is
// already another file's, so it is moved and never copied.
struct Descriptor {
    int fd;
    explicit Descriptor(int abierto) : fd(abierto) {}
    Descriptor(Descriptor&& otro) noexcept : fd(otro.soltar()) {}
    Descriptor& operator=(Descriptor&& otro) noexcept {
        if (this != &otro) {
            cerrar();
            fd = otro.soltar();
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { cerrar(); }
    int soltar() { return std::exchange(fd, -1); }

private:
    void cerrar() {
        if (fd >= 0) ::close(fd);
    }
};
}  // namespace

std::string abrir_datos(const std::string& ruta, Datos& datos) {
    datos.reset();
    // O_NONBLOCK: opening a FIFO or a device returns at once (on a regular file it changes
    // nothing); fstat then looks at what was opened. O_NOCTTY: a terminal named here must not
    // become the game's.
    Descriptor d{::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (d.fd < 0) return razon(errno);
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) return razon(errno);
    if (S_ISDIR(st.st_mode)) return razon(EISDIR);  // a directory opens for reading; reading it fails
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    std::FILE* f = ::fdopen(d.fd, "rb");
    if (!f) return razon(errno);
    d.soltar();
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) {
        const std::string por_que = SDL_GetError();
        std::fclose(f);
        return por_que;
    }
    datos.reset(rw);
    return "";
}
