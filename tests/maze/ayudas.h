#pragma once
// Small fixtures for the maze tests: hand-drawn grids and scripted generators.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include "maze/rnd.h"
#include "modelo/tipos.h"

// '#' is wall, anything else corridor.
inline Mapa rejilla(std::initializer_list<std::string> filas) {
    Mapa m;
    for (const auto& s : filas) {
        std::vector<uint8_t> fila;
        for (char ch : s) fila.push_back(ch == '#' ? 1 : 0);
        m.push_back(fila);
    }
    return m;
}

inline int contar_pasillos(const Mapa& m) {
    int n = 0;
    for (const auto& fila : m)
        for (auto v : fila) n += v == 0;
    return n;
}

// Gives the listed values first, then those of `despues`.
inline Rnd guion(std::vector<int64_t> valores, Rnd despues = crear_rnd(12345)) {
    size_t i = 0;
    return [valores = std::move(valores), i, despues]() mutable {
        return i < valores.size() ? valores[i++] : despues();
    };
}

// Wraps a generator and counts its draws into *n.
inline Rnd contando(Rnd base, std::shared_ptr<int> n) {
    return [base, n]() mutable {
        ++*n;
        return base();
    };
}
