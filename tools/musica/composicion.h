#pragma once
// Songs as the composer writes them: a key, a tempo, a form of sections over a chord
// progression, two motifs with their answers, and step patterns for bass, chords and drums.
// `componer` turns one into a seamless loop; `componer_frase` renders a short one-shot phrase.
#include <array>
#include <string>
#include <vector>
#include "sintesis.h"

// A melody note: where it starts in the bar and how long it lasts (in steps), and its pitch as
// scale steps above the root of the bar's chord, so a motif follows the harmony it lands on.
struct NotaMotivo {
    int paso, largo, grado;
};
using Motivo = std::vector<NotaMotivo>;

struct Seccion {
    std::vector<int> acordes;  // scale degree (0 = tonic) of each bar's chord
    int tema = 0;              // which motif pair the melody uses
    int octava = 0;            // melody register, in octaves from the song's own
    bool completa = true;      // full drums and accompaniment, or the lighter groove
    bool armonia = false;      // a second voice a third under the melody
};

// The step patterns are one bar long, one character per step ('.' = rest).
//  bass: 'r' root, 'q' fifth, 'o' octave, 't' third, 'b' the step under the next bar's root
//  chords: 'x' a short stab, '-' held to the next hit
//  arpeggio: '0'..'3' the chord tone to play
//  drums: 'x' hit, 'X' accented
struct Cancion {
    std::string archivo;
    int tonica = 60;  // MIDI note of the key's root
    std::array<int, 7> escala{0, 2, 4, 5, 7, 9, 11};
    double bpm = 120;
    int pasos = 16;      // steps in a bar (16 for 4/4 in sixteenths, 12 for 3/4)
    double swing = 0.0;  // how far every second step is pushed late, as a fraction of a step
    bool septimas = false;
    std::vector<Seccion> forma;
    std::array<std::array<Motivo, 2>, 2> motivos;  // [theme][motif, answer]
    std::array<Motivo, 2> cadencias;               // the last bar of a section, per theme
    std::string bajo, acordes, arpegio;
    std::array<std::string, 2> bombo, caja, charles;  // [light, full]
    Timbre t_melodia, t_bajo, t_acordes, t_arpegio;
    double eco_segundos = 0.0, eco_ganancia = 0.0;
};

// Frames in the whole loop.
int64_t frames_de(const Cancion& c);
BufferEstereo componer(const Cancion& c);

// One-shot phrase: each note with its start and length in seconds, glide target (MIDI) and loudness.
struct NotaFrase {
    double inicio, largo, midi, midi_final, velocidad;
};
BufferEstereo componer_frase(const std::vector<NotaFrase>& notas, const Timbre& t, double segundos);
