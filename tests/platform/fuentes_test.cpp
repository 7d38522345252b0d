#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>
#include "archivos_malos.h"
#include "fallo_fatal.h"
#include "modelo/recursos.h"
#include "platform/text.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
void escribir(const std::string& ruta, const Bytes& b) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(b.data()),
                                                                  std::streamsize(b.size()));
}
uint32_t be16(const Bytes& b, size_t i) { return uint32_t(b[i]) << 8 | b[i + 1]; }
uint32_t be32(const Bytes& b, size_t i) { return be16(b, i) << 16 | be16(b, i + 2); }
void poner_be16(Bytes& b, size_t i, uint32_t v) {
    b[i] = uint8_t(v >> 8);
    b[i + 1] = uint8_t(v);
}
void poner_be32(Bytes& b, size_t i, uint32_t v) {
    poner_be16(b, i, v >> 16);
    poner_be16(b, i + 2, v);
}
uint32_t suma(const Bytes& b, size_t inicio, size_t largo) {
    uint32_t s = 0;
    for (size_t i = 0; i < largo; ++i) s += uint32_t(b[inicio + i]) << (24 - 8 * (i % 4));
    return s;
}

// A table of the font: where its entry in the directory is, and where its bytes are.
struct Tabla {
    size_t entrada = 0, inicio = 0, largo = 0;
};
Tabla tabla(const Bytes& fuente, const char* nombre) {
    for (size_t k = 0; k < be16(fuente, 4); ++k) {
        const size_t e = 12 + 16 * k;
        if (std::equal(nombre, nombre + 4, fuente.begin() + long(e)))
            return {e, be32(fuente, e + 8), be32(fuente, e + 12)};
    }
    ADD_FAILURE() << "no table " << nombre;
    return {};
}

// Where the outline of the letter `c` begins in 'glyf', through the Unicode map (format 4).
size_t contorno_de(const Bytes& f, char32_t c) {
    const size_t cmap = tabla(f, "cmap").inicio;
    for (size_t k = 0; k < be16(f, cmap + 2); ++k) {
        const size_t sub = cmap + be32(f, cmap + 8 + 8 * k);
        if (be16(f, cmap + 4 + 8 * k) != 3 || be16(f, cmap + 6 + 8 * k) != 1 || be16(f, sub) != 4) continue;
        const size_t tramos = be16(f, sub + 6) / 2, fines = sub + 14, inicios = fines + 2 * tramos + 2,
                     deltas = inicios + 2 * tramos, saltos = deltas + 2 * tramos;
        for (size_t t = 0; t < tramos; ++t) {
            if (c > be16(f, fines + 2 * t) || c < be16(f, inicios + 2 * t)) continue;
            uint32_t glifo = c;
            if (const uint32_t salto = be16(f, saltos + 2 * t))
                glifo = be16(f, saltos + 2 * t + salto + 2 * (c - be16(f, inicios + 2 * t)));
            glifo = (glifo + be16(f, deltas + 2 * t)) & 0xffff;
            const size_t loca = tabla(f, "loca").inicio;
            const bool largo = be16(f, tabla(f, "head").inicio + 50) != 0;
            return tabla(f, "glyf").inicio + (largo ? be32(f, loca + 4 * glifo) : 2 * be16(f, loca + 2 * glifo));
        }
    }
    ADD_FAILURE() << "no letter " << uint32_t(c) << " in the Unicode map";
    return 0;
}

// Every checksum of the font made to match its bytes again, as a tool that rebuilt it would: a
// damage is then seen only in how the font draws.
void sumas_al_dia(Bytes& b) {
    size_t head = 0;
    for (size_t k = 0; k < be16(b, 4); ++k)
        if (std::equal(b.begin() + long(12 + 16 * k), b.begin() + long(16 + 16 * k), "head"))
            head = be32(b, 20 + 16 * k);
    poner_be32(b, head + 8, 0);
    for (size_t k = 0; k < be16(b, 4); ++k) {
        const size_t e = 12 + 16 * k;
        poner_be32(b, e + 4, suma(b, be32(b, e + 8), be32(b, e + 12)));
    }
    poner_be32(b, head + 8, 0xB1B0AFBA - suma(b, 0, b.size()));
}

bool tiene_tinta(const Surface& s) {
    for (int y = 0; y < s.h(); ++y)
        for (int x = 0; x < s.w(); ++x)
            if (s.get(x, y).a != 0) return true;
    return false;
}

class Fuentes : public CarpetaTemporal {
protected:
    void TearDown() override { cerrar_fuentes(); }

    // A copy of the game's font `nombre`, damaged by `danar`, under the test's folder.
    std::string copia(const std::string& nombre, const std::function<void(Bytes&)>& danar, const std::string& como) {
        Bytes b = leer(resource_path(nombre));
        danar(b);
        const std::string r = ruta(como + "_" + nombre);
        escribir(r, b);
        return r;
    }
};

// A font whose hinting is damaged (its checksums made to match, as a tool that rebuilt it would
// leave them) has whole outlines: it drew well unhinted at one size, and the game, drawing hinted
// at its own sizes, showed letters missing or smeared. A letter is refused as the game draws it,
// at the size where it breaks, naming the file; at the sizes where the damage does not show,
// the font draws on.
TEST_F(Fuentes, AFontWithItsHintingDamagedIsRefusedAtTheSizeItBreaksAt) {
    struct Caso {
        const char* que;
        const char* fuente;
        std::function<void(Bytes&)> danar;
        const char* texto;
        int bien, mal;  // a size it draws whole at (0: none), one it breaks at
    };
    const std::vector<Caso> casos{
        {"'cvt ' renamed in the directory", "FiraMono-regular.ttf",
         [](Bytes& b) { b[tabla(b, "cvt ").entrada + 3] = 'x'; }, "SALIR AL MENÚ", 0, 26},
        {"'cvt ' length 0", "ShareTechMono-regular.ttf",
         [](Bytes& b) { poner_be16(b, tabla(b, "cvt ").entrada + 14, 0); }, "PUNTOS", 0, 28},
        {"'fpgm' renamed in the directory", "ShareTechMono-regular.ttf",
         [](Bytes& b) { b[tabla(b, "fpgm").entrada] = 'F'; }, "000007", 0, 20},
        {"a byte of 'fpgm'", "FiraMono-regular.ttf", [](Bytes& b) { b[tabla(b, "fpgm").inicio + 2203] = 0x01; },
         "CONTINUAR", 0, 14},
        {"a byte of 'prep' that shows from 26 points", "FiraMono-regular.ttf",
         [](Bytes& b) { b[tabla(b, "prep").inicio + 44] = 0; }, "¿SALIR DEL JUEGO?", 24, 26},
        {"a byte of 'fpgm' that shows from 90 points", "FiraMono-regular.ttf",
         [](Bytes& b) { b[tabla(b, "fpgm").inicio + 47] = 0; }, "NIVEL 000004", 72, 90},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fuente) + ": " + c.que);
        const std::string r = copia(
            c.fuente,
            [&](Bytes& b) {
                c.danar(b);
                sumas_al_dia(b);
            },
            std::to_string(&c - casos.data()));
        if (c.bien) {
            EXPECT_TRUE(tiene_tinta(render_text(abrir_fuente(r, c.bien), c.texto, Color(255, 255, 255))));
        }
        const std::string err = error_del_fallo_fatal(
            [&] { render_text(abrir_fuente(r, c.mal), c.texto, Color(255, 255, 255)); }, "the damaged font drew");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("damaged font " + r + ": at " + std::to_string(c.mal) + " points, its letter U+"),
                  std::string::npos)
            << err;
        cerrar_fuentes();
    }
}

// A byte changed anywhere in the file (an outline, an advance, a hinting program, a table's name
// or length) breaks a checksum the file holds: the font is refused when first opened, naming the
// file, before any letter is drawn wrong.
TEST_F(Fuentes, AFontWithAByteChangedIsRefusedWhenOpened) {
    const std::vector<std::tuple<const char*, std::function<void(Bytes&)>, const char*>> casos{
        {"the comma's outline moved", [](Bytes& b) { b[contorno_de(b, U',') + 3] ^= 0x10; },
         "its table 'glyf' does not match its checksum"},
        {"'cvt ' length 0", [](Bytes& b) { poner_be16(b, tabla(b, "cvt ").entrada + 14, 0); },
         "its table 'cvt ' does not match its checksum"},
        {"a byte of 'fpgm'", [](Bytes& b) { b[tabla(b, "fpgm").inicio + 2203] ^= 0x01; },
         "its table 'fpgm' does not match its checksum"},
        {"'cvt ' renamed", [](Bytes& b) { b[tabla(b, "cvt ").entrada + 3] = 'x'; },
         "the file does not match its checksum"},
    };
    for (size_t k = 0; k < casos.size(); ++k) {
        const auto& [que, danar, razon] = casos[k];
        SCOPED_TRACE(que);
        const std::string r = copia("FiraMono-regular.ttf", danar, std::to_string(k));
        const std::string err = error_del_fallo_fatal([&] { abrir_fuente(r, 24); }, "the changed font opened");
        es_la_linea_del_fallo(err, r, razon);
    }
}

// The sample every font is checked for held no comma: a font whose comma draws nothing opened,
// and "SÍ, SALIR" showed without it. It is refused when opened.
TEST_F(Fuentes, AFontWhoseCommaDrawsNothingIsRefused) {
    const std::string r = copia("FiraMono-regular.ttf",
                                [](Bytes& b) {
                                    poner_be16(b, contorno_de(b, U','), 0);  // no contours
                                    sumas_al_dia(b);
                                },
                                "sin_coma");
    const std::string err = error_del_fallo_fatal(
        [&] { render_text(abrir_fuente(r, 26), "SÍ, SALIR", Color(255, 255, 255)); }, "the font without a comma drew");
    es_la_linea_del_fallo(err, r, "its letter U+002C draws nothing");
}

// Every size is opened from the bytes read when the font was first opened: a font cut short,
// emptied or removed on disk while the game runs (a rebuild, a disk that fills) no longer gives
// a menu with no text, and the letters are drawn as the font on disk before drew them.
TEST_F(Fuentes, EverySizeIsOpenedFromTheBytesFirstRead) {
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> cambios{
        {"cut to half",
         [](const std::string& r) { std::filesystem::resize_file(r, std::filesystem::file_size(r) / 2); }},
        {"emptied", [](const std::string& r) { std::filesystem::resize_file(r, 0); }},
        {"removed", [](const std::string& r) { std::filesystem::remove(r); }},
    };
    const std::string original = resource_path("FiraMono-regular.ttf");
    for (const auto& [que, cambiar] : cambios) {
        SCOPED_TRACE(que);
        const std::string r = ruta(std::string(que).substr(0, 3) + ".ttf");
        std::filesystem::copy_file(original, r);
        EXPECT_TRUE(tiene_tinta(render_text(abrir_fuente(r, 24), "PAUSA", Color(255, 255, 255))));
        cambiar(r);
        for (int puntos : {26, 72}) {
            const Surface s = render_text(abrir_fuente(r, puntos), "SÍ, SALIR", Color(255, 255, 255));
            const Surface antes = render_text(abrir_fuente(original, puntos), "SÍ, SALIR", Color(255, 255, 255));
            ASSERT_EQ(s.w(), antes.w()) << puntos;
            ASSERT_EQ(s.h(), antes.h()) << puntos;
            for (int y = 0; y < s.h(); ++y)
                ASSERT_TRUE(std::equal(s.row(y), s.row(y) + s.w(), antes.row(y))) << puntos << " points, row " << y;
        }
        cerrar_fuentes();
    }
}

// A file far larger than any font (a sparse one of 1 TiB, or one byte over the bound) is refused
// in one line naming it, before it is read: no allocation of its size, no look at its first bytes
// only. A font padded up to the bound still opens.
TEST_F(Fuentes, AFileLargerThanAnyFontIsRefusedInOneLineNamingIt) {
    constexpr std::uintmax_t limite = std::uintmax_t(64) << 20;
    for (const std::uintmax_t tam : {std::uintmax_t(1) << 40, limite + 1, limite}) {
        SCOPED_TRACE(tam);
        const std::string r = ruta(std::to_string(tam) + ".ttf");
        std::filesystem::copy_file(resource_path("Nunito-Black.ttf"), r);
        std::error_code ec;
        std::filesystem::resize_file(r, tam, ec);  // padded with zeros, on disk as a hole
        if (ec) {
            std::printf("[ SKIP ROW ] %ju bytes: %s\n", tam, ec.message().c_str());
            continue;
        }
        if (tam == limite) {
            EXPECT_TRUE(tiene_tinta(render_text(abrir_fuente(r, 32), "PAUSA", Color(255, 255, 255))));
            continue;
        }
        const std::string err =
            error_del_fallo_fatal([&] { abrir_fuente(r, 32); }, "a file larger than any font opened");
        es_la_linea_del_fallo(err, r, "bytes long, larger than a font may be (64 MiB)");
        EXPECT_NE(err.find(std::to_string(tam)), std::string::npos) << err;
        std::filesystem::remove(r);
    }
}

// A table's name comes from the file: a newline or an escape in it would break the one line and
// drive the terminal. Bytes that are not printable go into the line as \xNN; so does the
// backslash; a whole UTF-8 letter stays as it is.
TEST_F(Fuentes, TheFilesBytesInTheLineArePrintable) {
    const std::vector<std::pair<std::string, std::string>> nombres{
        {"\n\x1b[2", "\\x0a\\x1b[2"},
        {"t\\\xc3\xa1", "t\\x5cá"},
        {"\xc3(\x7f\x9b", "\\xc3(\\x7f\\x9b"},
    };
    for (size_t k = 0; k < nombres.size(); ++k) {
        const auto& [nombre, escrito] = nombres[k];
        SCOPED_TRACE(escrito);
        const std::string r = copia("Nunito-Black.ttf",
                                    [&](Bytes& b) {
                                        const Tabla t = tabla(b, "GDEF");
                                        std::copy(nombre.begin(), nombre.end(), b.begin() + long(t.entrada));
                                        b[t.entrada + 12] = 0x7f;  // its length runs far past the end of the file
                                    },
                                    std::to_string(k));
        const std::string err = error_del_fallo_fatal([&] { abrir_fuente(r, 32); }, "the damaged font opened");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
        EXPECT_NE(err.find("damaged font " + r + ": its table '" + escrito + "' ends at byte "), std::string::npos)
            << err;
    }
}

// The letters each font is checked for hold every letter of every text in the game's sources, so
// that a new text cannot bring one that no font was checked for.
std::vector<std::string> literales(const std::string& codigo) {
    std::vector<std::string> out;
    enum { codigo_, linea, bloque, cadena, caracter } estado = codigo_;
    bool inicio_linea = true;
    for (size_t i = 0; i < codigo.size(); ++i) {
        const char c = codigo[i], sig = i + 1 < codigo.size() ? codigo[i + 1] : '\0';
        switch (estado) {
        case codigo_:
            if (c == '#' && inicio_linea) estado = linea;  // #include "x.h" is no text
            else if (c == '/' && sig == '/') estado = linea;
            else if (c == '/' && sig == '*') estado = bloque;
            else if (c == '"') {
                estado = cadena;
                out.emplace_back();
            } else if (c == '\'') estado = caracter;
            break;
        case linea:
            if (c == '\n') estado = codigo_;
            break;
        case bloque:
            if (c == '*' && sig == '/') estado = codigo_, ++i;
            break;
        case cadena:
            if (c == '\\') ++i;  // an escape is no letter the game draws
            else if (c == '"') estado = codigo_;
            else out.back() += c;
            break;
        case caracter:
            if (c == '\\') ++i;
            else if (c == '\'') estado = codigo_;
            break;
        }
        if (c == '\n') inicio_linea = true;
        else if (c != ' ') inicio_linea = false;
    }
    return out;
}

std::string utf8(char32_t c) {
    if (c < 0x80) return std::string(1, char(c));
    if (c < 0x800) return {char(0xc0 | c >> 6), char(0x80 | (c & 0x3f))};
    if (c < 0x10000) return {char(0xe0 | c >> 12), char(0x80 | (c >> 6 & 0x3f)), char(0x80 | (c & 0x3f))};
    return {char(0xf0 | c >> 18), char(0x80 | (c >> 12 & 0x3f)), char(0x80 | (c >> 6 & 0x3f)), char(0x80 | (c & 0x3f))};
}

TEST(LetrasComprobadas, HoldEveryLetterOfTheGamesTexts) {
    std::vector<std::string> comprobadas;
    for (const char32_t c : letras_comprobadas()) comprobadas.push_back(utf8(c));
    size_t textos = 0;
    std::map<std::string, std::string> faltan;  // each letter missing, and a text it is in
    for (const auto& e : std::filesystem::recursive_directory_iterator(CODIGO_DEL_JUEGO)) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        const Bytes codigo = leer(e.path().string());
        for (const std::string& texto : literales(std::string(codigo.begin(), codigo.end()))) {
            ++textos;
            for (const std::string& letra : utf8_letras(texto))
                if (std::find(comprobadas.begin(), comprobadas.end(), letra) == comprobadas.end())
                    faltan.emplace(letra, "\"" + texto + "\" in " + e.path().filename().string());
        }
    }
    EXPECT_GT(textos, 100u) << "the game's sources were not found in " << CODIGO_DEL_JUEGO;
    for (const auto& [letra, donde] : faltan)
        ADD_FAILURE() << "\"" << letra << "\" is not checked, yet " << donde << " holds it";
}

// No false alarm: the game's own fonts draw every letter checked, at every size from the
// smallest up to an 8K display's, without being refused.
TEST_F(Fuentes, TheGamesFontsDrawEveryLetterAtAnySize) {
    std::string todas;
    for (const char32_t c : letras_comprobadas()) todas += utf8(c);
    std::vector<int> tamanos;
    for (int p = 1; p <= 40; ++p) tamanos.push_back(p);
    for (int p = 41; p <= 320; p += 9) tamanos.push_back(p);
    for (const char* fuente : {"Nunito-Black.ttf", "FiraMono-regular.ttf", "ShareTechMono-regular.ttf"})
        for (const int p : tamanos) {
            SCOPED_TRACE(std::string(fuente) + " at " + std::to_string(p));
            EXPECT_TRUE(tiene_tinta(render_text(abrir_fuente(resource_path(fuente), p), todas, Color(255, 255, 255))));
        }
}

}  // namespace
