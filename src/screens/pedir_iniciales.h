#pragma once
#include <string>

// The entry of three capital letters for the high-score table, each starting at "A"; the heading
// "NUEVO RÉCORD" shows only for a record. Arrows, the hat, the stick and buttons 11 to 14 step the
// letters and the cursor; Return, Space or any other button confirm. A window close ends the
// program, so nothing is returned.
std::string pedir_iniciales(bool es_record = false);
