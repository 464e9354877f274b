// The command reader: one line of input (typed or from a script) becomes a
// tap on a widget, a field set to a text ("type PATH TEXT") or emptied
// ("clear PATH"), the device back key ("back"), a choice in a drop-down or
// toggle ("choose PATH OPTION"), a long press ("hold PATH"), a list or
// scroll view moved by cells ("scroll PATH N"), a drag ("drag PATH DX
// DY"), the app sent to the background and back ("pause", "resume"), the
// game's clock shown or moved ("date", "date +1d", "date 2030-04-01"), a
// tap that waits for its widget ("wait PATH": the client steps until the
// widget can be tapped), a quit, a run of the game until the screen
// changes (an empty line at the terminal), nothing (a "#" comment, or an
// empty line of a script) or an error. A number names the tappable widget
// of that number on the screen last printed; in the commands that take a
// path the path may be such a number too; any other line is taken as a
// widget path to tap.
//
// Two commands let a script carry a value from one install to another:
// "remember NAME PATH" keeps the text shown at PATH under NAME, and a later
// "$NAME" in the text of "type" or "choose" stands for it ("$$" is one
// "$"); "install NAME" leaves the running app and starts the app of a
// second install NAME (a fresh one the first time) against the same local
// servers.
#pragma once

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/play/play_clock.h"
#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

struct Command {
  enum class Kind {
    Tap,
    Type,
    Clear,
    Back,
    Choose,
    Hold,
    Scroll,
    Drag,
    Pause,
    Resume,
    Date,
    Wait,
    Remember,
    Install,
    Restart,
    Run,
    Quit,
    Skip,
    Error
  };
  Kind kind = Kind::Skip;
  std::string path;              // the widget of the commands that take one
  std::string text;              // Type: what to type; Choose: the option; Remember, Install: the name
  std::string error;             // Error
  int cells = 0;                 // Scroll
  float dx = 0, dy = 0;          // Drag
  std::optional<DateMove> date;  // Date: none shows the clock
};

Command ReadCommand(std::string_view line, const Screen& screen);

// The remembered values by name.
using RememberedTexts = std::map<std::string, std::string, std::less<>>;

// `text` with each "$NAME" replaced by its remembered value and "$$" by
// "$"; none, with `error` set, when a name was never remembered.
std::optional<std::string> ExpandRemembered(std::string_view text, const RememberedTexts& remembered,
                                            std::string& error);

// A script: the lines of a file, read whole before the run so that a file
// that cannot be read stops the run before the client starts.
std::optional<std::vector<std::string>> ReadScript(const std::string& file, std::string& error);

}  // namespace Velmo::Cli::Play
