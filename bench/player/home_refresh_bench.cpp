// The rule queries the home page asks on every refresh of its header and
// buttons (level and point maxima, LP and AP, diamonds, the shop badge), over
// the realistic user fixture and master tables of a live package's size,
// against one pass over the same records measured in the same run (target:
// at most 10x).
#include <cstdio>
#include <fstream>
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
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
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

// Master tables of a live package's size for the tables the queries read.
void WriteMasterTables(MasterFixture& master) {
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
  master.Load();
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

void HomeRefresh(benchmark::State& state) {
  for (auto _ : state) {
    std::int64_t sum = Logic::Level() + Logic::MaxLP() + Logic::MaxAP() + Logic::LessonPoint() + Logic::WorkPoint() +
                       Logic::TotalDiamond() + Logic::IsLimitationContent() + ShopBadge() +
                       Logic::IsValidLessonStatus(0) + Logic::HasAnyValidWorkStatus(0) + Logic::HasUnreadMemory() +
                       Logic::HasUnreadAlbum();
    benchmark::DoNotOptimize(sum);
  }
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
  WriteMasterTables(master);
  UserInfo info;
  if (!Engine::Json::Read(UserFixture(), info).IsOk()) {
    std::fprintf(stderr, "the user-info fixture does not read\n");
    return 1;
  }
  Player::UserData::set_data(info.User);
  // The player has seen every entry, so the badge walks the whole shop.
  std::unordered_set<std::int32_t> seen;
  for (int id = 1; id <= kShopRows; ++id) seen.insert(id);
  Logic::ShopItem::SetSeenCheck([&seen](std::int32_t id) { return seen.count(id) != 0; });
  std::printf("home refresh over %zu owned items, %d level rows, %d shop rows\n", info.User.Item.size(), kLevels,
              kShopRows);
  benchmark::RegisterBenchmark("OnePass", OnePass)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("HomeRefresh", HomeRefresh)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("home refresh / one pass over its records", "HomeRefresh", "OnePass", "target: at most 10x");
  benchmark::Shutdown();
  return 0;
}
