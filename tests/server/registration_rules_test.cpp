// The rules of a new account: a registration names gender 1 or 2, and the
// name check refuses a name holding a word of the master table "ngword".
#include "server/result_code.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

namespace Velmo::Server::Testing {
namespace {

namespace json = boost::json;

using RegistrationRulesTest = ServerTest;

// The names stay the same in each case, so the gender alone decides the outcome.
TEST_F(RegistrationRulesTest, OnlyGenderOneOrTwoRegisters) {
  const struct {
    // A JSON value lets one table hold numbers, a string and null: the string "1" is refused
    // although the number 1 registers.
    json::value gender;
    bool registers;
  } cases[] = {{0, false}, {3, false}, {-1, false}, {"1", false}, {nullptr, false}, {1, true}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(json::serialize(c.gender));
    // A fresh client for each case, so no registration can lean on an account made by an earlier
    // one.
    TestClient client(*server);
    SendOptions options;
    options.withGuid = true;
    options.withPlayerId = false;
    // Taken again for each case, just before sending, so the comparison after a refusal covers
    // this request alone.
    const std::size_t before = server->Players().Size();
    const WireReply reply = client.Send(
        "user/register",
        json::object{{"nickName", "Mio"}, {"lastName", "Aoi"}, {"firstName", "Mio"}, {"gender", c.gender}}, options);
    if (!c.registers) {
      EXPECT_EQ(reply.r, ResultCode::kShowMessage);
      EXPECT_EQ(server->Players().Size(), before) << "no player is made";
      continue;
    }
    ASSERT_TRUE(reply.Ok()) << reply.body;
    const std::string id(reply.record.at("User").at("playerId").as_string());
    const std::optional<Player> stored = server->Players().Find(id);
    ASSERT_TRUE(stored.has_value());
    // Compares the stored value with the one sent, so a gender kept as text would fail.
    EXPECT_EQ(stored->state.at("User").at("gender"), c.gender);
  }
}

TEST_F(RegistrationRulesTest, TheNameCheckRefusesWordsOfTheMasterTable) {
  // Each refused row puts its word in a different field, so a check that skipped one of the three
  // names would fail on its row.
  const struct {
    const char* nickName;
    const char* lastName;
    const char* firstName;
    bool usable;
  } cases[] = {
      {"Mio", "Aoi", "Mio", true},
      {"xばかx", "Aoi", "Mio", false},  // inside the nickname
      {"Mio", "바보", "Mio", false},    // the Korean row, in the last name
      {"Mio", "Aoi", "あほ", false},
  };
  // One client does for all rows: no player is registered or logged in, and the requests go out
  // without a player id.
  TestClient client(*server);
  SendOptions options;
  options.withPlayerId = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nickName + std::string("/") + c.lastName + "/" + c.firstName);
    const WireReply reply = client.Send(
        "check/name", json::object{{"nickName", c.nickName}, {"lastName", c.lastName}, {"firstName", c.firstName}},
        options);
    // A refused name is still an Ok reply; the verdict is in "ValidationCheck", so both are
    // checked.
    ASSERT_TRUE(reply.Ok()) << reply.body;
    EXPECT_EQ(reply.record.at("ValidationCheck").as_bool(), c.usable);
  }
}

}  // namespace
}  // namespace Velmo::Server::Testing
