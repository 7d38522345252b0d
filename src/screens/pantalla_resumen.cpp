// Until the real summary exists, play goes straight on to the next level.
#include "screens/pantalla_resumen.h"

void pantalla_resumen(int, int, int) {}
