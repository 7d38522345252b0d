#pragma once

// The exit confirmation over the title screen: true to leave the program, false to stay.
// A window-close event while it is open answers true.
bool pantalla_confirmacion_salida();
