#pragma once
// Level textures, painted into texture_suelo / texture_muro (maze/nivel.h) at their own size.
#include "platform/color.h"

void generar_textura_suelo(int nivel);
void generar_textura_muro(int nivel);
// Frees both textures once the level picture is painted: nothing reads them afterwards.
void liberar_texturas();

// The level's colours after its tint (by nivel mod 5) and its darkening (per 40 levels).
struct ColoresMuro {
    Color fondo, sombra, brillo;
};
ColoresMuro colores_muro(int nivel);
Color color_suelo(int nivel);
// Each channel plus `tono`, held in 0-255.
Color con_tono(Color c, int tono);
