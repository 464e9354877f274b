#include "cli/play/play_loop.h"

#include <string>

#include "cli/play/command_reader.h"
#include "cli/play/progress_line.h"
#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

namespace {

// Steps until the UI settles and prints what it shows; false when it did
// not settle within the limit.
bool SettleAndPrint(PlaySession& session, const PlayOptions& options, std::ostream& out, Screen& screen) {
  ProgressMeter meter(options.liveProgress);
  meter.Begin(session.Progress());
  const SettleResult settled = StepUntilSettled(session, options.settle, [&] { meter.Update(session.Progress()); });
  const std::string progress = meter.Finish();
  if (!progress.empty()) out << progress << "\n";
  if (!settled.settled) out << "note: the UI was still changing after " << options.settle.timeLimitSeconds << " s\n";
  screen = ReadScreen(session.DumpUI(), session.CurrentPage());
  PrintScreen(screen, out);
  return settled.settled;
}

}  // namespace

int RunPlay(PlaySession& session, std::istream& in, std::ostream& out, const PlayOptions& options) {
  std::string error;
  if (!session.Start(error)) {
    out << "error: the client did not start: " << error << "\n";
    return 1;
  }
  bool failed = false;
  Screen screen;
  failed |= !SettleAndPrint(session, options, out, screen);
  for (;;) {
    if (!options.echoCommands) out << "> " << std::flush;
    std::string line;
    if (!std::getline(in, line)) {
      if (!options.echoCommands) out << "\n";
      out << "end of input\n";
      break;
    }
    const Command command = ReadCommand(line, screen);
    if (command.kind == Command::Kind::Skip) continue;
    if (options.echoCommands) out << "> " << line << "\n";
    if (command.kind == Command::Kind::Quit) {
      out << "quit\n";
      break;
    }
    if (command.kind == Command::Kind::Error) {
      out << "error: " << command.error << "\n";
      failed = true;
      continue;
    }
    if (!session.Tap(command.path)) {
      out << "error: nothing to tap at " << command.path << "\n";
      failed = true;
      continue;
    }
    out << "tap " << command.path << "\n";
    failed |= !SettleAndPrint(session, options, out, screen);
  }
  out << std::flush;
  return failed ? 1 : 0;
}

}  // namespace Velmo::Cli::Play
