// Scene "maze": a level's grid as small squares, for a quick look at generation and set-up.
// Walls and floor in the theme's colours, the relief cells that es_zona_alivio reports tinted,
// corridor cut off from (1, 1) in red, the sowing stretch at the route's end in yellow, the
// start cell white and the carrot orange.
#include <algorithm>
#include "maze/camino.h"
#include "maze/nivel.h"
#include "maze/temas.h"
#include "modelo/config.h"
#include "registro.h"

namespace {
Color mezcla(Color a, Color b) { return Color((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2); }

Surface dibujar_laberinto(const SnapshotArgs& a) {
    const int nivel = std::max(1, a.level);
    const NivelConstruido n = construir_nivel(nivel);
    const int filas = static_cast<int>(n.mapa.size()), cols = static_cast<int>(n.mapa[0].size());
    const int lado = std::max(1, std::min(a.width / cols, a.height / filas));
    const Tema& tema = TEMAS[obtener_tema(nivel)];
    const Camino tramo = ultimos_consecutivos_sin_alivio(generar_camino_total(n.acc), 20, nivel, filas, cols);

    Surface s = Surface::opaque(cols * lado, filas * lado);
    const auto celda = [&](int f, int c, Color color) { s.fill(color, Rect{c * lado, f * lado, lado, lado}); };
    for (int f = 0; f < filas; ++f) {
        for (int c = 0; c < cols; ++c) {
            Color color = n.mapa[f][c] ? tema.muro : tema.suelo;
            if (n.mapa[f][c] == 0 && !n.acc.count({f, c})) color = Color(200, 30, 30);
            if (es_zona_alivio(f, c, nivel, filas, cols)) color = mezcla(color, Color(40, 200, 255));
            celda(f, c, color);
        }
    }
    for (Celda k : tramo) celda(k.f, k.c, Color(250, 220, 40));
    celda(1, 1, Color(255, 255, 255));
    if (n.zanahoria) celda(n.zanahoria->y / TILE_SIZE, n.zanahoria->x / TILE_SIZE, Color(255, 140, 0));
    return s;
}

RegistrarEscena escena("maze", dibujar_laberinto);
}  // namespace
