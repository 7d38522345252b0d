// Scene "actors": every pose of the collector, the rats and the rabbit, the notes and a floating
// text, enlarged on a plain background (top); below, a small hand-made maze in flat colours in
// which the rabbit sows and, once it is done, the rats chase the collector for --frames frames.
#include <functional>
#include <string>
#include <vector>
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "actors/nota_musical.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "maze/mapa.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/random.h"
#include "registro.h"

namespace {

const Color kFondo(60, 110, 60);
const Color kSuelo(70, 150, 70), kMuro(120, 160, 120);
constexpr int kZoom = 4;

Surface zoom(const Surface& src, int k) {
    Surface out = Surface::opaque(src.w() * k, src.h() * k);
    for (int y = 0; y < out.h(); ++y)
        for (int x = 0; x < out.w(); ++x) out.set(x, y, src.get(x / k, y / k));
    return out;
}

// One pose: the actor drawn centred on a plain tile, enlarged, with a frame around it.
void pose(Surface& out, int col, int fila, int lado, const std::function<void(Surface&, double, double)>& dibuja) {
    Surface tile = Surface::opaque(lado, lado);
    tile.fill(kFondo);
    dibuja(tile, lado / 2.0, lado / 2.0);
    const int paso = lado * kZoom + 12;
    const int x = 10 + col * paso, y = 10 + fila;
    draw_rect(out, Color(20, 20, 20), RectF{double(x - 2), double(y - 2), lado * kZoom + 4.0, lado * kZoom + 4.0}, 2);
    out.blit(zoom(tile, kZoom), x, y);
}

const std::vector<std::string> kLaberinto = {
    "######################", "#....#.........#.....#", "#.##.#.#######.#.###.#", "#.#..........#.....#.#",
    "#.#.####.##.#.###.#..#", "#......#..#.......#.##", "####.#.#..####.#.#...#", "#....#....#....#...#.#",
    "#.######.##.#.#####..#", "#......#.....#.....#.#", "#.####...###...###...#", "######################"};

void poner_laberinto() {
    MAPA.clear();
    for (const auto& s : kLaberinto) {
        std::vector<uint8_t> fila;
        for (char ch : s) fila.push_back(ch == '#');
        MAPA.push_back(fila);
    }
    FILAS = int(MAPA.size());
    COLS = int(MAPA[0].size());
}

// The small level: the rabbit sows a stretch, then the rats chase the collector, which walks
// a fixed beat of keys. Drawn as the main loop orders it.
Surface jugar(int frames) {
    poner_laberinto();
    seed_random(11);
    cagadas.clear();
    ratas.clear();
    NOTAS.clear();
    MENSAJES.clear();
    recogedor.emplace();
    camino_total.clear();
    conejo.emplace(camino_total, 1);
    conejo->f = 9;
    conejo->c = 1;
    conejo->x = 1 * 28 + 14;
    conejo->y = 9 * 28 + 14;
    conejo->camino = {{9, 3}, {9, 6}, {7, 4}, {7, 1}, {5, 1}, {5, 5}};
    bool sembrando = true;
    for (int i = 0; i < frames; ++i) {
        actualizar_notas();
        if (sembrando) {
            conejo->update(MAPA, ratas);
            if (conejo->idx >= int(conejo->camino.size())) {
                sembrando = false;
                for (Celda c : std::vector<Celda>{{9, 18}, {1, 20}, {7, 16}, {3, 10}}) ratas.emplace_back(40, std::vector<Celda>{c});
                // The collector whistles as if the hunt were on; the rabbit is not drawn any more.
                conejo->modo = "berserker";
                recogedor->silbando = recogedor->mirando_lado = true;
            }
        } else {
            const int beat = (i / 40) % 4;
            const int32_t k = beat == 0 ? KEY_RIGHT : beat == 1 ? KEY_DOWN : beat == 2 ? KEY_RIGHT : KEY_UP;
            recogedor->update([k](int32_t q) { return q == k; });
            for (Rata& r : ratas) r.update(recogedor->x, recogedor->y);
        }
    }
    Surface vista = Surface::opaque(COLS * TILE_SIZE, FILAS * TILE_SIZE);
    for (int f = 0; f < FILAS; ++f)
        for (int c = 0; c < COLS; ++c)
            vista.fill(MAPA[f][c] ? kMuro : kSuelo, Rect{c * TILE_SIZE, f * TILE_SIZE, TILE_SIZE, TILE_SIZE});
    for (Celda c : cagadas) draw_circle(vista, Color(90, 50, 20), PointF{c.c * 28.0 + 14, c.f * 28.0 + 14}, 4);
    if (sembrando) conejo->draw(vista, 0, 0);
    for (const Rata& r : ratas) r.draw(vista, 0, 0);
    recogedor->draw(vista, 0, 0);
    dibujar_notas(vista);
    ratas.clear();
    NOTAS.clear();
    recogedor.reset();
    conejo.reset();
    cagadas.clear();
    return vista;
}

Surface escena(const SnapshotArgs& a) {
    Surface out = Surface::opaque(1680, 1480);
    out.fill(Color(30, 30, 34));
    seed_random(5);

    // Collector: closed, open, left, whistling and glancing at two phases, blink frame.
    struct PoseR {
        bool abierta;
        double anim;
        const char* dir;
        bool silba, mira;
        int invul;
    };
    const PoseR rs[] = {{false, 0, "der", false, false, 0}, {true, 0, "der", false, false, 0},
                        {true, 1.2, "izq", false, false, 57}, {false, 0, "der", true, true, 0},
                        {true, 5.0, "izq", true, true, 0},  {false, 0, "der", true, false, 1},
                        {false, 0, "der", false, false, 58}};
    int col = 0;
    for (const PoseR& p : rs) {
        pose(out, col++, 0, 56, [&](Surface& s, double cx, double cy) {
            Recogedor r;
            r.x = cx;
            r.y = cy;
            r.boca_abierta = p.abierta;
            r.boca_anim = p.anim;
            r.direccion = p.dir;
            r.silbando = p.silba;
            r.mirando_lado = p.mira;
            r.invulnerable = p.invul;
            r.draw(s, 0, 0);
        });
    }
    NOTAS.clear();

    // Rats: standing, walking 1 alert, walking 2, mirrored walking 1 and 2.
    struct PoseRata {
        bool mueve;
        int frame;
        bool alerta;
        const char* dir;
    };
    const PoseRata ps[] = {{false, 0, false, "der"}, {true, 3, true, "der"}, {true, 14, false, "der"},
                           {true, 3, true, "izq"},   {true, 14, true, "izq"}, {false, 12, true, "izq"}};
    col = 0;
    for (const PoseRata& p : ps) {
        pose(out, col++, 250, 48, [&](Surface& s, double cx, double cy) {
            Rata r(1, {{0, 0}});
            r.x = cx;
            r.y = cy;
            r.se_mueve = p.mueve;
            r.frame = p.frame;
            r.alerta = p.alerta;
            r.direccion = p.dir;
            r.draw(s, 0, 0);
        });
    }

    // Rabbit: sowing right, hunting right, sowing left, hopping; then notes and a text.
    struct PoseConejo {
        const char* modo;
        const char* dir;
        int bounce;
    };
    const PoseConejo cs[] = {{"siembra", "der", 0}, {"berserker", "der", 0}, {"siembra", "izq", 0}, {"berserker", "izq", 6}};
    col = 0;
    for (const PoseConejo& p : cs) {
        pose(out, col++, 470, 70, [&](Surface& s, double cx, double cy) {
            Conejo k(Camino{}, 1);
            k.x = cx;
            k.y = cy + 3;
            k.modo = p.modo;
            k.direccion = p.dir;
            k.bounce = p.bounce;
            k.draw(s, 0, 0);
        });
    }
    pose(out, 4, 470, 70, [&](Surface& s, double cx, double cy) {
        for (int i = 0; i < 3; ++i) {
            NotaMusical n(cx - 20 + 20 * i, cy + 10 - 12 * i);
            n.draw(s);
        }
    });
    {
        Surface tira = Surface::opaque(300, 50);
        tira.fill(kFondo);
        MensajeFlotante m("¡PUM!", 150, 10, Color(255, 80, 80), "mundo");
        m.dibujar(tira, 0, 0);
        out.blit(zoom(tira, 2), 1060, 800);
    }

    out.blit(zoom(jugar(a.frames), 2), 10, 790);
    return out;
}

RegistrarEscena r("actors", escena);

}  // namespace
