// The command reader: one line of input (typed or from a script) becomes a
// tap on a widget, text typed into an input field ("type PATH TEXT"), the
// device back key ("back"), a choice in a drop-down or toggle ("choose
// PATH OPTION"), a tap that waits for its widget ("wait PATH": the client
// steps until the widget can be tapped, for pages that play on by
// themselves without showing it), a quit, nothing (a blank line or a "#"
// comment) or an error. A number names the tappable widget of that number on the screen
// last printed; in "type" and "choose" the path may be such a number too;
// any other line is taken as a widget path to tap.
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

#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

struct Command {
  enum class Kind { Tap, Type, Back, Choose, Wait, Remember, Install, Quit, Skip, Error };
  Kind kind = Kind::Skip;
  std::string path;   // Tap, Type, Choose, Wait, Remember
  std::string text;   // Type: what to type; Choose: the option; Remember, Install: the name
  std::string error;  // Error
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
