#pragma once
#include <functional>
#include <stdexcept>
#include <string>

// Ends the program: runs the shutdown hooks (whistle thread, audio), quits SDL and exits
// with the status. Tests install an interceptor, which then throws ExitCalled instead.
[[noreturn]] void salir(int status);
// Prints one line on standard error naming what failed and why, then salir(1).
[[noreturn]] void fallo_fatal(const std::string& que, const std::string& por_que);
// Hooks run by salir, last added first.
void on_salir(std::function<void()> hook);

struct ExitCalled : std::runtime_error {
    int status;
    explicit ExitCalled(int s) : std::runtime_error("exit " + std::to_string(s)), status(s) {}
};
void intercept_exit(bool on);
