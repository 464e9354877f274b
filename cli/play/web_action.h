// What the browser asks the client to do: the terminal's commands as JSON,
// {"kind": "tap", "path": "Title/Start"}, {"kind": "type", "path": ...,
// "text": ...}, {"kind": "choose", "path": ..., "text": <option>} and
// {"kind": "back"}. The body comes from the browser, so it is read with
// limits and anything else is refused with a reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/play/play_session.h"

namespace Velmo::Cli::Play {

struct WebAction {
  enum class Kind { Tap, Type, Choose, Back };
  Kind kind = Kind::Tap;
  std::string path;
  std::string text;
};

inline constexpr size_t kMaxWebActionBytes = size_t{16} * 1024;

// None with `error` set when the body is not one of the actions above.
std::optional<WebAction> ParseWebAction(std::string_view body, std::string& error);

// Carries the action out through the session's driver; the transcript
// line: what was done, or "error: " and why not.
std::string PerformWebAction(PlaySession& session, const WebAction& action);

}  // namespace Velmo::Cli::Play
