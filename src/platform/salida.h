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

// The process as the game needs it, whatever started it, before anything opens a descriptor:
// each of 0, 1 and 2 that is closed is opened on /dev/null (else the X connection or a file
// takes it, and a line meant for standard error goes into that), and SIGPIPE is ignored (a line
// written to a pipe nobody reads is lost, not the game).
// SIGINT and SIGTERM only raise a flag; salir_si_senal, which every loop reaches through its
// events and its frames, ends the program with status 0 as a window close in play does. A second
// signal of either kind, once the first has come, kills the process at once (the default action),
// be the first still waiting or its end under way. Until salir_si_senal is first called (the
// splash's first frame) no loop reads the flag, and the first signal kills the process at once.
void preparar_proceso();
void salir_si_senal();

struct ExitCalled : std::runtime_error {
    int status;
    explicit ExitCalled(int s) : std::runtime_error("exit " + std::to_string(s)), status(s) {}
};
void intercept_exit(bool on);
