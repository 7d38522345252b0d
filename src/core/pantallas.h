#pragma once
// The blocking screens that play and the title call. They are called through these hooks so
// that tests can put recorders in their place; each starts as the real screen.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include "modelo/estado.h"
#include "screens/animacion_electrocutado.h"
#include "screens/menu_dificultad.h"
#include "screens/pantalla_confirmacion_salida.h"
#include "screens/pantalla_mensaje_enhorabuena.h"
#include "screens/pantalla_resumen.h"
#include "screens/pausa.h"
#include "screens/pedir_iniciales.h"
#include "title/pantalla_titulo.h"
#include "title/splash_screen.h"

struct Pantallas {
    std::function<std::string()> pausa = ::pausa;
    std::function<void()> splash_screen = ::splash_screen;
    std::function<std::string()> pantalla_titulo = ::pantalla_titulo;
    std::function<std::string(Recogedor&)> animacion_electrocutado = ::animacion_electrocutado;
    std::function<void(int)> pantalla_mensaje_enhorabuena = ::pantalla_mensaje_enhorabuena;
    std::function<void(int, int, int)> pantalla_resumen = ::pantalla_resumen;
    std::function<std::string(bool)> pedir_iniciales = ::pedir_iniciales;
    std::function<std::optional<std::string>()> menu_dificultad = ::menu_dificultad;
    std::function<bool()> pantalla_confirmacion_salida = ::pantalla_confirmacion_salida;
};
inline Pantallas pantallas;

// Runs one of the blocking screens above. The time spent in it is not play, so the frame clock
// starts afresh when it returns (else the first frame after it would count all that time).
template <class R, class... P, class... A>
R bloqueante(const std::function<R(P...)>& pantalla, A&&... args) {
    struct Reanudar {
        ~Reanudar() { clock_juego.restart(); }
    } reanudar;
    return pantalla(std::forward<A>(args)...);
}
