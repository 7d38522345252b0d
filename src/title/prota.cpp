// The title's collector: a big dustpan with a lid for a mouth, a stick in a socket at one end
// and two eyes, built on a clear canvas and placed with its one-pixel black rim.
#include "title/prota.h"
#include "modelo/config.h"
#include "platform/draw.h"
#include "title/silueta.h"

namespace {
constexpr int kW = 260, kH = 240, kCx = 130, kCy = 120;
constexpr Color kCuerpo{180, 180, 200}, kTapa{210, 210, 230}, kSoporte{150, 150, 170};
constexpr Color kHueco{100, 100, 120}, kPalo{120, 90, 60};
}  // namespace

void dibujar_prota(Surface& surf, double x, double y, std::string_view direccion, bool boca_abierta) {
    Surface temp = Surface::with_alpha(kW, kH);
    const bool der = direccion == "der";
    // The mouth opens by dropping the lid, leaving a clear gap under the body.
    const int apertura = boca_abierta ? 14 : 0;
    const int boca_y = 110 + apertura;
    // Only the stick, its socket and the eyes change sides; body and lid are symmetric.
    const int soporte_x = der ? 49 : kW - 49 - 32;
    const int hueco_x = soporte_x + 32 / 2 - 14 / 2;
    const int palo_x = soporte_x + 32 / 2 - 12 / 2;

    draw_polygon(temp, kCuerpo, {PointF(75, 55), PointF(185, 55), PointF(205, 110), PointF(55, 110)});
    draw_rect(temp, kTapa, RectF(55, boca_y, 150, 26));
    draw_rect(temp, kSoporte, RectF(soporte_x, 82, 32, 20), 0, 4);
    draw_rect(temp, kHueco, RectF(hueco_x, 85, 14, 12), 0, 3);
    draw_rect(temp, kPalo, RectF(palo_x, 16, 12, 70));
    draw_polygon(temp, kPalo, {PointF(palo_x, 16), PointF(palo_x + 12, 16), PointF(palo_x + 6, 4)});
    draw_circle(temp, NEGRO, der ? PointF(100, 37) : PointF(135, 37), 8);
    draw_circle(temp, NEGRO, der ? PointF(125, 37) : PointF(160, 37), 8);

    colocar_con_silueta(surf, temp, x - kCx, y - kCy);
}
