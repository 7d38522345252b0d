#include "screens/animacion_electrocutado.h"
#include <cstdio>
#include "actors/mensaje_flotante.h"
#include "actors/recogedor.h"
#include "display/escenario.h"
#include "display/ventana.h"
#include "maze/temas.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "modelo/recursos.h"
#include "platform/clock.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/random.h"
#include "platform/salida.h"
#include "screens/pantalla_game_over.h"

namespace {
constexpr uint32_t duracion = 2000;
constexpr int chispas_por_frame = 20;
constexpr Color color_texto{255, 200, 50};
constexpr Color fondo_panel{20, 20, 20};

void avisar(const char* que, const char* por_que) {
    std::printf("%s %s\n", que, por_que);
    std::fflush(stdout);
}

void empezar_boom() {
    try {
        tocar_boom(sonidos_electrocucion.boom());
    } catch (const std::exception& e) {
        avisar("Error BOOM procedural:", e.what());
    }
}

// The buzz and its channel; an empty sound when it could not be made.
int empezar_zumbido(Sonido& zumbido) {
    try {
        zumbido = sonidos_electrocucion.zumbido();
        return tocar_zumbido(zumbido);
    } catch (const std::exception& e) {
        avisar("Error sonido eléctrico:", e.what());
        zumbido = Sonido();
        return -1;
    }
}

void atender_eventos() {
    // Nothing but closing the window ends or shortens the animation.
    for (const Event& e : poll_events())
        if (e.type == EventType::Quit) salir(0);
}

// The frozen level picture, the sparks, the veil of a flash frame, the blank panel.
void dibujar_frame(const std::vector<Chispa>& chispas, double cam_x, double cam_y, const Surface* velo) {
    copiar_vista_mapa(surface_game, to_pixel(cam_x), to_pixel(cam_y));  // black where the picture ends
    dibujar_chispas(surface_game, chispas, cam_x, cam_y);
    if (velo) surface_game.blit(*velo, 0, 0);
    surface_hud.fill(fondo_panel);
}
}  // namespace

void avanzar_chispas(std::vector<Chispa>& chispas, double x, double y) {
    for (int k = 0; k < chispas_por_frame; ++k) {
        const double ox = x + rand_real(-5, 5);
        const double oy = y + rand_real(-5, 5);
        chispas.emplace_back(ox, oy);
    }
    for (Chispa& c : chispas) c.actualizar();
    std::erase_if(chispas, [](const Chispa& c) { return c.vida <= 0; });
}

void dibujar_chispas(Surface& vista, const std::vector<Chispa>& chispas, double cam_x, double cam_y) {
    for (const Chispa& c : chispas) {
        const PointF centro(to_pixel(c.x - cam_x), to_pixel(c.y - cam_y));
        draw_circle(vista, Color(255, 255, 255), centro, 6, 1);
        draw_circle(vista, c.color, centro, 3);
    }
}

std::string animacion_electrocutado(Recogedor& recogedor) {
    // Read before the sounds are made: making them is part of the 2000 ms.
    const uint32_t inicio = ticks_ms();
    const double cam_x = off_x, cam_y = off_y;
    empezar_boom();
    // In the middle of the view, wherever the camera stands when play goes on.
    MENSAJES.emplace_back(MENSAJES_BOOM[rand_index(MENSAJES_BOOM.size())], GAME_W / 2, GAME_H / 2,
                          color_texto, "central");
    Sonido zumbido;
    const int canal_zumbido = empezar_zumbido(zumbido);

    int flash_frames = 8;
    std::vector<Chispa> chispas;
    Surface velo;
    while (ticks_ms() - inicio < duracion) {
        atender_eventos();
        avanzar_chispas(chispas, recogedor.x, recogedor.y);
        TEMBLOR_FRAMES = 2;
        const bool flash = flash_frames > 0;
        if (flash) {
            --flash_frames;
            if (!velo) {
                velo = Surface::with_alpha(GAME_W, GAME_H);
                velo.fill(Color(255, 255, 255, 200));
            }
        }
        dibujar_frame(chispas, cam_x, cam_y, flash ? &velo : nullptr);
        render_final();
        clock_juego.tick(60);
    }

    parar_zumbido(zumbido, canal_zumbido);
    zumbido = Sonido();
    recogedor.vidas -= 1;
    if (recogedor.vidas > 0) {
        recogedor.reset();
        return "continuar";
    }
    liberar_musica_nivel();
    tocar_jingle(resource_path("game_over.mp3"));  // a missing or unplayable file stays silent
    pantalla_game_over();
    return "menu";
}
