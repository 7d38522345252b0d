// The summary between two levels: "NIVEL 000007 COMPLETADO" over a dark panel with the points and
// the lives, the prompt under it, all fading in from black. Sizes follow the display height over
// 576; the panel follows the display's own width and height.
#include "screens/pantalla_resumen.h"
#include <array>
#include <utility>
#include "display/ventana.h"
#include "modelo/recursos.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/text.h"
#include "screens/fundido.h"

namespace {

constexpr double base_h = 576;
constexpr Color AMARILLO{255, 255, 0};
constexpr Color GRIS_ETIQUETA{200, 200, 200};
constexpr Color BLANCO{255, 255, 255};
constexpr Color GRIS_LINEA{80, 80, 80};
constexpr Color FONDO_PANEL{20, 20, 20, 180};

Font* fuente(const char* fichero, double puntos) {
    return abrir_fuente(resource_path(fichero), static_cast<int>(puntos));
}

// The picture never changes while the summary is up: composed once for each display size.
Surface cuadro_resumen(int nivel, int score, int vidas, int sw, int sh) {
    const double scale = sh / base_h;
    auto escalado = [scale](int k) { return static_cast<int>(k * scale); };

    Font* font_titulo = fuente("FiraMono-regular.ttf", 42 * scale);
    Font* font_titulo_num = fuente("ShareTechMono-regular.ttf", 42 * scale);
    Font* font_label = fuente("FiraMono-regular.ttf", 24 * scale);
    Font* font_num = fuente("ShareTechMono-regular.ttf", 28 * scale);
    Font* font_cont = fuente("FiraMono-regular.ttf", 20 * scale);

    const Surface t_nivel = render_text(font_titulo, "NIVEL ", AMARILLO);
    const Surface t_num = render_text(font_titulo_num, nivel_str(nivel), AMARILLO);
    const Surface t_comp = render_text(font_titulo, " COMPLETADO", AMARILLO);
    const Surface t_cont = render_text(font_cont, "PULSA PARA CONTINUAR", GRIS_CLARO);
    const int titulo_w = t_nivel.w() + t_num.w() + t_comp.w();
    const int titulo_x = centrar(sw, titulo_w);

    const std::array<std::pair<Surface, Surface>, 2> labels{{
        {render_text(font_label, "PUNTOS", GRIS_ETIQUETA), render_text(font_num, std::to_string(score), BLANCO)},
        {render_text(font_label, "VIDAS", GRIS_ETIQUETA), render_text(font_num, std::to_string(vidas), BLANCO)},
    }};

    Surface panel = Surface::with_alpha(static_cast<int>(sw * 0.7), static_cast<int>(sh * 0.45));
    panel.fill(FONDO_PANEL);
    const int px = (sw - panel.w()) / 2;
    const int py = static_cast<int>(sh * 0.22);
    const int titulo_y = py - escalado(60);
    const int label_x = px + escalado(40);
    const int num_x = px + panel.w() - escalado(40);
    const int cont_y = py + panel.h() + escalado(30);

    Surface cuadro = Surface::opaque(sw, sh);
    cuadro.blit(panel, px, py);
    cuadro.blit(t_nivel, titulo_x, titulo_y);
    cuadro.blit(t_num, titulo_x + t_nivel.w(), titulo_y);
    cuadro.blit(t_comp, titulo_x + t_nivel.w() + t_num.w(), titulo_y);
    int y = py + escalado(40);
    for (const auto& [t_label, t_value] : labels) {
        cuadro.blit(t_label, label_x, y);
        cuadro.blit(t_value, num_x - t_value.w(), y);
        y += escalado(45);
        draw_line(cuadro, GRIS_LINEA, PointF(label_x, y), PointF(num_x, y), 2);
        y += escalado(20);
    }
    cuadro.blit(t_cont, centrar(sw, t_cont.w()), cont_y);
    return cuadro;
}

}  // namespace

std::string nivel_str(int nivel) {
    std::string s = std::to_string(nivel);
    if (s.size() < 6) s.insert(0, 6 - s.size(), '0');
    return s;
}

void pantalla_resumen(int nivel, int score, int vidas) {
    // Any key or button pressed goes on; releases and motion do not.
    mostrar_con_fundido([=](int sw, int sh) { return cuadro_resumen(nivel, score, vidas, sw, sh); },
                        [](const Event& e) {
                            return e.type == EventType::KeyDown || e.type == EventType::JoyButtonDown;
                        });
}
