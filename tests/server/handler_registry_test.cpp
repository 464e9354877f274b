// What the registry makes of an endpoint's access needs, and how the server
// answers an endpoint whose needs were declared inconsistently.
#include "server/handler_registry.h"
#include "server/result_code.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

// Checks that an endpoint declared to need a session or the common key also gets the player check,
// first in a registry alone and then over a running server. Echo serves both tests; it returns the
// player's id, or empty text when the context has no player, so it can run on open endpoints too.
HandlerResult Echo(const json::value&, PlayerContext& context) {
  return HandlerResult::Ok(json::object{{"player", context.player ? context.player->playerId : ""}});
}

TEST(HandlerRegistry, ASessionOrTheCommonKeyImpliesAPlayer) {
  struct Case {
    const char* why;
    EndpointAccess access;
    // The value expected after registration, which differs from the declared one in the first two
    // rows.
    bool needsPlayer;
  };
  const Case cases[] = {
      {"session without player", {false, true, false, false}, true},
      {"authorization without player", {false, false, false, true}, true},
      {"open", EndpointAccess::Open(), false},
      {"registration", EndpointAccess::Registration(), false},
      {"session", EndpointAccess::Session(), true},
  };
  HandlerRegistry registry;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Every row uses the same path, so each registration has to replace the one before it.
    registry.Register("x/y", Echo, c.access);
    const std::optional<HandlerRegistry::Endpoint> found = registry.Find("x/y");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->access.needsPlayer, c.needsPlayer);
    EXPECT_EQ(found->access.needsSession, c.access.needsSession);
  }
}

using HandlerAccessTest = ServerTest;

TEST_F(HandlerAccessTest, ASessionEndpointDeclaredWithoutPlayerStillChecksThePlayer) {
  EndpointAccess sessionOnly;
  sessionOnly.needsPlayer = false;
  server->RegisterHandler("deck/echo", Echo, sessionOnly);

  TestClient stranger(*server);
  SendOptions noPlayer;
  noPlayer.withPlayerId = false;
  // With neither player nor session, the player check answers first; otherwise this would be
  // kSessionExpired.
  EXPECT_EQ(stranger.Send("deck/echo", std::nullopt, noPlayer).r, ResultCode::kAuthorizationFailed);
  EXPECT_EQ(server->Log().Last().failure, "unknown player");

  TestClient client = LoggedInClient();
  const WireReply echoed = client.Send("deck/echo", std::nullopt);
  ASSERT_TRUE(echoed.Ok()) << echoed.body;
  EXPECT_EQ(echoed.record.at("player").as_string(), client.playerId);
  EXPECT_EQ(server->Log().Last().signature, CheckOutcome::Passed);
}

}  // namespace
}  // namespace Velmo::Server::Testing
