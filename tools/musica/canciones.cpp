/*
 * Describes the game's music as data: each song function fills a Cancion with a key, a tempo,
 * chord progressions, short motifs, step patterns and timbres, and canciones() gathers them into
 * one list. Melody and chords are written as scale degrees, so a change of tonic or scale moves a
 * whole song without rewriting its notes. Rhythm is laid on a grid of 16 steps a bar, or 12 in the
 * waltz. The game-over jingle takes another path: it lists absolute notes and is turned into a
 * stereo buffer here, with echo and fade applied in turn.
 */
#include "canciones.h"

namespace {

// Semitones above the tonic for degrees 0 to 6. Degree 4 is 7 semitones, so over a tonic of 67 it
// is note 74.
constexpr std::array<int, 7> MAYOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MENOR{0, 2, 3, 5, 7, 8, 10};
// MENOR with its sixth raised from 8 to 9, which makes the chord on degree 3 major.
constexpr std::array<int, 7> DORICO{0, 2, 3, 5, 7, 9, 10};
// MAYOR with its seventh lowered from 11 to 10, so the chord on degree 6 is major and not
// diminished.
constexpr std::array<int, 7> MIXOLIDIO{0, 2, 4, 5, 7, 9, 10};
// MENOR with its seventh raised from 10 to 11, a semitone under the octave; the chord on degree 4
// becomes major and pulls back to the tonic.
constexpr std::array<int, 7> MENOR_ARMONICA{0, 2, 3, 5, 7, 8, 11};

// The instruments, from the bright lead to the soft pad.
constexpr Timbre CUADRADA{Onda::Pulso, 0.5, 0.004, 0.12, 0.55, 0.06, 0.12, 0.35, 0.8};
// The values are positional and follow the order of Timbre's fields, so reordering those fields
// would silently change the instruments.
constexpr Timbre PULSO_FINO{Onda::Pulso, 0.125, 0.003, 0.08, 0.6, 0.05, 0.1, 0.45, 0.8};
constexpr Timbre PULSO_25{Onda::Pulso, 0.25, 0.004, 0.1, 0.6, 0.07, 0.15, 0.4, 0.8};
// Used in two roles: the lead of tema2 and the arpeggio of tema11, which sets its own ganancia.
constexpr Timbre FLAUTA{Onda::Triangulo, 0.5, 0.03, 0.1, 0.8, 0.15, 0.25, 1.0, 1.2};
constexpr Timbre METAL_FM{Onda::Fm, 2.5, 0.01, 0.2, 0.6, 0.1, 0.1, 0.6, 1.0};
constexpr Timbre CAMPANA{Onda::Campana, 2.2, 0.002, 0.5, 0.0, 0.4, 0.0, 1.0, 0.9};
constexpr Timbre SIERRA_LEAD{Onda::Sierra, 0.5, 0.01, 0.15, 0.6, 0.1, 0.2, 0.12, 0.7};
// Four songs share this bass (portada, tema1, tema7 and tema11), so a change here is heard in all
// of them.
constexpr Timbre BAJO_TRIANGULO{Onda::Triangulo, 0.5, 0.003, 0.08, 0.8, 0.03, 0.0, 1.0, 1.6};
constexpr Timbre BAJO_PULSO{Onda::Pulso, 0.5, 0.003, 0.1, 0.5, 0.03, 0.0, 0.12, 1.3};
constexpr Timbre BAJO_SIERRA{Onda::Sierra, 0.5, 0.005, 0.2, 0.6, 0.05, 0.0, 0.06, 1.5};
constexpr Timbre BAJO_FM{Onda::Fm, 3.0, 0.002, 0.12, 0.4, 0.04, 0.0, 0.5, 1.4};
constexpr Timbre ORGANO{Onda::Organo, 0.5, 0.01, 0.1, 0.6, 0.08, 0.0, 0.5, 0.3};
constexpr Timbre COLCHON{Onda::Sierra, 0.5, 0.12, 0.3, 0.7, 0.3, 0.08, 0.05, 0.3};
constexpr Timbre ARPA{Onda::Pulso, 0.3, 0.002, 0.12, 0.0, 0.05, 0.0, 0.3, 0.45};

// Drum kits as [light, full] patterns.
using Juego = std::array<std::string, 2>;

Cancion portada() {
    Cancion c;
    c.archivo = "musica_portada.mp3";
    c.tonica = 67, c.escala = MAYOR, c.bpm = 132;
    // Chord degrees counted from 0: in MAYOR, 0, 4, 5, 3 have their roots 0, 7, 9 and 5 semitones
    // above the tonic.
    const std::vector<int> a{0, 4, 5, 3, 0, 4, 3, 4}, b{3, 4, 2, 5, 3, 4, 1, 4};
    // The number after the progression picks a group of motivos: sections on a use group 0, those
    // on b group 1. A section that omits the last flag takes its default.
    c.forma = {{a, 0, 0, false}, {a, 0, 0, true, true}, {b, 1, 0, true}, {a, 0, 0, true, true}};
    // Each note is start step, length in steps, degree. {0, 3, 4} sounds degree 4 for steps 0 to 2
    // and {3, 1, 4} follows at step 3; the last note, {12, 4, 2}, ends exactly at step 16. Keep
    // start plus length within the bar when editing.
    c.motivos = {{{Motivo{{0, 3, 4}, {3, 1, 4}, {4, 2, 5}, {6, 2, 4}, {8, 2, 2}, {10, 2, 0}, {12, 4, 2}},
                   Motivo{{0, 2, 0}, {2, 2, 1}, {4, 2, 2}, {6, 2, 4}, {8, 6, 3}, {14, 2, 2}}},
                  {Motivo{{0, 6, 4}, {6, 2, 3}, {8, 4, 2}, {12, 4, 0}},
                   Motivo{{0, 2, 2}, {2, 2, 3}, {4, 2, 4}, {6, 2, 5}, {8, 8, 4}}}}};
    c.cadencias = {Motivo{{0, 2, 0}, {2, 2, 2}, {4, 4, 4}, {8, 2, 2}, {10, 2, 3}, {12, 4, 2}},
                   Motivo{{0, 4, 0}, {4, 4, 2}, {8, 8, 4}}};
    // One character per step, so this string and the other patterns of the song must each be 16
    // long.
    c.bajo = "r.r.o.r.r.q.o.b.";
    c.acordes = ".x..x...x..x..x.";
    c.arpegio = "0.1.2.1.0.1.2.1.";
    c.bombo = Juego{"X.......x.......", "X...x...X...x..x"};
    c.caja = Juego{"............x...", "....X.......X..."};
    c.charles = Juego{"x...x...x...x...", "x.x.x.x.x.x.x.x."};
    c.t_melodia = CUADRADA, c.t_bajo = BAJO_TRIANGULO, c.t_acordes = ORGANO, c.t_arpegio = ARPA;
    // Three quarters of a beat, or three steps: 60 / 132 * 0.75 is about 0.341 s. The tempo is
    // repeated here by hand, so a new bpm must be written in both places or the echo drifts off
    // the grid.
    c.eco_segundos = 60.0 / 132 * 0.75, c.eco_ganancia = 0.22;
    return c;
}

// Cheerful and bouncy, off-beat organ stabs.
Cancion tema1() {
    Cancion c;
    c.archivo = "tema1.mp3";
    c.tonica = 72, c.escala = MAYOR, c.bpm = 128;
    const std::vector<int> a{0, 3, 4, 0, 0, 3, 1, 4}, b{5, 3, 0, 4, 5, 3, 1, 4};
    c.forma = {{a, 0, 0, true}, {a, 0, 0, true, true}, {b, 1, 0, true}, {a, 0, 0, false}};
    c.motivos = {{{Motivo{{0, 2, 0}, {2, 2, 2}, {4, 2, 4}, {6, 1, 5}, {7, 1, 4}, {8, 4, 2}, {12, 2, 4}, {14, 2, 2}},
                   Motivo{{0, 2, 4}, {2, 2, 2}, {4, 4, 0}, {8, 2, -1}, {10, 2, 0}, {12, 4, 2}}},
                  {Motivo{{0, 4, 2}, {4, 2, 4}, {6, 2, 2}, {8, 8, 7}},
                   Motivo{{0, 2, 4}, {2, 2, 5}, {4, 2, 4}, {6, 2, 2}, {8, 8, 0}}}}};
    c.cadencias = {Motivo{{0, 2, 4}, {2, 2, 2}, {4, 2, 0}, {6, 2, 2}, {8, 8, 0}},
                   Motivo{{0, 4, 4}, {4, 4, 2}, {8, 4, 0}, {12, 4, 2}}};
    c.bajo = "r...o.r.r...q.b.";
    c.acordes = "..x...x...x...x.";
    c.bombo = Juego{"X.......X.......", "X...X...X...X..."};
    c.caja = Juego{"....x.......x...", "....X.......X..x"};
    c.charles = Juego{"..x...x...x...x.", "x.xxx.xxx.xxx.xx"};
    // No arpeggio and no echo are set, so those fields keep Cancion's defaults.
    c.t_melodia = CUADRADA, c.t_bajo = BAJO_TRIANGULO, c.t_acordes = ORGANO;
    return c;
}

// Mysterious and sparse: a breathy lead with echoes over a slow minor bass and a bell arpeggio.
Cancion tema2() {
    Cancion c;
    c.archivo = "tema2.mp3";
    c.tonica = 69, c.escala = MENOR, c.bpm = 104;
    const std::vector<int> a{0, 5, 3, 4, 0, 5, 3, 4}, b{5, 6, 0, 0, 3, 4, 5, 4};
    c.forma = {{a, 0, 0, false}, {b, 1, 0, true}, {a, 0, 0, true, true}, {b, 1, 0, false}};
    c.motivos = {{{Motivo{{0, 6, 4}, {6, 2, 3}, {8, 2, 2}, {10, 2, 3}, {12, 4, 4}},
                   Motivo{{0, 4, 2}, {4, 4, 0}, {8, 8, 1}}},
                  {Motivo{{0, 2, 0}, {2, 2, 2}, {4, 2, 4}, {6, 10, 7}},
                   Motivo{{0, 4, 6}, {4, 4, 4}, {8, 4, 2}, {12, 4, 3}}}}};
    c.cadencias = {Motivo{{0, 8, 2}, {8, 8, 0}}, Motivo{{0, 4, 4}, {4, 4, 2}, {8, 8, 0}}};
    c.bajo = "r.......q.....b.";
    c.acordes = "x-------x-------";
    c.arpegio = "0.1.2.1.0.1.2.1.";
    c.bombo = Juego{"X.........x.....", "X.........X....."};
    // The light kit has no snare, yet its row of dots still spans the whole bar.
    c.caja = Juego{"................", "........X......."};
    c.charles = Juego{"..x...x...x...x.", "x.x.x.x.x.x.x.x."};
    c.t_melodia = FLAUTA, c.t_bajo = BAJO_SIERRA, c.t_acordes = COLCHON, c.t_arpegio = CAMPANA;
    c.eco_segundos = 60.0 / 104 * 0.75, c.eco_ganancia = 0.35;
    return c;
}

// Galloping shuffle.
Cancion tema3() {
    Cancion c;
    c.archivo = "tema3.mp3";
    // The one song that sets swing, which gives the straight step patterns below their shuffle.
    c.tonica = 65, c.escala = MAYOR, c.bpm = 150, c.swing = 0.33;
    const std::vector<int> a{0, 0, 3, 3, 4, 3, 0, 4}, b{3, 3, 0, 0, 1, 4, 0, 4};
    c.forma = {{a, 0, 0, true}, {a, 0, 0, true, true}, {b, 1, 0, true}, {b, 1, 0, false, true}, {a, 0, 0, true}};
    c.motivos = {{{Motivo{{0, 1, 4}, {2, 1, 4}, {4, 2, 5}, {6, 2, 4}, {8, 2, 2}, {10, 2, 4}, {12, 4, 7}},
                   Motivo{{0, 2, 7}, {2, 2, 6}, {4, 2, 4}, {6, 2, 2}, {8, 8, 4}}},
                  {Motivo{{0, 2, 2}, {2, 2, 4}, {4, 2, 2}, {6, 2, 0}, {8, 2, 2}, {10, 6, 4}},
                   Motivo{{0, 2, 0}, {2, 2, 1}, {4, 2, 2}, {6, 2, 3}, {8, 4, 4}, {12, 4, 2}}}}};
    c.cadencias = {Motivo{{0, 2, 4}, {2, 2, 2}, {4, 2, 0}, {6, 2, 2}, {8, 4, 4}, {12, 4, 0}},
                   Motivo{{0, 4, 2}, {4, 4, 1}, {8, 8, 0}}};
    c.bajo = "r.q.o.q.r.q.o.b.";
    c.acordes = "..x...x...x...x.";
    c.bombo = Juego{"X.......X.......", "X.....X.X.....X."};
    c.caja = Juego{"....x.......x...", "....X.......X..."};
    c.charles = Juego{"x.x.x.x.x.x.x.x.", "x.xxx.xxx.xxx.xx"};
    c.t_melodia = PULSO_FINO, c.t_bajo = BAJO_PULSO, c.t_acordes = ORGANO;
    return c;
}

// Funky: sevenths, a syncopated FM bass and stabs on the off-beats.
Cancion tema4() {
    Cancion c;
    c.archivo = "tema4.mp3";
    c.tonica = 62, c.escala = DORICO, c.bpm = 100, c.septimas = true;
    const std::vector<int> a{0, 3, 0, 3, 0, 3, 6, 4}, b{2, 3, 4, 3, 2, 3, 4, 4};
    c.forma = {{a, 0, 1, false}, {a, 0, 1, true}, {b, 1, 1, true, true}, {a, 0, 1, true}};
    // Notes need not fill the bar: the first motif rests on steps 1 and 5, and the second enters
    // at step 2. These gaps make the syncopation.
    c.motivos = {{{Motivo{{0, 1, 0}, {2, 1, 2}, {3, 2, 3}, {6, 2, 4}, {10, 1, 2}, {11, 1, 3}, {12, 4, 0}},
                   Motivo{{2, 2, 4}, {4, 1, 6}, {6, 2, 4}, {9, 3, 3}, {12, 2, 2}, {14, 2, 0}}},
                  {Motivo{{0, 3, 4}, {3, 3, 6}, {6, 2, 7}, {8, 8, 6}},
                   Motivo{{0, 2, 4}, {2, 2, 3}, {4, 4, 2}, {10, 2, 0}, {12, 4, 2}}}}};
    c.cadencias = {Motivo{{0, 2, 0}, {3, 2, 2}, {6, 2, 4}, {8, 4, 6}, {12, 4, 7}},
                   Motivo{{0, 4, 4}, {4, 2, 2}, {6, 10, 0}}};
    c.bajo = "r..r.o..r.r.q.b.";
    c.acordes = "..x...x...x.x...";
    c.bombo = Juego{"X.........X.....", "X..X......X..X.."};
    c.caja = Juego{"....x.......x...", "....X..x....X..."};
    c.charles = Juego{"x.x.x.x.x.x.x.x.", "xxxxxxxxxxxxxxxx"};
    c.t_melodia = SIERRA_LEAD, c.t_bajo = BAJO_FM, c.t_acordes = ORGANO;
    return c;
}

// The chase: four on the floor, driving bass, sixteenth arpeggio.
Cancion tema5() {
    Cancion c;
    c.archivo = "tema5.mp3";
    c.tonica = 64, c.escala = MENOR, c.bpm = 160;
    const std::vector<int> a{0, 0, 5, 6, 0, 0, 3, 4}, b{5, 3, 0, 4, 5, 3, 6, 4};
    c.forma = {{a, 0, 0, true}, {a, 0, 0, true, true}, {b, 1, 1, true}, {a, 0, 0, true}, {b, 1, 1, false, true}};
    c.motivos = {{{Motivo{{0, 2, 0}, {2, 2, 0}, {4, 2, 2}, {6, 2, 0}, {8, 2, 4}, {10, 2, 3}, {12, 4, 2}},
                   Motivo{{0, 2, 4}, {2, 2, 4}, {4, 2, 5}, {6, 2, 4}, {8, 4, 2}, {12, 4, 1}}},
                  {Motivo{{0, 4, 4}, {4, 4, 2}, {8, 6, 0}, {14, 2, 1}},
                   Motivo{{0, 4, 2}, {4, 4, 4}, {8, 8, 5}}}}};
    c.cadencias = {Motivo{{0, 2, 0}, {2, 2, 1}, {4, 2, 2}, {6, 2, 3}, {8, 8, 4}},
                   Motivo{{0, 8, 2}, {8, 8, 0}}};
    c.bajo = "r.r.r.r.r.r.o.b.";
    c.acordes = "x-------x-------";
    // A note on each of the 16 steps, where portada's arpeggio rests on every other one.
    c.arpegio = "0120012001200120";
    c.bombo = Juego{"X.......X.......", "X...X...X...X..."};
    c.caja = Juego{"........X.......", "....X.......X..."};
    c.charles = Juego{"..x...x...x...x.", "xxXxxxXxxxXxxxXx"};
    c.t_melodia = PULSO_25, c.t_bajo = BAJO_PULSO, c.t_acordes = COLCHON, c.t_arpegio = ARPA;
    return c;
}

// A sunny march: oom-pah bass, chords on the back beats, a brassy FM lead.
Cancion tema7() {
    Cancion c;
    c.archivo = "tema7.mp3";
    c.tonica = 67, c.escala = MIXOLIDIO, c.bpm = 116;
    const std::vector<int> a{0, 6, 3, 0, 0, 6, 3, 4}, b{3, 3, 0, 0, 6, 6, 3, 4};
    c.forma = {{a, 0, 0, true}, {b, 1, 0, true}, {a, 0, 0, true, true}, {b, 1, 0, false}};
    c.motivos = {{{Motivo{{0, 3, 0}, {3, 1, 1}, {4, 4, 2}, {8, 3, 4}, {11, 1, 2}, {12, 4, 0}},
                   Motivo{{0, 2, 4}, {2, 2, 5}, {4, 4, 4}, {8, 2, 2}, {10, 2, 1}, {12, 4, 2}}},
                  {Motivo{{0, 6, 2}, {6, 2, 4}, {8, 8, 5}},
                   Motivo{{0, 4, 4}, {4, 2, 2}, {6, 2, 0}, {8, 8, 2}}}}};
    c.cadencias = {Motivo{{0, 4, 2}, {4, 4, 1}, {8, 4, 0}, {12, 2, 2}, {14, 2, 4}},
                   Motivo{{0, 4, 0}, {4, 4, 2}, {8, 4, 4}, {12, 4, 2}}};
    c.bajo = "r.......q.......";
    // Chords fall on steps 4 and 12, between the bass notes on 0 and 8; that alternation is the
    // oom-pah, so move the two patterns together.
    c.acordes = "....x.......x...";
    c.bombo = Juego{"X.......X.......", "X.......X.....x."};
    c.caja = Juego{"....x.......x...", "....X.......X.xx"};
    c.charles = Juego{"x...x...x...x...", "x.x.x.x.x.x.x.x."};
    c.t_melodia = METAL_FM, c.t_bajo = BAJO_TRIANGULO, c.t_acordes = ORGANO;
    return c;
}

// A dreamy waltz for the bonus levels: bells over a soft pad.
Cancion tema11() {
    Cancion c;
    c.archivo = "tema11.mp3";
    // Twelve steps make three beats of four. Motifs, cadences and pattern strings in this song all
    // have to fit 12, as in {8, 4, 4}, which ends at step 12.
    c.tonica = 70, c.escala = MAYOR, c.bpm = 138, c.pasos = 12;
    const std::vector<int> a{0, 5, 1, 4, 0, 5, 3, 4}, b{3, 4, 2, 5, 1, 4, 0, 4};
    c.forma = {{a, 0, 0, false}, {a, 0, 0, true, true}, {b, 1, 0, true}, {a, 0, 0, true}, {b, 1, 0, false}, {a, 0, 0, true}};
    c.motivos = {{{Motivo{{0, 4, 4}, {4, 2, 2}, {6, 2, 3}, {8, 4, 4}},
                   Motivo{{0, 6, 5}, {6, 2, 4}, {8, 4, 2}}},
                  {Motivo{{0, 4, 7}, {4, 4, 6}, {8, 4, 4}},
                   Motivo{{0, 8, 2}, {8, 4, 4}}}}};
    c.cadencias = {Motivo{{0, 4, 2}, {4, 8, 0}}, Motivo{{0, 12, 4}}};
    c.bajo = "r...q...q...";
    c.acordes = "....x...x...";
    c.arpegio = "0...1...2...";
    c.bombo = Juego{"X...........", "X.....x....."};
    c.caja = Juego{"............", "............"};
    c.charles = Juego{"....x...x...", "..x.x.x.x.x."};
    c.t_melodia = CAMPANA, c.t_bajo = BAJO_TRIANGULO, c.t_acordes = COLCHON, c.t_arpegio = FLAUTA;
    // Changes the song's own copy; the shared FLAUTA, and so tema2's lead, stays as it was.
    c.t_arpegio.ganancia = 0.5;
    c.eco_segundos = 60.0 / 138, c.eco_ganancia = 0.3;
    return c;
}

// Ominous: harmonic minor, a pulsing low bass and a wailing lead.
Cancion tema13() {
    Cancion c;
    c.archivo = "tema13.mp3";
    c.tonica = 61, c.escala = MENOR_ARMONICA, c.bpm = 136;
    const std::vector<int> a{0, 5, 1, 4, 0, 5, 1, 4}, b{3, 0, 3, 4, 5, 3, 1, 4};
    c.forma = {{a, 0, 0, false}, {a, 0, 0, true}, {b, 1, 0, true, true}, {a, 0, 0, true}};
    // The closing -1 lies below the tonic: the raised seventh, 11 - 12, a semitone under it,
    // leading back to degree 0.
    c.motivos = {{{Motivo{{0, 4, 0}, {4, 2, 1}, {6, 2, 2}, {8, 6, 0}, {14, 2, -1}},
                   Motivo{{0, 2, 4}, {2, 2, 3}, {4, 4, 2}, {8, 4, 1}, {12, 4, 0}}},
                  {Motivo{{0, 8, 4}, {8, 4, 5}, {12, 4, 4}},
                   Motivo{{0, 4, 2}, {4, 4, 3}, {8, 8, 2}}}}};
    c.cadencias = {Motivo{{0, 4, 0}, {4, 4, 2}, {8, 8, 4}}, Motivo{{0, 8, 2}, {8, 8, 0}}};
    c.bajo = "r.rr.r.rq.qq.o.b";
    c.acordes = "x-------x-------";
    c.bombo = Juego{"X.......X.......", "X..X..X...X..X.."};
    c.caja = Juego{"............X...", "....X.......X..."};
    c.charles = Juego{"x...x...x...x...", "x.x.x.x.x.x.x.x."};
    c.t_melodia = SIERRA_LEAD, c.t_bajo = BAJO_PULSO, c.t_acordes = COLCHON;
    // Set after the timbre is assigned, since the assignment would overwrite it. tema4 plays
    // SIERRA_LEAD unaltered.
    c.t_melodia.vibrato = 0.3;
    c.eco_segundos = 60.0 / 136 * 1.5, c.eco_ganancia = 0.25;
    return c;
}

}  // namespace

// A new song has to be added here to be in the list. The numbers in the names skip, so they are
// not positions: tema7 is at index 6. Each call builds the songs afresh.
std::vector<Cancion> canciones() {
    return {portada(), tema1(), tema2(), tema3(), tema4(), tema5(), tema7(), tema11(), tema13()};
}

// The opening notes keep one pitch, while the closing pair, an octave apart, slides down 8
// semitones: 66 to 58 and 54 to 46. That pair starts at 1.20 and lasts 1.05, ending at 2.25,
// inside the 2.6 given to componer_frase.
BufferEstereo jingle_game_over() {
    // The title motif's first notes, slowed and falling, then a last note that sags away.
    const std::vector<NotaFrase> notas{
        {0.00, 0.22, 79, 79, 1.0}, {0.28, 0.22, 74, 74, 0.95}, {0.56, 0.22, 70, 70, 0.9},
        {0.84, 0.30, 67, 67, 0.9}, {1.20, 1.05, 66, 58, 1.0},  {1.20, 1.05, 54, 46, 0.6},
    };
    // A copy, so the longer release and the vibrato stay out of portada and tema1.
    Timbre t = CUADRADA;
    t.relajacion = 0.25, t.vibrato = 0.25;
    BufferEstereo b = componer_frase(notas, t, 2.6);
    eco(b, 0.18, 0.25, 2);
    // Faded after the echo so that the repeats die away too; the other way round, they would be
    // added over the finished fade.
    desvanecer(b, 0.3);
    return b;
}
