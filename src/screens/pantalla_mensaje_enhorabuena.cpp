// Until the real screen exists, play goes straight on.
#include "screens/pantalla_mensaje_enhorabuena.h"

void pantalla_mensaje_enhorabuena(int) {}
