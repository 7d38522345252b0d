// Until the real figure exists, nothing is drawn.
#include "title/conejo_gigante.h"

void dibujar_conejo_gigante(Surface&, double, double, double, double, std::string_view, std::string_view) {}
