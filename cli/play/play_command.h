// `velmo play`: the command line of the terminal front end. It reads its
// options, makes the app's folders (a fresh temporary install unless
// --data names one), boots the play session and runs the loop over the
// terminal or a script.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Velmo::Cli::Play {

// The help text; it names every option the command takes.
std::string PlayUsage();

// `args` are the words after "play". `interactive` tells that the input is
// a person at a terminal (a prompt, no echo); `live` takes the live
// progress line (a terminal) or is null. 0 on a clean run, 1 when the
// client failed or a command did, 2 for a wrong command line.
int RunPlayCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   bool interactive, std::ostream* live);

}  // namespace Velmo::Cli::Play
