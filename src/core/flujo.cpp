/*
 * Builds levels and opens and closes games through the state that play shares: level number, maze,
 * route, rabbit, droppings and rats. A new game makes its collector and then goes through
 * montar_nivel, as the next level does. When a death ends the game, a record score is saved before
 * the reset destroys the collector that holds it, and the title screen follows.
 */
#include "core/flujo.h"
#include "actors/conejo.h"
#include "actors/mensaje_flotante.h"
#include "actors/nota_musical.h"
#include "actors/rata.h"
#include "actors/recogedor.h"
#include "core/pantallas.h"
#include "core/sonidos_partida.h"
#include "display/escenario.h"
#include "display/ventana.h"
#include "maze/camino.h"
#include "maze/mapa.h"
#include "maze/nivel.h"
#include "modelo/estado.h"
#include "modelo/highscores.h"
#include "platform/display.h"

std::string iniciar_partida() { return iniciar_partida_en(1); }

void montar_nivel(int n) {
    nivel = n;
    ES_BONUS = es_bonus(nivel);
    // The maze is rebuilt before its picture and its route are made from it, and the rabbit comes
    // last because it is given that route.
    regenerar_nivel(nivel);
    preparar_escenario(MAPA, nivel);
    camino_total = generar_camino_total(acc);
    conejo.emplace(camino_total, nivel);
    cagadas.clear();
    ratas.clear();
}

std::string iniciar_partida_en(int n) {
    recogedor.emplace();
    montar_nivel(n);
    return "SEMBRANDO";
}

bool gestionar_resultado(const std::string& resultado) {
    if (resultado != "menu") return false;
    const bool es_record = es_record_top10(recogedor->score);
    if (es_record) {
        Surface& pantalla = superficie_pantalla();
        pantalla.fill(NEGRO);
        mostrar_pantalla();
        const std::string iniciales = bloqueante(pantallas.pedir_iniciales, true);
        registrar_highscore(iniciales, recogedor->score, nivel);
    }
    reset_estado_global_trusquelo();
    bloqueante(pantallas.pantalla_titulo);
    estado = "SEMBRANDO";
    return true;
}

void reset_estado_global_trusquelo() {
    recogedor = std::nullopt;
    conejo = std::nullopt;
    camino_total.clear();
    MAPA.clear();
    ratas = {};
    cagadas = {};
    NOTAS = {};
    MENSAJES = {};
    zanahoria_activa = false;
    zanahoria_pos.reset();
    detener_silbido();
    off_x = 0;
    off_y = 0;
    TEMBLOR_FRAMES = 0;
}
