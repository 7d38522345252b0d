/*
 * Carves the tutorial mazes in layers over a shared ring and central cross, each level from 3 on
 * adding to the one before. Levels 1 and 2 return before any draw, so their mazes are the same for
 * every seed.
 */
#include <algorithm>
#include "maze/generacion.h"
#include "maze/mapa.h"

Mapa generar_mapa_tutorial(int nivel, const std::string& semilla_usuario) {
    Rnd rnd = crear_rnd(semilla_laberinto(semilla_usuario, "TUTORIAL", nivel));
    return generar_mapa_tutorial_con(nivel, rnd);
}

Mapa generar_mapa_tutorial_con(int nivel, Rnd& rnd) {
    const auto [cols, rows] = get_map_size(nivel);
    Mapa mapa(rows, std::vector<uint8_t>(cols, 1));
    const auto sacar = [&rnd](int k) { return static_cast<int>(rnd() % k); };

    // Ring and central cross.
    abrir_anillo(mapa);
    const int fila_central = rows / 2, col_central = cols / 2;
    abrir_rect(mapa, fila_central, fila_central, 1, cols - 2);
    abrir_rect(mapa, 1, rows - 2, col_central, col_central);

    if (nivel == 1) return mapa;
    if (nivel == 2) {
        abrir_rect(mapa, 2, rows - 3, 3, 3);
        return mapa;
    }
    // With 24 rows this gives 2 to 21, always inside the ring. The row is drawn before the column,
    // and swapping them would change the maze.
    const int fila = 2 + sacar(rows - 4);
    abrir_rect(mapa, fila, fila, 2, cols - 3);
    const int col = 2 + sacar(cols - 4);
    abrir_rect(mapa, 2, rows - 3, col, col);

    if (nivel >= 4) {
        // Both corners are drawn before the hole opens; its far ends are excluded.
        const int h_f = 3 + sacar(rows / 3);
        const int h_c = 3 + sacar(cols / 3);
        // On a 24 by 40 grid the corner falls in rows 3..10 and columns 3..15, and the hole is 4
        // by 4.
        abrir_rect(mapa, h_f, std::min(h_f + 4, rows - 2) - 1, h_c, std::min(h_c + 4, cols - 2) - 1);
    }
    if (nivel == 5) {
        const int offset = 4;
        // Columns 16 and 24 when there are 40; no draw is used.
        abrir_rect(mapa, 3, rows - 4, col_central - offset, col_central - offset);
        abrir_rect(mapa, 3, rows - 4, col_central + offset, col_central + offset);
    }
    return mapa;
}
