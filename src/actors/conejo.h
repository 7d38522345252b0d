#pragma once
// The rabbit: sows its stretch of waypoints at the start of a level by path search, and after
// the carrot flies over the maze at the rats. Its sprite is in conejo_sprite.cpp.
#include <optional>
#include <string>
#include <vector>
#include "actors/rata.h"
#include "modelo/tipos.h"
#include "platform/surface.h"

class Conejo {
public:
    // Both arguments are ignored: the whole route is taken from camino_total.
    Conejo(const Camino& accesibles, int nivel);

    void update(const Mapa& mapa, std::vector<Rata>& ratas);
    void update_siembra(const Mapa& mapa);
    void update_berserker(std::vector<Rata>& ratas);
    void draw(Surface& surf, double ox, double oy) const;

    Camino camino_completo;
    Camino camino;       // the stretch to sow
    int idx = 0;         // next waypoint of camino
    Camino ruta_actual;  // cells still to walk to that waypoint, next first
    int f = -1, c = -1;  // cell last stood on; -1 until the rabbit is placed
    double x = 0, y = 0;
    double escala = 0.75;
    int vel = 4;         // pixels per frame while sowing
    int frame = 0;
    int bounce = 0;      // hop after a drop, frames and pixels of lift
    std::string direccion = "der";
    std::string modo = "siembra";  // or "berserker"
    double vx = 0, vy = 0;         // hunting speed, pixels per second
    double berserker_timer = 0.0;
    double anim_timer = 0.0;
    int anim_frame = 0;
};

// The one rabbit of a level; empty after the reset of the game state.
inline std::optional<Conejo> conejo;
