#include "platform/text.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include "platform/archivo.h"
#include "platform/salida.h"

namespace {
struct CierraFuente { void operator()(TTF_Font* f) const { TTF_CloseFont(f); } };
using FuenteAbierta = std::unique_ptr<TTF_Font, CierraFuente>;

// A font file as read once, found whole. Every size is opened from its bytes, which SDL_ttf goes
// on reading as it draws, so they outlive every font opened from them.
struct ArchivoFuente {
    std::vector<unsigned char> bytes;
    FuenteAbierta contorno;  // unhinted: the outlines, at the size a letter was last checked at
    int puntos;
};
// A font as the game draws with it, and the letters found drawn whole in it.
struct FuenteJuego {
    ArchivoFuente* archivo;
    FuenteAbierta dibuja;
    std::set<char32_t> bien;
};
std::map<std::string, ArchivoFuente>& archivos() {
    static std::map<std::string, ArchivoFuente> a;
    return a;
}
using Cache = std::map<std::pair<std::string, int>, FuenteJuego>;  // by file and size
Cache& cache() {
    static Cache c;
    return c;
}
// The cache's entry of each font the game draws with.
std::map<const TTF_Font*, Cache::iterator>& por_fuente() {
    static std::map<const TTF_Font*, Cache::iterator> f;
    return f;
}

// The largest font file the game reads: ours are a few hundred kilobytes, the largest fonts
// there are some tens of megabytes. Anything larger is not a font, and would not fit in memory.
constexpr int64_t MAYOR_FUENTE = int64_t(64) << 20;

std::string demasiado_grande(const std::string& cuanto) {
    return "it is " + cuanto + " bytes long, larger than a font may be (" + std::to_string(MAYOR_FUENTE >> 20) +
           " MiB)";
}

// The whole file, within the bound: a regular file, read for the size it had when opened.
std::vector<unsigned char> leer_fuente(const std::string& path) {
    Datos datos;
    if (const std::string por_que = abrir_datos(path, datos); !por_que.empty())
        fallo_fatal("cannot open font " + path, por_que);
    const int64_t tam = SDL_RWsize(datos.get());
    if (tam > MAYOR_FUENTE) fallo_fatal("cannot open font " + path, demasiado_grande(std::to_string(tam)));
    std::vector<unsigned char> bytes(size_t(std::max<int64_t>(tam, 0)));
    size_t leidos = 0;
    while (leidos < bytes.size()) {
        SDL_ClearError();
        const size_t n = SDL_RWread(datos.get(), bytes.data() + leidos, 1, bytes.size() - leidos);
        if (n == 0) {
            if (*SDL_GetError()) fallo_fatal("cannot read font " + path, SDL_GetError());
            break;  // cut short meanwhile: the tables' check tells
        }
        leidos += n;
    }
    bytes.resize(leidos);
    return bytes;
}

// The code point of the whole, shortest UTF-8 sequence at s[i], i moved past it; NO_LETRA, i moved
// one byte on, for anything else.
constexpr char32_t NO_LETRA = 0xFFFFFFFF;
char32_t siguiente_letra(std::string_view s, size_t& i) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const size_t largo = b < 0x80 ? 1 : b < 0xc2 ? 0 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : b < 0xf5 ? 4 : 0;
    if (largo == 0 || i + largo > s.size()) {
        ++i;
        return largo == 1 ? b : NO_LETRA;
    }
    char32_t cp = largo == 1 ? b : b & (0x7f >> largo);
    for (size_t k = 1; k < largo; ++k) {
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xc0) != 0x80) {
            ++i;
            return NO_LETRA;
        }
        cp = cp << 6 | (c & 0x3f);
    }
    constexpr char32_t menor[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < menor[largo] || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) {
        ++i;
        return NO_LETRA;
    }
    i += largo;
    return cp;
}

// Bytes of a file as they may go into a line: printable ASCII and whole UTF-8 letters as they
// are; anything else (a newline, an escape that would drive the terminal, a broken sequence) and
// the backslash as \xNN, so that the line stays one line and reads back unambiguously.
std::string imprimible(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t desde = i;
        const char32_t c = siguiente_letra(s, i);
        if ((c >= 0x20 && c < 0x7f && c != '\\') || (c >= 0xa0 && c != NO_LETRA)) {
            out.append(s.substr(desde, i - desde));
            continue;
        }
        for (size_t k = desde; k < i; ++k) {
            char e[5];
            std::snprintf(e, sizeof e, "\\x%02x", static_cast<unsigned char>(s[k]));
            out += e;
        }
    }
    return out;
}

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The sfnt checksum: the sum of big-endian 32-bit words, the last one padded with zeros.
uint32_t suma(const unsigned char* p, uint64_t n) {
    uint32_t s = 0;
    uint64_t i = 0;
    for (; i + 4 <= n; i += 4) s += be32(p + i);
    if (i < n) {
        unsigned char resto[4] = {};
        std::copy(p + i, p + n, resto);
        s += be32(resto);
    }
    return s;
}

std::string nombre_tabla(const unsigned char* registro) {
    return "its table '" + imprimible(std::string_view(reinterpret_cast<const char*>(registro), 4)) + "'";
}

// A copy cut short (a disk that ran full) still opens in FreeType, which then draws the glyphs
// whose outlines are missing as nothing; so does one with a byte changed anywhere, with letters
// missing or wrong. Every table of an sfnt font must lie within the file and hold its checksum,
// and the whole file the one in 'head' (which a changed table name or directory changes too).
// Anything but an sfnt header is left to FreeType to refuse.
std::string dano_en_las_tablas(const std::vector<unsigned char>& fuente) {
    const uint64_t tam = fuente.size();
    if (tam < 12) return "shorter than a font header";
    const uint32_t version = be32(fuente.data());
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ && version != 0x74727565 /* true */)
        return "";
    const uint64_t tablas = fuente[4] << 8 | fuente[5];
    if (12 + 16 * tablas > tam)
        return "its table directory runs past the end of the file (" + std::to_string(tam) + " bytes)";
    uint64_t ajuste = tam;  // where 'head' keeps the whole file's checksum, when it has one
    for (uint64_t k = 0; k < tablas; ++k) {
        const unsigned char* reg = fuente.data() + 12 + 16 * k;  // tag, checksum, offset, length
        const uint64_t inicio = be32(reg + 8), largo = be32(reg + 12);
        if (inicio + largo > tam)
            return nombre_tabla(reg) + " ends at byte " + std::to_string(inicio + largo) +
                   ", past the end of the file (" + std::to_string(tam) + " bytes)";
        uint32_t s = suma(fuente.data() + inicio, largo);
        if (std::equal(reg, reg + 4, "head") && largo >= 12 && inicio % 4 == 0) {
            ajuste = inicio + 8;
            s -= be32(fuente.data() + ajuste);  // counted as zero in both sums
        }
        if (s != be32(reg + 4)) return nombre_tabla(reg) + " does not match its checksum";
    }
    if (ajuste < tam) {
        const uint32_t guardado = be32(fuente.data() + ajuste);
        if (0xB1B0AFBA - (suma(fuente.data(), tam) - guardado) != guardado)
            return "the file does not match its checksum";
    }
    return "";
}

// Every letter the game writes (printable ASCII, which its texts and figures are made of, and
// the Spanish letters and marks): each must be in every font the game opens and draw something.
constexpr char32_t MUESTRA[] =
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"
    U"¡©¿ÁÉÍÑÓÚáéíñóú…";
constexpr int PUNTOS_MUESTRA = 16;  // large enough that every letter covers some pixel

// One letter as a font draws it at its size: its box and advance in whole pixels, and its ink,
// one byte of coverage a pixel.
struct Dibujo {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, avance = 0;
    struct Libera { void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); } };
    std::unique_ptr<SDL_Surface, Libera> tinta;
    const Uint8* fila(int y) const { return static_cast<const Uint8*>(tinta->pixels) + y * tinta->pitch; }
};

bool pinta_algo(const Dibujo& d) {
    for (int y = 0; y < d.tinta->h; ++y) {
        const Uint8* fila = d.fila(y);
        if (std::any_of(fila, fila + d.tinta->w, [](Uint8 v) { return v != 0; })) return true;
    }
    return false;
}

bool iguales(const Dibujo& a, const Dibujo& b) {
    if (a.tinta->w != b.tinta->w || a.tinta->h != b.tinta->h) return false;
    for (int y = 0; y < a.tinta->h; ++y)
        if (!std::equal(a.fila(y), a.fila(y) + a.tinta->w, b.fila(y))) return false;
    return true;
}

// Share of the solid ink of `a` (coverage from half up) with no ink at all of `b` within a
// pixel: how much of one drawing of a letter lies away from the other.
double tinta_apartada(const Dibujo& a, const Dibujo& b) {
    const int aw = a.tinta->w, ah = a.tinta->h, bw = b.tinta->w, bh = b.tinta->h;
    const auto hay = [&](int x, int y) { return x >= 0 && y >= 0 && x < bw && y < bh && b.fila(y)[x] != 0; };
    long solida = 0, sola = 0;
    for (int y = 0; y < ah; ++y) {
        const Uint8* fila = a.fila(y);
        for (int x = 0; x < aw; ++x) {
            if (fila[x] < 128) continue;
            ++solida;
            if (hay(x, y)) continue;
            bool cerca = false;
            for (int yy = y - 1; yy <= y + 1 && !cerca; ++yy)
                for (int xx = x - 1; xx <= x + 1 && !cerca; ++xx) cerca = hay(xx, yy);
            sola += !cerca;
        }
    }
    return solida ? double(sola) / double(solida) : 0;
}

std::string nombre_letra(char32_t c) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "U+%04X", static_cast<unsigned>(c));
    return nombre;
}

// Draws `c` as the font now draws it; "" or why it cannot. Drawn in the game's font, the
// coverage is the one its texts are blended from, kept in SDL_ttf's cache for them. A space has
// only its advance, none at all at the smallest sizes.
std::string dibujar(TTF_Font* f, char32_t c, Dibujo& d) {
    if (!TTF_GlyphIsProvided32(f, c)) return "it has no letter " + nombre_letra(c);
    if (c != U' ') d.tinta.reset(TTF_RenderGlyph32_Shaded(f, c, SDL_Color{255, 255, 255, 255}, SDL_Color{0, 0, 0, 0}));
    if ((c != U' ' && (!d.tinta || d.tinta->format->BytesPerPixel != 1)) ||
        TTF_GlyphMetrics32(f, c, &d.minx, &d.maxx, &d.miny, &d.maxy, &d.avance) != 0)
        return "its letter " + nombre_letra(c) + " cannot be drawn: " + TTF_GetError();
    if (c != U' ' && !pinta_algo(d)) return "its letter " + nombre_letra(c) + " draws nothing";
    return "";
}

// Opens a font from the bytes of its file, which must outlive it.
FuenteAbierta abrir_de(const std::string& path, const std::vector<unsigned char>& bytes, int puntos) {
    FuenteAbierta f(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, puntos));
    if (!f) fallo_fatal("cannot open font " + path, TTF_GetError());
    return f;
}

// Reads the file once and looks at it whole: its tables within it and matching their checksums,
// and the sample's letters, unhinted, each in it and drawing something. The font opened for that
// stays, unhinted, for the letters' checks at the game's sizes.
ArchivoFuente& archivo_leido(const std::string& path) {
    if (const auto it = archivos().find(path); it != archivos().end()) return it->second;
    ArchivoFuente a{leer_fuente(path), nullptr, PUNTOS_MUESTRA};
    std::string dano = dano_en_las_tablas(a.bytes);
    if (dano.empty()) {
        a.contorno = abrir_de(path, a.bytes, PUNTOS_MUESTRA);
        TTF_SetFontHinting(a.contorno.get(), TTF_HINTING_NONE);
        for (const char32_t* c = MUESTRA; *c && dano.empty(); ++c) {
            Dibujo d;
            dano = dibujar(a.contorno.get(), *c, d);
        }
    }
    if (!dano.empty()) fallo_fatal("damaged font " + path, dano);
    return archivos().emplace(path, std::move(a)).first->second;
}

// Hinting moves a letter's edges onto whole pixels, never farther. A font whose hinting programs
// are damaged (a byte of 'fpgm' or 'prep', its 'cvt ' lost) may instead fling, fold or empty its
// letters at some sizes, and only hinted, as the game draws them: each letter is drawn both ways at
// the font's size, and the game's drawing must lie on the outline's.
constexpr int DESVIO_CAJA = 3;          // pixels; the game's fonts keep within 2 at any size
constexpr double TINTA_APARTADA = 0.1;  // of a letter's solid ink; theirs within 0.04

std::string letra_mal_dibujada(FuenteJuego& j, int puntos, char32_t c) {
    ArchivoFuente& a = *j.archivo;
    if (a.puntos != puntos) {
        if (TTF_SetFontSize(a.contorno.get(), puntos) != 0) return "it cannot be drawn: " + std::string(TTF_GetError());
        a.puntos = puntos;
    }
    Dibujo o, d;
    if (std::string dano = dibujar(a.contorno.get(), c, o); !dano.empty()) return dano;
    if (std::string dano = dibujar(j.dibuja.get(), c, d); !dano.empty()) return dano;
    const int desvio = std::max({std::abs(d.minx - o.minx), std::abs(d.maxx - o.maxx), std::abs(d.miny - o.miny),
                                 std::abs(d.maxy - o.maxy), std::abs(d.avance - o.avance)});
    if (desvio > DESVIO_CAJA)
        return "its letter " + nombre_letra(c) + " is drawn " + std::to_string(desvio) + " pixels off its outline";
    if (d.tinta && !iguales(d, o) && std::max(tinta_apartada(d, o), tinta_apartada(o, d)) > TINTA_APARTADA)
        return "its letter " + nombre_letra(c) + " is drawn away from its outline";
    return "";
}

// Each letter of the text not yet drawn in this font is looked at first, as the game draws it.
void comprobar_letras(Font* f, std::string_view utf8) {
    const auto it = por_fuente().find(f);
    if (it == por_fuente().end()) return;
    const auto& [path, puntos] = it->second->first;
    FuenteJuego& j = it->second->second;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = siguiente_letra(utf8, i);
        if (c == NO_LETRA || j.bien.count(c)) continue;
        if (const std::string dano = letra_mal_dibujada(j, puntos, c); !dano.empty())
            fallo_fatal("damaged font " + path, "at " + std::to_string(puntos) + " points, " + dano);
        j.bien.insert(c);
    }
}
}  // namespace

std::u32string_view letras_comprobadas() { return {MUESTRA, std::size(MUESTRA) - 1}; }

Font* abrir_fuente(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    auto it = cache().find(key);
    if (it != cache().end()) return it->second.dibuja.get();
    if (!TTF_WasInit() && TTF_Init() != 0) fallo_fatal("font renderer", TTF_GetError());
    ArchivoFuente& a = archivo_leido(path);
    const auto entrada = cache().emplace(key, FuenteJuego{&a, abrir_de(path, a.bytes, size), {}}).first;
    TTF_Font* f = entrada->second.dibuja.get();
    por_fuente().emplace(f, entrada);
    return f;
}

void cerrar_fuentes() {
    por_fuente().clear();
    cache().clear();
    archivos().clear();
}

int font_height(Font* f) { return TTF_FontHeight(f); }

std::pair<int, int> text_size(Font* f, const std::string& utf8) {
    if (utf8.empty()) return {0, TTF_FontHeight(f)};
    comprobar_letras(f, utf8);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    return {w, h};
}

Surface render_text(Font* f, const std::string& utf8, Color c) {
    if (utf8.empty()) return Surface::with_alpha(0, TTF_FontHeight(f));
    comprobar_letras(f, utf8);
    SDL_Color col{c.r, c.g, c.b, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), col);
    if (!s) fallo_fatal("cannot render text \"" + utf8 + "\"", TTF_GetError());
    return Surface::adopt(s);
}

std::vector<std::string> utf8_letras(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t desde = i;
        siguiente_letra(s, i);
        out.push_back(s.substr(desde, i - desde));
    }
    return out;
}
