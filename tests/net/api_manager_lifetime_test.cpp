// The exchange of a request runs on the frame host and outlives the call
// that started it: an API manager dropped while its request is on the wire
// must not be called back when the answer comes.
#include <gtest/gtest.h>

#include "net/game/api_manager.h"
#include "tests/net/net_fixture.h"
#include "tests/net/test_endpoints.h"

namespace Velmo::NetTests {
namespace {

TEST_F(NetTest, AManagerDroppedWhileItsRequestIsOnTheWireIsNotCalledBack) {
  RegisterEchoEndpoint(*server);
  RegisterAndLogin();
  auto request = Game::APIManager::instance().CreateRequest<TestEchoRequest>();
  ASSERT_TRUE(request);
  request->SetData(EchoRecord{"ping", 7, {1}});
  int answers = 0;
  request->Send([&](const auto&) { ++answers; }, [&](auto&, const auto&) { ++answers; });
  StepFrames(1);  // the queue starts the exchange
  Game::APIManager::ResetForTests();
  // Under the sanitizers a call into the dropped manager is fatal here.
  ASSERT_TRUE(RunUntil([&] { return !LogFor("test/echo").empty(); }));
  StepFrames(10);
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace Velmo::NetTests
