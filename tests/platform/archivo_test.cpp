#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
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
    void TearDown() override {
        cerrar_fuentes();
        CarpetaTemporal::TearDown();
    }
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
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find(r), std::string::npos) << err;
            EXPECT_TRUE(termina_en(err, std::string(caso.razon) + "\n")) << err;
        }
    }
}

}  // namespace
