#include <algorithm>
#include <vector>
#include "maze/generacion.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/config.h"

std::set<Celda> obtener_accesibles(const Mapa& mapa, int start_f, int start_c) {
    return accesibles_en(mapa, start_f, start_c, FILAS, COLS);
}

std::set<Celda> accesibles_en(const Mapa& mapa, int start_f, int start_c, int filas, int cols) {
    // Bounds beyond the grid itself would read past its rows.
    filas = std::clamp(filas, 0, static_cast<int>(mapa.size()));
    cols = std::clamp(cols, 0, mapa.empty() ? 0 : static_cast<int>(mapa[0].size()));
    std::set<Celda> visitados;
    const auto dentro = [&](int f, int c) { return f >= 0 && f < filas && c >= 0 && c < cols; };
    if (!dentro(start_f, start_c)) return visitados;

    // Depth-first over an explicit stack; a flat mark per cell stands in for set lookups.
    std::vector<uint8_t> visto(static_cast<size_t>(filas) * cols, 0);
    std::vector<Celda> cola{{start_f, start_c}};
    while (!cola.empty()) {
        const Celda k = cola.back();
        cola.pop_back();
        uint8_t& marca = visto[static_cast<size_t>(k.f) * cols + k.c];
        if (marca || mapa[k.f][k.c] != 0) continue;
        marca = 1;
        for (const Celda v : vecinos(k))
            if (dentro(v.f, v.c)) cola.push_back(v);
    }
    // Row by row, so every insertion lands at the end of the set.
    for (int f = 0; f < filas; ++f) {
        for (int c = 0; c < cols; ++c) {
            if (visto[static_cast<size_t>(f) * cols + c]) visitados.insert(visitados.end(), Celda{f, c});
        }
    }
    return visitados;
}

Mapa preparar_mapa(int nivel) {
    Mapa mapa = generar_mapa(nivel, SEMILLA_USUARIO);
    tallar_zona_alivio(mapa, nivel);
    amurallar_borde(mapa);
    return mapa;
}

NivelConstruido construir_nivel(int nivel) {
    NivelConstruido n;
    n.mapa = preparar_mapa(nivel);
    const int filas = static_cast<int>(n.mapa.size()), cols = static_cast<int>(n.mapa[0].size());
    n.zanahoria = zanahoria_para(nivel, filas, cols);
    n.acc = accesibles_en(n.mapa, 1, 1, filas, cols);
    return n;
}
