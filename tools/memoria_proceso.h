#pragma once
// The process's own memory as the kernel reports it in /proc/self/status.
#include <cstdio>
#include <cstring>

// A field in kB, such as "VmRSS" (resident now) or "VmHWM" (its peak); 0 when it cannot be read.
inline long memoria_proceso_kb(const char* campo) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    const size_t n = std::strlen(campo);
    char linea[256];
    long kb = 0;
    while (std::fgets(linea, sizeof linea, f))
        if (std::strncmp(linea, campo, n) == 0 && linea[n] == ':') {
            std::sscanf(linea + n + 1, "%ld", &kb);
            break;
        }
    std::fclose(f);
    return kb;
}
