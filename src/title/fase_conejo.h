#pragma once
// The attract rabbit: it hops in from a random side growing as it comes, faces the viewer for
// two seconds (flopping an ear and winking at random), turns, and hops out at speed, shrinking,
// leaving droppings on the way in and out. Positions are title-canvas pixels.
#include <string>
#include <vector>
#include "platform/surface.h"

struct Caca {
    double x = 0, y = 0;  // where the rabbit's centre was when it fell
    double esc = 1;       // size factor
};

// "izq", "der" or empty for none in every side-valued field.
struct ConejoTitulo {
    int estado = 0;  // CONEJO_ENTRANDO .. CONEJO_SALIENDO
    std::string lado_entrada = "izq";
    std::string lado_salida;
    double x = -200, y = 0;
    double escala = 0.3;
    std::string oreja_doblada;
    double oreja_timer = 0;
    double t_frente = 0;
    std::vector<Caca> cacas;  // oldest first
    double salto_t = 0;       // one unit is one hop
    std::string guino;
    double t_giro = 0;
};

// A fresh rabbit entering from a random side.
ConejoTitulo nuevo_conejo();
// Vertical offset of the hop (negative is up) at the fractional hop phase for scale e.
double altura_salto(double fase_salto, double e);
// One frame of the rabbit; true in the frame it has gone beyond an edge (the phase ends).
bool paso_conejo(ConejoTitulo& conejo, double dt);
// The droppings, oldest first: brown discs with a one-pixel black rim.
void dibujar_cacas(Surface& surf, const std::vector<Caca>& cacas);
// The giant rabbit at its place, scale and pose.
void dibujar_conejo(Surface& surf, const ConejoTitulo& conejo, double t_global);
