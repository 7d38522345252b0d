/*
 * Sorts and trims the table at each insertion, so once it is full its last entry is the score to
 * beat.
 */
#include "modelo/highscores.h"
#include <algorithm>
#include "modelo/config.h"

void registrar_highscore(const std::string& iniciales, int puntos, int nivel) {
    HIGHSCORES.push_back(Highscore{iniciales, puntos, nivel, MODO_RECORD});
    // Stability matters: the newcomer, appended last, stays behind its equals.
    std::stable_sort(HIGHSCORES.begin(), HIGHSCORES.end(),
                     [](const Highscore& a, const Highscore& b) { return a.puntos > b.puntos; });
    if (HIGHSCORES.size() > size_t(MAX_HIGHSCORES)) HIGHSCORES.resize(MAX_HIGHSCORES);
}

bool es_record_top10(int score) {
    if (HIGHSCORES.size() < size_t(MAX_HIGHSCORES)) return true;
    return score > HIGHSCORES.back().puntos;
}
