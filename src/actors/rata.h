#pragma once
// A rat: chases a target point by local steering (seek, look-ahead, separation, wall pushes)
// and slides along walls. Its sprite is in rata_sprite.cpp.
#include <string>
#include <vector>
#include "modelo/tipos.h"
#include "platform/surface.h"

class Rata {
public:
    // Starts on the centre of a cell drawn at random from `accesibles` (non-empty); its speed
    // follows the level and modo_extremo at this moment.
    Rata(int nivel, const std::vector<Celda>& accesibles);

    // One frame of the chase toward (tx, ty); the other rats are those of `ratas`.
    void update(double tx, double ty);
    void draw(Surface& surf, double ox, double oy) const;

    int f = 0, c = 0;
    double x = 0, y = 0;
    double vel = 1.0;  // pixels per frame
    int frame = 0;     // 0..19
    std::string direccion = "der";
    bool se_mueve = false;
    bool alerta = false;
};

// Pixels per frame of a rat made at this level and extreme mode.
double velocidad_rata(int nivel, int modo_extremo);

// The live rats, in update and drawing order.
inline std::vector<Rata> ratas;
