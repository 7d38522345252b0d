#pragma once
// What the desktop test asks of the X server about the game's window. Kept apart from the
// game's headers: Xlib's names clash with ours.
#include <cstdint>
#include <vector>

struct VentanaX {
    void* dpy = nullptr;        // the X connection SDL draws through
    unsigned long win = 0;
    explicit operator bool() const { return dpy != nullptr; }
};

// The game's one SDL window; empty when there is none yet or it is not on X.
VentanaX ventana_del_juego();
bool mapeada(const VentanaX& v);
// The server's copy of the mapped window, row by row in 0x00RRGGBB pixels; empty when it is not
// mapped at w x h.
std::vector<uint32_t> imagen_x(const VentanaX& v, int w, int h);
// Whether the server's copy of the mapped window equals the w x h picture of 0x..RRGGBB pixels.
bool iguales(const VentanaX& v, const uint32_t* pixeles, int pitch, int w, int h);
// As xdotool's windowsize does: where no window manager stands between, the server does it at once.
void redimensionar(const VentanaX& v, int w, int h);
// As xdotool's windowminimize does.
void minimizar(const VentanaX& v);
// Paints the desktop behind the windows in a colour of its own, as a wallpaper shows where a
// minimised window was: the server keeps nothing of the window's picture after that.
void pintar_escritorio(const VentanaX& v);
// As a task bar's click does.
void restaurar(const VentanaX& v);
// A window of another program over part of the game's, and its going: the server asks the game
// to paint what was under it again.
unsigned long tapar(const VentanaX& v);
void quitar(const VentanaX& v, unsigned long tapa);
