// The terminal front end's readers over any input: the screen reader over a
// UI dump and the command reader over each command line. Whatever the text,
// a numbered tap names a widget the printed screen numbered, a tap by path
// names the trimmed line itself, the commands on a widget name one, an
// error is one of the reader's own, and the printed screen numbers exactly
// the widgets it counts as tappable.
//
// The input is split at the first NUL: the dump before it, the command
// lines after it.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/play/command_reader.h"
#include "cli/play/screen.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace Velmo::Cli::Play;

void CheckScreen(const Screen& screen) {
  std::ostringstream out;
  PrintScreen(screen, out);
  const std::string text = "\n" + out.str();
  for (const ScreenLine& line : screen.lines)
    VELMO_FUZZ_CHECK_MSG(line.tappable == IsTappable(line.description), line.description);
  for (int n = 1; n <= screen.TappableCount(); ++n) {
    const std::string path = screen.TappablePath(n);
    const std::string printed = "\n  [" + std::to_string(n) + "] " + path;
    VELMO_FUZZ_CHECK_MSG(text.find(printed) != std::string::npos, printed);
  }
  VELMO_FUZZ_CHECK(screen.TappablePath(0).empty());
  VELMO_FUZZ_CHECK(screen.TappablePath(screen.TappableCount() + 1).empty());
}

void CheckCommand(std::string_view line, const Screen& screen) {
  const Command command = ReadCommand(line, screen);
  switch (command.kind) {
    case Command::Kind::Tap: {
      VELMO_FUZZ_CHECK_MSG(!command.path.empty(), line);
      bool numbered = false;
      for (int n = 1; n <= screen.TappableCount(); ++n) numbered |= screen.TappablePath(n) == command.path;
      VELMO_FUZZ_CHECK_MSG(numbered || line.find(command.path) != std::string_view::npos, line);
      break;
    }
    case Command::Kind::Type:
    case Command::Kind::Clear:
    case Command::Kind::Choose:
    case Command::Kind::Hold:
    case Command::Kind::Wait:
    case Command::Kind::Remember: VELMO_FUZZ_CHECK_MSG(!command.path.empty(), line); break;
    case Command::Kind::Scroll: VELMO_FUZZ_CHECK_MSG(!command.path.empty() && command.cells != 0, line); break;
    case Command::Kind::Drag:
      VELMO_FUZZ_CHECK_MSG(!command.path.empty() && (command.dx != 0 || command.dy != 0), line);
      break;
    case Command::Kind::Date:
      // Shown (nothing after the word) or moved by what was read.
      VELMO_FUZZ_CHECK_MSG(command.date.has_value() != command.text.empty(), line);
      break;
    case Command::Kind::Error: {
      bool known = false;
      for (const char* start : {"no widget numbered ", "usage: ", "a name is ", "a date is "})
        known |= command.error.rfind(start, 0) == 0;
      VELMO_FUZZ_CHECK_MSG(known, command.error);
      break;
    }
    case Command::Kind::Install: VELMO_FUZZ_CHECK_MSG(!command.text.empty() && command.path.empty(), line); break;
    case Command::Kind::Back:
    case Command::Kind::Restart:
    case Command::Kind::Pause:
    case Command::Kind::Resume:
    case Command::Kind::Run:
    case Command::Kind::Quit:
    case Command::Kind::Skip: VELMO_FUZZ_CHECK(command.path.empty()); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const Screen screen = ReadScreen(input.substr(0, split), "page");
    CheckScreen(screen);
    if (split == std::string_view::npos) return;
    std::string_view commands = input.substr(split + 1);
    while (!commands.empty()) {
      const size_t end = commands.find('\n');
      CheckCommand(commands.substr(0, end), screen);
      commands.remove_prefix(end == std::string_view::npos ? commands.size() : end + 1);
    }
  });
}
