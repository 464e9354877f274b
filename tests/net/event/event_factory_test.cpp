// The factory over an event schedule with one event of each kind: every
// common class gives its kind's class and path, an event of no kind the
// common class, and exchanges with the local game server reach the kind's
// path with the post the page set.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "boot/app_boot.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_item_fetch.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "net/endpoints/user_info_request.h"
#include "player/event/master_data_event_rules.h"
#include "player/store/user_data.h"
#include "server/handlers/event_ranking_handlers.h"
#include "server/server_options.h"
#include "tests/net/net_fixture.h"

namespace Velmo::API {
namespace {

using Player::UserData;

// The ids of the server's event fixture, one per kind in kind order.
constexpr int kKindEvent[] = {101, 102, 103, 104, 105, 106, 107, 108};
constexpr const char* kKindWords[] = {"pvr", "tvr", "mcp", "prd", "dvr", "ccp", "bds", "ssp"};
constexpr int kNoRow = 999;

class EventFactoryTest : public NetTests::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    const std::filesystem::path package = std::filesystem::path(dir.path()) / "package";
    std::filesystem::create_directories(package / "event");
    std::ofstream schedule(package / "event" / "manager.csv");
    schedule << "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,"
                "rankingBenefitAt,lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n";
    for (int k = 0; k < 8; ++k) {
      schedule << kKindEvent[k] << "," << kKindWords[k] << ",0,m_" << kKindWords[k]
               << ",,,2000-01-01 00:00:00,2099-01-01 00:00:00,,,,,,,\n";
    }
    schedule.close();
    // The app boots as it starts, on the local server's address; the master
    // data then comes from this folder instead of the downloaded package.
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

  template <class R>
  bool SendAndWait(R& request) {
    bool done = false;
    bool ok = false;
    request.Send([&](const auto&) { ok = done = true; },
                 [&](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) { done = true; });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return ok;
  }

  // Sends a request of the Tvr event with this post; the answer's event
  // state, null when the exchange failed.
  template <class R, class P>
  std::shared_ptr<const Logic::Event> Exchange(P post) {
    post.eventId = 102;
    auto request = EventAPIFactory::CreateRequest<R>(102);
    request->SetData(post);
    if (!SendAndWait(*request) || !request->Response()) return nullptr;
    return request->Response()->Event;
  }

  boost::json::object LastPost(const std::string& path) const {
    auto log = LogFor(path);
    if (log.empty()) return {};
    const boost::json::object* post = log.back().post.if_object();
    return post ? *post : boost::json::object();
  }
};

// The class of the object a request pointer holds.
template <class P>
const std::type_info& DynamicType(const P& request) {
  const auto& object = *request;
  return typeid(object);
}

// The path rule for a request name: split before capitals, lower case.
std::string NamePath(const std::string& name) {
  std::string path;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c)) && !path.empty()) path += '/';
    path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return path;
}

TEST_F(EventFactoryTest, EveryCommonClassGivesItsKindsClassForEveryKind) {
  int checked = 0;
  auto check = [&]<class T>(const std::string& name) {
    for (int k = 0; k < 8; ++k) {
      std::shared_ptr<T> request = EventAPIFactory::CreateRequest<T>(kKindEvent[k]);
      ASSERT_TRUE(request) << name;
      EXPECT_EQ(request->apiName(), "event/" + std::string(kKindWords[k]) + "/" + NamePath(name));
      ++checked;
    }
    std::shared_ptr<T> plain = EventAPIFactory::CreateRequest<T>(kNoRow);
    ASSERT_TRUE(plain);
    EXPECT_EQ(DynamicType(plain), typeid(T)) << name << ": an event of no kind gets the common class";
    EXPECT_EQ(plain->apiName(), "event/" + NamePath(name));
  };
#define VELMO_TEST_NAME(N, KINDS) check.template operator()<Event##N##Request>(#N);
  VELMO_EVENT_REQUEST_NAMES(VELMO_TEST_NAME)
#undef VELMO_TEST_NAME
  EXPECT_EQ(checked, 576);
}

TEST_F(EventFactoryTest, TheMcpBoardReceiptAndTheEncoreEndKeepTheirOwnClassTrees) {
  auto board = EventAPIFactory::CreateRequest<EventChallengeBoardReceiveRequest>(103);
  EXPECT_EQ(DynamicType(board), typeid(EventMcpChallengeBoardReceiveRequest));
  EXPECT_EQ(board->apiName(), "event/mcp/challenge/board/receive");
  EXPECT_EQ(EventAPIFactory::CreateRequest<EventMcpChallengeBoardReceiveRequest>(103)->apiName(),
            "event/mcp/mcp/challenge/board/receive");
  EXPECT_EQ(EventAPIFactory::CreateRequest<EventMcpChallengeBoardReceiveRequest>(101)->apiName(),
            "event/pvr/mcp/challenge/board/receive");

  auto workEnd = EventAPIFactory::CreateRequest<EventWorkEndRequest>(106);
  EXPECT_EQ(dynamic_cast<EventEncoreEndRequest*>(workEnd.get()), nullptr);
  auto encoreEnd = EventAPIFactory::CreateRequest<EventEncoreEndRequest>(106);
  EXPECT_EQ(DynamicType(encoreEnd), typeid(EventCcpEncoreEndRequest));
  EXPECT_NE(dynamic_cast<EventWorkEndRequest*>(encoreEnd.get()), nullptr);
  EXPECT_EQ(dynamic_cast<EventCcpWorkEndRequest*>(encoreEnd.get()), nullptr);
}

TEST_F(EventFactoryTest, KindClassesAndOtherTypesAreMadeAsThemselves) {
  EXPECT_EQ(DynamicType(EventAPIFactory::CreateRequest<EventPvrInfoRequest>(102)), typeid(EventPvrInfoRequest));
  EXPECT_EQ(EventAPIFactory::CreateRequest<UserInfoRequest>(102)->apiName(), "user/info");

  // Without a session the app layer makes nothing, in both branches.
  Game::APIManager::ResetForTests();
  EXPECT_FALSE(EventAPIFactory::CreateRequest<EventWorkEndRequest>(101));
  EXPECT_FALSE(EventAPIFactory::CreateRequest<EventWorkEndRequest>(kNoRow));
}

TEST_F(EventFactoryTest, AKindClassSendsTheCommonBodyToItsOwnPath) {
  // The server sells by the content's shop of event 101: its first row is
  // three tickets of the event for 30 diamonds.
  const auto ids = server->Players().PlayerIds();
  std::optional<Server::Player> player = server->Players().Find(ids.back());
  ASSERT_TRUE(player);
  player->state["User"].as_object()["Currency"] =
      boost::json::array{boost::json::object{{"id", 1}, {"masterId", 1}, {"paid", 0}, {"free", 100}}};
  server->Players().Put(*player);
  auto request = EventAPIFactory::CreateRequest<EventShopItemBuyRequest>(101);
  EventShopItemBuyPost post;
  post.eventId = 101;
  post.shopItemId = 1;
  post.number = 2;
  request->SetData(post);
  ASSERT_TRUE(SendAndWait(*request));
  const boost::json::object sent = LastPost("event/pvr/shop/item/buy");
  EXPECT_EQ(sent.at("eventId").as_int64(), 101);
  EXPECT_EQ(sent.at("shopItemId").as_int64(), 1) << "the derived post is written whole";
  EXPECT_EQ(sent.at("number").as_int64(), 2);
  EXPECT_EQ(UserData::Event().GetItem(101, 10101).number, 6) << "the server's purchase is merged into the store";

  // The common class of an event the schedule lacks takes the common
  // path; the server sells by the posted event.
  auto plain = EventAPIFactory::CreateRequest<EventShopItemBuyRequest>(kNoRow);
  post.number = 1;
  plain->SetData(post);
  ASSERT_TRUE(SendAndWait(*plain));
  EXPECT_EQ(LogFor("event/shop/item/buy").size(), 1u);
}

TEST_F(EventFactoryTest, AGuildBoardRoundTripKeepsTheNewestMessageFirst) {
  auto found = EventAPIFactory::CreateRequest<EventGuildRegisterRequest>(102);
  EventGuildRegisterPost guild;
  guild.eventId = 102;
  guild.guildName = "Stars";
  found->SetData(guild);
  ASSERT_TRUE(SendAndWait(*found));
  for (int message : {1, 2}) {
    auto post = EventAPIFactory::CreateRequest<EventGuildBoardPostRequest>(102);
    EventGuildBoardPostPost board;
    board.eventId = 102;
    board.messageId = message;
    post->SetData(board);
    ASSERT_TRUE(SendAndWait(*post));
  }
  ASSERT_EQ(UserData::Event().Tvr.Guild.Board.size(), 2u);
  EXPECT_EQ(UserData::Event().Tvr.Guild.Board[0].messageId, 2);
  EXPECT_EQ(LastPost("event/tvr/guild/board/post").at("messageId").as_int64(), 2);

  auto latest = EventAPIFactory::CreateRequest<EventGuildBoardLatestRequest>(102);
  EventBarePost bare;
  bare.eventId = 102;
  latest->SetData(bare);
  ASSERT_TRUE(SendAndWait(*latest));
  const auto& board = UserData::Event().Tvr.Guild.Board;
  ASSERT_EQ(board.size(), 2u) << "the latest messages replace the board";
  EXPECT_EQ(board[0].messageId, 2);
  EXPECT_EQ(board[1].messageId, 1);
}

TEST_F(EventFactoryTest, AnEventWorkEndIsSavedAsTheEventWorkPlay) {
  auto start = EventAPIFactory::CreateRequest<EventWorkStartRequest>(101);
  EventWorkStartPost started;
  started.eventId = 101;
  started.deckNo = 1;
  started.workId = 2;
  started.usedAp = 1;  // a play spends 1 to 5 points
  start->SetData(started);
  ASSERT_TRUE(SendAndWait(*start));
  auto end = EventAPIFactory::CreateRequest<EventWorkEndRequest>(101);
  WorkEndPostObject post;
  post.eventId = 101;
  post.workId = 2;
  post.turns.resize(3);
  end->SetData(post);
  ASSERT_TRUE(SendAndWait(*end));
  const boost::json::object sent = LastPost("event/pvr/work/end");
  EXPECT_EQ(sent.at("workId").as_int64(), 2);
  EXPECT_EQ(sent.at("turns").as_array().size(), 3u);
  const auto& play = App::AppliSaveData::workPlayEventData();
  ASSERT_TRUE(play);
  EXPECT_GT(play->extra.AddedEventPoint, 0);
  EXPECT_EQ(play->extra.TotalEventPoint, play->extra.AddedEventPoint);
}

// The booted app prepares every request the factory makes as it prepares
// its own: the saved UI language goes out in the language header, for a
// kind class and for a common class alike.
TEST_F(EventFactoryTest, TheFactoryPreparesItsRequestsAsTheAppDoes) {
  App::AppliSaveData::set_uiLanguage(2);
  for (const int eventId : {101, kNoRow}) {
    SCOPED_TRACE(eventId);
    auto status = EventAPIFactory::CreateRequest<EventStatusRequest>(eventId);
    ASSERT_TRUE(status);
    EventBarePost post;
    post.eventId = eventId;
    status->SetData(post);
    SendAndWait(*status);
    const auto log = LogFor(eventId == kNoRow ? "event/status" : "event/pvr/status");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().headers.Value("X-APP-LANGUAGE"), "kr");
  }
}

TEST_F(EventFactoryTest, TheItemFetchAsksEveryPlayableEventButTheCampaignOne) {
  bool finished = false;
  SendEventItemGetRequest([&] { finished = true; });
  ASSERT_TRUE(RunUntil([&] { return finished; }));
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(kKindWords[k]);
    EXPECT_EQ(LogFor("event/" + std::string(kKindWords[k]) + "/item/get").size(), k == 2 ? 0u : 1u);
  }
}

// The ranking of an event comes from the players the server keeps: every
// player with the event's module, highest points first, equal points on
// one rank, a page of rows and the caller's own score.
TEST_F(EventFactoryTest, TheRankingRanksThePlayersTheServerKeeps) {
  struct Other {
    const char* nickName;
    std::int64_t point;
    std::int64_t eventId;  // another event's players stay out
  };
  const Other others[] = {{"Ami", 900000, 101}, {"Bea", 10, 101}, {"Cho", 10, 101}, {"Dan", 500000, 102}};
  for (const Other& o : others) {
    std::optional<Server::Player> player = server->Players().Create(std::string("device-") + o.nickName);
    ASSERT_TRUE(player);
    player->state["User"] = boost::json::object{{"nickName", o.nickName}, {"level", 3}};
    const char* key = o.eventId == 101 ? "Pvr" : "Tvr";
    player->state["Event"] = boost::json::object{
        {key, boost::json::object{{"eventId", o.eventId},
                                  {"User", boost::json::object{{"Point", boost::json::array{boost::json::object{
                                                                             {"id", 1}, {"point", o.point}}}}}}}}};
    server->Players().Put(*player);
  }
  // The caller earns its points with a work of the event.
  auto start = EventAPIFactory::CreateRequest<EventWorkStartRequest>(101);
  EventWorkStartPost started;
  started.eventId = 101;
  started.deckNo = 1;
  started.workId = 2;
  started.usedAp = 1;  // a play spends 1 to 5 points
  start->SetData(started);
  ASSERT_TRUE(SendAndWait(*start));
  auto end = EventAPIFactory::CreateRequest<EventWorkEndRequest>(101);
  WorkEndPostObject play;
  play.eventId = 101;
  play.workId = 2;
  end->SetData(play);
  ASSERT_TRUE(SendAndWait(*end));
  const std::int64_t mine = App::AppliSaveData::workPlayEventData()->extra.TotalEventPoint;
  ASSERT_GT(mine, 10);
  ASSERT_LT(mine, 900000);

  // The content's rivals rank beside the players the server keeps: the
  // caller's rank counts every score above its own.
  std::int32_t above = 1;  // Ami
  for (const Server::EventRival& rival : Server::LoadEventRivals(Server::FixturesDir() + "/event_rivals.json")) {
    if (rival.eventId == 101 && rival.point > mine) ++above;
  }
  // `page` names a ranking-reward range: 1 holds ranks 1 to 10, 5 ranks
  // 101 to 1000 (the caller, Bea and Cho below the rivals), 99 none.
  for (const int page : {1, 5, 99}) {
    SCOPED_TRACE(page);
    auto range = EventAPIFactory::CreateRequest<EventRankingContentRangeRequest>(101);
    EventRankingContentRangePost post;
    post.eventId = 101;
    post.page = page;
    range->SetData(post);
    ASSERT_TRUE(SendAndWait(*range));
    ASSERT_TRUE(range->Response()->Event);
    const Logic::EventRanking& ranking = range->Response()->Event->Pvr.Ranking;
    ASSERT_EQ(ranking.Myself.size(), 1u);
    EXPECT_EQ(ranking.Myself[0].point, mine);
    EXPECT_EQ(ranking.Myself[0].ranking, above + 1);
    if (page == 99) {
      EXPECT_TRUE(ranking.User.empty()) << "no such range";
      continue;
    }
    ASSERT_GE(ranking.User.size(), 3u);
    if (page == 1) {
      EXPECT_EQ(ranking.User[0].nickName, "Ami");
      EXPECT_EQ(ranking.User[0].ranking, 1);
      EXPECT_EQ(ranking.User[0].level, 3);
      continue;
    }
    const auto& last = ranking.User.back();
    const auto& before = ranking.User[ranking.User.size() - 2];
    EXPECT_EQ(last.point, 10);
    EXPECT_EQ(before.point, 10);
    EXPECT_EQ(last.ranking, before.ranking) << "equal points share a rank";
    EXPECT_EQ(last.ranking, above + 2);
    EXPECT_TRUE(std::any_of(ranking.User.begin(), ranking.User.end(),
                            [&](const Logic::EventRankingUser& user) { return user.point == mine; }));
  }
  // The own score is merged into the store.
  EXPECT_EQ(UserData::Event().Pvr.Ranking.Myself.at(0).ranking, above + 1);
}

// Guild rankings sum the event points of every member the server keeps,
// share a rank on equal sums, and give the caller's guild a row of its own
// before the page.
TEST_F(EventFactoryTest, TheGuildRankingSumsTheMembersPoints) {
  struct Member {
    const char* device;
    std::int64_t guildId;
    const char* guildName;
    bool leads;
    std::int64_t point;
  };
  // Guild 10201: 300 + 200; 10202: 500 (ties with 10201); 10203: 100 plus
  // the caller's points, the caller being a member not the leader.
  const Member members[] = {{"a", 10201, "Alpha", true, 300},
                            {"b", 10201, "Alpha", false, 200},
                            {"c", 10202, "Beta", true, 500},
                            {"d", 10203, "Gamma", true, 100},
                            {"e", 10204, "Delta", true, 0}};
  const std::vector<std::string> registered = server->Players().PlayerIds();
  ASSERT_EQ(registered.size(), 1u) << "the caller alone";
  std::string gammaLeader;
  for (const Member& m : members) {
    std::optional<Server::Player> player = server->Players().Create(std::string("device-") + m.device);
    ASSERT_TRUE(player);
    if (m.guildId == 10203) gammaLeader = player->playerId;
    boost::json::object info{{"id", m.guildId},
                             {"guildName", m.guildName},
                             {"leaderPlayerId", m.leads ? player->playerId : std::string("someone")},
                             {"profileFavoriteCardId", 7}};
    player->state["Event"] = boost::json::object{
        {"Tvr", boost::json::object{{"eventId", 102},
                                    {"Guild", boost::json::object{{"Info", boost::json::array{info}}}},
                                    {"User", boost::json::object{{"Point", boost::json::array{boost::json::object{
                                                                               {"id", 1}, {"point", m.point}}}}}}}}};
    server->Players().Put(*player);
  }
  // The caller joins Gamma in its stored state and plays a work for points.
  std::optional<Server::Player> me = server->Players().Find(registered.front());
  ASSERT_TRUE(me);
  me->state["Event"] = boost::json::object{
      {"Tvr",
       boost::json::object{
           {"eventId", 102},
           {"Guild", boost::json::object{
                         {"Info", boost::json::array{boost::json::object{
                                      {"id", 10203}, {"guildName", "Gamma"}, {"leaderPlayerId", gammaLeader}}}}}}}}};
  server->Players().Put(*me);
  auto end = EventAPIFactory::CreateRequest<EventWorkEndRequest>(102);
  WorkEndPostObject play;
  play.eventId = 102;
  play.workId = 3;
  end->SetData(play);
  ASSERT_TRUE(SendAndWait(*end));
  const std::int64_t gamma = 100 + App::AppliSaveData::workPlayEventData()->extra.TotalEventPoint;
  ASSERT_GT(gamma, 500);

  struct Row {
    std::string name;
    std::int64_t point;
    std::int32_t ranking;
  };
  auto rows = [](const std::vector<Logic::EventTeamRanking>& ranking) {
    std::vector<Row> out;
    out.reserve(ranking.size());
    for (const auto& r : ranking) out.push_back(Row{r.guildName, r.point, r.ranking});
    return out;
  };
  auto check = [](const std::vector<Row>& got, const std::vector<Row>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].name, expected[i].name);
      EXPECT_EQ(got[i].point, expected[i].point);
      EXPECT_EQ(got[i].ranking, expected[i].ranking);
    }
  };
  const std::vector<Row> page1 = {
      {"Gamma", gamma, 1}, {"Gamma", gamma, 1}, {"Alpha", 500, 2}, {"Beta", 500, 2}, {"Delta", 0, 4}};
  for (const int page : {0, 1, 2}) {
    SCOPED_TRACE(page);
    auto range = EventAPIFactory::CreateRequest<EventRankingGuildContentRangeRequest>(102);
    EventRankingGuildContentRangePost post;
    post.eventId = 102;
    post.page = page;
    range->SetData(post);
    ASSERT_TRUE(SendAndWait(*range));
    ASSERT_TRUE(range->Response()->Event);
    const auto got = rows(range->Response()->Event->Tvr.Guild.Ranking);
    if (page == 2) {
      check(got, {{"Gamma", gamma, 1}});  // past the last page: the own row only
    } else {
      check(got, page1);
    }
  }
  auto mine = EventAPIFactory::CreateRequest<EventRankingGuildContentMineRequest>(102);
  EventBarePost bare;
  bare.eventId = 102;
  mine->SetData(bare);
  ASSERT_TRUE(SendAndWait(*mine));
  check(rows(mine->Response()->Event->Tvr.Guild.Ranking), page1);
  EXPECT_EQ(mine->Response()->Event->Tvr.Guild.Ranking.at(2).profileFavoriteCardId, 7);
  // The ranking replaces the stored one.
  check(rows(UserData::Event().Tvr.Guild.Ranking), page1);
}

// Guild searches run over the guilds of every player the server keeps and
// answer only those that match, never the caller's own guild.
TEST_F(EventFactoryTest, GuildSearchesFilterTheGuildsOfThePlayersTheServerKeeps) {
  struct Led {
    const char* name;
    std::int64_t id;
    std::int64_t policy;
  };
  for (const Led& led : {Led{"Stars United", 10201, 3}, Led{"Moon", 10202, 1}}) {
    std::optional<Server::Player> player = server->Players().Create(std::string("device-") + led.name);
    ASSERT_TRUE(player);
    boost::json::object info{
        {"id", led.id}, {"guildName", led.name}, {"policy", led.policy}, {"leaderPlayerId", player->playerId}};
    player->state["Event"] = boost::json::object{
        {"Tvr",
         boost::json::object{{"eventId", 102}, {"Guild", boost::json::object{{"Info", boost::json::array{info}}}}}}};
    server->Players().Put(*player);
  }
  auto found = EventAPIFactory::CreateRequest<EventGuildRegisterRequest>(102);
  EventGuildRegisterPost guild;
  guild.eventId = 102;
  guild.guildName = "Stars";
  guild.policy = 2;
  found->SetData(guild);
  ASSERT_TRUE(SendAndWait(*found));
  std::int64_t ownId = 0;
  for (const std::string& id : server->Players().PlayerIds()) {
    const std::optional<Server::Player> player = server->Players().Find(id);
    const boost::json::value* info = nullptr;
    if (const auto* events = player->state.if_contains("Event"); events != nullptr && events->is_object()) {
      const auto* tvr = events->get_object().if_contains("Tvr");
      const auto* guildRecord = tvr != nullptr && tvr->is_object() ? tvr->get_object().if_contains("Guild") : nullptr;
      info =
          guildRecord != nullptr && guildRecord->is_object() ? guildRecord->get_object().if_contains("Info") : nullptr;
    }
    if (info != nullptr && info->is_array() && !info->get_array().empty() &&
        info->get_array()[0].at("guildName") == "Stars") {
      ownId = info->get_array()[0].at("id").to_number<std::int64_t>();
    }
  }
  EXPECT_EQ(ownId, 10203) << "a guild id of its own";

  auto names = [&](const std::shared_ptr<const Logic::Event>& event) {
    std::vector<std::string> out;
    for (const auto& info : event->Tvr.Guild.Info) out.push_back(info.guildName);
    return out;
  };
  using Names = std::vector<std::string>;
  {
    auto search = EventAPIFactory::CreateRequest<EventGuildSearchNameRequest>(102);
    EventGuildNamePost post;
    post.eventId = 102;
    post.guildName = "Star";
    search->SetData(post);
    ASSERT_TRUE(SendAndWait(*search));
    EXPECT_EQ(names(search->Response()->Event), Names{"Stars United"});
  }
  struct PolicyCase {
    std::int64_t policy;
    Names expected;
  };
  for (const PolicyCase& c :
       {PolicyCase{1, {"Stars United", "Moon"}}, PolicyCase{2, {"Stars United"}}, PolicyCase{4, {}}}) {
    SCOPED_TRACE(c.policy);
    auto search = EventAPIFactory::CreateRequest<EventGuildSearchPolicyRequest>(102);
    EventGuildPolicyPost post;
    post.eventId = 102;
    post.policy = c.policy;
    search->SetData(post);
    ASSERT_TRUE(SendAndWait(*search));
    Names got = names(search->Response()->Event);
    std::sort(got.begin(), got.end());
    Names expected = c.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
  }
  for (const std::int32_t id : {10202, 10203}) {
    auto search = EventAPIFactory::CreateRequest<EventGuildSearchIdRequest>(102);
    EventGuildIdPost post;
    post.eventId = 102;
    post.guildId = id;
    search->SetData(post);
    ASSERT_TRUE(SendAndWait(*search));
    EXPECT_EQ(names(search->Response()->Event), id == 10202 ? Names{"Moon"} : Names{}) << "never the own guild";
  }

  // The recommended players are those of the event without a guild.
  std::optional<Server::Player> free = server->Players().Create("device-free");
  ASSERT_TRUE(free);
  free->state["User"] = boost::json::object{{"nickName", "Eve"}};
  free->state["Event"] = boost::json::object{{"Tvr", boost::json::object{{"eventId", 102}}}};
  server->Players().Put(*free);
  auto recommend = EventAPIFactory::CreateRequest<EventGuildListRecommendRequest>(102);
  EventBarePost bare;
  bare.eventId = 102;
  recommend->SetData(bare);
  ASSERT_TRUE(SendAndWait(*recommend));
  const auto& users = recommend->Response()->Event->Tvr.Guild.User;
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].nickName, "Eve");
  EXPECT_EQ(users[0].playerId, free->playerId);
}

// The guild lists come from the players the server keeps: applications
// and invitations are kept until withdrawn or refused, the friend list and
// the player searches show players of the event only.
TEST_F(EventFactoryTest, GuildListsFilterThePlayersTheServerKeeps) {
  const std::vector<std::string> registered = server->Players().PlayerIds();
  ASSERT_EQ(registered.size(), 1u) << "the caller alone";
  const std::string& self = registered.front();
  struct Other {
    const char* nickName;
    bool inEvent;
    std::int64_t guildId;  // the guild led (10201) or joined; 0 for none
  };
  std::map<std::string, std::string> ids;  // nickName -> playerId
  for (const Other& o : {Other{"Lead", true, 10201}, Other{"Kiko", true, 0}, Other{"Kira", true, 0},
                         Other{"Momo", true, 10201}, Other{"Kip", false, 0}}) {
    std::optional<Server::Player> player = server->Players().Create(std::string("device-") + o.nickName);
    ASSERT_TRUE(player);
    ids[o.nickName] = player->playerId;
    player->state["User"] = boost::json::object{{"nickName", o.nickName}};
    boost::json::object tvr{{"eventId", o.inEvent ? 102 : 101}};
    if (o.guildId != 0) {
      tvr["Guild"] = boost::json::object{
          {"Info", boost::json::array{boost::json::object{
                       {"id", o.guildId}, {"guildName", "Alpha"}, {"leaderPlayerId", ids["Lead"]}}}}};
    }
    player->state["Event"] = boost::json::object{{"Tvr", std::move(tvr)}};
    server->Players().Put(*player);
  }
  using Names = std::vector<std::string>;
  auto users = [](const std::shared_ptr<const Logic::Event>& event) {
    Names out;
    if (event) {
      for (const auto& user : event->Tvr.Guild.User) out.push_back(user.nickName);
    }
    return out;
  };
  auto guilds = [](const std::shared_ptr<const Logic::Event>& event) {
    Names out;
    if (event) {
      for (const auto& info : event->Tvr.Guild.Info) out.push_back(info.guildName);
    }
    return out;
  };
  EventBarePost bare;
  EventGuildIdPost alpha;
  alpha.guildId = 10201;

  // The caller applies to Alpha (and to a guild nobody leads), then withdraws.
  ASSERT_TRUE(Exchange<EventGuildApplyRequest>(alpha));
  EventGuildIdPost nowhere;
  nowhere.guildId = 999;
  ASSERT_TRUE(Exchange<EventGuildApplyRequest>(nowhere));
  EXPECT_EQ(guilds(Exchange<EventGuildUserListApplyRequest>(bare)), Names{"Alpha"});
  ASSERT_TRUE(Exchange<EventGuildUserCancelRequest>(alpha));
  EXPECT_EQ(guilds(Exchange<EventGuildUserListApplyRequest>(bare)), Names{});

  // An invitation Alpha's leader gave waits with the caller until refused.
  {
    std::optional<Server::Player> me = server->Players().Find(self);
    me->state["guildAsks"] =
        boost::json::array{boost::json::object{{"eventId", 102}, {"guildId", 10201}, {"side", "invite"}}};
    server->Players().Put(*me);
  }
  EventGuildPlayerPost mine;
  EXPECT_EQ(guilds(Exchange<EventGuildUserListInviteRequest>(mine)), Names{"Alpha"});
  ASSERT_TRUE(Exchange<EventGuildUserRejectRequest>(alpha));
  EXPECT_EQ(guilds(Exchange<EventGuildUserListInviteRequest>(mine)), Names{});

  // The caller founds a guild and invites Kiko; Kira applies to it.
  EventGuildRegisterPost found;
  found.guildName = "Mine";
  ASSERT_TRUE(Exchange<EventGuildRegisterRequest>(found));
  EventGuildIdPost own;
  own.guildId = 10202;
  EventGuildPlayerPost kiko;
  kiko.playerId = ids["Kiko"];
  ASSERT_TRUE(Exchange<EventGuildInviteRequest>(kiko));
  EventGuildPlayerPost momo;
  momo.playerId = ids["Momo"];
  ASSERT_TRUE(Exchange<EventGuildInviteRequest>(momo));  // in a guild: not invited
  EXPECT_EQ(users(Exchange<EventGuildListInviteRequest>(own)), Names{"Kiko"});
  {
    std::optional<Server::Player> kira = server->Players().Find(ids["Kira"]);
    kira->state["guildAsks"] =
        boost::json::array{boost::json::object{{"eventId", 102}, {"guildId", 10202}, {"side", "apply"}}};
    server->Players().Put(*kira);
  }
  EXPECT_EQ(users(Exchange<EventGuildListApplyRequest>(own)), Names{"Kira"});
  EXPECT_EQ(users(Exchange<EventGuildListApplyRequest>(alpha)), Names{}) << "another guild's applications";

  // Friends of the caller in the event; Kiko shows as invited already.
  {
    std::optional<Server::Player> me = server->Players().Find(self);
    boost::json::array friends;
    for (const char* name : {"Kiko", "Kira", "Kip"}) {
      friends.push_back(boost::json::object{{"targetPlayerId", ids[name]}, {"status", 3}});
    }
    me->state["Friends"] = std::move(friends);
    server->Players().Put(*me);
  }
  const auto friendList = Exchange<EventGuildListFriendRequest>(bare);
  ASSERT_TRUE(friendList);
  Names got = users(friendList);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, (Names{"Kiko", "Kira"}));
  for (const auto& user : friendList->Tvr.Guild.User) {
    EXPECT_EQ(user.isAlreadyInviteOrAccept, user.nickName == "Kiko" ? 1 : 0) << user.nickName;
  }

  // Player searches: by name part and by id, players of the event only.
  struct SearchCase {
    bool byName;
    std::string value;
    Names expected;
    std::int32_t isGuildJoin;
  };
  for (const SearchCase& c : {SearchCase{true, "Ki", {"Kiko", "Kira"}, 0}, SearchCase{true, "", {}, 0},
                              SearchCase{false, ids["Momo"], {"Momo"}, 1}, SearchCase{false, ids["Kip"], {}, 0},
                              SearchCase{false, self, {}, 0}}) {
    SCOPED_TRACE(c.value);
    EventGuildValuePost post;
    post.value = c.value;
    const auto event =
        c.byName ? Exchange<EventGuildUserSearchNameRequest>(post) : Exchange<EventGuildUserSearchIdRequest>(post);
    got = users(event);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.expected);
    for (const auto& user : event->Tvr.Guild.User) EXPECT_EQ(user.isGuildJoin, c.isGuildJoin);
  }

  // The guild withdraws its invitation and refuses the application.
  ASSERT_TRUE(Exchange<EventGuildCancelRequest>(kiko));
  EXPECT_EQ(users(Exchange<EventGuildListInviteRequest>(own)), Names{});
  EventGuildPlayerPost kira;
  kira.playerId = ids["Kira"];
  ASSERT_TRUE(Exchange<EventGuildRejectRequest>(kira));
  EXPECT_EQ(users(Exchange<EventGuildListApplyRequest>(own)), Names{});
}

}  // namespace
}  // namespace Velmo::API
