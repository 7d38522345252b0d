// The panel's rows and the sowing lines, checked pixel for pixel against the texts rendered
// where they belong.
#include <cmath>
#include <numbers>
#include "core/vista.h"
#include "modelo/recursos.h"
#include "partida.h"
#include "platform/text.h"

namespace {

using Vista = Partida;

// Pixels of `a` and `b` that differ inside r; the first one is reported.
int diferencias(const Surface& a, const Surface& b, Rect r) {
    // Nothing is clipped here, so r has to lie inside both surfaces.
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (a.get(x, y) != b.get(x, y)) {
                // Only the first mismatch is reported, and the failure is non-fatal, so the count
                // still runs to the end without flooding the log.
                if (n == 0) ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
                ++n;
            }
    return n;
}

TEST_F(Vista, PanelRowsAreTheLabelsAndValuesWhereTheyBelong) {
    // With the table emptied first, the single entry of 4500 has to be the best one, whatever
    // earlier tests registered.
    HIGHSCORES.clear();
    registrar_highscore("AAA", 4500, 3);
    recogedor.emplace();
    recogedor->score = 1230;
    recogedor->vidas = 7;
    nivel = 42;
    dibujar_panel();

    // Inside the black inner box, away from its rounded corners and the frame.
    Surface esperado = Surface::opaque(HUD_W, GAME_H);
    Font* etiquetas = abrir_fuente(resource_path("FiraMono-regular.ttf"), 14);
    Font* numeros = abrir_fuente(resource_path("ShareTechMono-regular.ttf"), 20);
    struct Fila {
        const char* etiqueta;
        int top;
        std::string valor;
    };
    const Fila filas[] = {{"MEJOR", 16, "4500"}, {"PUNTOS", 66, "1230"}, {"NIVEL", 116, "42"}, {"VIDAS", 166, "7"}};
    for (const Fila& k : filas) {
        esperado.blit(render_text(etiquetas, k.etiqueta, Color(180, 180, 180)), 12, k.top);
        Surface v = render_text(numeros, k.valor, Color(255, 255, 0));
        // Values are right-aligned: the right edge stays at x = 100, so a text 40 pixels wide
        // starts at 60 and one 11 wide at 89.
        esperado.blit(v, 100 - v.w(), k.top + 18);
    }
    // Columns 12 to 105 and rows 12 to 251 are compared whole, so a stray pixel between or below
    // the four rows fails as well.
    EXPECT_EQ(diferencias(surface_hud, esperado, Rect{12, 12, 94, 240}), 0);
}

TEST_F(Vista, SowingLinesBlinkTogetherCentredOnTheView) {
    const Color azul(0, 0, 200);
    sala_en_juego(42, 42);
    // The map gets the same flat blue as the expected picture, which leaves the two lines as the
    // only possible difference in the band.
    surface_mapa.fill(azul);
    conejo->x = -500;  // out of the picture
    conejo->y = -500;
    Surface linea1 = texto_con_borde("TRUSQUELO ZURRIBANDO", font_grande, Color(255, 255, 0), Color(0, 0, 0));
    Surface linea2 = texto_con_borde("Please, wait...", font_mediana, Color(255, 255, 255), Color(0, 0, 0));
    const int y1 = 336 - linea1.h();
    // The first line ends at mid-height, 336, so the second starts at 346 whatever the font's
    // height.
    const int y2 = y1 + linea1.h() + 10;
    const Rect banda{0, 200, GAME_W, 300};

    struct Caso {
        const char* estado;
        double t;
        int alpha;  // 0: no lines at all
    };
    const double pi = std::numbers::pi;
    // The alphas fit 255 * (1 + sin 3t) / 2 cut to an integer: pi/6 gives 255, 0 gives 127 and
    // pi/2 gives 0. The last two cases reuse the brightest moment, so only the state can be what
    // hides the lines.
    const Caso casos[] = {{"SEMBRANDO", pi / 6, 255}, {"SEMBRANDO", 0, 127}, {"SEMBRANDO", pi / 2, 0},
                          {"LIMPIANDO", pi / 6, 0},   {"BERSERKER", pi / 6, 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.estado) + " at " + std::to_string(k.t));
        estado = k.estado;
        t_parpadeo = k.t;
        dibujar_vista();
        Surface esperado = Surface::opaque(GAME_W, GAME_H);
        esperado.fill(azul);
        // The surfaces are shared by all cases and keep their alpha, so it is set anew each time.
        // At 0 the blits leave the blue untouched, and the cases without lines need no branch.
        linea1.set_alpha(uint8_t(k.alpha));
        linea2.set_alpha(uint8_t(k.alpha));
        esperado.blit(linea1, 448 - linea1.w() / 2, y1);
        esperado.blit(linea2, 448 - linea2.w() / 2, y2);
        EXPECT_EQ(diferencias(surface_game, esperado, banda), 0);
    }
}

TEST_F(Vista, CarrotHangsFromItsPositionWithLeavesAboveAndRidgesAcross) {
    Surface s = Surface::opaque(400, 300);
    const Color fondo(0, 0, 200);
    s.fill(fondo);
    dibujar_zanahoria(s, 300, 200);
    const Color cuerpo(255, 140, 0), contorno(120, 80, 0), hoja(20, 120, 20), brillo(255, 200, 50);
    struct Punto {
        int x, y;
        Color color;
    };
    // Pairs of neighbouring points pin the edges: at the top the outline is at x = 295 and 305
    // with background at 294 and 306, the tip is at y = 224 with background at 225, and the leaves
    // reach up to 187 but not 186.
    const Punto puntos[] = {
        {302, 204, cuerpo},   {300, 220, cuerpo},   {295, 200, contorno}, {305, 200, contorno},
        {300, 224, contorno}, {300, 225, fondo},    {294, 200, fondo},    {306, 200, fondo},
        {300, 187, hoja},     {300, 186, fondo},    {290, 188, hoja},     {310, 188, hoja},
        {289, 188, fondo},    {298, 206, brillo},   {298, 207, brillo},   {297, 208, contorno},
        {303, 208, contorno}, {298, 213, contorno}, {302, 213, contorno}, {300, 211, cuerpo},
    };
    for (const Punto& p : puntos) EXPECT_EQ(s.get(p.x, p.y), p.color) << p.x << "," << p.y;
}

}  // namespace
