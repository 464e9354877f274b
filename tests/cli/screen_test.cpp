// The transcript printer, the tap reader and the progress line on their own:
// what counts as tappable, how numbers map to paths, and the exact text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/play/command_reader.h"
#include "cli/play/progress_line.h"
#include "cli/play/screen.h"
#include "engine/core/console.h"

namespace {

using namespace Velmo::Cli::Play;

// The dump most tests below read. Of its seven widgets three can be tapped, title/Start, the
// popup's Positive and Options/Sound, and they take the numbers 1 to 3 in the order they stand
// here. Adding, moving or disabling a tappable row shifts those numbers and the "choose 1 to 3"
// texts the command tests expect.
constexpr const char* kDump =
    "== popups ==\n"
    "PopupManager/MessageSmallPopup  open\n"
    "== ui ==\n"
    "title/Logo  text \"Velmo\"\n"
    "title/Start  button\n"
    "title/Start/Label  text \"Start\"\n"
    "title/Locked  button disabled\n"
    "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive  button \"OK\" enabled\n"
    "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Negative  button \"Cancel\" disabled\n"
    "Options/Sound  toggle on\n";

TEST(ScreenTest, PrintsThePageSectionsAndNumbersOnlyWhatCanBeTapped) {
  const Screen screen = ReadScreen(kDump, "title");
  std::ostringstream out;
  PrintScreen(screen, out);
  // The whole text is held, so row order, indents and double spaces count. A row that cannot be
  // tapped stays in its place without a number and uses none up: title/Locked sits between [1] and
  // [2].
  EXPECT_EQ(out.str(),
            "== page title ==\n"
            "popups:\n"
            "  PopupManager/MessageSmallPopup  open\n"
            "  title/Logo  text \"Velmo\"\n"
            "  [1] title/Start  button\n"
            "  title/Start/Label  text \"Start\"\n"
            "  title/Locked  button disabled\n"
            "  [2] PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive  button \"OK\" enabled\n"
            "  PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Negative  button \"Cancel\" disabled\n"
            "  [3] Options/Sound  toggle on\n");
  EXPECT_EQ(screen.TappableCount(), 3);
  EXPECT_EQ(screen.TappablePath(2), "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive");
  // One past the count gives an empty path, not a failure. Numbers start at 1.
  EXPECT_EQ(screen.TappablePath(4), "");
}

TEST(ScreenTest, WithAnOpenPopupOnlyItsWidgetsAreNumbered) {
  struct Case {
    // The path that limits the numbering to the widget there and those below it. Empty sets no
    // limit, and "title/Start" shows that the widget at the path itself counts.
    const char* scope;
    std::vector<std::string> tappable;
  };
  const Case cases[] = {
      {"", {"title/Start", "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive", "Options/Sound"}},
      {"PopupManager/MessageSmallPopup", {"PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"}},
      // A sibling whose name merely begins like the popup's is not under it.
      {"PopupManager/MessageSmall", {}},
      {"title/Start", {"title/Start"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scope);
    const Screen screen = ReadScreen(kDump, "title", c.scope);
    std::vector<std::string> tappable;
    // Numbering starts again at 1 within a scope: Positive is number 2 in the whole dump but
    // number 1 under its own popup.
    for (int i = 1; i <= screen.TappableCount(); ++i) tappable.push_back(screen.TappablePath(i));
    EXPECT_EQ(tappable, c.tappable);
  }
}

TEST(ScreenTest, AnEmptySectionAndNoPageReadAsNone) {
  std::ostringstream out;
  // Both headers are there with no rows under them. The popups section then says none, while the
  // widget section prints nothing at all.
  PrintScreen(ReadScreen("== popups ==\n== ui ==\n", ""), out);
  EXPECT_EQ(out.str(), "== page (none) ==\npopups: none\n");
}

TEST(ScreenTest, TappableFollowsTheWidgetPartNotTheText) {
  struct Case {
    const char* description;
    bool tappable;
  };
  // Words inside quotes are shown text and must not count: "button" in quotes is no button, while
  // a button part after a quoted text is one. The label "not  disabled" also holds two spaces, the
  // gap that stands between parts of a description, so splitting there without heeding the quotes
  // would misread the row.
  const Case cases[] = {
      {"button", true},
      {"button disabled", false},
      {"button \"OK\" enabled", true},
      {"button \"OK\" disabled", false},
      // A label that reads like a state does not change the widget's.
      {"button \"not  disabled\" enabled", true},
      {"text \"button\"", false},
      {"text \"Start\"  button", true},
      {"toggle off disabled", false},
      {"input \"\"", false},
      {"slider 0.5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    EXPECT_EQ(IsTappable(c.description), c.tappable);
  }
}

TEST(CommandReaderTest, NumbersPathsQuitAndErrors) {
  const Screen screen = ReadScreen(kDump, "title");
  struct Case {
    const char* line;
    Command::Kind kind;
    // Holds the expected error text when the kind is Error and the expected path otherwise; the
    // loop picks the field to compare by the kind that was read.
    const char* pathOrError;
  };
  // Only numbers are checked against the screen: title/Logo is a plain text and still reads as a
  // tap. Blanks and a carriage return around the command are dropped, so "  3 \r" is number 3. The
  // twenty-digit number is too large for 64 bits and must come back in the error as it was typed,
  // neither wrapped nor cut.
  const Case cases[] = {
      {"1", Command::Kind::Tap, "title/Start"},
      {"  3 \r", Command::Kind::Tap, "Options/Sound"},
      {"title/Logo", Command::Kind::Tap, "title/Logo"},
      {"q", Command::Kind::Quit, ""},
      {"quit", Command::Kind::Quit, ""},
      // An empty line lets the game run; a script's loop passes it by.
      {"", Command::Kind::Run, ""},
      {"   ", Command::Kind::Run, ""},
      {"# accept the download", Command::Kind::Skip, ""},
      {"0", Command::Kind::Error, "no widget numbered 0 (choose 1 to 3)"},
      {"4", Command::Kind::Error, "no widget numbered 4 (choose 1 to 3)"},
      {"99999999999999999999", Command::Kind::Error, "no widget numbered 99999999999999999999 (choose 1 to 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Command command = ReadCommand(c.line, screen);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.kind == Command::Kind::Error ? command.error : command.path, c.pathOrError);
  }
  // With no tappable widget there is no range to offer, so the message has its own wording instead
  // of "choose 1 to 0".
  EXPECT_EQ(ReadCommand("1", Screen{}).error, "no widget numbered 1 (nothing can be tapped)");
}

TEST(CommandReaderTest, TypeChooseAndBack) {
  const Screen screen = ReadScreen(kDump, "title");
  // A number in the path's place becomes that widget's path, but what follows it stays text: in
  // "choose 3 2" the 3 turns into Options/Sound and the 2 remains "2". Blanks around the text go
  // and those inside it stay. A missing text is allowed for type, where it means empty, and is an
  // error for choose.
  const struct {
    const char* line;
    Command::Kind kind;
    const char* pathOrError;
    const char* text;
  } cases[] = {
      {"type title/Name Mio", Command::Kind::Type, "title/Name", "Mio"},
      {"type 1   Hoshino Mio  ", Command::Kind::Type, "title/Start", "Hoshino Mio"},
      {"type title/Name", Command::Kind::Type, "title/Name", ""},  // types nothing
      {"choose Options/Sound off", Command::Kind::Choose, "Options/Sound", "off"},
      {"choose 3 2", Command::Kind::Choose, "Options/Sound", "2"},
      {"back", Command::Kind::Back, "", ""},
      {"  back ", Command::Kind::Back, "", ""},
      {"typewriter", Command::Kind::Tap, "typewriter", ""},  // a path, not the command
      {"type", Command::Kind::Error, "usage: type PATH TEXT", ""},
      {"choose title/Kind", Command::Kind::Error, "usage: choose PATH OPTION", ""},
      {"choose 9 x", Command::Kind::Error, "no widget numbered 9 (choose 1 to 3)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Command command = ReadCommand(c.line, screen);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.kind == Command::Kind::Error ? command.error : command.path, c.pathOrError);
    // Checked for every kind, so a command without a text, or one that failed, must leave it
    // empty.
    EXPECT_EQ(command.text, c.text);
  }
}

TEST(CommandReaderTest, RememberAndInstall) {
  const Screen screen = ReadScreen(kDump, "title");
  // The text column carries the name for both remember and install. Install takes the whole rest
  // of the line as its name, which is why "second one" is refused for its space. The 34-digit name
  // has only allowed characters and is refused for its length, with the same message.
  const struct {
    const char* line;
    Command::Kind kind;
    const char* pathOrError;
    const char* text;
  } cases[] = {
      {"remember code title/Logo", Command::Kind::Remember, "title/Logo", "code"},
      {"remember  code_2   1 ", Command::Kind::Remember, "title/Start", "code_2"},
      {"remember code", Command::Kind::Error, "usage: remember NAME PATH", ""},
      {"remember c$de title/Logo", Command::Kind::Error, "a name is letters, digits, \"_\" or \"-\": c$de", ""},
      {"remember code 7", Command::Kind::Error, "no widget numbered 7 (choose 1 to 3)", ""},
      {"install second", Command::Kind::Install, "", "second"},
      {"restart", Command::Kind::Restart, "", ""},
      {"install", Command::Kind::Error, "usage: install NAME", ""},
      // The name becomes a folder: nothing that leaves the installs folder.
      {"install ../first", Command::Kind::Error, "a name is letters, digits, \"_\" or \"-\": ../first", ""},
      {"install a/b", Command::Kind::Error, "a name is letters, digits, \"_\" or \"-\": a/b", ""},
      {"install second one", Command::Kind::Error, "a name is letters, digits, \"_\" or \"-\": second one", ""},
      {"install 0123456789012345678901234567890123", Command::Kind::Error,
       "a name is letters, digits, \"_\" or \"-\": 0123456789012345678901234567890123", ""},
      {"installer", Command::Kind::Tap, "installer", ""},  // a path, not the command
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const Command command = ReadCommand(c.line, screen);
    EXPECT_EQ(command.kind, c.kind);
    EXPECT_EQ(command.kind == Command::Kind::Error ? command.error : command.path, c.pathOrError);
    EXPECT_EQ(command.text, c.text);
  }
}

TEST(CommandReaderTest, RememberedNamesExpandInWhatIsTyped) {
  // The value of pin starts with a dollar sign itself, to show that inserted text is not expanded
  // again: "$pin" ends as "$9", where a second pass would look for something remembered as 9.
  const RememberedTexts remembered{{"code", "ab12cd34ef"}, {"pin", "$9"}};
  const struct {
    const char* text;
    const char* expanded;  // none: an error
    const char* error;
  } cases[] = {
      {"$code", "ab12cd34ef", ""},
      {"[$code]-$pin", "[ab12cd34ef]-$9", ""},
      {"Secret_99", "Secret_99", ""},
      {"cost $$5", "cost $5", ""},
      {"$", "$", ""},
      {"a $ b", "a $ b", ""},
      {"$codes", nullptr, "nothing was remembered as codes"},
      {"$other", nullptr, "nothing was remembered as other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const std::optional<std::string> expanded = ExpandRemembered(c.text, remembered, error);
    if (c.expanded == nullptr) {
      EXPECT_FALSE(expanded);
      EXPECT_EQ(error, c.error);
    } else {
      // Stops the test here, as the next line reads the value.
      ASSERT_TRUE(expanded) << error;
      EXPECT_EQ(*expanded, c.expanded);
    }
  }
}

TEST(ScreenTest, ShownTextReadsTextsAndInputsUnescaped) {
  // The dump keeps quotes and line breaks escaped: the Quote row holds a backslash before each
  // inner quote and a backslash with an n, which must come back as plain quotes and a real line
  // break.
  const Screen screen = ReadScreen(
      "== ui ==\n"
      "Popup/Code  text \"ab12cd34ef\"\n"
      "Popup/Quote  text \"say \\\"hi\\\"\\nbye\"  button enabled\n"
      "Popup/Input  input \"Mio\"\n"
      "Popup/Empty  text \"\"\n"
      "Popup/Button  button enabled\n",
      "title");
  EXPECT_EQ(ShownText(screen, "Popup/Code"), "ab12cd34ef");
  EXPECT_EQ(ShownText(screen, "Popup/Quote"), "say \"hi\"\nbye");
  EXPECT_EQ(ShownText(screen, "Popup/Input"), "Mio");
  EXPECT_EQ(ShownText(screen, "Popup/Empty"), "");
  // A widget that shows no text gives nothing, which is distinct from the empty string of a widget
  // whose text is empty.
  EXPECT_EQ(ShownText(screen, "Popup/Button"), std::nullopt);
  EXPECT_EQ(ShownText(screen, "Popup/Missing"), std::nullopt);
  EXPECT_EQ(ShownText(screen, "Popup"), std::nullopt) << "a path, not a prefix";
}

TEST(ProgressLineTest, FilesBytesAndShare) {
  struct Case {
    DownloadProgress progress;
    const char* line;
  };
  // The share is of bytes, not files, and is rounded down, so 9000000000 of 9000000001 reads 99%
  // and 100% appears only when all has come. Those counts also need more than 32 bits. A total of
  // zero bytes reads as 100% instead of dividing by zero.
  const Case cases[] = {
      {{0, 5, 0, 40960}, "download: 0/5 files, 0/40960 bytes (0%)"},
      {{2, 5, 10240, 40960}, "download: 2/5 files, 10240/40960 bytes (25%)"},
      {{5, 5, 40960, 40960}, "download: 5/5 files, 40960/40960 bytes (100%)"},
      {{1, 1, 0, 0}, "download: 1/1 files, 0/0 bytes (100%)"},
      {{3, 4, 9000000000, 9000000001}, "download: 3/4 files, 9000000000/9000000001 bytes (99%)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ProgressLine(c.progress), c.line);
  }
}

TEST(ProgressLineTest, TheMeterShowsChangesLiveAndReportsOnlyWhereAStepEnded) {
  std::ostringstream live;
  LiveLine line(&live);
  ProgressMeter meter(&line);
  meter.Begin(std::nullopt);
  meter.Update(DownloadProgress{0, 2, 0, 100});
  // The same figures again write nothing: four updates leave three lines in the live text.
  meter.Update(DownloadProgress{0, 2, 0, 100});
  meter.Update(DownloadProgress{1, 2, 60, 100});
  meter.Update(DownloadProgress{2, 2, 100, 100});
  EXPECT_EQ(meter.Finish(), "download: 2/2 files, 100/100 bytes (100%)");
  // Each change starts with a carriage return to overwrite the one before, and the only line break
  // comes once the step has finished.
  EXPECT_EQ(live.str(),
            "\rdownload: 0/2 files, 0/100 bytes (0%)\rdownload: 1/2 files, 60/100 bytes (60%)"
            "\rdownload: 2/2 files, 100/100 bytes (100%)\n");

  // A later step that fetches nothing reports nothing.
  meter.Begin(DownloadProgress{2, 2, 100, 100});
  // Equal to what Begin was given, so nothing moved in this step and Finish returns an empty text.
  meter.Update(DownloadProgress{2, 2, 100, 100});
  EXPECT_EQ(meter.Finish(), "");
}

// A console line written while the live line shows starts on a line of
// its own, and the live line's next change starts afresh after it.
TEST(ProgressLineTest, AConsoleWarningEndsTheLiveLineFirst) {
  // The live line and the console messages share this one stream, so the order between them can be
  // checked.
  std::ostringstream screen;
  LiveLine line(&screen);
  {
    // Declared after the line and the stream it is built on, and ended by the block before either
    // of them goes.
    ConsoleBesideLiveLine console(line, screen);
    line.Show("download: 1/2 files, 60/100 bytes (60%)");
    Velmo::Engine::Console::Warning("a bundle is missing");
    // The warning has already closed the live line, so this message must not add a second line
    // break and leave a blank line.
    Velmo::Engine::Console::Error("and another");
    line.Show("download: 2/2 files, 100/100 bytes (100%)");
    line.End();
  }
  EXPECT_EQ(screen.str(),
            "\rdownload: 1/2 files, 60/100 bytes (60%)\nwarning: a bundle is missing\nerror: and another\n"
            "\rdownload: 2/2 files, 100/100 bytes (100%)\n");
}

}  // namespace
