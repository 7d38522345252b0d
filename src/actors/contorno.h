#pragma once
// The one-pixel black rim of the collector and the rats.
#include "platform/surface.h"

// A black silhouette of the figure grown by one pixel left, right, up and down (not
// diagonally), keeping the figure's alpha; same size as the figure.
Surface silueta_negra(const Surface& figura);
// The silhouette and then the figure, both with their top-left corner at (x, y).
void colocar_con_contorno(Surface& surf, const Surface& figura, const Surface& silueta, int x, int y);
