// A window resized while a screen waits over another's picture (a tiling desktop, a laptop
// docked), or just before it opens: the picture behind is composed again at the new size from
// what it was made of, the screen lies over it as it would had the window always been that size,
// and back at the old size the window is what it was. The dummy driver resizes the window for
// real, between frames.
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include "core/partida.h"
#include "screens/reloj_observado.h"
#include "screens/dialogo.h"
#include "screens/pantalla_confirmacion_salida.h"
#include "screens/pantalla_game_over.h"
#include "screens/pantalla_mensaje_enhorabuena.h"
#include "screens/pantalla_resumen.h"
#include "screens/pausa.h"
#include "screens/pedir_iniciales.h"
#include "title/pantalla_titulo.h"
#include "ventana_real.h"

namespace {

using Tamano = std::pair<int, int>;

// The window's own surface, its pixels as the screen left them.
std::vector<uint32_t> imagen() {
    Surface& s = superficie_pantalla();
    std::vector<uint32_t> px;
    px.reserve(size_t(s.w()) * size_t(s.h()));
    for (int y = 0; y < s.h(); ++y)
        for (int x = 0; x < s.w(); ++x) px.push_back(s.row(y)[x] & 0xFFFFFFu);
    return px;
}

int distintos(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

void tamano(Tamano t) { ventana_de(t.first, t.second); }

// Each frame-pacing wait ends a frame; in the wait that ends the frames listed the window takes
// the size listed with them.
void redimensionar_tras(RelojObservado& reloj, std::map<int, Tamano> cambios) {
    reloj.ahora = 100000;
    reloj.al_esperar = [cambios = std::move(cambios), frames = 0]() mutable {
        if (const auto it = cambios.find(++frames); it != cambios.end()) tamano(it->second);
    };
}

// The real window, full screen at a chosen size, and a play picture in the game view and the
// panel that no screen's own drawing looks like.
class Redimension : public Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        screen = &superficie_pantalla();
        fullscreen = true;
        for (int y = 0; y < GAME_H; ++y)
            for (int x = 0; x < GAME_W; ++x) surface_game.set(x, y, Color(x % 256, y % 256, (x * y) % 251));
        for (int y = 0; y < GAME_H; ++y)
            for (int x = 0; x < HUD_W; ++x) surface_hud.set(x, y, Color(40, (x * 2) % 256, y % 256));
    }
    void TearDown() override {
        fullscreen = false;
        ventana_de(GAME_W + HUD_W, GAME_H);
        Partida::TearDown();
    }
    // The last frame of play at the window's size, shaken once as after a death.
    static void ultimo_frame_de_juego() {
        TEMBLOR_FRAMES = 1;
        seed_random(11);
        render_final();
    }
};

// One screen run from a window of `inicio` for `frames` frames, the window resized after the
// frames listed; and the same screen had the window always been of the last size.
struct Caso {
    const char* nombre;
    Tamano inicio;
    std::map<int, Tamano> cambios;
    int frames;
};

const std::vector<Caso> casos{
    {"smaller", {640, 360}, {{4, {400, 300}}}, 30},
    {"away and back", {640, 360}, {{4, {400, 300}}, {12, {640, 360}}}, 30},
    {"taller than wide", {480, 270}, {{3, {300, 420}}}, 30},
};

Tamano final(const Caso& c) { return c.cambios.empty() ? c.inicio : c.cambios.rbegin()->second; }

// What the window shows at the end of the script: the screen's last frame.
template <class F>
std::vector<uint32_t> correr(Tamano inicio, std::map<int, Tamano> cambios, int frames, F&& pantalla) {
    tamano(inicio);
    script_input(frames_vacios(frames));
    const Tamano fin = cambios.empty() ? inicio : cambios.rbegin()->second;
    RelojObservado reloj;
    redimensionar_tras(reloj, std::move(cambios));
    pantalla();
    EXPECT_EQ(Tamano(superficie_pantalla().w(), superficie_pantalla().h()), fin);
    return imagen();
}

using RedimensionDialogo = Redimension;
TEST_F(RedimensionDialogo, ThePausedGameIsComposedAgainBehindThePauseAtTheNewSize) {
    auto pausa_sobre_juego = [] {
        ultimo_frame_de_juego();
        EXPECT_THROW(pausa(), ScriptExhausted);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::vector<uint32_t> resized = correr(c.inicio, c.cambios, c.frames, pausa_sobre_juego);
        const std::vector<uint32_t> siempre = correr(final(c), {}, c.frames, pausa_sobre_juego);
        EXPECT_EQ(distintos(resized, siempre), 0);
    }
}

TEST_F(RedimensionDialogo, TheTitleIsDrawnAgainBehindTheExitQuestionAtTheNewSize) {
    pantallas = reales;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The title's own frames first, then Escape: the exit question over the title's picture.
        tamano(c.inicio);
        seed_random(3);
        VisitaTitulo v;
        std::vector<ScriptFrame> guion = frames_vacios(5);
        guion.push_back(ScriptFrame{{Event::key_down(KEY_ESCAPE)}, {}});
        for (const ScriptFrame& f : frames_vacios(c.frames)) guion.push_back(f);
        script_input(guion);
        // Each title frame waits once, then each pass of the dialog.
        std::map<int, Tamano> cambios;
        for (const auto& [frame, t] : c.cambios) cambios[frame + 6] = t;
        RelojObservado reloj;
        redimensionar_tras(reloj, cambios);
        for (int i = 0; i < 5; ++i) v.frame();
        const std::vector<uint32_t> antes = imagen();
        EXPECT_THROW(v.frame(), ScriptExhausted);
        const Tamano t = final(c);
        ASSERT_EQ(superficie_pantalla().w(), t.first);
        // Outside the dialog's frame lies the title as it was drawn, at the window's size.
        Surface titulo = Surface::opaque(t.first, t.second);
        v.dibujar(titulo);
        const Rect marco = disponer_dialogo(DIALOGO_SALIDA, t.first, t.second, 1.0).marco;
        Surface& s = superficie_pantalla();
        int fuera = 0, iguales = 0;
        for (int y = 0; y < t.second; ++y)
            for (int x = 0; x < t.first; ++x)
                if (x < marco.x || x >= marco.x + marco.w || y < marco.y || y >= marco.y + marco.h) {
                    ++fuera;
                    iguales += (s.row(y)[x] & 0xFFFFFFu) == (titulo.row(y)[x] & 0xFFFFFFu);
                }
        EXPECT_EQ(iguales, fuera);
        if (t == c.inicio) {
            // Back at the old size the title's picture is the one the dialog opened over.
            int cambiados = 0;
            const std::vector<uint32_t> ahora = imagen();
            for (int y = 0; y < t.second; ++y)
                for (int x = 0; x < t.first; ++x)
                    if (x < marco.x || x >= marco.x + marco.w || y < marco.y || y >= marco.y + marco.h)
                        cambiados += ahora[size_t(y * t.first + x)] != antes[size_t(y * t.first + x)];
            EXPECT_EQ(cambiados, 0);
        }
    }
}

TEST_F(Redimension, TheGameOverVeilsThePictureComposedAgainAsOftenAsBefore) {
    auto game_over = [] {
        ultimo_frame_de_juego();
        EXPECT_THROW(pantalla_game_over(), ScriptExhausted);
    };
    // A few frames in, the picture has not yet sunk into black: the veils laid must be counted.
    std::vector<Caso> tabla = casos;
    tabla.push_back({"before the picture has sunk", {640, 360}, {{2, {400, 300}}}, 3});
    tabla.push_back({"away and back before it has sunk", {640, 360}, {{1, {400, 300}}, {2, {640, 360}}}, 3});
    for (const Caso& c : tabla) {
        SCOPED_TRACE(c.nombre);
        const std::vector<uint32_t> resized = correr(c.inicio, c.cambios, c.frames, game_over);
        const std::vector<uint32_t> siempre = correr(final(c), {}, c.frames, game_over);
        EXPECT_EQ(distintos(resized, siempre), 0);
    }
}

// A screen opened in the very batch of events that told of a resize (a desktop that resizes the
// window as Escape is pressed): no frame is shown and the display is not fetched in between, so
// the screen's entry finds the window's new, blank surface.
struct Apertura {
    const char* nombre;
    std::function<void()> antes;        // draws and shows what the screen opens over
    // What a window always of the screen's size shows before it opens, where `antes` run there
    // would not give the same (empty: `antes`).
    std::function<void()> siempre;
    std::vector<ScriptFrame> primeras;  // the batches read before the screen's first frame
    int esperas_antes;                  // the pacing waits before that frame
    std::function<void()> abrir;        // runs the screen until the script runs out
};

// The frames the screen shows when what it opens over was drawn at `desde` and the window then
// took the sizes `luego`, the last one being where the screen opens.
std::vector<std::vector<uint32_t>> frames_al_abrir(const Apertura& a, Tamano desde, const std::vector<Tamano>& luego,
                                                   int frames) {
    tamano(desde);
    RelojObservado reloj;
    reloj.ahora = 100000;
    if (luego.empty() && a.siempre) a.siempre();
    else a.antes();
    for (const Tamano& t : luego) SDL_SetWindowSize(la_ventana(), t.first, t.second);
    clock_juego.restart();
    std::vector<ScriptFrame> guion = a.primeras;
    for (const ScriptFrame& f : frames_vacios(frames)) guion.push_back(f);
    script_input(guion);
    std::vector<std::vector<uint32_t>> vistos;
    int esperas = 0;
    reloj.al_esperar = [&] {
        if (++esperas > a.esperas_antes) vistos.push_back(imagen());
    };
    a.abrir();
    vistos.push_back(imagen());  // the frame shown last, before the script ran out
    end_script();
    return vistos;
}

TEST_F(Redimension, AScreenOpenedInTheBatchOfAResizeShowsWhatItShowsInAWindowAlwaysOfThatSize) {
    pantallas = reales;
    std::optional<VisitaTitulo> titulo;
    auto sobre_el_titulo = [&] {
        seed_random(3);
        titulo.emplace();
        script_input(frames_vacios(5));
        for (int i = 0; i < 5; ++i) titulo->frame();
    };
    // The attract scene is placed by the window's size as it goes: a window always of the final
    // size is given the same scene, the visit's frame as last drawn, drawn there.
    auto mismo_titulo = [&] {
        Surface& p = pantalla_actual();
        titulo->dibujar(p);
        mostrar_pantalla();
    };
    auto del_titulo = [&] { EXPECT_THROW(titulo->frame(), ScriptExhausted); };
    auto agota = [](auto pantalla) {
        return [pantalla] { EXPECT_THROW(pantalla(), ScriptExhausted); };
    };
    const ScriptFrame vacio{};
    const std::vector<Apertura> pantallas_{
        {"pause", ultimo_frame_de_juego, {}, {}, 0, agota(pausa)},
        {"exit question over the title", sobre_el_titulo, mismo_titulo,
         {ScriptFrame{{Event::key_down(KEY_ESCAPE)}, {}}}, 1, del_titulo},
        {"difficulty menu over the title", sobre_el_titulo, mismo_titulo,
         {ScriptFrame{{Event::key_down(KEY_RETURN)}, {}}}, 1, del_titulo},
        {"game over", ultimo_frame_de_juego, {}, {}, 0, agota(pantalla_game_over)},
        {"summary", ultimo_frame_de_juego, {}, {}, 1, agota([] { pantalla_resumen(7, 25000, 3); })},
        {"congratulation", ultimo_frame_de_juego, {}, {}, 1, agota([] { pantalla_mensaje_enhorabuena(40); })},
        {"initials", ultimo_frame_de_juego, {}, {vacio}, 1, agota([] { pedir_iniciales(true); })},
    };
    struct Cambio {
        const char* que;
        Tamano desde;
        std::vector<Tamano> luego;
    };
    const std::vector<Cambio> cambios{
        {"smaller", {640, 360}, {{400, 300}}},
        {"larger", {400, 300}, {{640, 360}}},
        {"taller than wide", {480, 270}, {{300, 420}}},
        // Remade at the size it had, the old pixels carried over: laid again, nothing changes.
        {"away and back", {640, 360}, {{400, 300}, {640, 360}}},
    };
    constexpr int frames = 6;
    for (const Apertura& a : pantallas_)
        for (const Cambio& c : cambios) {
            SCOPED_TRACE(std::string(a.nombre) + ", " + c.que);
            const auto tras = frames_al_abrir(a, c.desde, c.luego, frames);
            const auto siempre = frames_al_abrir(a, c.luego.back(), {}, frames);
            ASSERT_EQ(tras.size(), siempre.size());
            for (size_t f = 0; f < tras.size(); ++f) EXPECT_EQ(distintos(tras[f], siempre[f]), 0) << "frame " << f;
        }
}

}  // namespace
