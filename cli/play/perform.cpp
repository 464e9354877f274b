/*
 * Maps one parsed command to one kind of call on the session and words the outcome as a single
 * line, keeping no state between calls. Text to type or choose has its remembered names expanded
 * first, and a failed expansion ends the command before the session is touched. The terminal loop
 * tells failure from success only by the "error: " prefix, so each failing path has to begin with
 * it. Letting the UI settle afterwards is left to that loop.
 */
#include "cli/play/perform.h"

#include <cmath>

namespace Velmo::Cli::Play {

namespace {

// std::to_string gives six decimals, so the zeros are cut back to the point and then the point
// goes: 12.5 is "12.500000", then "12.5"; 40 is "40.000000", "40.", then "40". The point stops the
// cut, which keeps the zeros of the whole part.
std::string Number(float value) {
  const double rounded = std::round(static_cast<double>(value) * 100) / 100;
  std::string text = std::to_string(rounded);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

std::string Perform(PlaySession& session, const Command& command, const RememberedTexts& remembered, DateDetail dates) {
  std::string error;
  switch (command.kind) {
    case Command::Kind::Type: {
      const std::optional<std::string> text = ExpandRemembered(command.text, remembered, error);
      if (!text) return "error: " + error;
      if (!session.Type(command.path, *text)) return "error: no input field to type into at " + command.path;
      return "type " + command.path;
    }
    case Command::Kind::Clear:
      if (!session.Clear(command.path)) return "error: no input field to clear at " + command.path;
      return "clear " + command.path;
    case Command::Kind::Choose: {
      const std::optional<std::string> option = ExpandRemembered(command.text, remembered, error);
      if (!option) return "error: " + error;
      if (!session.Choose(command.path, *option))
        return "error: cannot choose \"" + command.text + "\" at " + command.path;
      // Prints the option as the command gave it, so a $NAME shows as the name and not as its
      // value.
      return "choose " + command.path + " " + command.text;
    }
    case Command::Kind::Hold:
      if (!session.Hold(command.path)) return "error: nothing to hold at " + command.path;
      return "hold " + command.path;
    case Command::Kind::Scroll:
      if (!session.Scroll(command.path, command.cells)) return "error: no list to scroll at " + command.path;
      return "scroll " + command.path + " " + std::to_string(command.cells);
    case Command::Kind::Drag:
      if (!session.Drag(command.path, command.dx, command.dy)) return "error: nothing to drag at " + command.path;
      return "drag " + command.path + " " + Number(command.dx) + " " + Number(command.dy);
    case Command::Kind::Pause: session.Pause(true); return "pause: the app is in the background";
    case Command::Kind::Resume: session.Pause(false); return "resume: the app is back";
    case Command::Kind::Date: {
      // Without a date the clock is only read. With one it is moved first and read back below, so
      // the printed line shows where the clock really stands.
      if (command.date && !session.MoveGameDate(*command.date, error)) return "error: cannot move the date: " + error;
      const auto now = session.GameDate();
      if (!now) return "error: this session has no clock of its own";
      return "date " + DateText(*now, dates);
    }
    case Command::Kind::Install:
      if (!session.Install(command.text, error))
        return "error: cannot start the install " + command.text + ": " + error;
      return "install " + command.text;
    case Command::Kind::Restart:
      if (!session.Restart(error)) return "error: cannot restart the app: " + error;
      return "restart";
    case Command::Kind::Back: session.Back(); return "back";
    case Command::Kind::Tap:
      if (!session.Tap(command.path)) return "error: nothing to tap at " + command.path;
      return "tap " + command.path;
    // These kinds are listed instead of using a default, so a compiler that warns about unhandled
    // enumerators points here when a kind is added.
    case Command::Kind::Wait:
    case Command::Kind::Remember:
    case Command::Kind::Run:
    case Command::Kind::Quit:
    case Command::Kind::Skip:
    case Command::Kind::Error: break;
  }
  return "error: not a command to carry out here";
}

}  // namespace Velmo::Cli::Play
