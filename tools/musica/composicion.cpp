/*
 * Turns a song description into audio by laying its bars end to end in one stereo buffer. componer
 * flattens the form into a list of bars and hands each to Compositor, whose melody, bass, chord
 * and drum methods add their notes to that shared buffer. Step positions go through Reloj to
 * become frames, and scale degrees through altura to become MIDI notes. Echo comes last because it
 * works on the finished mix. componer_frase bypasses the bars and plays notes timed in seconds
 * into a buffer that does not wrap.
 */
#include "composicion.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Starts are computed from the beginning of the song, not added up note by note, so rounding
// errors do not accumulate. At 120 bpm a step is 5512.5 frames: step 1 starts at 5513 and step 2
// at 11025.
struct Reloj {
    double frames_por_paso;
    double swing;
    int64_t frame(double paso) const {
        // With swing 0.2, step 3 is placed at 3.2. Parity is taken on the step counted from the
        // start of the song, so the same steps swing in each bar only while a bar has an even
        // number of them.
        const double impar = std::fmod(paso, 2.0) >= 1.0 ? swing : 0.0;
        return std::llround((paso + impar) * frames_por_paso);
    }
    int64_t largo(double pasos) const { return std::llround(pasos * frames_por_paso); }
};

// A step is a sixteenth of the tempo's quarter-note beat.
double frames_por_paso(const Cancion& c) { return FRECUENCIA_MUESTREO * 60.0 / c.bpm / 4.0; }

// Pitch of scale degree `grado` (any integer: wraps into the octaves above and below).
int altura(const Cancion& c, int grado) {
    // Integer division truncates towards zero, so negative degrees need their own formula to round
    // down. Degree -1 gives octave -1 and index 6, the top scale note an octave lower; -7 gives
    // octave -1 and index 0.
    const int octava = grado >= 0 ? grado / 7 : -((6 - grado) / 7);
    return c.tonica + 12 * octava + c.escala[size_t(grado - 7 * octava)];
}

// The chord tones of a degree as scale degrees: root, third, fifth (and seventh).
std::vector<int> acorde(const Cancion& c, int grado) {
    std::vector<int> tonos{grado, grado + 2, grado + 4};
    if (c.septimas) tonos.push_back(grado + 6);
    return tonos;
}

// Each hit lasts until the pattern's next one (or the end of the bar).
int largo_hasta_siguiente(const std::string& patron, size_t i) {
    size_t j = i + 1;
    while (j < patron.size() && patron[j] == '.') ++j;
    return int(j - i);
}

struct Compositor {
    const Cancion& c;
    Reloj reloj;
    BufferEstereo& b;

    void melodia(const Seccion& s, int en_seccion, double paso0) {
        const int grado_acorde = s.acordes[size_t(en_seccion)];
        const bool ultimo = en_seccion + 1 == int(s.acordes.size());
        // A four-bar section plays motif, answer, motif, cadence; a one-bar section plays just the
        // cadence.
        const Motivo& m = ultimo ? c.cadencias[size_t(s.tema)] : c.motivos[size_t(s.tema)][size_t(en_seccion % 2)];
        for (const NotaMotivo& n : m) {
            const int midi = altura(c, grado_acorde + n.grado) + 12 * s.octava;
            const double acento = n.paso % (c.pasos / 4) == 0 ? 1.0 : 0.85;
            const int64_t ini = reloj.frame(paso0 + n.paso);
            // Sounding 92% of the written length leaves a gap that separates repeated notes.
            const int64_t dur = std::max<int64_t>(1, reloj.largo(n.largo * 0.92));
            tocar_nota(b, c.t_melodia, ini, dur, midi, acento, -0.1f);
            if (s.armonia)
                tocar_nota(b, c.t_melodia, ini, dur, altura(c, grado_acorde + n.grado - 2) + 12 * s.octava,
                           acento * 0.55, 0.35f);
        }
    }

    void bajo(int grado, int siguiente, double paso0) {
        for (size_t i = 0; i < c.bajo.size(); ++i) {
            const char ch = c.bajo[i];
            if (ch == '.') continue;
            int g = grado;
            int octava = -24;
            switch (ch) {
            case 'q': g = grado + 4; break;
            case 't': g = grado + 2; break;
            case 'o': octava = -12; break;
            // A next root of 0 gives degree -1, which altura resolves to the scale note just below
            // the tonic.
            case 'b': g = siguiente - 1; break;
            default: break;
            }
            const int largo = largo_hasta_siguiente(c.bajo, i);
            tocar_nota(b, c.t_bajo, reloj.frame(paso0 + double(i)), reloj.largo(largo * 0.85), altura(c, g) + octava,
                       i % 4 == 0 ? 1.0 : 0.8, 0.0f);
        }
    }

    void acompanamiento(int grado, const Seccion& s, double paso0) {
        const auto tonos = acorde(c, grado);
        for (size_t i = 0; i < c.acordes.size(); ++i) {
            const char ch = c.acordes[i];
            if (ch == '.' || ch == '-') continue;
            // Dashes lengthen the hit before them: "x---" is one hit of 4 steps, released after
            // 3.6.
            int largo = 1;
            while (i + size_t(largo) < c.acordes.size() && c.acordes[i + size_t(largo)] == '-') ++largo;
            const double vel = s.completa ? 1.0 : 0.7;
            for (size_t k = 0; k < tonos.size(); ++k)
                tocar_nota(b, c.t_acordes, reloj.frame(paso0 + double(i)), reloj.largo(largo * 0.9),
                           altura(c, tonos[k]) - 12, vel, k % 2 ? 0.4f : -0.4f);
        }
        if (c.arpegio.empty() || !s.completa) return;
        for (size_t i = 0; i < c.arpegio.size(); ++i) {
            const char ch = c.arpegio[i];
            if (ch < '0' || ch > '3') continue;
            // Without sevenths there are three tones, so '3' wraps round to the root.
            const size_t k = size_t(ch - '0') % tonos.size();
            tocar_nota(b, c.t_arpegio, reloj.frame(paso0 + double(i)), reloj.largo(0.8), altura(c, tonos[k]), 1.0,
                       0.5f);
        }
    }

    void bateria(const Seccion& s, bool primero, bool ultimo, bool fin_de_bucle, double paso0) {
        const size_t juego = s.completa ? 1 : 0;
        auto golpes = [&](const std::string& patron, Golpe g, float pan) {
            for (size_t i = 0; i < patron.size(); ++i) {
                if (patron[i] == '.') continue;
                // The last bar of a section clears its second half for the fill.
                if (ultimo && g != Golpe::Bombo && i >= patron.size() / 2) continue;
                tocar_golpe(b, g, reloj.frame(paso0 + double(i)), patron[i] == 'X' ? 1.0 : 0.7, pan);
            }
        };
        golpes(c.bombo[juego], Golpe::Bombo, 0.0f);
        golpes(c.caja[juego], Golpe::Caja, 0.1f);
        golpes(c.charles[juego], Golpe::Charles, 0.3f);
        if (primero && s.completa) tocar_golpe(b, Golpe::CharlesAbierto, reloj.frame(paso0), 1.0, -0.3f);
        if (!ultimo) return;
        // Fill: snare sixteenths building up, toms falling into the loop's first beat.
        const int mitad = c.pasos / 2;
        for (int i = mitad; i < c.pasos; ++i) {
            // In a 16-step bar, loudness climbs from 0.5 at step 8 to about 0.94 at step 15.
            const double crece = 0.5 + 0.5 * double(i - mitad) / mitad;
            // In a 16-step bar that closes the loop, steps 12 to 15 are toms tuned 0, -3, -6 and
            // -9 semitones, alternating sides. Other fills keep the snare on even steps, then on
            // each of the last four.
            if (fin_de_bucle && i >= c.pasos - 4)
                tocar_golpe(b, Golpe::Tom, reloj.frame(paso0 + i), crece, (i % 2) ? 0.4f : -0.4f, -3.0 * (i % 4));
            else if (i % 2 == 0 || i >= c.pasos - 4)
                tocar_golpe(b, Golpe::Caja, reloj.frame(paso0 + i), crece, 0.1f);
        }
    }
};

}  // namespace

int64_t frames_de(const Cancion& c) {
    int compases = 0;
    for (const Seccion& s : c.forma) compases += int(s.acordes.size());
    // Rounded once from the total, as Reloj rounds positions, so the loop ends where a following
    // bar would start.
    return std::llround(double(compases) * c.pasos * frames_por_paso(c));
}

BufferEstereo componer(const Cancion& c) {
    for (const std::string* p : {&c.bajo, &c.acordes})
        if (int(p->size()) != c.pasos) throw std::invalid_argument(c.archivo + ": a pattern is not one bar long");
    BufferEstereo b(frames_de(c), true);
    Compositor comp{c, Reloj{frames_por_paso(c), c.swing}, b};
    // Every bar with its chord and the chord of the bar after it (the loop's last looks at its first).
    std::vector<std::pair<const Seccion*, int>> compases;
    for (const Seccion& s : c.forma)
        for (int i = 0; i < int(s.acordes.size()); ++i) compases.push_back({&s, i});
    for (size_t k = 0; k < compases.size(); ++k) {
        const auto [s, i] = compases[k];
        const auto [s2, i2] = compases[(k + 1) % compases.size()];
        const double paso0 = double(k) * c.pasos;
        const int grado = s->acordes[size_t(i)];
        const bool ultimo = i + 1 == int(s->acordes.size());
        comp.melodia(*s, i, paso0);
        comp.bajo(grado, s2->acordes[size_t(i2)], paso0);
        comp.acompanamiento(grado, *s, paso0);
        comp.bateria(*s, i == 0, ultimo, k + 1 == compases.size(), paso0);
    }
    if (c.eco_ganancia > 0.0) eco(b, c.eco_segundos, c.eco_ganancia, 3);
    return b;
}

// Sound past `segundos` is dropped, so the length given must leave room for the last note's
// release.
BufferEstereo componer_frase(const std::vector<NotaFrase>& notas, const Timbre& t, double segundos) {
    BufferEstereo b(std::llround(segundos * FRECUENCIA_MUESTREO), false);
    for (const NotaFrase& n : notas)
        tocar_glissando(b, t, std::llround(n.inicio * FRECUENCIA_MUESTREO), std::llround(n.largo * FRECUENCIA_MUESTREO),
                        n.midi, n.midi_final, n.velocidad, 0.0f);
    return b;
}
