// The login of the day against the local server: the first login of a game
// day moves every running bonus one day on and fills the present box with
// that day's rewards, later logins of the day grant nothing, a bonus that
// does not repeat ends after its last day, and the links are replaced.
#include "net/endpoints/present/present_requests.h"
#include "net/endpoints/user_login_request.h"

#include "player/store/user_data.h"
#include "server/handlers/login_handlers.h"
#include "server/master_tables.h"
#include "server/server_options.h"
#include "tests/net/endpoint_test_support.h"

#include <atomic>
#include <map>
#include <memory>

namespace Velmo::API {
namespace {

using NetTests::Decode;
using Networking::API::NullPost;
using Player::UserData;

TEST(GameDayTest, TheDayTurnsAtTheResetHour) {
  struct Case {
    const char* time;
    int resetHour;
    const char* day;
  };
  const Case cases[] = {
      {"2026-03-01 04:59:59", 5, "2026-02-28"}, {"2026-03-01 05:00:00", 5, "2026-03-01"},
      {"2024-03-01 00:00:00", 5, "2024-02-29"}, {"2027-01-01 03:00:00", 5, "2026-12-31"},
      {"2026-06-10 23:59:59", 0, "2026-06-10"}, {"not a time", 5, ""},
      {"2026-02-30 10:00:00", 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Server::GameDayOf(c.time, c.resetHour), c.day) << c.time;
}

class UserLoginMergeTest : public NetTests::MergeTest {};

TEST_F(UserLoginMergeTest, TheLinksAreReplacedAndAMissingLoginStaysMissing) {
  Player::UserLink held;
  held.Code.push_back({});
  held.Social.push_back({});
  UserData::set_Link(held);
  auto response = Decode<UserLogin::Response>(R"({"User": {"Link": {"Code": [], "Social": [
      {"id": 3, "type": 4, "socialId": "x"}]}}, "Reward": []})");
  UserLogin::MergeLogin(*response);
  EXPECT_TRUE(UserData::Link().Code.empty());
  ASSERT_EQ(UserData::Link().Social.size(), 1u);
  EXPECT_EQ(UserData::Link().Social[0].id, 3);
  EXPECT_FALSE(response->User.Login);

  UserLogin::MergeLogin(*Decode<UserLogin::Response>(R"({"User": {}})"));
  EXPECT_TRUE(UserData::Link().Social.empty()) << "an answer without links leaves none";
}

class UserLoginExchangeTest : public NetTests::EndpointTest {
 protected:
  void SetUp() override {
    NetTests::EndpointTest::SetUp();
    Server::GameServerOptions options = Server::GameServerOptions::WithFixturePlayer();
    now_->store(NetTests::LocalTime("2026-03-10 12:00:00"));
    options.clock = [now = now_] { return now->load(); };
    RestartServer(std::move(options));
    std::string error;
    ASSERT_TRUE(masters_.LoadFolder(Server::MasterDir(), error)) << error;
  }

  void SetClock(const std::string& text) { now_->store(NetTests::LocalTime(text)); }

  // bonus id -> day of one login's answer; empty when it has no record.
  std::map<std::int32_t, std::int32_t> LoginDays(std::shared_ptr<UserLoginRequest>* kept = nullptr) {
    auto login = Send<UserLoginRequest>(NullPost{});
    if (kept != nullptr) *kept = login;
    std::map<std::int32_t, std::int32_t> days;
    if (!login || !login->Response() || !login->Response()->User.Login) return days;
    for (const auto& bonus : login->Response()->User.Login->Bonus) days[bonus.bonusId] = bonus.day;
    return days;
  }

  std::size_t Waiting() { return Send<PresentListRequest>(NullPost{})->Response()->User.Present.size(); }

  // The rewards the content's tables give a bonus on one day.
  std::size_t RewardsOf(std::int32_t bonus, std::int32_t day) const {
    for (const auto& row : masters_.Rows("login/bonus/reward/" + std::to_string(bonus))) {
      if (row.at("day").to_number<std::int64_t>() != day) continue;
      std::size_t n = 0;
      for (const auto& entry : masters_.Rows("reward/group"))
        n += entry.at("groupId") == row.at("rewardGroupId") ? 1 : 0;
      return n;
    }
    return 0;
  }

  std::map<std::int32_t, std::int32_t> Running() const {
    std::map<std::int32_t, std::int32_t> lastDays;
    for (const auto& bonus : masters_.Rows("login/bonus")) {
      const auto id = static_cast<std::int32_t>(bonus.at("id").to_number<std::int64_t>());
      for (const auto& row : masters_.Rows("login/bonus/reward/" + std::to_string(id)))
        lastDays[id] = std::max(lastDays[id], static_cast<std::int32_t>(row.at("day").to_number<std::int64_t>()));
    }
    return lastDays;
  }

  std::shared_ptr<std::atomic<std::chrono::system_clock::time_point>> now_ =
      std::make_shared<std::atomic<std::chrono::system_clock::time_point>>();
  Server::MasterTables masters_;
};

TEST_F(UserLoginExchangeTest, AFreshPlayerGetsDayOneOfEveryRunningBonusOnceADay) {
  RegisterAndLogin();
  const std::size_t before = Waiting();
  std::shared_ptr<UserLoginRequest> login;
  const auto days = LoginDays(&login);
  const auto running = Running();
  ASSERT_FALSE(running.empty());
  ASSERT_EQ(days.size(), running.size());
  std::size_t granted = 0;
  for (const auto& [bonus, day] : days) {
    EXPECT_EQ(day, 1) << bonus;
    granted += RewardsOf(bonus, 1);
  }
  ASSERT_TRUE(login->Response()->Reward);
  EXPECT_EQ(login->Response()->Reward->size(), granted);
  EXPECT_EQ(Waiting(), before + granted) << "the rewards wait in the present box";
  EXPECT_TRUE(PostOf("user/login").as_object().empty());

  EXPECT_TRUE(LoginDays().empty()) << "the same game day grants nothing";
  SetClock("2026-03-11 04:59:00");
  EXPECT_TRUE(LoginDays().empty()) << "before the reset hour it is still the same game day";
  SetClock("2026-03-11 05:00:00");
  for (const auto& [bonus, day] : LoginDays()) EXPECT_EQ(day, 2) << bonus;
}

TEST_F(UserLoginExchangeTest, ABonusThatDoesNotRepeatEndsAfterItsLastDayAndARepeatingOneStartsAgain) {
  LoginWithFixture();
  const auto running = Running();
  std::int32_t longest = 0;
  for (const auto& entry : running) longest = std::max(longest, entry.second);
  std::map<std::int32_t, std::int32_t> last;
  for (std::int32_t n = 1; n <= longest; ++n) {
    SetClock("2026-04-" + std::string(n < 10 ? "0" : "") + std::to_string(n) + " 12:00:00");
    last = LoginDays();
    for (const auto& [bonus, day] : last) EXPECT_LE(day, running.at(bonus));
  }
  SetClock("2026-05-01 12:00:00");
  const auto after = LoginDays();
  for (const auto& bonus : masters_.Rows("login/bonus")) {
    const auto id = static_cast<std::int32_t>(bonus.at("id").to_number<std::int64_t>());
    if (running.at(id) != longest) continue;
    if (bonus.at("isRepeatable").to_number<std::int64_t>() == 1) {
      EXPECT_EQ(after.at(id), 1) << id;
    } else {
      EXPECT_FALSE(after.contains(id)) << id;
    }
  }
}

TEST_F(UserLoginExchangeTest, AFixturePlayerGetsItsStoredLinksBack) {
  LoginWithFixture();
  UserData::set_Link({});
  EXPECT_FALSE(LoginDays().empty()) << "a filled player gets the bonuses as well";
  ASSERT_EQ(UserData::Link().Code.size(), 1u);
  EXPECT_EQ(UserData::Link().GetCode().code.value_or(""), "AB12CD34EF");
  ASSERT_EQ(UserData::Link().Social.size(), 1u);
  EXPECT_EQ(UserData::Link().Social[0].type, 4);
}

}  // namespace
}  // namespace Velmo::API
