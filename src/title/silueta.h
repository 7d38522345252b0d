#pragma once
// The one-pixel black rim of the title's big figures: all eight neighbours, diagonals included.
#include "platform/surface.h"

// Copies onto surf, with the figure's top-left corner at (x, y) (cut toward zero), first a black
// silhouette of the figure grown by one pixel in each of the eight directions and clipped to the
// figure's own canvas, then the figure itself, both blended by their alpha. The silhouette
// follows the outer edge of the whole figure only, never the seams between its parts.
void colocar_con_silueta(Surface& surf, const Surface& figura, double x, double y);
