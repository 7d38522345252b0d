#pragma once
// The blocking screens that play and the title call, and the new game that the difficulty menu
// starts. They are called through these hooks so that tests can put recorders in their place.
// The core, which sees every screen, fills a new table with the real ones (core/pantallas.cpp).
#include <functional>
#include <optional>
#include <string>

class Recogedor;

struct Pantallas {
    Pantallas();
    std::function<std::string()> pausa;
    std::function<void()> splash_screen;
    std::function<std::string()> pantalla_titulo;
    std::function<std::string(Recogedor&)> animacion_electrocutado;
    std::function<void(int)> pantalla_mensaje_enhorabuena;
    std::function<void(int, int, int)> pantalla_resumen;
    std::function<std::string(bool)> pedir_iniciales;
    std::function<std::optional<std::string>()> menu_dificultad;
    std::function<bool()> pantalla_confirmacion_salida;
    // A game at level 1; returns the state to play in.
    std::function<std::string()> iniciar_partida;
};
inline Pantallas pantallas;
