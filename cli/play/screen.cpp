/*
 * Turns the text of a UI dump into a Screen, and a Screen into printed lines or answers about one
 * widget. ReadScreen sorts the dump's lines by section header and marks the widgets that can be
 * tapped. Tap numbers are not stored: PrintScreen and TappablePath each count the tappable lines
 * in the same order, so a change to the counting in one must be made in the other, or a printed
 * number would lead to a different widget.
 */
#include "cli/play/screen.h"

namespace Velmo::Cli::Play {

namespace {

constexpr std::string_view kWidgetSection = "ui";

// The parts of a description are joined by two spaces, as the dump writes
// them; a quoted text may hold any character, so parts are split outside
// quotes only.
std::vector<std::string_view> Parts(std::string_view description) {
  std::vector<std::string_view> parts;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < description.size(); ++i) {
    const char c = description[i];
    // The character after a backslash is skipped, so an escaped quote does not end the quoted
    // text.
    if (c == '\\' && quoted) {
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ' ' && i + 1 < description.size() && description[i + 1] == ' ') {
      // For `text "a  b"  button` the spaces inside the quotes are passed over, and the parts are
      // `text "a  b"` and `button`.
      parts.push_back(description.substr(start, i - start));
      start = i + 2;
      ++i;
    }
  }
  // The last part has no separator after it. An empty description still yields one empty part.
  parts.push_back(description.substr(start));
  return parts;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

bool IsTappable(std::string_view description) {
  for (std::string_view part : Parts(description)) {
    // A label that merely reads "button" does not match, since its part begins with `text "`.
    const bool widget = StartsWith(part, "button") || StartsWith(part, "toggle");
    if (widget && !EndsWith(part, " disabled")) return true;
  }
  return false;
}

// With four lines of which the second and fourth are tappable, number 2 gives the fourth line's
// path. Zero, a negative number or one past the count gives an empty path.
std::string Screen::TappablePath(int number) const {
  int seen = 0;
  for (const ScreenLine& line : lines)
    if (line.tappable && ++seen == number) return line.path;
  return {};
}

int Screen::TappableCount() const {
  int count = 0;
  for (const ScreenLine& line : lines) count += line.tappable ? 1 : 0;
  return count;
}

std::optional<std::string> ShownText(const Screen& screen, std::string_view path) {
  for (const ScreenLine& line : screen.lines) {
    if (line.path != path) continue;
    for (std::string_view part : Parts(line.description)) {
      for (std::string_view kind : {std::string_view("text \""), std::string_view("input \"")}) {
        // The length test stops one quote from serving as both the opening and the closing one:
        // `text "` has 6 characters and is passed over, while `text ""` has 7 and gives an empty
        // text.
        if (!StartsWith(part, kind) || !EndsWith(part, "\"") || part.size() < kind.size() + 1) continue;
        // The dump escapes a quote and a line break; nothing else.
        const std::string_view quoted = part.substr(kind.size(), part.size() - kind.size() - 1);
        std::string text;
        for (size_t i = 0; i < quoted.size(); ++i) {
          if (quoted[i] == '\\' && i + 1 < quoted.size() && (quoted[i + 1] == '"' || quoted[i + 1] == 'n')) {
            text.push_back(quoted[++i] == 'n' ? '\n' : '"');
            continue;
          }
          text.push_back(quoted[i]);
        }
        return text;
      }
    }
  }
  return std::nullopt;
}

Screen ReadScreen(std::string_view dump, std::string page, std::string_view tapScope) {
  Screen screen;
  screen.page = std::move(page);
  ScreenSection* section = nullptr;
  bool widgets = false;
  while (!dump.empty()) {
    const size_t end = dump.find('\n');
    const std::string_view line = dump.substr(0, end);
    dump.remove_prefix(end == std::string_view::npos ? dump.size() : end + 1);
    // "== ==" passes both the prefix and the suffix test with only 5 characters; without the
    // length test, the subtraction below would wrap around.
    if (StartsWith(line, "== ") && EndsWith(line, " ==") && line.size() >= 6) {
      const std::string_view name = line.substr(3, line.size() - 6);
      widgets = name == kWidgetSection;
      // Adding a section may move the earlier ones in memory, so `section` is set anew with each
      // addition and points at the latest one only.
      if (!widgets) section = &screen.sections.emplace_back(ScreenSection{std::string(name), {}});
      continue;
    }
    if (line.empty()) continue;
    if (!widgets) {
      // Lines that come before the first header belong to no section and are dropped.
      if (section) section->lines.emplace_back(line);
      continue;
    }
    // The first double space ends the path; a line without one is all path, has no description and
    // so cannot be tapped.
    const size_t gap = line.find("  ");
    ScreenLine entry;
    entry.path = std::string(line.substr(0, gap));
    if (gap != std::string_view::npos) entry.description = std::string(line.substr(gap + 2));
    // The slash after the scope is checked so that a sibling with a longer name stays out: scope
    // "Root/Popup" takes in "Root/Popup/Ok" but not "Root/Popup2/Ok".
    const bool inScope =
        tapScope.empty() || entry.path == tapScope ||
        (StartsWith(entry.path, tapScope) && entry.path.size() > tapScope.size() && entry.path[tapScope.size()] == '/');
    entry.tappable = inScope && IsTappable(entry.description);
    screen.lines.push_back(std::move(entry));
  }
  return screen;
}

void PrintScreen(const Screen& screen, std::ostream& out) {
  out << "== page " << (screen.page.empty() ? "(none)" : screen.page) << " ==\n";
  for (const ScreenSection& section : screen.sections) {
    if (section.lines.empty()) {
      out << section.name << ": none\n";
      continue;
    }
    out << section.name << ":\n";
    for (const std::string& line : section.lines) out << "  " << line << "\n";
  }
  int number = 0;
  for (const ScreenLine& line : screen.lines) {
    out << "  ";
    if (line.tappable) out << "[" << ++number << "] ";
    out << line.path;
    if (!line.description.empty()) out << "  " << line.description;
    out << "\n";
  }
}

}  // namespace Velmo::Cli::Play
