/*
 * Builds a level's grid from solid wall by opening corridors: ring and central row, then patterns
 * in the left half, then its mirror image, then random openings. All draws come from one
 * generator, so their order decides the maze, and adding or moving a draw changes everything after
 * it.
 */
#include "maze/generacion.h"
#include <stdexcept>
#include "maze/mapa.h"

Mapa generar_mapa(int nivel, const std::string& semilla_usuario) {
    // Below level 1 the size rule gives no grid at all.
    if (nivel < 1) throw std::invalid_argument("generar_mapa: level " + std::to_string(nivel) + " is below 1");
    if (nivel <= 5) return generar_mapa_tutorial(nivel, semilla_usuario);
    Rnd rnd = crear_rnd(semilla_laberinto(semilla_usuario, "MAP", nivel));
    return generar_mapa_con(nivel, rnd);
}

Mapa generar_mapa_con(int nivel, Rnd& rnd) {
    const auto [cols, rows] = get_map_size(nivel);
    const int half = cols / 2;
    Mapa mapa(rows, std::vector<uint8_t>(cols, 1));

    // Corridor ring just inside the border, and the central row.
    abrir_anillo(mapa);
    const int fila_central = rows / 2;
    abrir_rect(mapa, fila_central, fila_central, 1, cols - 2);

    // Drawn only on levels 15, 20, 25...: before every other draw of the maze.
    const int columna_central = cols / 2;
    const bool activar_vertical = nivel >= 15 && nivel % 5 == 0 && rnd() % 100 < 40;

    // Only the left half is carved, because the mirror step overwrites the right.
    for (const Bloque& b : dividir_en_bloques(rows, half)) abrir_bloque_solido(mapa, b.x1, b.y1, b.x2, b.y2, rnd);

    // With 60 columns, column 0 is copied to 59 and column 29 to 30.
    for (auto& fila : mapa) {
        for (int c = 0; c < half; ++c) fila[cols - 1 - c] = fila[c];
    }
    // The central column belongs to the right half, so opening it before the mirror would let
    // column 29 overwrite it. The loops also come after, and may break the symmetry.
    if (activar_vertical) abrir_rect(mapa, 1, rows - 2, columna_central, columna_central);

    abrir_loops(mapa, rnd, 8 + nivel / 3);
    return mapa;
}

std::vector<Bloque> dividir_en_bloques(int rows, int half) {
    int div_x = 4, div_y = 3;
    if (half <= 40) div_x = 2, div_y = 2;
    else if (half <= 60) div_x = 3, div_y = 2;
    // For 24 rows and half 30 the steps are 15 and 12, giving columns 2..12 and 17..27 and rows
    // 2..9 and 14..21.
    const int step_x = half / div_x, step_y = rows / div_y;
    std::vector<Bloque> bloques;
    for (int i = 0; i < div_x; ++i) {
        for (int j = 0; j < div_y; ++j) {
            const Bloque b{i * step_x + 2, j * step_y + 2, (i + 1) * step_x - 3, (j + 1) * step_y - 3};
            // At least five cells each way, so even a pattern inset by two opens something.
            if (b.x2 - b.x1 >= 4 && b.y2 - b.y1 >= 4) bloques.push_back(b);
        }
    }
    return bloques;
}

void abrir_loops(Mapa& mapa, Rnd& rnd, int cantidad) {
    const int rows = static_cast<int>(mapa.size());
    const int cols = rows > 0 ? static_cast<int>(mapa[0].size()) : 0;
    // The remainders need a positive divisor; a grid this small has no room for an opening.
    if (rows < 7 || cols < 7) return;
    for (int i = 0; i < cantidad; ++i) {
        // With 24 rows r runs from 3 to 20, so the 3x3 square stays within rows 2..21, clear of
        // the ring.
        const int r = 3 + static_cast<int>(rnd() % (rows - 6));
        const int c = 3 + static_cast<int>(rnd() % (cols - 6));
        // A try that lands on a corridor is spent, not repeated.
        if (mapa[r][c] != 1) continue;
        const bool horizontal = mapa[r][c - 1] == 0 && mapa[r][c + 1] == 0;
        const bool vertical = mapa[r - 1][c] == 0 && mapa[r + 1][c] == 0;
        if (horizontal || vertical) abrir_rect(mapa, r - 1, r + 1, c - 1, c + 1);
    }
}
