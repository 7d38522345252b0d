#pragma once
// The game's configuration: sizes, radii, colours, tables, difficulty defaults, whistle values,
// the maze seed text. Fixed after start-up except the difficulty values, which the difficulty
// menu replaces.
#include <array>
#include <string>
#include <variant>
#include "platform/color.h"

// Grid and display sizes (pixels unless cells are said).
inline constexpr int TILE_SIZE = 28;
inline constexpr int VIEW_W = 32;  // cells
inline constexpr int VIEW_H = 24;  // cells
inline constexpr int GAME_W = VIEW_W * TILE_SIZE;  // 896
inline constexpr int GAME_H = VIEW_H * TILE_SIZE;  // 672
inline constexpr int HUD_W = 112;
inline constexpr int ANCHO_VISIBLE = GAME_W;
inline constexpr int ALTO_VISIBLE = GAME_H;

// World pixel of the centre of cell row or column i.
constexpr int centro_celda(int i) { return i * TILE_SIZE + TILE_SIZE / 2; }
// Every 11th level is a bonus level; every 40th closes a cycle.
constexpr bool es_bonus(int n) { return n % 11 == 0; }
constexpr bool fin_de_ciclo(int n) { return n % 40 == 0; }

// Actor radii.
inline constexpr int RADIO_RATA = 8;
inline constexpr int RADIO_RECOGEDOR = 8;

// Named colours.
inline constexpr Color NEGRO{0, 0, 0};
inline constexpr Color GRIS{120, 120, 120};
inline constexpr Color MARRON{100, 60, 30};
inline constexpr Color ROJO{220, 50, 50};
inline constexpr Color GRIS_OSCURO{80, 80, 80};
inline constexpr Color GRIS_CLARO{180, 180, 180};

// Attract-animation states of the title screen.
inline constexpr int CONEJO_ENTRANDO = 0, CONEJO_FRENTE = 1, CONEJO_GIRANDO = 2, CONEJO_SALIENDO = 3;
inline constexpr int RATA_ESCONDIDA = 0, RATA_ASOMANDO = 1, RATA_FUERA = 2, RATA_VOLVIENDO = 3;
inline constexpr int PROTA_ENTRANDO = 10, PROTA_RECOGIENDO = 11, PROTA_SALIENDO = 12;

// Difficulty: the index chosen (0-5); the title screen later keeps the menu's result here
// ("SEMBRANDO" after a choice, nothing after Escape), and the menu starts from it only when it
// holds an index.
using ResultadoDificultad = std::variant<std::monostate, int, std::string>;
inline ResultadoDificultad DIFICULTAD = 2;
inline int ratas_iniciales = 1;
inline int modo_extremo = 0;
inline std::string MODO_RECORD = "NORMAL";

inline constexpr int MAX_HIGHSCORES = 10;

// Text from which every level's maze seed is made.
inline const std::string SEMILLA_USUARIO = "TRUSQUELO2026";

// Whistle: a five-note scale (Hz) over two octaves, note length and the wait after each note.
inline constexpr std::array<double, 5> PENTA{261.63, 293.66, 329.63, 392.0, 440.0};
inline constexpr std::array<double, 10> PENTA_EXT{PENTA[0], PENTA[1], PENTA[2], PENTA[3], PENTA[4],
                                                  PENTA[0] * 2, PENTA[1] * 2, PENTA[2] * 2,
                                                  PENTA[3] * 2, PENTA[4] * 2};
inline constexpr double DUR = 0.125;
inline constexpr int TEMPO_DELAY = static_cast<int>(DUR * 1000);  // 125 ms

// Level themes; index 8 belongs to the bonus levels.
struct Tema {
    Color suelo, muro, sombra, brillo;
    const char* tipo;  // "piedra", "ladrillo", "tronco", "madera", "hospital", "neon"
};
inline constexpr std::array<Tema, 9> TEMAS{{
    {{70, 150, 70}, {120, 160, 120}, {80, 110, 80}, {170, 210, 170}, "piedra"},
    {{200, 180, 120}, {180, 180, 190}, {130, 130, 140}, {230, 230, 240}, "piedra"},
    {{90, 90, 90}, {140, 100, 80}, {90, 60, 50}, {200, 150, 120}, "ladrillo"},
    {{70, 110, 60}, {80, 55, 35}, {50, 35, 20}, {150, 110, 70}, "tronco"},
    {{60, 120, 200}, {230, 230, 240}, {180, 180, 190}, {255, 255, 255}, "piedra"},
    {{200, 180, 80}, {150, 110, 70}, {100, 70, 40}, {200, 150, 100}, "madera"},
    {{200, 200, 200}, {240, 240, 240}, {180, 180, 180}, {255, 255, 255}, "hospital"},
    {{20, 20, 30}, {40, 60, 80}, {20, 30, 40}, {80, 120, 160}, "neon"},
    {{95, 110, 125}, {235, 250, 235}, {180, 200, 180}, {255, 255, 255}, "piedra"},
}};

// Exclamations of the electrocution; one is chosen at random.
inline const std::array<std::string, 6> MENSAJES_BOOM{
    "¡AY, VAYA HOSTIAZO!", "¡AY, QUE ME HAN MATAO!", "¡BOOM!", "¡AY, MIS CABLES!",
    "¡AY, QUE ME HAN PARTÍO EL ALMA!", "¡HUELE A KEBAB!"};
