/*
 * Points both signals at one handler that leaves through _exit, so no destructors or atexit
 * handlers run.
 */
#include "app/interrupt_exit.h"

#include <unistd.h>

#include <csignal>
#include <cstring>

namespace app {

namespace {

// Only async-signal-safe calls here: write and _exit.
void exit_now(int signal) {
    const char line[] = "xenopsy: interrupted, stopping\n";
    // The length leaves out the string's closing zero byte.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
    // SIGINT is 2, so it exits with 130; SIGTERM, 15, gives 143.
    _exit(128 + signal);
}

}  // namespace

void exit_at_once_on_interrupt() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = exit_now;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace app
