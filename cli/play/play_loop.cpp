#include "cli/play/play_loop.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "cli/play/command_reader.h"
#include "cli/play/perform.h"
#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

void MediaWatch::Look(const std::vector<std::string>& playing) {
  // A line counts as new for each copy more than the last look had, so a
  // second source starting the same clip shows too.
  std::vector<std::string> before = last_;
  for (const std::string& line : playing) {
    const auto seen = std::find(before.begin(), before.end(), line);
    if (seen != before.end()) {
      before.erase(seen);
      continue;
    }
    started_.push_back(line);
  }
  last_ = playing;
}

std::vector<std::string> MediaWatch::Take() { return std::exchange(started_, {}); }

namespace {

bool Interrupted(const PlayOptions& options) { return options.interrupted && options.interrupted(); }

std::string Seconds(double seconds) { return std::to_string(static_cast<int>(std::lround(seconds))) + " s"; }

// "wait PATH": the tap once the widget can take it, the client stepping
// meanwhile, for as long as a step may run (wall time, and no more frames
// than that much game time).
std::string WaitAndTap(PlaySession& session, const Command& command, const PlayOptions& options, MediaWatch& media) {
  const SettleRule& rule = options.settle;
  const std::function<double()> clock = rule.wallClock ? rule.wallClock : std::function<double()>(SteadySeconds);
  const double frame = session.FrameSeconds() > 0 ? session.FrameSeconds() : 1.0 / 30.0;
  const int maxFrames = static_cast<int>(std::ceil(rule.timeLimitSeconds / frame));
  const double start = clock();
  for (int frames = 0; frames <= maxFrames && clock() - start < rule.timeLimitSeconds; ++frames) {
    if (Interrupted(options)) break;
    if (!session.IsBusy() && session.Tap(command.path)) return "tap " + command.path;
    session.Step();
    media.Look(session.PlayingMedia());
  }
  return "error: nothing to tap at " + command.path + " within " + Seconds(rule.timeLimitSeconds);
}

class Loop {
 public:
  Loop(PlaySession& session, std::ostream& out, const PlayOptions& options)
      : session_(session), out_(out), options_(options) {}

  // Steps until the UI settles (or, for an empty line, until the screen
  // changes and then settles) and prints what it shows; false when it did
  // not settle within the limit or the run was interrupted.
  bool SettleAndPrint(SettleGoal goal = SettleGoal::Settle) {
    ProgressMeter meter(options_.liveProgress);
    meter.Begin(session_.Progress());
    // The pages a step passes on its way are named before the one it ends
    // on, so a step through the download page to the home page shows both.
    std::vector<std::string> pages{session_.CurrentPage()};
    SettleRule rule = options_.settle;
    // The app's own quit ends the step as an interruption would.
    rule.interrupted = [this] { return Interrupted(options_) || session_.QuitRequested(); };
    const SettleResult settled = StepUntilSettled(
        session_, rule,
        [&] {
          meter.Update(session_.Progress());
          media_.Look(session_.PlayingMedia());
          if (std::string now = session_.CurrentPage(); now != pages.back()) pages.push_back(std::move(now));
        },
        goal);
    // The live line is closed before anything else is written, since on a
    // terminal the transcript and the live line share the screen.
    const std::string progress = meter.Finish();
    if (settled.interrupted && !session_.QuitRequested()) return false;
    for (size_t i = 1; i + 1 < pages.size(); ++i)
      if (!pages[i].empty()) out_ << "passed page " << pages[i] << "\n";
    if (!progress.empty()) out_ << progress << "\n";
    for (const std::string& line : media_.Take()) out_ << "plays " << line << "\n";
    if (session_.QuitRequested()) return true;
    if (settled.playedOn) out_ << "playing: the page played on by itself until it waited for the player\n";
    const bool unchanged = goal == SettleGoal::Change && !settled.changed;
    if (unchanged)
      out_ << "note: the screen did not change within " << Seconds(options_.settle.timeLimitSeconds) << "\n";
    else if (!settled.settled)
      out_ << "note: the UI was still changing after " << options_.settle.timeLimitSeconds << " s\n";
    screen_ = ReadScreen(session_.DumpUI(), session_.CurrentPage(), session_.TapScope());
    PrintScreen(screen_, out_);
    if (const std::string notice = session_.Notice(); !notice.empty()) out_ << "note: " << notice << "\n";
    if (screen_.TappableCount() == 0)
      out_ << "note: nothing to tap; an empty line lets the game run until the screen changes, \"back\" presses the "
              "back key\n";
    return settled.settled || unchanged;
  }

  int Run(std::istream& in) {
    std::string error;
    if (!session_.Start(error)) {
      out_ << "error: the client did not start: " << error << "\n";
      return 1;
    }
    bool failed = !SettleAndPrint();
    RememberedTexts remembered;
    for (;;) {
      if (session_.QuitRequested()) {
        out_ << "the app quit\n";
        break;
      }
      if (Interrupted(options_)) {
        // At a terminal the line holds the prompt, or the "^C" the terminal echoed.
        if (!options_.echoCommands) out_ << "\n";
        out_ << "interrupted\n" << std::flush;
        return kInterruptedStatus;
      }
      if (!options_.echoCommands) out_ << "> " << std::flush;
      std::string line;
      const bool read = static_cast<bool>(std::getline(in, line));
      if (Interrupted(options_)) continue;
      if (!read) {
        if (!options_.echoCommands) out_ << "\n";
        out_ << "end of input\n";
        break;
      }
      const Command command = ReadCommand(line, screen_);
      // An empty line of a script is a gap between its steps.
      if (command.kind == Command::Kind::Skip || (command.kind == Command::Kind::Run && options_.echoCommands))
        continue;
      if (options_.echoCommands) out_ << "> " << line << "\n";
      switch (command.kind) {
        case Command::Kind::Quit: out_ << "quit\n"; return Finish(failed);
        case Command::Kind::Error:
          out_ << "error: " << command.error << "\n";
          failed = true;
          continue;
        case Command::Kind::Remember: failed |= !Remember(command, remembered); continue;
        case Command::Kind::Run: failed |= !SettleAndPrint(SettleGoal::Change); continue;
        default: break;
      }
      // What starts to play from the command on belongs to its step.
      media_.Look(session_.PlayingMedia());
      media_.Take();
      // A script's transcript shows the day alone: the minutes depend on how
      // fast the machine plays it.
      const DateDetail dates = options_.echoCommands ? DateDetail::Day : DateDetail::Minute;
      const std::string done = command.kind == Command::Kind::Wait ? WaitAndTap(session_, command, options_, media_)
                                                                   : Perform(session_, command, remembered, dates);
      out_ << done << "\n";
      if (done.starts_with("error: ")) {
        failed = true;
        continue;
      }
      // Showing the clock changes nothing on the screen.
      if (command.kind == Command::Kind::Date && !command.date) continue;
      media_.Look(session_.PlayingMedia());
      failed |= !SettleAndPrint();
    }
    return Finish(failed);
  }

 private:
  int Finish(bool failed) {
    out_ << std::flush;
    return failed ? 1 : 0;
  }

  bool Remember(const Command& command, RememberedTexts& remembered) {
    // Read from the screen last printed: nothing has changed since.
    std::optional<std::string> shown = ShownText(screen_, command.path);
    if (!shown || shown->empty()) {
      out_ << "error: no text to remember at " << command.path << "\n";
      return false;
    }
    remembered[command.text] = std::move(*shown);
    out_ << "remember " << command.text << "\n";
    return true;
  }

  PlaySession& session_;
  std::ostream& out_;
  const PlayOptions& options_;
  Screen screen_;
  MediaWatch media_;
};

}  // namespace

int RunPlay(PlaySession& session, std::istream& in, std::ostream& out, const PlayOptions& options) {
  Loop loop(session, out, options);
  return loop.Run(in);
}

}  // namespace Velmo::Cli::Play
