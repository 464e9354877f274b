// The terminal front end's loop: boot the session, let the UI settle, print
// the screen, read a command, tap, and again, until "q" or the end of the
// input. A script is the same input read from a file, each command echoed
// after a "> " so the transcript reads like a session at the terminal.
#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "cli/play/frame_stepper.h"
#include "cli/play/play_session.h"

namespace Velmo::Cli::Play {

struct PlayOptions {
  SettleRule settle;
  // Echo every command read (scripts and input that is not a terminal);
  // otherwise a "> " prompt waits for the person at the terminal.
  bool echoCommands = true;
  // Where the live progress line goes (a terminal); none keeps it out.
  std::ostream* liveProgress = nullptr;
  // Asked every frame and after every line read (Ctrl-C); true ends the
  // run with "interrupted".
  std::function<bool()> interrupted;
};

// The status of a run that was interrupted (128 + SIGINT, as a shell has it).
inline constexpr int kInterruptedStatus = 130;

// 0 when the run ended with "q" or the end of the input and every tap
// landed and settled; 1 when the client did not start or a command failed;
// kInterruptedStatus when it was interrupted.
int RunPlay(PlaySession& session, std::istream& in, std::ostream& out, const PlayOptions& options);

}  // namespace Velmo::Cli::Play
