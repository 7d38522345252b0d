/*
 * Runs a timed start-up animation whose frames are computed from the milliseconds since
 * construction, not from a frame count. correr_splash builds a Splash, which loads its picture,
 * text and chime, then alternates dibujar_frame with the caller's mostrar until the fade reaches
 * full black. Shine and fade are separate layers over the same base picture, so a slow frame skips
 * ahead without lengthening the timeline.
 */
#include "title/splash_screen.h"
#include <algorithm>
#include <cmath>
#include "display/ventana.h"
#include "modelo/estado.h"
#include "modelo/recursos.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "sound/efectos.h"

namespace {
constexpr Color AZUL{0, 80, 200};
constexpr Color BLANCO{255, 255, 255};
}  // namespace

std::vector<int16_t> muestras_blink() {
    constexpr double freq = 1400, dur = 0.15;
    // 6615 samples over 0.15 s is 44100 a second, so n has to change together with dur.
    constexpr size_t n = 6615;
    const std::vector<double> t = eje_tiempo(int(n), dur);
    std::vector<double> wave(n);
    for (size_t k = 0; k < wave.size(); ++k)
        wave[k] = 0.5 * std::sin(DOS_PI * freq * t[k]) * std::exp(-12.0 * t[k]);
    return a_int16(wave, 32767);
}

Splash::Splash(const std::string& archivo_logo) : inicio(ticks_ms()) {
    logo = smooth_scale(cargar_png(resource_path(archivo_logo)), 300, 300);
    Font* font_splash = abrir_fuente(resource_path("ShareTechMono-regular.ttf"), 28);
    texto = render_text(font_splash, "PRESENTA", BLANCO);
    sonido_blink = sonido_de(muestras_blink());
}

void Splash::dibujar_brillo(Surface& pantalla, double progreso) {
    // Past 0.2 of 800 ms, so after 160 ms; the flag keeps later frames from restarting the chime.
    if (progreso > 0.2 && !sonido_lanzado) {
        sonido_blink.play();
        sonido_lanzado = true;
    }
    if (!destello || destello.w() != SCREEN_W || destello.h() != SCREEN_H)
        destello = Surface::with_alpha(SCREEN_W, SCREEN_H);
    else
        destello.fill(Color(0, 0, 0, 0));
    const int offset = int(progreso * (SCREEN_W + SCREEN_H) - SCREEN_H);
    // Each line replaces what it covers, so the later, fainter lines cut into the earlier ones.
    for (int i = 0; i < 200; i += 4) {
        // Alpha runs from 180 down to 4 at i = 176 and would be -16 at i = 196 without the floor.
        const int alpha = std::max(0, 180 - i);
        draw_line(destello, BLANCO.with_alpha(alpha), PointF(offset + i - 200, SCREEN_H + 200),
                  PointF(offset + i + SCREEN_W + 200, -200), 8);
    }
    pantalla.blit(destello, 0, 0);
}

bool Splash::dibujar_frame() {
    ahora = int(ticks_ms() - inicio);
    Surface& pantalla = pantalla_actual();
    pantalla.fill(AZUL);
    const int lx = centrar(SCREEN_W, logo.w());
    const int ly = centrar(SCREEN_H, logo.h()) - 40;
    pantalla.blit(logo, lx, ly);
    pantalla.blit(texto, centrar(SCREEN_W, texto.w()), SCREEN_H / 2 + logo.h() / 2 - 10);
    if (ahora < fin_brillo) dibujar_brillo(pantalla, ahora / double(fin_brillo));
    if (ahora > duracion) {
        // The division is done in double: 200 ms into the fade gives 0.5 * 255, cut to 127, where
        // whole numbers would give 0 until the end.
        alpha_velo = std::min(255, int(double(ahora - duracion) / fade * 255));
        if (!overlay || overlay.w() != SCREEN_W || overlay.h() != SCREEN_H)
            overlay = Surface::opaque(SCREEN_W, SCREEN_H);  // black
        overlay.set_alpha(uint8_t(alpha_velo));
        pantalla.blit(overlay, 0, 0);
        if (alpha_velo >= 255) return false;
    }
    return true;
}

void correr_splash(const std::function<void()>& mostrar, const std::string& logo) {
    Splash splash(logo);
    while (splash.dibujar_frame()) {
        mostrar();
        clock_juego.tick(60);
    }
}

void splash_screen() { correr_splash([] { mostrar_pantalla(); }); }
