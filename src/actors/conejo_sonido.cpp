#include "actors/conejo_sonido.h"

// Placeholders until the sound code lands.
void sonar_pum() {}
void detener_silbido() {}
