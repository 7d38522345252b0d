#pragma once
// Level textures, painted into texture_suelo / texture_muro (maze/nivel.h) at their own size.
void generar_textura_suelo(int nivel);
void generar_textura_muro(int nivel);
