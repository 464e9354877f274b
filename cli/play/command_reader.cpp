#include "cli/play/command_reader.h"

#include <charconv>
#include <fstream>

namespace Velmo::Cli::Play {

namespace {

std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

Command Error(std::string text) { return Command{Command::Kind::Error, {}, std::move(text)}; }

}  // namespace

Command ReadCommand(std::string_view line, const Screen& screen) {
  const std::string_view text = Trim(line);
  if (text.empty() || text.front() == '#') return {};
  if (text == "q" || text == "quit") return Command{Command::Kind::Quit, {}, {}};
  if (AllDigits(text)) {
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    const int count = screen.TappableCount();
    std::string path = ec == std::errc() && end == text.data() + text.size() ? screen.TappablePath(number) : "";
    if (path.empty()) {
      const std::string range = count == 0 ? "nothing can be tapped" : "choose 1 to " + std::to_string(count);
      return Error("no widget numbered " + std::string(text) + " (" + range + ")");
    }
    return Command{Command::Kind::Tap, std::move(path), {}};
  }
  return Command{Command::Kind::Tap, std::string(text), {}};
}

std::optional<std::vector<std::string>> ReadScript(const std::string& file, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the script " + file;
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (in.bad()) {
    error = "cannot read the script " + file;
    return std::nullopt;
  }
  return lines;
}

}  // namespace Velmo::Cli::Play
