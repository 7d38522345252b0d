/*
 * Fills the table of screens with the program's own functions, so that play reaches a screen
 * through its table entry.
 */
#include "core/pantallas.h"
#include "core/flujo.h"
#include "screens/animacion_electrocutado.h"
#include "screens/menu_dificultad.h"
#include "screens/pantalla_confirmacion_salida.h"
#include "screens/pantalla_mensaje_enhorabuena.h"
#include "screens/pantalla_resumen.h"
#include "screens/pausa.h"
#include "screens/pedir_iniciales.h"
#include "title/pantalla_titulo.h"
#include "title/splash_screen.h"

// The leading :: is needed: without it each name would mean the member being initialised, not the
// global function of the same name.
Pantallas::Pantallas()
    : pausa(::pausa),
      splash_screen(::splash_screen),
      pantalla_titulo(::pantalla_titulo),
      animacion_electrocutado(::animacion_electrocutado),
      pantalla_mensaje_enhorabuena(::pantalla_mensaje_enhorabuena),
      pantalla_resumen(::pantalla_resumen),
      pedir_iniciales(::pedir_iniciales),
      menu_dificultad(::menu_dificultad),
      pantalla_confirmacion_salida(::pantalla_confirmacion_salida),
      iniciar_partida(::iniciar_partida) {}
