/*
 * Turns the JSON body of an action into a Command, or into no value with `error` set. The length
 * is checked before parsing and the nesting is limited during it; then the kind is looked up in a
 * table, the path is read for kinds that act on a widget, and the kind's own arguments come last.
 * The first failure returns at once, so a caller never gets a half-filled command. Keys that the
 * kind does not use are ignored.
 */
#include "cli/play/web_action.h"

#include <boost/json.hpp>
#include <cmath>

namespace Velmo::Cli::Play {

namespace json = boost::json;

namespace {

// A missing key and a value of another type give the same error, and `out` is written only on
// success.
bool ReadText(const json::object& o, std::string_view key, std::string& out, std::string& error) {
  const json::value* v = o.if_contains(key);
  if (!v || !v->is_string()) {
    error = std::string(key) + ": expected a text";
    return false;
  }
  out = std::string(v->as_string());
  return true;
}

// A number within `limit` either way (a whole one when asked).
bool ReadNumber(const json::object& o, std::string_view key, double limit, bool whole, double& out,
                std::string& error) {
  const json::value* v = o.if_contains(key);
  // Boost.JSON parses an integer as unsigned only when it is too large for int64, far beyond the
  // limits used here, so that type needs no case of its own.
  const bool number = v && (v->is_int64() || v->is_double());
  const double value = number ? v->to_number<double>() : 0;
  // The limit itself is allowed: for whole numbers up to 1000, both 1000 and 3.0 pass, while 1001
  // and 2.5 are refused.
  if (!number || !std::isfinite(value) || std::abs(value) > limit || (whole && value != std::floor(value))) {
    error = std::string(key) + ": expected a " + (whole ? "whole " : "") + "number";
    return false;
  }
  out = value;
  return true;
}

struct Kind {
  std::string_view name;
  Command::Kind kind;
  // True when the action needs a widget, which makes a non-empty "path" compulsory.
  bool path;
};

constexpr Kind kKinds[] = {
    {"tap", Command::Kind::Tap, true},      {"type", Command::Kind::Type, true},
    {"clear", Command::Kind::Clear, true},  {"choose", Command::Kind::Choose, true},
    {"hold", Command::Kind::Hold, true},    {"scroll", Command::Kind::Scroll, true},
    {"drag", Command::Kind::Drag, true},    {"back", Command::Kind::Back, false},
    {"pause", Command::Kind::Pause, false}, {"resume", Command::Kind::Resume, false},
    {"date", Command::Kind::Date, false},
};

}  // namespace

std::optional<Command> ParseWebAction(std::string_view body, std::string& error) {
  if (body.size() > kMaxWebActionBytes) {
    error = "the action is too long";
    return std::nullopt;
  }
  json::parse_options limits;
  // The fields read below sit directly in the object, so a small depth is enough; deeper nesting
  // ends as a parse error.
  limits.max_depth = 4;
  boost::system::error_code ec;
  // With an error code passed in, malformed JSON is reported through `ec` instead of a thrown
  // exception.
  const json::value value = json::parse(body, ec, {}, limits);
  if (ec || !value.is_object()) {
    error = "the action is not a JSON object";
    return std::nullopt;
  }
  const json::object& o = value.as_object();
  std::string name;
  if (!ReadText(o, "kind", name, error)) return std::nullopt;
  const Kind* kind = nullptr;
  for (const Kind& k : kKinds)
    if (k.name == name) kind = &k;
  if (!kind) {
    // Only the first 40 characters are repeated, which keeps the message short however long the
    // name is.
    error = "unknown kind of action: " + name.substr(0, 40);
    return std::nullopt;
  }
  Command command;
  command.kind = kind->kind;
  if (kind->path) {
    if (!ReadText(o, "path", command.path, error)) return std::nullopt;
    if (command.path.empty()) {
      error = "path: empty";
      return std::nullopt;
    }
  }
  double cells = 0, dx = 0, dy = 0;
  switch (command.kind) {
    case Command::Kind::Type:
    case Command::Kind::Choose:
      // Unlike the path, the text may be empty; only a missing one or a value that is not a string
      // is refused.
      if (!ReadText(o, "text", command.text, error)) return std::nullopt;
      break;
    case Command::Kind::Scroll:
      if (!ReadNumber(o, "cells", 1000, true, cells, error)) return std::nullopt;
      // The value is already known to be whole and within 1000 either way, so the cast loses
      // nothing.
      command.cells = static_cast<int>(cells);
      break;
    case Command::Kind::Drag:
      if (!ReadNumber(o, "dx", 10000, false, dx, error) || !ReadNumber(o, "dy", 10000, false, dy, error))
        return std::nullopt;
      command.dx = static_cast<float>(dx);
      command.dy = static_cast<float>(dy);
      break;
    case Command::Kind::Date:
      // A date action without "text" is accepted and leaves `date` unset; when the key is there,
      // it must parse as a move.
      if (o.contains("text")) {
        if (!ReadText(o, "text", command.text, error)) return std::nullopt;
        command.date = ParseDateMove(command.text, error);
        if (!command.date) return std::nullopt;
      }
      break;
    default: break;
  }
  return command;
}

}  // namespace Velmo::Cli::Play
