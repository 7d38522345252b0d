#pragma once
#include <string>
#include <utility>
#include <vector>
#include "platform/color.h"
#include "platform/surface.h"

typedef struct _TTF_Font TTF_Font;
using Font = TTF_Font;

// An open font from a cache keyed by (path, size); the file is opened once. A font that cannot
// be opened (missing, unreadable, not a regular file) ends the program with a message naming
// the file and why; so does a damaged one (cut short, its letters drawing nothing), which SDL_ttf
// would open and draw blank. Each file is looked at once, whatever the sizes it is opened at.
Font* abrir_fuente(const std::string& path, int size);
void cerrar_fuentes();
// Anti-aliased UTF-8 text with per-pixel alpha and no background. An empty text gives an
// empty transparent surface of the font's height.
Surface render_text(Font* f, const std::string& utf8, Color c);
int font_height(Font* f);
std::pair<int, int> text_size(Font* f, const std::string& utf8);
// Splits UTF-8 text into code points, each as its own string.
std::vector<std::string> utf8_letras(const std::string& utf8);
