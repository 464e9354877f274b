// The tap reader: one line of input (typed or from a script) becomes a tap
// on a widget, a quit, nothing (a blank line or a "#" comment) or an error.
// A number names the tappable widget of that number on the screen last
// printed; anything else is taken as a widget path.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

struct Command {
  enum class Kind { Tap, Quit, Skip, Error };
  Kind kind = Kind::Skip;
  std::string path;   // Tap
  std::string error;  // Error
};

Command ReadCommand(std::string_view line, const Screen& screen);

// A script: the lines of a file, read whole before the run so that a file
// that cannot be read stops the run before the client starts.
std::optional<std::vector<std::string>> ReadScript(const std::string& file, std::string& error);

}  // namespace Velmo::Cli::Play
