/*
 * Turns one line of input into a Command, resolving widget numbers against the screen passed in at
 * that moment. ReadCommand trims the line, tries the fixed words, hands what follows a word to
 * that word's parser, and takes a line that matches none of them as a tap. Bad input does not
 * throw: parsers return a Command of kind Error, so wrappers check the kind before going on.
 * ExpandRemembered and ReadScript report through the error string and nullopt instead, and
 * ReadCommand calls neither, so substitution is up to the caller.
 */
#include "cli/play/command_reader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

namespace Velmo::Cli::Play {

namespace {

constexpr size_t kMaxNameLength = 32;

// The result is a view into the caller's characters, so it is valid only as long as they are.
// Carriage returns count as space, which lets script lines with CRLF endings parse like typed
// ones.
std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Empty text is not a number, and neither is a signed one: "-1" fails here, so WidgetPath takes it
// as a path.
bool AllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

Command Error(std::string text) {
  Command command;
  command.kind = Command::Kind::Error;
  command.error = std::move(text);
  return command;
}

Command Of(Command::Kind kind, std::string path = {}, std::string text = {}) {
  Command command;
  command.kind = kind;
  command.path = std::move(path);
  command.text = std::move(text);
  return command;
}

// A widget number of the screen as its path; a path as it is.
std::optional<std::string> WidgetPath(std::string_view text, const Screen& screen, std::string& error) {
  if (!AllDigits(text)) return std::string(text);
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  const int count = screen.TappableCount();
  // A number too large for int leaves ec set and gives an empty path, so it ends in the same
  // message as a number the screen has no widget for. With three tappable widgets, "7" yields "no
  // widget numbered 7 (choose 1 to 3)".
  std::string path = ec == std::errc() && end == text.data() + text.size() ? screen.TappablePath(number) : "";
  if (path.empty()) {
    const std::string range = count == 0 ? "nothing can be tapped" : "choose 1 to " + std::to_string(count);
    error = "no widget numbered " + std::string(text) + " (" + range + ")";
    return std::nullopt;
  }
  return path;
}

// "WORD PATH REST": the path up to the next space, the rest trimmed (and
// possibly empty).
Command PathAndText(Command::Kind kind, std::string_view args, const Screen& screen, std::string_view usage) {
  args = Trim(args);
  // With no space, find_first_of gives npos: substr(0, npos) is then the whole argument and the
  // rest stays empty. "3 hello there" splits into "3" and "hello there", so only the first space
  // separates.
  const size_t space = args.find_first_of(" \t");
  if (args.empty()) return Error("usage: " + std::string(usage));
  std::string error;
  const std::optional<std::string> path = WidgetPath(args.substr(0, space), screen, error);
  if (!path) return Error(error);
  const std::string_view rest = space == std::string_view::npos ? std::string_view() : Trim(args.substr(space));
  return Of(kind, *path, std::string(rest));
}

// "WORD PATH" with nothing after the path.
Command PathOnly(Command::Kind kind, std::string_view args, const Screen& screen, std::string_view usage) {
  Command command = PathAndText(kind, args, screen, usage);
  // An Error from PathAndText has another kind and passes through with its own message.
  if (command.kind == kind && !command.text.empty()) return Error("usage: " + std::string(usage));
  return command;
}

// A whole number of at most six digits, signed.
std::optional<float> ReadNumber(std::string_view text, bool whole) {
  float value = 0;
  const bool negative = !text.empty() && text.front() == '-';
  // The sign is taken off by hand because std::from_chars does not accept a leading plus. "-3" is
  // parsed as 3 and negated on return.
  const std::string_view digits = negative || (!text.empty() && text.front() == '+') ? text.substr(1) : text;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Requiring end to reach the last character rejects trailing text such as "12x". The bound of
  // 100000 keeps the later cast to int in Scroll within range, and whole turns "2.5" away.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || std::abs(value) > 100000 ||
      (whole && value != std::floor(value)))
    return std::nullopt;
  return negative ? -value : value;
}

// "scroll PATH N": N cells, forward when positive.
Command Scroll(std::string_view args, const Screen& screen) {
  constexpr std::string_view usage = "scroll PATH N (cells, negative to go back)";
  Command command = PathAndText(Command::Kind::Scroll, args, screen, usage);
  if (command.kind != Command::Kind::Scroll) return command;
  const std::optional<float> cells = ReadNumber(command.text, true);
  if (!cells || *cells == 0) return Error("usage: " + std::string(usage));
  command.cells = static_cast<int>(*cells);
  // The count now lives in cells, so the text it was read from is dropped: "scroll 2 -3" ends with
  // cells -3 and no text.
  command.text.clear();
  return command;
}

// "drag PATH DX DY": x to the right, y upwards.
Command Drag(std::string_view args, const Screen& screen) {
  constexpr std::string_view usage = "drag PATH DX DY (x to the right, y upwards)";
  Command command = PathAndText(Command::Kind::Drag, args, screen, usage);
  if (command.kind != Command::Kind::Drag) return command;
  // This is a view into command.text, so the text may be cleared only after both numbers are read.
  const std::string_view rest = command.text;
  const size_t space = rest.find_first_of(" \t");
  const std::optional<float> dx =
      space == std::string_view::npos ? std::nullopt : ReadNumber(rest.substr(0, space), false);
  // Everything after the first number must parse as one number, so "10 5 7" fails on "5 7" and
  // gives the usage error.
  const std::optional<float> dy =
      space == std::string_view::npos ? std::nullopt : ReadNumber(Trim(rest.substr(space)), false);
  // One axis may be zero, but a drag that moves along neither is refused.
  if (!dx || !dy || (*dx == 0 && *dy == 0)) return Error("usage: " + std::string(usage));
  command.dx = *dx;
  command.dy = *dy;
  command.text.clear();
  return command;
}

// "date", "date +1d", "date 2030-04-01 12:00".
Command Date(std::string_view args) {
  const std::string_view when = Trim(args);
  // A bare "date" returns with no date set, which is how it differs from a move.
  Command command = Of(Command::Kind::Date);
  if (when.empty()) return command;
  std::string error;
  command.date = ParseDateMove(when, error);
  if (!command.date) return Error(error);
  command.text = std::string(when);
  return command;
}

// Both IsName and ExpandRemembered rely on this set, so a name accepted by "remember" is read back
// whole after a "$". It has no slash or dot, which keeps an install name a single folder name.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool IsName(std::string_view text) {
  if (text.empty() || text.size() > kMaxNameLength) return false;
  for (char c : text)
    if (!IsNameChar(c)) return false;
  return true;
}

// "remember NAME PATH": the name first, then the path of the text.
Command Remember(std::string_view args, const Screen& screen) {
  constexpr std::string_view usage = "usage: remember NAME PATH";
  args = Trim(args);
  const size_t space = args.find_first_of(" \t");
  if (space == std::string_view::npos) return Error(std::string(usage));
  const std::string_view name = args.substr(0, space);
  if (!IsName(name)) return Error("a name is letters, digits, \"_\" or \"-\": " + std::string(name));
  std::string error;
  // args is already trimmed and contains a space, so something other than space follows it and the
  // path cannot be empty here.
  const std::optional<std::string> path = WidgetPath(Trim(args.substr(space)), screen, error);
  if (!path) return Error(error);
  return Of(Command::Kind::Remember, *path, std::string(name));
}

// "install NAME": the name becomes a folder, so it is a plain word.
Command Install(std::string_view args) {
  const std::string_view name = Trim(args);
  if (name.empty()) return Error("usage: install NAME");
  if (!IsName(name)) return Error("a name is letters, digits, \"_\" or \"-\": " + std::string(name));
  return Of(Command::Kind::Install, {}, std::string(name));
}

// The character after the word is read only when text is longer than the word. "hold" and "hold 3"
// match, while "holder" does not and goes on to be a tap.
bool StartsWithWord(std::string_view text, std::string_view word) {
  return text.starts_with(word) &&
         (text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == '\t');
}

}  // namespace

Command ReadCommand(std::string_view line, const Screen& screen) {
  const std::string_view text = Trim(line);
  if (text.empty()) return Of(Command::Kind::Run);
  // A comment line yields a default-constructed Command.
  if (text.front() == '#') return {};
  if (text == "q" || text == "quit") return Of(Command::Kind::Quit);
  if (text == "back") return Of(Command::Kind::Back);
  if (text == "pause") return Of(Command::Kind::Pause);
  if (text == "resume") return Of(Command::Kind::Resume);
  if (StartsWithWord(text, "date")) return Date(text.substr(4));
  if (StartsWithWord(text, "scroll")) return Scroll(text.substr(6), screen);
  if (StartsWithWord(text, "drag")) return Drag(text.substr(4), screen);
  if (StartsWithWord(text, "hold")) return PathOnly(Command::Kind::Hold, text.substr(4), screen, "hold PATH");
  if (StartsWithWord(text, "clear")) return PathOnly(Command::Kind::Clear, text.substr(5), screen, "clear PATH");
  if (StartsWithWord(text, "remember")) return Remember(text.substr(8), screen);
  if (StartsWithWord(text, "install")) return Install(text.substr(7));
  if (text == "restart") return Of(Command::Kind::Restart);
  if (StartsWithWord(text, "type")) return PathAndText(Command::Kind::Type, text.substr(4), screen, "type PATH TEXT");
  if (StartsWithWord(text, "choose")) {
    Command command = PathAndText(Command::Kind::Choose, text.substr(6), screen, "choose PATH OPTION");
    if (command.kind == Command::Kind::Choose && command.text.empty()) return Error("usage: choose PATH OPTION");
    return command;
  }
  if (StartsWithWord(text, "wait")) {
    const std::string_view rest = Trim(text.substr(4));
    if (rest.empty()) return Error("usage: wait PATH");
    // The path is kept as typed, without WidgetPath, so a number is not looked up on the current
    // screen and spaces stay part of the path.
    return Of(Command::Kind::Wait, std::string(rest));
  }
  std::string error;
  // The whole line is the path here, spaces included. Words compared exactly above, such as
  // "back", also end up here when anything follows them.
  std::optional<std::string> path = WidgetPath(text, screen, error);
  if (!path) return Error(error);
  return Of(Command::Kind::Tap, std::move(*path));
}

// Replaces each "$NAME" with its remembered text and "$$" with a single "$". The first unknown
// name fails the whole text. Inserted text is not scanned again, so a "$" inside a remembered
// value stays as it is.
std::optional<std::string> ExpandRemembered(std::string_view text, const RememberedTexts& remembered,
                                            std::string& error) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '$' || i + 1 >= text.size()) {
      out.push_back(text[i]);
      continue;
    }
    if (text[i + 1] == '$') {
      out.push_back('$');
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    // No name character follows, as in "$ 5", so the dollar sign is ordinary text.
    if (end == i + 1) {
      out.push_back('$');
      continue;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    const auto found = remembered.find(name);
    if (found == remembered.end()) {
      error = "nothing was remembered as " + std::string(name);
      return std::nullopt;
    }
    out += found->second;
    // The loop's own increment then lands on the first character after the name. For "$ab!" end is
    // 3, i becomes 2, and the next pass reads "!".
    i = end - 1;
  }
  return out;
}

// Lines are returned unparsed, blank ones included, and ReadCommand turns a blank line into a Run
// command.
std::optional<std::vector<std::string>> ReadScript(const std::string& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the script " + file;
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Reaching the end of the file also ends the loop with a failed getline, so only bad() tells a
  // read error from a normal finish; the lines read so far are then discarded.
  if (in.bad()) {
    error = "cannot read the script " + file;
    return std::nullopt;
  }
  return lines;
}

}  // namespace Velmo::Cli::Play
