#pragma once
// The best ten games of the run, best first; kept in memory only.
#include <string>
#include <vector>

struct Highscore {
    std::string iniciales;
    int puntos = 0;
    int nivel = 0;
    std::string difi;  // the difficulty's name when the entry was made
    bool operator==(const Highscore&) const = default;
};

inline std::vector<Highscore> HIGHSCORES;

// Enters a game with the current MODO_RECORD; equal points keep the older entry ahead, and
// only the best MAX_HIGHSCORES stay.
void registrar_highscore(const std::string& iniciales, int puntos, int nivel);
// Whether a game ending with `score` enters the table: always while it is not full, else only
// when it beats the last entry (a tie does not).
bool es_record_top10(int score);
