#include "actors/contorno.h"

Surface silueta_negra(const Surface& figura) {
    Surface s = Surface::with_alpha(figura.w(), figura.h());
    s.blit(figura, -1, 0);
    s.blit(figura, 1, 0);
    s.blit(figura, 0, -1);
    s.blit(figura, 0, 1);
    s.fill_min(Color(0, 0, 0, 255));
    return s;
}

void colocar_con_contorno(Surface& surf, const Surface& figura, const Surface& silueta, int x, int y) {
    surf.blit(silueta, x, y);
    surf.blit(figura, x, y);
}
