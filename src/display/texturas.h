#pragma once
// The level's floor and wall textures. A texture is as large as the maze, so play never makes
// one whole: its random draws are made once, when the level is built, and any part of it is
// painted from them when the level picture needs that part.
#include <cstdint>
#include <vector>
#include "modelo/config.h"
#include "platform/color.h"
#include "platform/random.h"
#include "platform/surface.h"

// The picture and the textures are painted in square blocks of LADO_BLOQUE cells a side.
inline constexpr int LADO_BLOQUE = 8;
inline constexpr int PX_BLOQUE = LADO_BLOQUE * TILE_SIZE;

// The floor texture of a level: the floor colour with a grain of dots, one every 8x8 pixels,
// each of its own random tone.
class TexturaSuelo {
public:
    TexturaSuelo() = default;
    // Draws the dot tones of a w x h texture, column of dots after column (x outer, y inner).
    TexturaSuelo(int nivel, int w, int h, TiradasSeguidas& t);
    // Paints the texture's pixels from (ox, oy) on into dst, as far as dst and the texture reach.
    void pintar(Surface& dst, int ox, int oy) const;

private:
    Color base_{};
    int w_ = 0, h_ = 0, filas_ = 0;  // filas_: dots per column
    std::vector<int8_t> tonos_;
};

// The wall texture of a level in its theme's style: the stone face's speckles, brick courses,
// log grain, planks or crosses under a bevel on every square. The river and neon themes have
// none (their walls are drawn otherwise) and draw nothing.
class TexturaMuro {
public:
    TexturaMuro() = default;
    // Makes the wall's random draws for a w x h texture, in the painter's order.
    TexturaMuro(int nivel, int w, int h, TiradasSeguidas& t);
    bool con_textura() const { return con_textura_; }
    // As TexturaSuelo::pintar.
    void pintar(Surface& dst, int ox, int oy) const;

private:
    // A stone-face speckle: centre and tone.
    struct Mota {
        int32_t x, y;
        int8_t tono;
    };
    void pintar_motas(Surface& dst, int ox, int oy) const;

    int nivel_ = 0, w_ = 0, h_ = 0;
    bool con_textura_ = false;
    std::vector<Mota> motas_;                     // in draw order
    std::vector<std::vector<uint32_t>> por_bloque_;  // speckles reaching each block, in draw order
    int bloques_x_ = 0;
    std::vector<int8_t> vetas_;  // tone of each grain line (logs) or plank
};

// Whole textures, for a whole level picture (dibujar_escenario): play never makes them.
inline Surface texture_suelo;
inline Surface texture_muro;  // or the 1x1 transparent stand-in

// Paints the whole floor (wall) texture of the level into texture_suelo (texture_muro) at the
// size that surface has; a theme without a wall texture leaves a 1x1 transparent stand-in.
void generar_textura_suelo(int nivel);
void generar_textura_muro(int nivel);
// Frees both.
void liberar_texturas();

// The level's colours after its tint (by nivel mod 5) and its darkening (per 40 levels).
struct ColoresMuro {
    Color fondo, sombra, brillo;
};
ColoresMuro colores_muro(int nivel);
Color color_suelo(int nivel);
// Each channel plus `tono`, held in 0-255.
Color con_tono(Color c, int tono);
