// The velmo program itself: its help texts, a wrong command line, a script
// that cannot be read, standard input that ends at once, and the checked-in
// first-run script as scripts/run plays it when nobody is at the terminal,
// and every other checked-in script.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/engine/io/temp_folder.h"

namespace {

using Outcome = Velmo::Testing::CommandResult;

// Runs the program with its input from /dev/null; standard error joins the
// output.
Outcome RunVelmo(const std::string& arguments) {
  return Velmo::Testing::RunCommand(std::string(VELMO_PROGRAM) + " " + arguments + " </dev/null 2>&1");
}

TEST(PlayCommandTest, HelpListsEveryOption) {
  const Outcome play = RunVelmo("play --help");
  EXPECT_EQ(play.status, 0);
  for (const char* option : {"--script FILE", "--data DIR", "--name NICK", "--time-limit SECONDS", "--web [PORT]",
                             "--fixture-player", "--past-tutorial", "--date DATE", "--fault PATH=KIND[@N]", "--help"}) {
    SCOPED_TRACE(option);
    EXPECT_NE(play.output.find(option), std::string::npos) << play.output;
  }
  const Outcome all = RunVelmo("--help");
  EXPECT_EQ(all.status, 0);
  for (const char* text :
       {"velmo [play] [options]", "velmo demo", "--script FILE", "--server URL", "--ca FILE", "--public-key FILE"}) {
    SCOPED_TRACE(text);
    EXPECT_NE(all.output.find(text), std::string::npos) << all.output;
  }
}

TEST(PlayCommandTest, AWrongCommandLineIsRefusedBeforeAnythingStarts) {
  struct Case {
    const char* arguments;
    const char* message;
  };
  const Case cases[] = {
      {"play --nonsense", "velmo play: unknown argument --nonsense"},
      {"play --script", "velmo play: --script needs a value"},
      {"play --time-limit soon", "velmo play: --time-limit takes a number of seconds, not soon"},
      {"play --time-limit -3", "velmo play: --time-limit takes a number of seconds, not -3"},
      {"play --script /nonexistent/taps.txt", "velmo play: cannot read the script /nonexistent/taps.txt"},
      {"play --web 70000", "velmo play: --web takes a port of 0 to 65535, not 70000"},
      {"play --web soon", "velmo play: --web takes a port of 0 to 65535, not soon"},
      {"play --date soon", "velmo play: --date takes YYYY-MM-DD[ HH:MM[:SS]], not soon"},
      {"play --date 2030-13-01", "velmo play: --date takes YYYY-MM-DD[ HH:MM[:SS]], not 2030-13-01"},
      {"play --fault gacha/draw", "velmo play: a fault is PATH=KIND[@N], not gacha/draw"},
      {"play --fault gacha/draw=stall@0", "velmo play: a fault's @N is a number of requests from 1 to 1000, not 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = RunVelmo(c.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("== page"), std::string::npos) << "the client never started";
  }
}

TEST(PlayCommandTest, InputThatEndsAtOnceShowsTheTitlePageAndEndsCleanly) {
  const Outcome outcome = RunVelmo("play");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("== page title ==\n"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("\nend of input\n"), std::string::npos) << outcome.output;
}

TEST(PlayCommandTest, TheFirstRunScriptReachesTheHomePage) {
  const Outcome outcome = RunVelmo(std::string("play --past-tutorial --script ") + VELMO_FIRST_RUN_SCRIPT);
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("== page mypage =="), std::string::npos) << outcome.output;
}

// The options a script's opening comment names, each followed by a space:
// "--fixture-player" (the local server's fixture account) and
// "--past-tutorial" (a new player past the first-run tutorial), and
// "--date" and "--fault" with the word that follows each.
std::string OptionsNamedBy(const std::filesystem::path& script) {
  std::ifstream in(script);
  std::string line;
  std::string options;
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
    for (const char* option : {"--fixture-player", "--past-tutorial"}) {
      if (line.find(option) != std::string::npos && options.find(option) == std::string::npos)
        options += std::string(option) + " ";
    }
    for (const std::string option : {"--date ", "--fault "}) {
      const std::size_t at = line.find(option);
      if (at == std::string::npos) continue;
      const std::size_t from = at + option.size();
      const std::size_t end = line.find_first_of(" ,;)", from);
      std::string value = line.substr(from, end == std::string::npos ? std::string::npos : end - from);
      while (!value.empty() && value.back() == '.') value.pop_back();
      options += option + "'" + value + "' ";
    }
  }
  return options;
}

// The page a script ends on: the home page, unless its opening comment
// says "Ends on the page NAME".
std::string EndPageNamedBy(const std::filesystem::path& script) {
  std::ifstream in(script);
  std::string line;
  constexpr std::string_view marker = "Ends on the page ";
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
    const std::size_t at = line.find(marker);
    if (at == std::string::npos) continue;
    std::string page = line.substr(at + marker.size());
    page = page.substr(0, page.find_first_of(" ."));
    return page;
  }
  return "mypage";
}

// The lines a script's run must show: each opening comment line of the
// form `# Shows "TEXT"` names one.
std::vector<std::string> ShownTextsNamedBy(const std::filesystem::path& script) {
  std::ifstream in(script);
  std::string line;
  constexpr std::string_view marker = "# Shows \"";
  std::vector<std::string> texts;
  while (std::getline(in, line) && line.rfind('#', 0) == 0) {
    if (line.rfind(marker, 0) != 0 || line.size() <= marker.size() || line.back() != '"') continue;
    texts.push_back(line.substr(marker.size(), line.size() - marker.size() - 1));
  }
  return texts;
}

// The play scripts checked in under cli/scripts, by file name, in order.
std::vector<std::string> CheckedInScripts() {
  std::vector<std::string> names;
  const std::filesystem::path scripts = std::filesystem::path(VELMO_SOURCE_DIR) / "cli" / "scripts";
  for (const auto& entry : std::filesystem::directory_iterator(scripts)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each checked-in play script plays from a fresh install (on the fixture's
// player, at a date or with a fault where its header asks for it) to its
// end without an error line, shows the texts its header names and ends on
// the home page, or on the page its header names, with the server's dice started from one seed. One test a
// script, so each has its own time.
class CheckedInScript : public ::testing::TestWithParam<std::string> {};

TEST_P(CheckedInScript, PlaysToTheHomePage) {
  const std::filesystem::path script =
      std::filesystem::path(VELMO_SOURCE_DIR) / "cli" / "scripts" / (GetParam() + ".txt");
  const Outcome outcome = RunVelmo("play --seed 1 " + OptionsNamedBy(script) + "--script " + script.string());
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output.find("\nerror: "), std::string::npos) << outcome.output;
  for (const std::string& text : ShownTextsNamedBy(script))
    EXPECT_NE(outcome.output.find(text), std::string::npos) << "not shown: " << text;
  const std::size_t last = outcome.output.rfind("== page ");
  ASSERT_NE(last, std::string::npos) << outcome.output;
  const std::string page = "== page " + EndPageNamedBy(script) + " ==\npo";
  EXPECT_EQ(outcome.output.compare(last, page.size(), page), 0) << outcome.output.substr(last);
}

INSTANTIATE_TEST_SUITE_P(PlayCommandTest, CheckedInScript, ::testing::ValuesIn(CheckedInScripts()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(PlayCommandTest, SeveralScriptsAreCheckedIn) { EXPECT_GE(CheckedInScripts().size(), 2u); }

}  // namespace
