#pragma once
// The attract collector and the peeking rat: the collector walks in from the side the rabbit
// came in by, picks the droppings up oldest first and walks off; each time it crosses the
// middle while collecting, a rat peeks in from an edge.
#include <string>
#include "platform/surface.h"
#include "title/fase_conejo.h"

struct ProtaTitulo {
    int estado = 10;  // PROTA_ENTRANDO, PROTA_RECOGIENDO, PROTA_SALIENDO
    double x = -200;
    int y = 0;        // never changes
    double vel = 260; // pixels per second
    std::string dir = "der";
    bool boca_abierta = true;
};

struct RataTitulo {
    int estado = 0;  // RATA_ESCONDIDA .. RATA_VOLVIENDO
    std::string lado = "izq";
    double timer = 0;  // seconds in the current state
};

// The collector waiting off the left edge, as each visit starts it.
ProtaTitulo nuevo_prota();
// The phase starts: the collector 200 px beyond the edge the rabbit came in by, the rat hidden.
void entrar_fase_recogedor(const ConejoTitulo& conejo, ProtaTitulo& prota, RataTitulo& rata);
// The mouth follows t_global in every frame; true when it shut on the canvas and clanked.
bool boca_y_clank(ProtaTitulo& prota, double t_global);
// One frame of the phase; true in the frame it ends (collector gone, rat hidden).
bool paso_recogedor_rata(ProtaTitulo& prota, RataTitulo& rata, ConejoTitulo& conejo, double dt);
// The rat, then the collector over it.
void dibujar_rata_y_prota(Surface& surf, const ProtaTitulo& prota, const RataTitulo& rata, double t_global);
