// The state file: players survive a restart of the server, and a file that
// does not read stops the start instead of being overwritten.
#include "server/player_store.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Velmo::Server::Testing {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

// ServerTest::SetUp is not called from this override, so a test here has no server until it calls
// StartServer itself, or builds a GameServer of its own.
class StateFileTest : public ServerTest {
 protected:
  void SetUp() override {
    // The process id and the test's name keep parallel runs and neighbouring tests out of each
    // other's folder.
    dir_ = fs::temp_directory_path() / ("velmo-server-state-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Only the path is set. The file does not exist yet, so a first start with it begins without
    // saved players.
    stateFile = (dir_ / "players.json").string();
  }
  void TearDown() override {
    ServerTest::TearDown();
    fs::remove_all(dir_);
  }
  GameServerOptions WithState() const {
    GameServerOptions options = GameServerOptions::WithFixturePlayer();
    options.stateFile = stateFile;
    return options;
  }

  std::string stateFile;

 private:
  fs::path dir_;
};

TEST_F(StateFileTest, PlayersAndTheirStateSurviveARestartButSessionsDoNot) {
  StartServer(WithState());
  // The handler is registered on the first server only, so after the restart the note can come
  // from nowhere but the state file.
  server->RegisterHandler("note/set", [](const json::value& post, PlayerContext& context) {
    context.player->state["note"] = post.at("note");
    return HandlerResult::Ok(json::object());
  });
  TestClient client(*server);
  ASSERT_TRUE(client.Login());
  ASSERT_TRUE(client.Send("note/set", json::object{{"note", "kept"}}).Ok());

  struct stat info {};
  // The first server has not been stopped at this point, so the file must already be written once
  // the reply is in, not only at shutdown.
  ASSERT_EQ(::stat(stateFile.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "the file holds common keys";
  std::ifstream in(stateFile);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find(client.sessionKey), std::string::npos) << "session keys stay in memory";

  // From here on `client` is read only for its ids and keys; requests go through clients made on
  // the restarted server.
  StartServer(WithState());
  const std::optional<Player> restored = server->Players().Find(client.playerId);
  ASSERT_TRUE(restored.has_value());
  EXPECT_EQ(restored->state.at("note"), "kept");
  EXPECT_TRUE(restored->sessionKey.empty());

  TestClient same(*server);
  same.deviceId = client.deviceId;
  same.playerId = client.playerId;
  same.commonKey = client.commonKey;
  same.sessionKey = client.sessionKey;
  EXPECT_EQ(same.Send("time/get", std::nullopt).r, 500001) << "the old session is gone";
  ASSERT_TRUE(same.CreateSession().Ok()) << "the common key still proves the player";
  EXPECT_TRUE(same.Send("user/info", std::nullopt).Ok());

  TestClient newcomer(*server);
  ASSERT_TRUE(newcomer.Register().Ok());
  EXPECT_NE(newcomer.playerId, client.playerId) << "ids are not handed out twice";
}

TEST_F(StateFileTest, AStateFileThatDoesNotReadStopsTheStartAndIsKept) {
  // In order: an empty file (unlike a missing one, an error), JSON cut short, a root that is no
  // object, a player with nothing but an id, and "players" as an object instead of an array.
  for (const std::string content :
       {"", "{\"players\":", "[]", R"({"players":[{"playerId":"1"}]})", R"({"players":{}})"}) {
    SCOPED_TRACE(content);
    { std::ofstream(stateFile) << content; }
    GameServer broken(WithState());
    std::string error;
    EXPECT_FALSE(broken.Start(&error));
    EXPECT_FALSE(error.empty());
    std::ifstream in(stateFile);
    // Compared byte for byte, so even rewriting the file in another layout would fail.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), content);
  }
}

TEST(PlayerStore, CreateDoesNotStoreUntilPut) {
  PlayerStore store;
  const std::optional<Player> a = store.Create("dev");
  const std::optional<Player> b = store.Create("dev");
  // Both must hold a value before the lines below dereference them.
  ASSERT_TRUE(a && b);
  EXPECT_NE(a->playerId, b->playerId);
  EXPECT_EQ(a->commonKey.size(), 32u);
  // Nothing is stored although two ids were given out, so ids cannot be kept apart by looking at
  // stored players alone.
  EXPECT_EQ(store.Size(), 0u);
  store.Put(*a);
  EXPECT_EQ(store.Find(a->playerId)->commonKey, a->commonKey);
  EXPECT_FALSE(store.Find(b->playerId).has_value());
}

}  // namespace
}  // namespace Velmo::Server::Testing
