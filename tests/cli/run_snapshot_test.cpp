// A first run kept once in the process and put back for the next test: the
// put-back run ends where the fresh one ended (the same screen, the same
// files in the data folder, the same players and dice on the server, the
// same request log), with and without the first login's bonus displays,
// and what a test changes on the server or in the folder never reaches the
// run put back after it.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/ui_dump.h"
#include "server/answer_additions.h"
#include "tests/cli/first_run_session.h"
#include "tests/cli/run_snapshot.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::CliTests {
namespace {

namespace fs = std::filesystem;

void NoBonus(Server::GameServer& server) {
  Server::AddAnswerFields(server.Handlers(), "user/login", {{"Reward", boost::json::array{}}});
}

// What a run leaves for the test that goes on from it.
struct Ending {
  std::string screen;
  std::map<std::string, std::string> files;  // path under the data folder -> bytes
  std::vector<std::string> players;          // each player's keys and state
  std::vector<std::string> log;              // path and result of each exchange
  std::vector<std::int64_t> dice;            // the next draws
  int status = -1;
  std::string transcript;
};

// The times of day the server writes ("2026-12-30 05:57:54"), which follow
// the machine's clock and not the run.
std::string WithoutTimes(const std::string& text) {
  static const std::regex kTime(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
  return std::regex_replace(text, kTime, "<time>");
}

// The screen without the voices under way: a voice plays out in real time,
// so whether it still plays follows the machine's speed.
std::string WithoutVoices(const std::string& screen) {
  std::istringstream in(screen);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("voice: ")) kept += line + "\n";
  }
  return kept;
}

// The app's stored records (the files right under its persistent folder)
// are enciphered and carry the login's time: only their sizes are held to
// each other. The server's state file is compared without its times.
std::string Comparable(const std::string& name, const std::string& bytes) {
  if (name == "game-server/players.json") return WithoutTimes(bytes);
  if (fs::path(name).parent_path() == "app/persistent") return std::to_string(bytes.size()) + " bytes";
  return bytes;
}

Ending EndingOf(const SnapshotRun& run, const std::string& folder) {
  Ending ending;
  ending.screen = WithoutVoices(Engine::UIDump::Dump());
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), folder).string();
    ending.files[name] = Comparable(name, ReadWhole(entry.path().string()));
  }
  Server::GameServer& server = run.session->services()->server();
  for (const std::string& id : server.Players().PlayerIds()) {
    const Server::Player player = *server.Players().Find(id);
    ending.players.push_back(player.playerId + " " + player.commonKey + " " + player.deviceId + " " +
                             WithoutTimes(boost::json::serialize(player.state)));
  }
  for (const Server::RequestRecord& record : server.Log().Entries())
    ending.log.push_back(record.path + " " + std::to_string(record.resultCode));
  Server::OutcomeRandom dice = server.Outcomes();
  for (int draw = 0; draw < 4; ++draw) ending.dice.push_back(dice.Between(0, 1 << 30));
  ending.status = run.status;
  ending.transcript = run.transcript;
  return ending;
}

void ExpectSame(const Ending& fresh, const Ending& kept) {
  EXPECT_EQ(kept.status, fresh.status);
  EXPECT_EQ(kept.transcript, fresh.transcript);
  EXPECT_EQ(kept.screen, fresh.screen);
  EXPECT_EQ(kept.players, fresh.players);
  EXPECT_EQ(kept.log, fresh.log);
  EXPECT_EQ(kept.dice, fresh.dice);
  std::vector<std::string> freshNames, keptNames;
  for (const auto& [name, bytes] : fresh.files) freshNames.push_back(name);
  for (const auto& [name, bytes] : kept.files) keptNames.push_back(name);
  ASSERT_EQ(keptNames, freshNames);
  for (const auto& [name, bytes] : fresh.files) EXPECT_TRUE(kept.files.at(name) == bytes) << name << " differs";
}

struct KeptCase {
  const char* name;
  bool withBonus;  // the whole script, its back keys passing the bonus displays
  bool fixturePlayer;
};

class RunSnapshotTest : public ::testing::TestWithParam<KeptCase> {
 protected:
  void TearDown() override { End(); }
  SnapshotRun Play(const std::string& folder) {
    // A line of its own keeps the run apart from the runs other tests of
    // the program keep.
    std::string script = ReadWhole(VELMO_FIRST_RUN_SCRIPT) + "# kept by the run snapshot test\n";
    if (!GetParam().withBonus) {
      script.resize(script.rfind("PopupManager/DownloadConfirmationPopup"));
      script +=
          "PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive\n# kept by the run snapshot test\n";
    }
    Cli::Play::AppSessionOptions options;
    options.fixturePlayer = GetParam().fixturePlayer;
    options = ScriptOptions(script, VELMO_SHARE_DIR, options);
    return PlayOnce(folder, script, options, GetParam().withBonus ? ServerHook{} : ServerHook{NoBonus});
  }
  void End() {
    run.session.reset();
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  Testing::TempFolder dir;
  SnapshotRun run;
};

TEST_P(RunSnapshotTest, APutBackRunEndsWhereTheFreshRunEndedAndKeepsNothingOfTheTestBefore) {
  auto& kept = RunSnapshots::Store::Instance().snapshots();
  const std::size_t before = kept.size();
  run = Play(dir.path() + "/fresh");
  ASSERT_EQ(run.status, 0) << run.transcript;
  ASSERT_EQ(run.session->CurrentPage(), "mypage") << run.transcript;
  ASSERT_EQ(kept.size(), before + 1) << "the fresh run is kept";
  const Ending fresh = EndingOf(run, dir.path() + "/fresh");
  End();

  run = Play(dir.path() + "/kept");
  ASSERT_EQ(kept.size(), before + 1) << "the second run is put back, not kept again";
  {
    SCOPED_TRACE("the first run put back");
    ExpectSame(fresh, EndingOf(run, dir.path() + "/kept"));
  }
  // A test changes the player on the server, draws the dice and leaves a
  // file in the folder.
  Server::GameServer& server = run.session->services()->server();
  for (const std::string& id : server.Players().PlayerIds()) {
    Server::Player player = *server.Players().Find(id);
    player.state["User"].as_object()["Level"] = 99;
    server.Players().Put(player);
  }
  server.Outcomes().Between(0, 100);
  std::ofstream(dir.path() + "/kept/app/left-behind") << "x";
  End();

  run = Play(dir.path() + "/again");
  SCOPED_TRACE("the run put back after a test that changed things");
  ExpectSame(fresh, EndingOf(run, dir.path() + "/again"));
}

INSTANTIATE_TEST_SUITE_P(FirstRuns, RunSnapshotTest,
                         ::testing::Values(KeptCase{"WithoutBonus", false, false}, KeptCase{"WithBonus", true, false},
                                           KeptCase{"FixturePlayer", false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Velmo::CliTests
