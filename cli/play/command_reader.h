// The command reader: one line of input (typed or from a script) becomes a
// tap on a widget, text typed into an input field ("type PATH TEXT"), the
// device back key ("back"), a choice in a drop-down or toggle ("choose
// PATH OPTION"), a tap that waits for its widget ("wait PATH": the client
// steps until the widget can be tapped, for pages that play on by
// themselves without showing it), a quit, nothing (a blank line or a "#"
// comment) or an error. A number names the tappable widget of that number on the screen
// last printed; in "type" and "choose" the path may be such a number too;
// any other line is taken as a widget path to tap.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

struct Command {
  enum class Kind { Tap, Type, Back, Choose, Wait, Quit, Skip, Error };
  Kind kind = Kind::Skip;
  std::string path;   // Tap, Type, Choose, Wait
  std::string text;   // Type: what to type; Choose: the option
  std::string error;  // Error
};

Command ReadCommand(std::string_view line, const Screen& screen);

// A script: the lines of a file, read whole before the run so that a file
// that cannot be read stops the run before the client starts.
std::optional<std::vector<std::string>> ReadScript(const std::string& file, std::string& error);

}  // namespace Velmo::Cli::Play
