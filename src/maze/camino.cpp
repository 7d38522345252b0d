#include "maze/camino.h"
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>
#include "maze/mapa.h"
#include "maze/nivel.h"

namespace {

// The unvisited cells, row by row: the rows in order, each with its columns left in order.
// Row-major is the working set's order, so the nearest cell can be found by looking outward
// from the current row and stopping once a row lies farther than the best cell found.
class Pendientes {
public:
    explicit Pendientes(const std::set<Celda>& celdas) : quedan_(celdas.size()) {
        for (const Celda& k : celdas) {
            if (filas_.empty() || filas_.back() != k.f) {
                filas_.push_back(k.f);
                cols_.emplace_back();
            }
            cols_.back().push_back(k.c);
        }
    }

    bool vacio() const { return quedan_ == 0; }

    bool contiene(Celda k) const {
        const int i = fila(k.f);
        return i >= 0 && std::binary_search(cols_[i].begin(), cols_[i].end(), k.c);
    }

    void quitar(Celda k) {
        const int i = fila(k.f);
        if (i < 0) return;
        auto& v = cols_[i];
        auto it = std::lower_bound(v.begin(), v.end(), k.c);
        if (it != v.end() && *it == k.c) {
            v.erase(it);
            --quedan_;
        }
    }

    Celda primera() const {
        for (size_t i = 0; i < filas_.size(); ++i) {
            if (!cols_[i].empty()) return {filas_[i], cols_[i].front()};
        }
        return {};
    }

    // Smallest Manhattan distance, ties to the first cell in row-major order.
    Celda mas_cercana(Celda desde) const {
        int64_t mejor_d = std::numeric_limits<int64_t>::max();
        Celda mejor{};
        const auto mirar_fila = [&](size_t i) {
            const int64_t df = std::abs(int64_t(filas_[i]) - desde.f);
            if (df > mejor_d) return false;  // this row and those beyond it cannot win
            const auto& v = cols_[i];
            auto it = std::lower_bound(v.begin(), v.end(), desde.c);
            const auto probar = [&](int c) {
                const int64_t d = df + std::abs(int64_t(c) - desde.c);
                const Celda k{filas_[i], c};
                if (d < mejor_d || (d == mejor_d && k < mejor)) mejor_d = d, mejor = k;
            };
            if (it != v.begin()) probar(*(it - 1));  // nearest to the left first: it wins a tie
            if (it != v.end()) probar(*it);
            return true;
        };
        const size_t medio = std::lower_bound(filas_.begin(), filas_.end(), desde.f) - filas_.begin();
        for (size_t i = medio; i < filas_.size() && mirar_fila(i); ++i) {
        }
        for (size_t i = medio; i-- > 0 && mirar_fila(i);) {
        }
        return mejor;
    }

private:
    // Index of row f among the rows, or -1.
    int fila(int f) const {
        auto it = std::lower_bound(filas_.begin(), filas_.end(), f);
        return it != filas_.end() && *it == f ? static_cast<int>(it - filas_.begin()) : -1;
    }

    std::vector<int> filas_;
    std::vector<std::vector<int>> cols_;
    size_t quedan_;
};

}  // namespace

Camino generar_camino_total(const std::set<Celda>& accesibles) {
    Camino ruta;
    if (accesibles.empty()) return ruta;
    ruta.reserve(accesibles.size());
    Pendientes pendientes(accesibles);
    Celda actual = pendientes.primera();
    ruta.push_back(actual);
    pendientes.quitar(actual);
    while (!pendientes.vacio()) {
        const auto candidatos = vecinos(actual);
        const auto vecino = std::find_if(candidatos.begin(), candidatos.end(),
                                         [&](Celda k) { return pendientes.contiene(k); });
        const Celda siguiente = vecino != candidatos.end() ? *vecino : pendientes.mas_cercana(actual);
        ruta.push_back(siguiente);
        pendientes.quitar(siguiente);
        actual = siguiente;
    }
    return ruta;
}

Camino ultimos_consecutivos_sin_alivio(const Camino& camino, int N, int nivel, int filas, int cols) {
    Camino tramo;
    for (int64_t i = static_cast<int64_t>(camino.size()) - 1; i > 0 && static_cast<int64_t>(tramo.size()) < N; --i) {
        const Celda k = camino[i];
        if (es_zona_alivio(k.f, k.c, nivel, filas, cols)) continue;
        if (!tramo.empty() && !adyacentes(tramo.back(), k)) break;
        tramo.push_back(k);
    }
    std::reverse(tramo.begin(), tramo.end());
    return tramo;
}
