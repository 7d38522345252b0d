// Stands for a test program in the tests of what a killed test leaves behind: it makes a folder
// of its own and starts the program it is given, writes the folder's path and the child's pid,
// and waits to be killed. With no program it only makes its folder, says it and ends.
#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>
#include "carpeta.h"
#include "proceso.h"

int main(int argc, char** argv) {
    const Carpeta carpeta;
    std::printf("%s\n", carpeta.ruta.c_str());
    if (argc < 2) return 0;
    Proceso hijo(std::vector<std::string>(argv + 1, argv + argc));
    std::printf("%d\n", int(hijo.pid()));
    std::fflush(stdout);
    for (;;) pause();
}
