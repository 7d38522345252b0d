#include "platform/text.h"
#include <SDL.h>
#include <SDL_ttf.h>
#include <map>
#include <memory>
#include "platform/archivo.h"
#include "platform/salida.h"

namespace {
struct CierraFuente { void operator()(TTF_Font* f) const { TTF_CloseFont(f); } };
using FuenteAbierta = std::unique_ptr<TTF_Font, CierraFuente>;
std::map<std::pair<std::string, int>, FuenteAbierta>& cache() {
    static std::map<std::pair<std::string, int>, FuenteAbierta> c;
    return c;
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
