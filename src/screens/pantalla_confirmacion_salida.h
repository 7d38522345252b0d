#pragma once

// The exit confirmation: true to leave the program, false to stay.
bool pantalla_confirmacion_salida();
