#include "platform/text.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <vector>
#include "platform/archivo.h"
#include "platform/salida.h"

namespace {
struct CierraFuente { void operator()(TTF_Font* f) const { TTF_CloseFont(f); } };
using FuenteAbierta = std::unique_ptr<TTF_Font, CierraFuente>;
std::map<std::pair<std::string, int>, FuenteAbierta>& cache() {
    static std::map<std::pair<std::string, int>, FuenteAbierta> c;
    return c;
}
// A file with a size in the cache was found whole when first opened: each is looked at once,
// whatever its sizes.
bool ya_comprobada(const std::string& path) {
    const auto it = cache().lower_bound({path, std::numeric_limits<int>::min()});
    return it != cache().end() && it->first.first == path;
}

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// A copy cut short (a disk that ran full) still opens in FreeType, which then draws the glyphs
// whose outlines are missing as nothing. Every table of an sfnt font must lie within the file.
// Anything but an sfnt header is left to FreeType to refuse.
std::string tablas_fuera_del_archivo(const std::vector<unsigned char>& fuente) {
    const uint64_t tam = fuente.size();
    if (tam < 12) return "shorter than a font header";
    const uint32_t version = be32(fuente.data());
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return "";
    const uint64_t tablas = fuente[4] << 8 | fuente[5];
    if (12 + 16 * tablas > tam)
        return "its table directory runs past the end of the file (" + std::to_string(tam) + " bytes)";
    for (uint64_t k = 0; k < tablas; ++k) {
        const unsigned char* reg = fuente.data() + 12 + 16 * k;  // tag, checksum, offset, length
        const uint64_t fin = uint64_t(be32(reg + 8)) + be32(reg + 12);
        if (fin > tam)
            return "its table '" + std::string(reinterpret_cast<const char*>(reg), 4) + "' ends at byte " +
                   std::to_string(fin) + ", past the end of the file (" + std::to_string(tam) + " bytes)";
    }
    return "";
}

// The letters the game writes, accented capitals and the Spanish marks included: each must be
// in the font and draw something.
constexpr char32_t MUESTRA[] = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÑabcdefghijklmnopqrstuvwxyzáéíóúñ0123456789¿?¡!©….:-";
constexpr int PUNTOS_MUESTRA = 16;  // large enough that every letter covers some pixel

bool pinta_algo(const Surface& s) {
    for (int y = 0; y < s.h(); ++y)
        for (int x = 0; x < s.w(); ++x)
            if (s.get(x, y).a != 0) return true;
    return false;
}

std::string letra_sin_dibujo(TTF_Font* f) {
    for (const char32_t* c = MUESTRA; *c; ++c) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "U+%04X", static_cast<unsigned>(*c));
        if (!TTF_GlyphIsProvided32(f, *c)) return std::string("it has no letter ") + nombre;
        SDL_Surface* dibujo = TTF_RenderGlyph32_Blended(f, *c, SDL_Color{255, 255, 255, 255});
        if (!dibujo) return std::string("its letter ") + nombre + " cannot be drawn: " + TTF_GetError();
        if (!pinta_algo(Surface::adopt(dibujo))) return std::string("its letter ") + nombre + " draws nothing";
    }
    return "";
}

// Ends the program when the font in `rw` is damaged; `rw` is left at its start. The file is read
// whole for the look: the sample's glyphs, read from it one by one, would cost a seek and a read
// of the file each.
void comprobar_fuente(const std::string& path, SDL_RWops* rw) {
    std::vector<unsigned char> fuente(static_cast<size_t>(std::max<Sint64>(SDL_RWsize(rw), 0)));
    if (SDL_RWread(rw, fuente.data(), 1, fuente.size()) != fuente.size())
        fallo_fatal("cannot read font " + path, SDL_GetError());
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    std::string dano = tablas_fuera_del_archivo(fuente);
    if (dano.empty()) {
        const FuenteAbierta f(TTF_OpenFontRW(SDL_RWFromConstMem(fuente.data(), int(fuente.size())), 1, PUNTOS_MUESTRA));
        if (!f) fallo_fatal("cannot open font " + path, TTF_GetError());
        TTF_SetFontHinting(f.get(), TTF_HINTING_NONE);  // the outlines alone tell; hinting them is most of the cost
        dano = letra_sin_dibujo(f.get());
    }
    if (!dano.empty()) fallo_fatal("damaged font " + path, dano);
}
}  // namespace

Font* abrir_fuente(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second.get();
    if (!TTF_WasInit() && TTF_Init() != 0) fallo_fatal("font renderer", TTF_GetError());
    Datos datos;
    if (const std::string por_que = abrir_datos(path, datos); !por_que.empty())
        fallo_fatal("cannot open font " + path, por_que);
    if (!ya_comprobada(path)) comprobar_fuente(path, datos.get());
    TTF_Font* f = TTF_OpenFontRW(datos.release(), 1, size);
    if (!f) fallo_fatal("cannot open font " + path, TTF_GetError());
    cache().emplace(key, FuenteAbierta(f));
    return f;
}

void cerrar_fuentes() { cache().clear(); }

int font_height(Font* f) { return TTF_FontHeight(f); }

std::pair<int, int> text_size(Font* f, const std::string& utf8) {
    if (utf8.empty()) return {0, TTF_FontHeight(f)};
    int w = 0, h = 0;
    TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    return {w, h};
}

Surface render_text(Font* f, const std::string& utf8, Color c) {
    if (utf8.empty()) return Surface::with_alpha(0, TTF_FontHeight(f));
    SDL_Color col{c.r, c.g, c.b, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), col);
    if (!s) fallo_fatal("cannot render text \"" + utf8 + "\"", TTF_GetError());
    return Surface::adopt(s);
}

std::vector<std::string> utf8_letras(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = s.size() - i;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
