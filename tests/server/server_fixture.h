// A game server on 127.0.0.1 for each test, stopped when the test ends.
#pragma once

#include "server/game_server.h"
#include "tests/server/test_client.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmo::Server::Testing {

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override { StartServer(GameServerOptions::WithFixturePlayer()); }
  void TearDown() override {
    if (server) server->Stop();
  }

  // The dice of every test's server start from one seed, so a run repeats.
  static constexpr std::uint64_t kSeed = 1;

  void StartServer(GameServerOptions options) {
    if (server) server->Stop();
    if (!options.outcomeSeed) options.outcomeSeed = kSeed;
    server = std::make_unique<GameServer>(std::move(options));
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
  }

  TestClient LoggedInClient() {
    TestClient client(*server);
    EXPECT_TRUE(client.Login());
    return client;
  }

  std::unique_ptr<GameServer> server;
};

}  // namespace Velmo::Server::Testing
