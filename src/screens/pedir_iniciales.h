#pragma once
#include <string>

// The entry of three capital letters for the high-score table.
std::string pedir_iniciales(bool es_record = false);
