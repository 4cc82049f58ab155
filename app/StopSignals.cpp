/*
 * A handler stores the caught signal's number in a flag, which the program polls between frames.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace app {
namespace {
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void NoteStop(int signal) { stopSignal = signal; }
}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    // Lets many interrupted system calls resume rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal() { return stopSignal; }

}  // namespace app
