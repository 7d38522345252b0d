/*
 * Works out the executable's directory once, on the first call, and joins each name to it.
 */
#include "modelo/recursos.h"
#include <filesystem>
#include <system_error>

std::string resource_path(const std::string& relative) {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // The name is only there for parent_path to strip.
        if (ec) exe = std::filesystem::current_path() / "trusquelo";
        return std::filesystem::weakly_canonical(exe, ec).parent_path();
    }();
    return (dir / relative).string();
}
