#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "archivos_malos.h"
#include "fallo_fatal.h"
#include "modelo/recursos.h"
#include "platform/display.h"
#include "platform/text.h"

namespace {

class ArchivoDeDatos : public CarpetaTemporal {
protected:
    void TearDown() override { cerrar_fuentes(); }
};

// Each data file whose loss ends the program: its loader, under the file's own name.
struct Cargador {
    const char* archivo;
    std::function<void(const std::string&)> cargar;
};
const std::vector<Cargador>& cargadores() {
    static const std::vector<Cargador> c{
        {"Nunito-Black.ttf", [](const std::string& r) { abrir_fuente(r, 32); }},
        {"FiraMono-regular.ttf", [](const std::string& r) { abrir_fuente(r, 24); }},
        {"ShareTechMono-regular.ttf", [](const std::string& r) { abrir_fuente(r, 28); }},
        {"logotipo.png", [](const std::string& r) { cargar_png(r); }},
    };
    return c;
}

// Missing, a directory, a FIFO, a device, unreadable, a link loop: one line on standard error
// naming the file and ending with the system's reason, status 1, and the load never waits.
TEST_F(ArchivoDeDatos, ABadFileEndsTheProgramWithTheFileAndTheSystemsReason) {
    for (const Cargador& c : cargadores()) {
        for (const ArchivoMalo& caso : archivos_malos()) {
            SCOPED_TRACE(std::string(c.archivo) + " " + caso.que);
            const std::string r = poner(caso, c.archivo);
            if (r.empty()) continue;
            const std::string err = sin_bloquear(
                [&] { return error_del_fallo_fatal([&] { c.cargar(r); }, "the load went on"); }, r, caso);
            es_la_linea_del_fallo(err, r, caso.razon);
        }
    }
}

// A copy cut short (a disk that ran full) or with its second half lost opens in FreeType and
// would draw its text blank: it is refused when opened, naming the file; the whole fonts open.
TEST_F(ArchivoDeDatos, ADamagedFontEndsTheProgramNamingTheFile) {
    struct Dano {
        const char* que;
        std::function<void(const std::string&, std::uintmax_t)> hacer;
    };
    const std::vector<Dano> danos{
        {"cut to half", [](const std::string& r, std::uintmax_t t) { std::filesystem::resize_file(r, t / 2); }},
        {"second half zeroed",
         [](const std::string& r, std::uintmax_t t) {
             std::fstream f(r, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(std::streamoff(t / 2));
             const std::string ceros(t - t / 2, '\0');
             f.write(ceros.data(), std::streamsize(ceros.size()));
         }},
    };
    for (const char* fuente : {"Nunito-Black.ttf", "FiraMono-regular.ttf", "ShareTechMono-regular.ttf"}) {
        const std::string original = resource_path(fuente);
        const std::uintmax_t tam = std::filesystem::file_size(original);
        for (const Dano& d : danos) {
            SCOPED_TRACE(std::string(fuente) + " " + d.que);
            const std::string r = ruta(std::string(d.que).substr(0, 3) + "_" + fuente);
            std::filesystem::copy_file(original, r);
            d.hacer(r, tam);
            const std::string err = error_del_fallo_fatal([&] { abrir_fuente(r, 32); }, "a damaged font opened");
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find("damaged font " + r + ": "), std::string::npos) << err;
        }
        const std::string entera = ruta(fuente);
        std::filesystem::copy_file(original, entera);
        for (int puntos : {14, 32, 72}) {
            Font* f = abrir_fuente(entera, puntos);
            ASSERT_NE(f, nullptr) << fuente;
            const Surface s = render_text(f, "¡ÁÉÍÓÚÑ¿09", Color(255, 255, 255));
            bool tinta = false;
            for (int y = 0; y < s.h() && !tinta; ++y)
                for (int x = 0; x < s.w() && !tinta; ++x) tinta = s.get(x, y).a != 0;
            EXPECT_TRUE(tinta) << fuente << " at " << puntos;
        }
    }
}

}  // namespace
