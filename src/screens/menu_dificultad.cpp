// Until the real menu exists, every game is played at "NORMAL".
#include "screens/menu_dificultad.h"
#include <array>
#include "core/config.h"
#include "core/flujo.h"

void aplicar_dificultad(int indice) {
    static constexpr std::array<const char*, 6> nombres{"MUY FÁCIL", "FÁCIL", "NORMAL", "DIFÍCIL",
                                                        "MUY DIFÍCIL", "EXTREMO"};
    static constexpr std::array<int, 6> ratas{1, 1, 1, 3, 5, 7};
    static constexpr std::array<int, 6> extremo{0, 1, 2, 1, 2, 3};
    if (indice < 0 || indice > 5) indice = 2;
    DIFICULTAD = indice;
    ratas_iniciales = ratas[size_t(indice)];
    modo_extremo = extremo[size_t(indice)];
    MODO_RECORD = nombres[size_t(indice)];
}

std::optional<std::string> menu_dificultad() {
    aplicar_dificultad(2);
    return iniciar_partida();
}
