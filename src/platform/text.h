#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "platform/color.h"
#include "platform/surface.h"

typedef struct _TTF_Font TTF_Font;
using Font = TTF_Font;

// An open font from a cache keyed by (path, size). Each file is read once, whole, and every size
// is opened from those bytes: a font changed, cut or removed on disk while the game runs is not
// seen. A font that cannot be opened (missing, unreadable, not a regular file, larger than any
// font) ends the program with a line naming the file and why; so does a damaged one, which SDL_ttf
// would open and draw blank or with letters missing: a table past the end of the file or not
// matching its checksum, a letter of letras_comprobadas() missing or drawing nothing.
Font* abrir_fuente(const std::string& path, int size);
// Closes every font and forgets the files read.
void cerrar_fuentes();
// The letters each font file is checked for when first opened: every one the game's texts hold.
std::u32string_view letras_comprobadas();
// Anti-aliased UTF-8 text with per-pixel alpha and no background. An empty text gives an
// empty transparent surface of the font's height. The first time a letter is drawn (or measured)
// in a font, it is looked at as drawn, at the font's size and hinting: one missing, drawing
// nothing or drawn away from its outline (the font's hinting damaged) ends the program with a
// line naming the file, the size and the letter.
Surface render_text(Font* f, const std::string& utf8, Color c);
int font_height(Font* f);
std::pair<int, int> text_size(Font* f, const std::string& utf8);
// Splits UTF-8 text into code points, each as its own string; a byte that begins no whole letter
// is one of its own.
std::vector<std::string> utf8_letras(const std::string& utf8);
