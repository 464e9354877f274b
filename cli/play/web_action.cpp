#include "cli/play/web_action.h"

#include <boost/json.hpp>

namespace Velmo::Cli::Play {

namespace json = boost::json;

namespace {

bool ReadText(const json::object& o, std::string_view key, std::string& out, std::string& error) {
  const json::value* v = o.if_contains(key);
  if (!v || !v->is_string()) {
    error = std::string(key) + ": expected a text";
    return false;
  }
  out = std::string(v->as_string());
  return true;
}

}  // namespace

std::optional<WebAction> ParseWebAction(std::string_view body, std::string& error) {
  if (body.size() > kMaxWebActionBytes) {
    error = "the action is too long";
    return std::nullopt;
  }
  json::parse_options limits;
  limits.max_depth = 4;
  boost::system::error_code ec;
  const json::value value = json::parse(body, ec, {}, limits);
  if (ec || !value.is_object()) {
    error = "the action is not a JSON object";
    return std::nullopt;
  }
  const json::object& o = value.as_object();
  std::string kind;
  if (!ReadText(o, "kind", kind, error)) return std::nullopt;
  WebAction action;
  if (kind == "back") {
    action.kind = WebAction::Kind::Back;
    return action;
  }
  if (kind == "tap")
    action.kind = WebAction::Kind::Tap;
  else if (kind == "type")
    action.kind = WebAction::Kind::Type;
  else if (kind == "choose")
    action.kind = WebAction::Kind::Choose;
  else {
    error = "unknown kind of action: " + kind.substr(0, 40);
    return std::nullopt;
  }
  if (!ReadText(o, "path", action.path, error)) return std::nullopt;
  if (action.path.empty()) {
    error = "path: empty";
    return std::nullopt;
  }
  if (action.kind != WebAction::Kind::Tap && !ReadText(o, "text", action.text, error)) return std::nullopt;
  return action;
}

std::string PerformWebAction(PlaySession& session, const WebAction& action) {
  switch (action.kind) {
    case WebAction::Kind::Type:
      if (!session.Type(action.path, action.text)) return "error: no input field to type into at " + action.path;
      return "type " + action.path;
    case WebAction::Kind::Choose:
      if (!session.Choose(action.path, action.text))
        return "error: cannot choose \"" + action.text + "\" at " + action.path;
      return "choose " + action.path + " " + action.text;
    case WebAction::Kind::Back: session.Back(); return "back";
    case WebAction::Kind::Tap: break;
  }
  if (!session.Tap(action.path)) return "error: nothing to tap at " + action.path;
  return "tap " + action.path;
}

}  // namespace Velmo::Cli::Play
