// Ctrl-C (SIGINT) and SIGTERM while `velmo play` runs. The first one asks the
// run to end in order, so the servers stop and a temporary data folder is
// removed; the front end looks at Interrupted() every frame and after every
// line it reads. A second one ends the program at once. Installed by the
// play command for its whole run, on the main thread.
#pragma once

namespace Velmo::Cli::Play {

class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  static bool Interrupted();
  // The signal that asked the run to end; 0 while none has.
  static int Signal();
};

}  // namespace Velmo::Cli::Play
