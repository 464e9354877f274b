// The rule queries the home page asks on every refresh of its header and
// buttons (level and point maxima, LP and AP, diamonds, the shop badge), and
// the lists that a refresh of the mission and shop pages builds (the plain
// and event mission groups, the event shop), over the realistic user
// fixture, an event's player state and master tables of a live package's
// size, against one pass over the same records measured in the same run
// (target: at most 10x).
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/describe.hpp>

#include "bench/support/ratio_reporter.h"
#include "bench/support/user_info_fixture.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/json/record_mapper.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/master_data_event_rules.h"
#include "player/logic/challenge_list.h"
#include "player/logic/currency.h"
#include "player/logic/level_rules.h"
#include "player/logic/memory_marks.h"
#include "player/logic/point_recovery.h"
#include "player/logic/running_status.h"
#include "player/logic/shop_rules.h"
#include "player/store/user_data.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::Bench {

using Game::MasterDataAccessor;
using Tools::MasterFixture;

constexpr int kLevels = 300;
constexpr int kItems = 500;
constexpr int kShopRows = 120;
constexpr int kRewards = 2000;
constexpr int kRewardGroups = 2000;  // rows; three per group
constexpr int kContentTypes = 30;
constexpr int kStepsPerMission = 5;
constexpr int kEventId = 5;
constexpr int kEventMissions = 60;
constexpr int kEventShopRows = 80;

// The common mission tables of the plain missions or of an event folder:
// the missions, their steps and the content rows they name.
void WriteMissionTables(MasterFixture& master, const std::string& folder, int commonMissions, bool withHowTo) {
  std::vector<MasterFixture::Row> missions, details;
  for (int id = 1; id <= commonMissions; ++id) {
    missions.push_back({id, "Content" + std::to_string(id % kContentTypes + 1), std::to_string(id % 12 + 1)});
    for (int step = 1; step <= kStepsPerMission; ++step)
      details.push_back({id * 10 + step, id, step * 10, step, 1 + (id * 10 + step) % (kRewardGroups / 3)});
  }
  master.Table(folder + "challenge/common", {"id", "challengeContentType", "condition"}, missions);
  master.Table(folder + "challenge/common/detail", {"id", "challengeCommonId", "value", "step", "rewardGroupId"},
               details);
  const char* colours[] = {"Red", "Pink", "Orange", "Green", "Purple", ""};
  std::vector<MasterFixture::Row> content;
  for (int id = 1; id <= kContentTypes; ++id) {
    MasterFixture::Row row{id, "Content" + std::to_string(id), "challenge_description_" + std::to_string(id)};
    if (withHowTo) row.emplace_back("challenge_howto_" + std::to_string(id));
    row.insert(row.end(), {"lesson_list&daily", "challenge_category_" + std::to_string(id % 5), colours[id % 6]});
    content.push_back(row);
  }
  std::vector<std::string> columns{"id", "type", "description"};
  if (withHowTo) columns.emplace_back("howto");
  columns.insert(columns.end(), {"transition", "categoryText", "categoryColor"});
  master.Table(folder + "challenge/content", columns, content);
}

// Master tables of a live package's size for the tables the queries read.
void WriteMasterTables(MasterFixture& master, size_t commonMissions) {
  std::vector<MasterFixture::Row> levels;
  for (int id = 1; id <= kLevels; ++id) levels.push_back({id, (id - 1) * (id - 1) * 30, 30 + id / 3, 20 + id / 5});
  master.Table("level", {"id", "totalExperience", "maxLp", "maxAp"}, levels);
  master.Table("point", {"id", "type", "recoveryMinutes"}, {{1, "Lesson", 5}, {2, "Activity", 3}});
  std::vector<MasterFixture::Row> items;
  for (int id = 101; id < 101 + kItems; ++id) items.push_back({id, id % 7 == 0 ? "Enhance" : "Candy", 99, id % 4});
  master.Table("item", {"id", "type", "upperLimit", "attribute"}, items);
  std::vector<MasterFixture::Row> rewards;
  for (int id = 1; id <= kRewards; ++id) rewards.push_back({id, 4, 101 + id % kItems, 1});
  master.Table("reward", {"id", "rewardTypeId", "masterId", "quantity"}, rewards);
  std::vector<MasterFixture::Row> shop;
  for (int id = 1; id <= kShopRows; ++id)
    shop.push_back({id, id, "shop_item_" + std::to_string(id), "", 100, id * 13, "2024-01-01 00:00:00",
                    id % 3 ? "" : "2030-01-01 00:00:00"});
  master.Table("shop/item", {"id", "sort", "name", "description", "price", "rewardId", "startAt", "endAt"}, shop);
  master.Table("constant", {"id", "name", "value"}, {{25, "daily", "25"}, {46, "reset", "5"}});
  std::vector<MasterFixture::Row> groups;
  for (int id = 1; id <= kRewardGroups; ++id) groups.push_back({id, 1 + (id - 1) / 3, 1 + id % kRewards});
  master.Table("reward/group", {"id", "groupId", "rewardId"}, groups);
  // As many plain missions as the player has records of.
  WriteMissionTables(master, "", static_cast<int>(commonMissions), true);
  // One playable event with its missions and shop.
  master.Table("event/manager", {"id", "type", "moduleName", "title", "startAt", "endAt"},
               {{kEventId, "pvr", "m5", "event_title", "2024-03-25 00:00:00", "2024-04-10 00:00:00"}});
  WriteMissionTables(master, "event/m5/", kEventMissions, false);
  std::vector<MasterFixture::Row> eventShop;
  for (int id = 1; id <= kEventShopRows; ++id)
    eventShop.push_back({id, id, "event_shop_" + std::to_string(id), "", 50, 1 + id * 7 % (kRewardGroups / 3), id % 3,
                         "event_icon_" + std::to_string(id), "2024-03-25 00:00:00",
                         id % 4 ? "" : "2024-04-10 00:00:00"});
  master.Table(
      "event/m5/shop/item",
      {"id", "sort", "name", "description", "price", "rewardGroupId", "upperLimit", "imageName", "startAt", "endAt"},
      eventShop);
  master.Load();
}

// The player's record of the event: progress in its common missions,
// purchases in its shop.
Logic::Event EventState() {
  Logic::Event event;
  event.Pvr.eventId = kEventId;
  Logic::EventUser& user = event.Pvr.User;
  for (int i = 0; i < kEventMissions; ++i)
    user.Challenge.Achieve.Common.push_back({70000 + i, 1 + i, i % 6, i % 5, i * 7});
  for (int i = 0; i < kEventShopRows / 4; ++i) user.Shop.Item.Counter.push_back({72000 + i, 1 + i * 4, 1});
  return event;
}

const std::string& UserFixture() { return UserInfoFixture(); }

// The shop button's badge: an entry the player has not seen that can be
// bought now. The shop list builds its entries the same way, per icon.
bool ShopBadge() {
  std::vector<std::int32_t> ids;
  for (const ::DTO::DTOShopItem& row : MasterData::TableRows(MasterDataAccessor::shopItem())) ids.push_back(row.id);
  for (const Logic::ShopItem& item : Logic::ShopItem::CreateList(EnumList::ShopItemType::Normal, ids, 0))
    if (!item.hasRead && item.CanPurchase()) return true;
  return false;
}

// The mission list as a refresh of its common tab and of its event tab
// builds it (a refresh builds the rows of the selected tab only): the groups
// of the plain common missions and of every playable event's common
// missions.
std::size_t MissionList() {
  std::size_t rows = 0;
  auto add = [&rows](const Logic::ChallengeGroup& group) {
    rows += group.claimable.size() + group.inProgress.size() + group.received.size();
  };
  add(Logic::BuildChallengeGroup(Logic::ChallengeTables(0, EnumList::ChallengeType::Common)));
  for (int eventId : MasterDataAccessor::eventManager().GetPlayableEventIdList())
    add(Logic::BuildChallengeGroup(Logic::ChallengeTables(eventId, EnumList::ChallengeType::Common)));
  return rows;
}

// The event entries of the shop list: every shop row in term of every
// playable event, built as entries, and how many can be bought.
std::size_t EventShop() {
  std::size_t purchasable = 0;
  auto& events = MasterDataAccessor::eventManager();
  for (int eventId : events.GetPlayableEventIdList()) {
    std::vector<std::int32_t> ids;
    for (const ::DTO::DTOShopItem& row : events.ShopItemAll(eventId))
      if (MasterData::DateTimeUtil::IsInTerm(row.startAt, row.endAt)) ids.push_back(row.id);
    for (const Logic::ShopItem& item : Logic::ShopItem::CreateList(EnumList::ShopItemType::Event, ids, eventId))
      purchasable += item.CanPurchase();
  }
  return purchasable;
}

void HomeRefresh(benchmark::State& state) {
  for (auto _ : state) {
    std::int64_t sum = Logic::Level() + Logic::MaxLP() + Logic::MaxAP() + Logic::LessonPoint() + Logic::WorkPoint() +
                       Logic::TotalDiamond() + Logic::IsLimitationContent() + ShopBadge() +
                       Logic::IsValidLessonStatus(0) + Logic::HasAnyValidWorkStatus(0) + Logic::HasUnreadMemory() +
                       Logic::HasUnreadAlbum();
    sum += static_cast<std::int64_t>(MissionList() + EventShop());
    benchmark::DoNotOptimize(sum);
  }
}

// The rows of an event table, without the copy that All() makes.
template <class Accessor>
const auto& EventRows(Accessor& accessor) {
  static const std::vector<typename Accessor::ValueType> kNone;
  auto container = accessor.Container(kEventId);
  return container ? container->datas().Values() : kNone;
}

// One read of the common mission records: every mission, step and content
// row, the step rows and progress records each finding their mission by key.
std::int64_t MissionPass(const Player::User& user) {
  std::int64_t sum = 0;
  auto& common = MasterDataAccessor::challengeCommon();
  for (const auto& row : MasterData::TableRows(common)) sum += row.id + static_cast<std::int64_t>(row.condition.size());
  for (const auto& row : MasterData::TableRows(MasterDataAccessor::challengeCommonDetail())) {
    const ::DTO::DTOChallengeCommon* mission = MasterData::FindRow(common, row.challengeCommonId);
    sum += row.value + (mission ? mission->id : 0);
  }
  for (const auto& row : MasterData::TableRows(MasterDataAccessor::challengeContent()))
    sum += static_cast<std::int64_t>(row.description.size() + row.categoryColor.size());
  for (const auto& record : user.Challenge.Achieve.Common) {
    const ::DTO::DTOChallengeCommon* mission = MasterData::FindRow(common, record.challengeCommonId);
    sum += record.receivedStep + (mission ? mission->id : 0);
  }
  return sum;
}

// One read of the event's records: its common mission tables and progress
// as above, its shop rows with the reward groups and rewards they name, and
// the player's purchases.
std::int64_t EventPass() {
  std::int64_t sum = 0;
  const auto& missions = MasterDataAccessor::eventPvrChallengeCommon().Container(kEventId);
  for (const auto& row : EventRows(MasterDataAccessor::eventPvrChallengeCommon()))
    sum += row.id + static_cast<std::int64_t>(row.condition.size());
  for (const auto& row : EventRows(MasterDataAccessor::eventPvrChallengeCommonDetail())) {
    const auto* mission = missions ? missions->Item(row.challengeCommonId) : nullptr;
    sum += row.value + (mission ? mission->id : 0);
  }
  for (const auto& row : EventRows(MasterDataAccessor::eventPvrChallengeContent()))
    sum += static_cast<std::int64_t>(row.description.size() + row.categoryColor.size());
  const Logic::EventUser& user = Player::UserData::Event().Pvr.User;
  for (const auto& record : user.Challenge.Achieve.Common) {
    const auto* mission = missions ? missions->Item(record.challengeCommonId) : nullptr;
    sum += record.receivedStep + (mission ? mission->id : 0);
  }
  auto& rewards = MasterDataAccessor::reward();
  for (const auto& row : EventRows(MasterDataAccessor::eventPvrShopItem()))
    sum += row.price + row.upperLimit + static_cast<std::int64_t>(row.imageName.size());
  for (const auto& group : MasterData::TableRows(MasterDataAccessor::rewardGroup())) {
    const ::DTO::DTOReward* reward = MasterData::FindRow(rewards, group.rewardId);
    sum += group.groupId + (reward ? reward->quantity : 0);
  }
  for (const auto& counter : user.Shop.Item.Counter) sum += counter.times;
  return sum;
}

// One read of every record the queries above stand on: the level and point
// rows, each shop row with the reward and item rows it names (found by key,
// as any reader must), the player's items and currencies, running lessons
// and their memory records (stories, movies, voices, cards).
void OnePass(benchmark::State& state) {
  const Player::User& user = Player::UserData::data();
  auto& rewards = MasterDataAccessor::reward();
  auto& items = MasterDataAccessor::item();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const auto& row : MasterData::TableRows(MasterDataAccessor::level())) sum += row.totalExperience;
    for (const auto& row : MasterData::TableRows(MasterDataAccessor::point())) sum += row.recoveryMinutes;
    for (const auto& row : MasterData::TableRows(MasterDataAccessor::shopItem())) {
      const ::DTO::DTOReward* reward = MasterData::FindRow(rewards, row.rewardId);
      const ::DTO::DTOItem* item = reward ? MasterData::FindRow(items, reward->masterId) : nullptr;
      sum += row.price + (item ? item->upperLimit : 0);
    }
    for (const auto& item : user.Item) sum += item.number;
    for (const auto& currency : user.Currency) sum += currency.free;
    for (const auto& status : user.Lesson.Status) sum += status.status;
    for (const auto& story : user.Memory.Story.Chara) sum += story.unlockedMasterId;
    for (const auto& story : user.Memory.Story.Card) sum += story.groupNo;
    for (const auto& movie : user.Memory.Movie) sum += movie.id;
    for (const auto& voice : user.Memory.Voice) sum += voice.id;
    for (const auto& card : user.Memory.Card) sum += card.id;
    sum += MissionPass(user) + EventPass();
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo;
  using namespace Velmo::Bench;
  Engine::Testing::FrameHarness harness;
  Tools::PinnedClock clock(Engine::DateTime::FromCivil(2024, 4, 1, 11, 0, 0));
  MasterFixture master("home-refresh-bench");
  UserInfo info;
  if (!Engine::Json::Read(UserFixture(), info).IsOk()) {
    std::fprintf(stderr, "the user-info fixture does not read\n");
    return 1;
  }
  WriteMasterTables(master, info.User.Challenge.Achieve.Common.size());
  Player::UserData::set_data(info.User);
  Logic::EventMasterRules::Set(std::make_shared<Logic::MasterDataEventRules>());
  Player::UserData::set_Event(EventState());
  // The player has seen every entry, so the badge walks the whole shop.
  std::unordered_set<std::int32_t> seen;
  for (int id = 1; id <= kShopRows; ++id) seen.insert(id);
  Logic::ShopItem::SetSeenCheck([&seen](std::int32_t id) { return seen.count(id) != 0; });
  std::printf(
      "home refresh over %zu owned items, %d level rows, %d shop rows, %zu missions, %zu mission list rows, %d event "
      "shop rows\n",
      info.User.Item.size(), kLevels, kShopRows, info.User.Challenge.Achieve.Common.size() + kEventMissions,
      MissionList(), kEventShopRows);
  benchmark::RegisterBenchmark("OnePass", OnePass)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("HomeRefresh", HomeRefresh)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("home refresh / one pass over its records", "HomeRefresh", "OnePass", "target: at most 10x");
  benchmark::Shutdown();
  Logic::EventMasterRules::Set(nullptr);
  return 0;
}
