// The deck page's first-entry fetch for a special-work event, against the
// local game server over an event schedule that holds one: the status is
// asked for, the deck content only for a player who joined the event, and
// no event asks for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "boot/app_boot.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/cards/deck/deck_event_fetch.h"
#include "player/store/user_data.h"
#include "tests/net/net_fixture.h"

namespace Velmo::Pages::Cards {
namespace {

// The special-work event of the server's event fixture.
constexpr std::int32_t kSpecialWork = 104;

class DeckEventFetchTest : public NetTests::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    const std::filesystem::path package = std::filesystem::path(dir.path()) / "package";
    std::filesystem::create_directories(package / "event");
    std::ofstream schedule(package / "event" / "manager.csv");
    schedule << "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,"
                "rankingBenefitAt,lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n"
             << kSpecialWork << ",prd,0,m_prd,,,2000-01-01 00:00:00,2099-01-01 00:00:00,,,,,,,\n";
    schedule.close();
    App::AppBoot::Start({.apiServerUrl = server->BaseUrl()});
    Game::MasterDataManager::instance().UseFolder(package);
    RegisterAndLogin();
  }
  void TearDown() override {
    App::AppBoot::Stop();
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    NetTest::TearDown();
  }

  // Runs the fetch to its end; false when it never ended.
  bool Fetch(std::int32_t eventId) {
    int ends = 0;
    FetchSpecialWorkEvent(eventId, [&ends] { ++ends; });
    const bool ended = RunUntil([&] { return ends > 0; });
    StepFrames(10);
    EXPECT_LE(ends, 1) << "the fetch ends once";
    return ended;
  }

  void Join() {
    auto start = API::EventAPIFactory::CreateRequest<API::EventStartRequest>(kSpecialWork);
    ASSERT_TRUE(start);
    API::EventBarePost post;
    post.eventId = kSpecialWork;
    start->SetData(post);
    bool done = false;
    start->Send([&done](const auto&) { done = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    ASSERT_TRUE(Player::UserData::Event().HasStatus(kSpecialWork, Logic::EventStatus::Joined));
  }

  std::size_t Sent(const char* path) const { return LogFor(path).size(); }
};

TEST_F(DeckEventFetchTest, AJoinedPlayerGetsTheStatusThenTheDeckContent) {
  Join();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Fetch(kSpecialWork));
  EXPECT_EQ(Sent("event/prd/status"), 1u);
  ASSERT_EQ(Sent("event/prd/deck/content"), 1u);
  EXPECT_EQ(LogFor("event/prd/deck/content").front().post.at("eventId").to_number<int>(), kSpecialWork);
}

TEST_F(DeckEventFetchTest, WithoutJoiningOnlyTheStatusIsAskedFor) {
  ASSERT_TRUE(Fetch(kSpecialWork));
  EXPECT_EQ(Sent("event/prd/status"), 1u);
  EXPECT_EQ(Sent("event/prd/deck/content"), 0u);
}

TEST_F(DeckEventFetchTest, NoEventAsksForNothing) {
  ASSERT_TRUE(Fetch(0));
  EXPECT_EQ(Sent("event/status"), 0u);
  EXPECT_EQ(Sent("event/prd/status"), 0u);
}

}  // namespace
}  // namespace Velmo::Pages::Cards
