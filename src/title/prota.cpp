// Until the real figure exists, nothing is drawn.
#include "title/prota.h"

void dibujar_prota(Surface&, double, double, std::string_view, bool) {}
