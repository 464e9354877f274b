// A game server over a copy of the content set's master tables with a few
// rows added or replaced for the test, its clock at one moment, a logged-in
// new player (past the tutorial unless told), and that player's stored record
// at hand.
#pragma once

#include "server/game_server.h"
#include "tests/server/server_fixture.h"
#include "tests/server/test_client.h"

#include <boost/json.hpp>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace Velmo::Server::Testing {

class RulesTest : public ServerTest {
 protected:
  // The server's clock: inside the terms of the content set's rows.
  static constexpr std::string_view kNow = "2026-06-01 12:00:00";

  void SetUp() override {}
  void TearDown() override {
    ServerTest::TearDown();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // Starts the server on the content's tables with `tables` written over
  // them (file key -> whole CSV text) and logs in a new player registered
  // at `tutorialStep`.
  void Start(const std::map<std::string, std::string>& tables = {},
             std::int64_t tutorialStep = GameServerOptions::kTutorialDone) {
    namespace fs = std::filesystem;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::temp_directory_path() / (std::string("velmo-rules-") + info->test_suite_name() + "-" + info->name() +
                                           "-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::copy(MasterDir(), folder_, fs::copy_options::recursive);
    for (const auto& [key, text] : tables) {
      const fs::path file = folder_ / (key + ".csv");
      fs::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    GameServerOptions options = GameServerOptions::PastTutorial();
    options.newPlayerTutorialStep = tutorialStep;
    options.masterDir = folder_.string();

    options.clock = [] { return Moment(kNow); };
    StartServer(options);
    client = std::make_unique<TestClient>(*server);
    ASSERT_TRUE(client->Login());
  }

  static std::chrono::system_clock::time_point Moment(std::string_view text) {
    std::tm parts{};
    std::istringstream in{std::string(text)};
    in >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S");
    parts.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
  }

  // The player's stored record ("User"), read and written whole.
  boost::json::object User() const {
    const std::optional<Player> player = server->Players().Find(client->playerId);
    const boost::json::value* user = player ? player->state.if_contains("User") : nullptr;
    return user != nullptr && user->is_object() ? user->get_object() : boost::json::object();
  }
  void EditUser(const std::function<void(boost::json::object&)>& edit) {
    std::optional<Player> player = server->Players().Find(client->playerId);
    ASSERT_TRUE(player);
    boost::json::value& user = player->state["User"];
    if (!user.is_object()) user = boost::json::object();
    edit(user.get_object());
    server->Players().Put(*player);
  }
  boost::json::object State() const { return server->Players().Find(client->playerId)->state; }

  WireReply Send(const std::string& path, boost::json::value post) { return client->Send(path, std::move(post)); }

  // The number of an item the player holds.
  std::int64_t ItemCount(std::int64_t itemId) const {
    const boost::json::object user = User();
    const boost::json::value* items = user.if_contains("Item");
    if (items == nullptr || !items->is_array()) return 0;
    for (const boost::json::value& item : items->get_array()) {
      if (item.is_object() && item.at("itemId") == itemId) return item.at("number").to_number<std::int64_t>();
    }
    return 0;
  }
  // Sets the number of an item the player holds.
  void SetItem(std::int64_t itemId, std::int64_t number) {
    EditUser([&](boost::json::object& user) {
      boost::json::value& items = user["Item"];
      if (!items.is_array()) items = boost::json::array();
      boost::json::array& list = items.get_array();
      for (boost::json::value& item : list) {
        if (item.is_object() && item.at("itemId") == itemId) {
          item.as_object()["number"] = number;
          return;
        }
      }
      list.push_back(boost::json::object{{"id", 900 + itemId}, {"itemId", itemId}, {"number", number}});
    });
  }
  void SetDiamonds(std::int64_t free) {
    EditUser([&](boost::json::object& user) {
      user["Currency"] =
          boost::json::array{boost::json::object{{"id", 1}, {"masterId", 1}, {"paid", 0}, {"free", free}}};
    });
  }
  std::int64_t Count(const boost::json::object& user, std::string_view table) const {
    const boost::json::value* rows = user.if_contains(table);
    return rows != nullptr && rows->is_array() ? static_cast<std::int64_t>(rows->get_array().size()) : 0;
  }

  std::unique_ptr<TestClient> client;

 private:
  std::filesystem::path folder_;
};

}  // namespace Velmo::Server::Testing
