#include "player/logic/level_rules.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using Game::MasterDataAccessor;

struct LevelView {
  ::DTO::DTOLevel row;   // the level row; id 0 when none qualifies
  std::int32_t top = 0;  // the greatest id of the table
  bool available = false;
};

// The walk over the level table for one experience, kept while neither the
// table's container nor the experience changes: the header asks for the
// level and both maxima on every refresh.
LevelView Current() {
  static struct {
    std::weak_ptr<::DTO::DTOLevelContainer> source;
    std::int32_t experience = 0;
    LevelView view;
  } memo;
  const std::int32_t experience = Player::UserData::data().experience;
  std::shared_ptr<::DTO::DTOLevelContainer> container = MasterDataAccessor::level().Container();
  if (!container) return {};
  if (!memo.source.expired() && memo.source.lock() == container && memo.experience == experience) return memo.view;
  LevelView view;
  view.available = true;
  for (const ::DTO::DTOLevel& level : container->datas().Values()) {
    if (level.totalExperience <= experience) view.row = level;
    view.top = std::max(view.top, level.id);
  }
  memo.source = container;
  memo.experience = experience;
  memo.view = view;
  return view;
}

// t(n): the threshold of the row with id n, 0 when there is none.
std::int64_t Threshold(std::int32_t id) { return MasterDataAccessor::level().Find(id).totalExperience; }

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The next level's threshold after `level` in a table whose greatest id is
// `top`.
std::int32_t NextThreshold(std::int32_t level, std::int32_t top) {
  if (level < top) return Saturate(Threshold(level + 1));
  return Saturate(2 * Threshold(level) - Threshold(level - 1));
}

}  // namespace

std::int32_t Level() { return Current().row.id; }

std::int32_t NextLevel() {
  LevelView view = Current();
  return view.row.id < view.top ? view.row.id + 1 : view.row.id;
}

std::int32_t NextLevelExp() {
  LevelView view = Current();
  return NextThreshold(view.row.id, view.top);
}

std::int32_t NextLevelExp(std::int32_t level) { return NextThreshold(level, Current().top); }

std::int32_t TotalExp() { return Saturate(Threshold(Current().row.id)); }

std::int32_t MaxLP() {
  LevelView view = Current();
  return view.available ? view.row.maxLp : 0;
}

std::int32_t MaxAP() {
  LevelView view = Current();
  return view.available ? view.row.maxAp : 0;
}

bool IsLimitationContent() {
  return Level() < MasterData::DateTimeUtil::ConstantInt(kDailyLessonUnlockLevelConstantId).value_or(0);
}

}  // namespace Velmo::Logic
