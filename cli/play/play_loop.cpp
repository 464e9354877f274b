#include "cli/play/play_loop.h"

#include <cmath>
#include <string>
#include <vector>

#include "cli/play/command_reader.h"
#include "cli/play/progress_line.h"
#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

namespace {

// Carries out a tap, a typing, a choice, the back key or a change of
// install; the line to print: what was done, or "error: " and why not. A
// remembered value is never printed: it may be an account's transfer code.
std::string Perform(PlaySession& session, const Command& command, const RememberedTexts& remembered) {
  std::string error;
  switch (command.kind) {
    case Command::Kind::Type: {
      const std::optional<std::string> text = ExpandRemembered(command.text, remembered, error);
      if (!text) return "error: " + error;
      if (!session.Type(command.path, *text)) return "error: no input field to type into at " + command.path;
      return "type " + command.path;
    }
    case Command::Kind::Choose: {
      const std::optional<std::string> option = ExpandRemembered(command.text, remembered, error);
      if (!option) return "error: " + error;
      if (!session.Choose(command.path, *option))
        return "error: cannot choose \"" + command.text + "\" at " + command.path;
      return "choose " + command.path + " " + command.text;
    }
    case Command::Kind::Install:
      if (!session.Install(command.text, error))
        return "error: cannot start the install " + command.text + ": " + error;
      return "install " + command.text;
    case Command::Kind::Back: session.Back(); return "back";
    default:
      if (!session.Tap(command.path)) return "error: nothing to tap at " + command.path;
      return "tap " + command.path;
  }
}

bool Interrupted(const PlayOptions& options) { return options.interrupted && options.interrupted(); }

// "wait PATH": the tap once the widget can take it, the client stepping
// meanwhile, for as long as a step may run (wall time, and no more frames
// than that much game time).
std::string WaitAndTap(PlaySession& session, const Command& command, const PlayOptions& options) {
  const SettleRule& rule = options.settle;
  const std::function<double()> clock = rule.wallClock ? rule.wallClock : std::function<double()>(SteadySeconds);
  const double frame = session.FrameSeconds() > 0 ? session.FrameSeconds() : 1.0 / 30.0;
  const int maxFrames = static_cast<int>(std::ceil(rule.timeLimitSeconds / frame));
  const double start = clock();
  for (int frames = 0; frames <= maxFrames && clock() - start < rule.timeLimitSeconds; ++frames) {
    if (Interrupted(options)) break;
    if (!session.IsBusy() && session.Tap(command.path)) return "tap " + command.path;
    session.Step();
  }
  return "error: nothing to tap at " + command.path + " within " +
         std::to_string(static_cast<int>(rule.timeLimitSeconds)) + " s";
}

// Steps until the UI settles and prints what it shows; false when it did
// not settle within the limit or the run was interrupted.
bool SettleAndPrint(PlaySession& session, const PlayOptions& options, std::ostream& out, Screen& screen) {
  ProgressMeter meter(options.liveProgress);
  meter.Begin(session.Progress());
  // The pages a step passes on its way are named before the one it ends
  // on, so a step through the download page to the home page shows both.
  std::vector<std::string> pages{session.CurrentPage()};
  SettleRule rule = options.settle;
  rule.interrupted = options.interrupted;
  const SettleResult settled = StepUntilSettled(session, rule, [&] {
    meter.Update(session.Progress());
    if (std::string now = session.CurrentPage(); now != pages.back()) pages.push_back(std::move(now));
  });
  // The live line is closed before anything else is written, since on a
  // terminal the transcript and the live line share the screen.
  const std::string progress = meter.Finish();
  if (settled.interrupted) return false;
  for (size_t i = 1; i + 1 < pages.size(); ++i)
    if (!pages[i].empty()) out << "passed page " << pages[i] << "\n";
  if (!progress.empty()) out << progress << "\n";
  if (!settled.settled) out << "note: the UI was still changing after " << options.settle.timeLimitSeconds << " s\n";
  screen = ReadScreen(session.DumpUI(), session.CurrentPage(), session.TapScope());
  PrintScreen(screen, out);
  if (const std::string notice = session.Notice(); !notice.empty()) out << "note: " << notice << "\n";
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
  RememberedTexts remembered;
  failed |= !SettleAndPrint(session, options, out, screen);
  for (;;) {
    if (Interrupted(options)) {
      // At a terminal the line holds the prompt, or the "^C" the terminal echoed.
      if (!options.echoCommands) out << "\n";
      out << "interrupted\n" << std::flush;
      return kInterruptedStatus;
    }
    if (!options.echoCommands) out << "> " << std::flush;
    std::string line;
    const bool read = static_cast<bool>(std::getline(in, line));
    if (Interrupted(options)) continue;
    if (!read) {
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
    if (command.kind == Command::Kind::Remember) {
      // Read from the screen last printed: nothing has changed since.
      std::optional<std::string> shown = ShownText(screen, command.path);
      if (!shown || shown->empty()) {
        out << "error: no text to remember at " << command.path << "\n";
        failed = true;
        continue;
      }
      remembered[command.text] = std::move(*shown);
      out << "remember " << command.text << "\n";
      continue;
    }
    const std::string done = command.kind == Command::Kind::Wait ? WaitAndTap(session, command, options)
                                                                 : Perform(session, command, remembered);
    if (done.starts_with("error: ")) {
      out << done << "\n";
      failed = true;
      continue;
    }
    out << done << "\n";
    failed |= !SettleAndPrint(session, options, out, screen);
  }
  out << std::flush;
  return failed ? 1 : 0;
}

}  // namespace Velmo::Cli::Play
