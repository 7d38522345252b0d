// What the soak presses. In play it steers the collector (toward a dropping, a rat, the carrot,
// or anywhere) with the arrows, the stick or the D-pad, pauses now and then, and cuts long
// levels short; in a screen it presses at random and, every so often, what leaves the screen.
#include <algorithm>
#include <cmath>
#include <optional>
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "maze/a_star.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/config.h"
#include "modelo/estado.h"
#include "platform/events.h"
#include "soak_partes.h"

namespace soak {

namespace {
constexpr std::array<int32_t, 4> kFlechas{KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN};
constexpr std::array<int32_t, 16> kRuido{KEY_LEFT, KEY_RIGHT, KEY_UP,    KEY_DOWN,      KEY_W, KEY_A,
                                         KEY_S,    KEY_D,     KEY_SPACE, KEY_RETURN,    KEY_Q, KEY_Z,
                                         KEY_M,    KEY_ESCAPE, KEY_BACKSPACE, KEY_KP_ENTER};

Celda celda_de_punto(double x, double y) { return Celda{int(y) / TILE_SIZE, int(x) / TILE_SIZE}; }

// The way there, kept between frames and made again when it runs out or goes stale.
struct Ruta {
    Camino camino;
    size_t i = 0;
    int edad = 0;
};
Ruta ruta;

// The cell of the thing nearest `desde` (the first of equals), if there is any.
template <class Cosas, class CeldaDe>
std::optional<Celda> mas_cercana(const Cosas& cosas, Celda desde, CeldaDe celda_de) {
    std::optional<Celda> mejor;
    int d = 0;
    for (const auto& cosa : cosas) {
        const Celda k = celda_de(cosa);
        const int m = manhattan(k, desde);
        if (!mejor || m < d) {
            mejor = k;
            d = m;
        }
    }
    return mejor;
}

// The step toward `meta` through the corridors, in pixels; (0, 0) when there or unreachable.
std::pair<double, double> hacia(Celda meta) {
    const Celda aqui = celda_de_punto(recogedor->x, recogedor->y);
    if (ruta.camino.empty() || ruta.i >= ruta.camino.size() || ruta.camino.back() != meta || ++ruta.edad > 40) {
        ruta = Ruta{};
        if (auto c = a_star(MAPA, aqui, meta)) ruta.camino = std::move(*c);
    }
    while (ruta.i < ruta.camino.size()) {
        const Celda k = ruta.camino[ruta.i];
        const double dx = centro_celda(k.c) - recogedor->x, dy = centro_celda(k.f) - recogedor->y;
        if (std::hypot(dx, dy) > 4) return {dx, dy};
        ++ruta.i;
    }
    return {0, 0};
}
}  // namespace

Piloto::Piloto(const Opciones& op, Entrada& entrada) : in_(entrada), rng_(op.semilla * 7919 + 17) {}

void Piloto::frame() {
    in_.paso();
    const std::string& arriba = pantalla_arriba();
    const std::string ahora = !arriba.empty() ? arriba : jugando() ? "" : "arranque";
    if (ahora != pantalla_) {
        pantalla_ = ahora;
        espera_ = entre(2, 90);
        // Mostly the player lets go between screens; sometimes a key stays down into the next.
        if (azar(0.7)) in_.soltar_todo();
    }
    // SDL repeats a held key; the game must take only the first key-down.
    if (azar(1.0 / 15))
        for (const auto& [k, n] : in_.teclas()) in_.repetir_tecla(k);
    if (azar(1.0 / 15000)) {
        in_.cerrar_ventana();  // the window's close button, wherever the game stands
        return;
    }
    if (ahora.empty()) en_juego();
    else en_pantalla(ahora);
}

void Piloto::en_juego() {
    acortar_nivel();
    if (azar(1.0 / 1500)) in_.pulsar_tecla(KEY_ESCAPE, entre(1, 6));  // pause
    if (azar(1.0 / 90)) in_.pulsar_tecla(kRuido[size_t(entre(0, kRuido.size() - 2))], entre(1, 20));
    if (--frames_modo_ <= 0) {
        const int r = entre(0, 99);
        modo_ = r < 45 ? "recoger" : r < 60 ? "rata" : r < 72 ? "zanahoria" : r < 92 ? "azar" : "quieto";
        const int antes = dispositivo_;
        dispositivo_ = entre(0, 2);
        if (dispositivo_ != antes) in_.soltar_todo();
        frames_modo_ = entre(30, 300);
        ruta = Ruta{};
    }
    conducir();
}

void Piloto::conducir() {
    if (!recogedor || MAPA.empty()) return;
    const Celda aqui = celda_de_punto(recogedor->x, recogedor->y);
    double dx = 0, dy = 0;
    std::optional<Celda> meta;
    if (modo_ == "zanahoria" && zanahoria_activa && zanahoria_pos)
        meta = celda_de_punto(zanahoria_pos->x, zanahoria_pos->y);
    else if (modo_ == "rata")
        meta = mas_cercana(ratas, aqui, [](const Rata& r) { return celda_de_punto(r.x, r.y); });
    if (!meta && (modo_ == "recoger" || modo_ == "zanahoria" || modo_ == "rata")) 
        meta = mas_cercana(cagadas, aqui, [](Celda k) { return k; });
    if (meta) {
        std::tie(dx, dy) = hacia(*meta);
    } else if (modo_ == "azar") {
        if (frames_modo_ % 25 == 0) {
            azar_x_ = entre(-1, 1);
            azar_y_ = entre(-1, 1);
        }
        dx = azar_x_ * 10.0;
        dy = azar_y_ * 10.0;
    }
    switch (dispositivo_) {
    case 0: {
        const bool quiero[4] = {dx < -2, dx > 2, dy < -2, dy > 2};
        for (size_t i = 0; i < kFlechas.size(); ++i)
            if (quiero[i]) in_.pulsar_tecla(kFlechas[i], 2);
        break;
    }
    case 1: {
        // The stick in proportion, so the collector settles on a cell's centre.
        const double escala = azar(0.02) ? 0.15 : 1.0;  // now and then inside the dead zone
        in_.mover_eje(0, std::clamp(dx / 8, -1.0, 1.0) * escala);
        in_.mover_eje(1, std::clamp(dy / 8, -1.0, 1.0) * escala);
        break;
    }
    default:
        in_.mover_hat(dx < -2 ? -1 : dx > 2 ? 1 : 0, dy < -2 ? 1 : dy > 2 ? -1 : 0);
        break;
    }
}

// Levels last as long as the soak allows: after a while only the droppings nearest the
// collector are left, and later none, which ends the level on the next frame. Done only between
// two frames of play, where the main loop reads the droppings afresh.
void Piloto::acortar_nivel() {
    if (estado != "LIMPIANDO" || cagadas.empty() || !recogedor) return;
    if (inicios_de_nivel() != serie_nivel_) {
        serie_nivel_ = inicios_de_nivel();
        frames_limpiando_ = 0;
        limite_limpieza_ = uint64_t(entre(40, 300));
        // Carrot levels: mostly the collector goes for it, and has the time to get there.
        if (zanahoria_activa && azar(0.6)) {
            modo_ = "zanahoria";
            frames_modo_ = 1200;
            limite_limpieza_ = uint64_t(entre(700, 1200));
        }
    }
    ++frames_limpiando_;
    if (frames_limpiando_ == limite_limpieza_) {
        const Celda aqui = celda_de_punto(recogedor->x, recogedor->y);
        std::vector<Celda> todas(cagadas.begin(), cagadas.end());
        const size_t quedan = std::min<size_t>(todas.size(), size_t(entre(1, 4)));
        std::nth_element(todas.begin(), todas.begin() + long(quedan) - 1, todas.end(),
                         [aqui](Celda a, Celda b) { return manhattan(a, aqui) < manhattan(b, aqui); });
        cagadas = std::set<Celda>(todas.begin(), todas.begin() + long(quedan));
        modo_ = "recoger";
        frames_modo_ = 200;
    } else if (frames_limpiando_ >= limite_limpieza_ + 150) {
        cagadas.clear();
    }
}

void Piloto::ruido() {
    switch (entre(0, 5)) {
    case 0:
    case 1: in_.pulsar_tecla(kRuido[size_t(entre(0, kRuido.size() - 1))], entre(1, 12)); break;
    case 2: in_.pulsar_boton(entre(0, 15), entre(1, 12)); break;
    case 3: in_.mover_hat(entre(-1, 1), entre(-1, 1)); break;
    case 4: in_.mover_eje(entre(0, 3), std::uniform_real_distribution<double>(-1, 1)(rng_)); break;
    default: in_.clic(); break;
    }
}

void Piloto::en_pantalla(const std::string& cual) {
    if (azar(1.0 / 20)) ruido();
    if (azar(1.0 / 30)) {
        in_.mover_hat(0, 0);
        in_.mover_eje(0, 0);
        in_.mover_eje(1, 0);
    }
    if (--espera_ > 0) return;
    espera_ = entre(5, 120);
    adelante(cual);
}

// A press that leaves the screen, as its player would make it.
void Piloto::adelante(const std::string& cual) {
    const int r = entre(0, 99);
    const int dura = entre(1, 8);
    auto tocar = [&](int32_t k) { in_.pulsar_tecla(k, dura); };
    if (cual == "salida") {
        // The exit confirmation: mostly "NO, VOLVER", so the soak goes on; sometimes the quit.
        if (r < 35) tocar(KEY_ESCAPE);
        else if (r < 55) in_.pulsar_boton(1, dura);
        else if (r < 80) {
            tocar(KEY_DOWN);
            tocar(KEY_RETURN);
        } else tocar(KEY_RETURN);
    } else if (cual == "pausa") {
        if (r < 5) {
            tocar(KEY_DOWN);
            tocar(KEY_RETURN);
        } else if (r < 55) tocar(KEY_RETURN);
        else if (r < 75) tocar(KEY_SPACE);
        else in_.pulsar_boton(entre(0, 3), dura);
    } else if (cual == "dificultad") {
        for (int i = entre(0, 3); i > 0; --i) tocar(azar(0.5) ? KEY_UP : KEY_DOWN);
        if (r < 12) tocar(KEY_ESCAPE);
        else if (r < 70) tocar(KEY_RETURN);
        else in_.pulsar_boton(0, dura);
    } else if (cual == "titulo") {
        if (r < 20) tocar(KEY_ESCAPE);
        else if (r < 55) tocar(KEY_RETURN);
        else if (r < 70) tocar(KEY_SPACE);
        else if (r < 85) in_.pulsar_boton(entre(0, 3), dura);
        else in_.mover_eje(entre(0, 1), azar(0.5) ? 0.9 : -0.9);  // the stick pushed well over
    } else if (cual == "iniciales") {
        for (int i = entre(0, 4); i > 0; --i) tocar(kFlechas[size_t(entre(0, 3))]);
        if (r < 70) tocar(KEY_RETURN);
        else in_.pulsar_boton(entre(0, 3), dura);
    } else {
        if (r < 40) tocar(KEY_RETURN);
        else if (r < 55) tocar(KEY_SPACE);
        else if (r < 65) tocar(KEY_KP_ENTER);
        else if (r < 90) in_.pulsar_boton(entre(0, 3), dura);
        else in_.clic();
    }
}

}  // namespace soak
