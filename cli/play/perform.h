// Carries out one command of either front end on the session: a tap, a
// typing, a clearing, a choice, a long press, a scroll, a drag, the back
// key, the app to the background and back, the game's clock shown or
// moved, or a change of install. The terminal reads the commands from its
// input, the browser view from the actions the page posts; both print the
// line this gives.
#pragma once

#include <string>

#include "cli/play/command_reader.h"
#include "cli/play/play_session.h"

namespace Velmo::Cli::Play {

// The line to print: what was done, or "error: " and why not. A
// remembered value is never printed: it may be an account's transfer code.
// Wait, Remember, Run, Quit, Skip and Error are the loop's own and give an
// error here. `dates` is how much of the clock "date" prints.
std::string Perform(PlaySession& session, const Command& command, const RememberedTexts& remembered = {},
                    DateDetail dates = DateDetail::Minute);

}  // namespace Velmo::Cli::Play
