#pragma once

// The congratulation after every 40th level: a two-line title, a panel of three lines and the
// prompt, fading in from black. Return, keypad Enter, Space, a controller button or a mouse
// button close it; a window close ends the program.
void pantalla_mensaje_enhorabuena(int nivel);
