#pragma once
// The main loop: one call of frame_principal is one frame of play.

// The frame: clock and dt, events (window close, Escape and the pause), the controller, the
// notes, the step of the game state, the camera, the drawing and the composition.
void frame_principal();
// Calls frame_principal for ever.
[[noreturn]] void bucle_principal();

// The frame but its composition: false when it was cut short (a new game after the pause's
// "menu" or a game over), which leaves the picture of the last whole frame.
bool avanzar_frame();
// The steps of the frame, for tests.
// Takes this frame's events; true when the pause's "menu" has led to a new game.
bool atender_eventos();
// jx, jy from the controller: the stick beyond the dead zone, else the D-pad; 0 without one.
void leer_mando();
// One "BERSERKER" frame: the rabbit hunts, the collector moves; back to "LIMPIANDO" once the
// rabbit stops hunting.
void paso_caza();
