#pragma once

// The congratulation screen after every 40th level.
void pantalla_mensaje_enhorabuena(int nivel);
