// Until the real figure exists, nothing is drawn.
#include "title/rata_asomando.h"

void dibujar_rata_asomando(Surface&, std::string_view, double, double, int, double) {}
