// Until the real dialog exists, an exit request is always confirmed.
#include "screens/pantalla_confirmacion_salida.h"

bool pantalla_confirmacion_salida() { return true; }
