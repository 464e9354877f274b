// What the browser asks the client to do: the terminal's commands as JSON,
// {"kind": "tap", "path": "Title/Start"}, {"kind": "type", "path": ...,
// "text": <the field's whole value>}, {"kind": "clear", "path": ...},
// {"kind": "choose", "path": ..., "text": <option>}, {"kind": "hold",
// "path": ...}, {"kind": "scroll", "path": ..., "cells": N}, {"kind":
// "drag", "path": ..., "dx": X, "dy": Y}, {"kind": "back"}, {"kind":
// "pause"}, {"kind": "resume"} and {"kind": "date", "text": "+1d"} (no
// text shows the clock). The body comes from the browser, so it is read
// with limits and anything else is refused with a reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/play/command_reader.h"

namespace Velmo::Cli::Play {

inline constexpr size_t kMaxWebActionBytes = size_t{16} * 1024;

// None with `error` set when the body is not one of the actions above.
// The command is carried out by Perform, as the terminal's are.
std::optional<Command> ParseWebAction(std::string_view body, std::string& error);

}  // namespace Velmo::Cli::Play
