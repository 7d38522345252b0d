#pragma once
// A folder of the test's own under the system's temporary folder, removed with what it holds.
#include <stdlib.h>
#include <filesystem>
#include <string>
#include <system_error>

struct Carpeta {
    std::filesystem::path ruta;  // empty when it could not be made

    Carpeta() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "trusquelo_XXXXXX").string();
        if (mkdtemp(plantilla.data())) ruta = plantilla;
    }
    ~Carpeta() {
        std::error_code ec;
        if (!ruta.empty()) std::filesystem::remove_all(ruta, ec);
    }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;
};
