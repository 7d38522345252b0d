#pragma once
#include <string>

// The pause dialog over the picture on the display: "continuar" or "menu".
std::string pausa();
