#pragma once
// Processor cost measured on one core: every thread of the process is held to the lowest core
// it may use, so a pool cannot hide work by spreading it; the old set is given back after.
#include <sched.h>
#include <cstdio>
#include <filesystem>
#include <string>

class UnNucleo {
public:
    UnNucleo() {
        CPU_ZERO(&antes_);
        if (sched_getaffinity(0, sizeof antes_, &antes_) != 0) {
            std::perror("sched_getaffinity");
            return;
        }
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &antes_)) {
                nucleo_ = c;
                break;
            }
        cpu_set_t uno;
        CPU_ZERO(&uno);
        CPU_SET(nucleo_, &uno);
        poner(uno);
    }
    ~UnNucleo() {
        if (nucleo_ >= 0) poner(antes_);
    }
    UnNucleo(const UnNucleo&) = delete;
    UnNucleo& operator=(const UnNucleo&) = delete;
    int nucleo() const { return nucleo_; }

private:
    static void poner(const cpu_set_t& set) {
        std::error_code e;
        for (const auto& t : std::filesystem::directory_iterator("/proc/self/task", e))
            if (sched_setaffinity(std::stoi(t.path().filename().string()), sizeof set, &set) != 0)
                std::perror("sched_setaffinity");
        if (e) std::fprintf(stderr, "cannot list the threads: %s\n", e.message().c_str());
    }
    cpu_set_t antes_;
    int nucleo_ = -1;
};
