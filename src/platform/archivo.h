#pragma once
// Opening a data file for its SDL loader (a font, the logo, a track). The loaders open a path
// with a plain blocking open and read whatever is there: a FIFO with no writer would hang the
// game, a directory reads as a damaged file, and their message is one "Couldn't open" for every
// cause. Here the file is opened without blocking and looked at first.
#include <memory>
#include <string>

struct SDL_RWops;
struct CerrarDatos {
    void operator()(SDL_RWops* rw) const;
};
// An open data file; a loader that takes it (freesrc = 1) gets it with release().
using Datos = std::unique_ptr<SDL_RWops, CerrarDatos>;

// Opens the data file at `ruta` into `datos`, never blocking: "" when it is a regular file open
// for reading, otherwise why not, in the system's words ("No such file or directory", "Is a
// directory", "Permission denied"...) or "not a regular file" (a FIFO, a device), and `datos`
// empty. The loader then reads the very file that was looked at, not whatever the path names
// by the time it opens it.
std::string abrir_datos(const std::string& ruta, Datos& datos);
