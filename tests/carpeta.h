#pragma once
// A folder of the test's own under the system's temporary folder, removed with what it holds.
// A test that is killed (a time-out, a sanitizer's abort, SIGKILL) cannot remove its own: each
// folder's name carries the pid of the process that made it, and the first folder a test
// program makes removes first those whose maker is no longer running.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

struct Carpeta {
    std::filesystem::path ruta;  // empty when it could not be made

    Carpeta() {
        static std::once_flag barrida;
        std::call_once(barrida, quitar_abandonadas);
        const std::string nombre = std::string(PREFIJO) + std::to_string(getpid()) + "_XXXXXX";
        std::string plantilla = (std::filesystem::temp_directory_path() / nombre).string();
        if (mkdtemp(plantilla.data())) ruta = plantilla;
    }
    ~Carpeta() {
        std::error_code ec;
        if (!ruta.empty()) std::filesystem::remove_all(ruta, ec);
    }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;

private:
    static constexpr std::string_view PREFIJO = "trusquelo_";

    // The pid in a name made by Carpeta ("trusquelo_<pid>_XXXXXX"), or 0 for any other name.
    static pid_t dueno(std::string_view nombre) {
        if (!nombre.starts_with(PREFIJO)) return 0;
        nombre.remove_prefix(PREFIJO.size());
        pid_t pid = 0;
        const auto [fin, ec] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), pid);
        const std::string_view resto(fin, size_t(nombre.data() + nombre.size() - fin));
        if (ec != std::errc() || pid <= 0 || resto.size() != 7 || resto[0] != '_') return 0;
        return pid;
    }

    // Folders of this user's whose maker has gone: a pid that no process has (a process of
    // another user's still answers, with EPERM). A pid taken again meanwhile keeps its folder
    // only until that process goes too.
    static void quitar_abandonadas() {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path tmp = fs::temp_directory_path(ec);
        if (ec) return;
        for (fs::directory_iterator it(tmp, ec), fin; !ec && it != fin; it.increment(ec)) {
            const pid_t pid = dueno(it->path().filename().native());
            struct stat st {};
            if (pid <= 0 || ::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
                continue;
            if (::kill(pid, 0) != 0 && errno == ESRCH) {
                std::error_code ignorado;  // another program may be removing it at the same time
                fs::remove_all(it->path(), ignorado);
            }
        }
    }
};
