// The transcript printer: the engine's UI dump read into what a person at
// the terminal needs (the page, the sections such as the popup stack, the
// texts, and the widgets one can tap, numbered in dump order) and printed
// as stable text. Nothing in it depends on addresses, times or ids, so one
// run of a script prints the same screen every time.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Cli::Play {

struct ScreenLine {
  std::string path;
  std::string description;  // "text \"Start\"", "button enabled", ...
  bool tappable = false;
};

struct ScreenSection {
  std::string name;
  std::vector<std::string> lines;
};

struct Screen {
  std::string page;
  std::vector<ScreenSection> sections;  // everything the dump holds above its widgets
  std::vector<ScreenLine> lines;        // the widgets, in dump order

  // The path of the tappable widget numbered `number` (from 1); empty when
  // no widget has that number.
  std::string TappablePath(int number) const;
  int TappableCount() const;
};

// A button or toggle that is not disabled can be tapped.
bool IsTappable(std::string_view description);

// With a `tapScope` (the open popup's path), only the widgets under it are
// tappable: the rest are listed without a number.
Screen ReadScreen(std::string_view dump, std::string page, std::string_view tapScope = {});

// The text shown at `path`: its text or the content of its input field;
// none when the screen holds no such widget or it shows no text.
std::optional<std::string> ShownText(const Screen& screen, std::string_view path);

// "== page title ==", the sections, then one line per widget; tappable ones
// carry their number: "  [2] Title/Canvas/Start  button".
void PrintScreen(const Screen& screen, std::ostream& out);

}  // namespace Velmo::Cli::Play
