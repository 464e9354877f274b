#include "cli/play/interrupt_guard.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <iterator>

namespace Velmo::Cli::Play {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

// What the handler touches: lock-free atomics and plain values set before it
// is installed.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free);
pthread_t mainThread;
int devNull = -1;
struct sigaction previous[std::size(kSignals)];

extern "C" void OnSignal(int signal) {
  // The in-process servers and the HTTP client run threads of their own; a
  // signal the kernel hands to one of them is passed to the main thread,
  // whose blocking read it has to break.
  if (pthread_equal(pthread_self(), mainThread) == 0) {
    pthread_kill(mainThread, signal);
    return;
  }
  if (caught.load() != 0) {
    // Asked twice: the orderly end is taking too long for the person at the
    // terminal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  caught.store(signal);
  // The handler runs without SA_RESTART, so a read under way fails at once;
  // a read about to start finds standard input at its end. Either way the
  // front end stops reading and ends the run.
  if (devNull >= 0) dup2(devNull, STDIN_FILENO);
}

}  // namespace

InterruptGuard::InterruptGuard() {
  caught.store(0);
  mainThread = pthread_self();
  devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

InterruptGuard::~InterruptGuard() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &previous[i], nullptr);
  if (devNull >= 0) close(devNull);
  devNull = -1;
}

bool InterruptGuard::Interrupted() { return caught.load() != 0; }

int InterruptGuard::Signal() { return caught.load(); }

}  // namespace Velmo::Cli::Play
