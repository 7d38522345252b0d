#pragma once
// The one-pixel black rim of the collector and the rats.
#include "platform/surface.h"

// Copies onto surf, with the top-left corner at (x, y), first a black silhouette of the figure
// grown by one pixel left, right, up and down (not diagonally), then the figure itself, both
// blended by their alpha. With `espejo` both are mirrored left to right after the silhouette
// is made, as the rats facing left are.
void colocar_con_contorno(Surface& surf, const Surface& figura, int x, int y, bool espejo = false);
