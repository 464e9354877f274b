// The terminal front end's loop: boot the session, let the UI settle, print
// the screen, read a command, carry it out, and again, until "q", the end
// of the input or the app's own quit. A script is the same input read from
// a file, each command echoed after a "> " so the transcript reads like a
// session at the terminal.
#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "cli/play/frame_stepper.h"
#include "cli/play/play_session.h"
#include "cli/play/progress_line.h"

namespace Velmo::Cli::Play {

struct PlayOptions {
  SettleRule settle;
  // Echo every command read (scripts and input that is not a terminal);
  // otherwise a "> " prompt waits for the person at the terminal.
  bool echoCommands = true;
  // Where the live progress line goes (a terminal); none keeps it out.
  LiveLine* liveProgress = nullptr;
  // Asked every frame and after every line read (Ctrl-C); true ends the
  // run with "interrupted".
  std::function<bool()> interrupted;
};

// The status of a run that was interrupted (128 + SIGINT, as a shell has it).
inline constexpr int kInterruptedStatus = 130;

// 0 when the run ended with "q", the end of the input or the app's quit
// and every command landed and settled; 1 when the client did not start or
// a command failed; kInterruptedStatus when it was interrupted.
int RunPlay(PlaySession& session, std::istream& in, std::ostream& out, const PlayOptions& options);

// What began to play since the last look: the lines of
// PlaySession::PlayingMedia that were not there the frame before, in order.
class MediaWatch {
 public:
  void Look(const std::vector<std::string>& playing);
  // The lines seen to begin since the last Take.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> last_;
  std::vector<std::string> started_;
};

}  // namespace Velmo::Cli::Play
