/*
 * Holds the result page's decisions and arithmetic, apart from any view. WriteBackWorkResult is
 * the one function here that changes stored state, moving the kept answer into the player record
 * and clearing the saved play. The others compute from their arguments, with TopLevel and
 * NextExperience also reading the level table that LevelGaugePasses walks along.
 */
#include "pages/work/result/work_result_rules.h"

#include <algorithm>
#include <cmath>

#include "app/settings/appli_save_data.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Work {

void WriteBackWorkResult(std::int32_t eventId) {
  const std::shared_ptr<App::WorkPlayData>& saved = App::AppliSaveData::GetWorkPlayData(eventId);
  if (!saved) return;
  // Refers into the saved record itself, so everything must be copied out before that record is
  // reset below.
  const App::WorkResponseUser& answer = saved->workResponse;
  Player::User& user = Player::UserData::data();
  if (!answer.Memory.Story.Chara.empty()) MergeById(user.Memory.Story.Chara, answer.Memory.Story.Chara);
  if (!answer.Card.empty()) MergeById(user.Card, answer.Card);
  if (!answer.Chara.empty()) MergeById(user.Chara, answer.Chara);
  MergeById(user.Work.Score, answer.Work.Score);
  MergeById(user.Work.Stage, answer.Work.Stage);
  Player::UserData::set_experience(answer.experience);
  // The recovery times are optional in the answer: an absent one leaves the player's stored time
  // alone, while the stocks are always overwritten.
  if (answer.lpRecoveryAt) Player::UserData::set_lpRecoveryAt(*answer.lpRecoveryAt);
  Player::UserData::set_lpStock(answer.lpStock);
  if (answer.apRecoveryAt) Player::UserData::set_apRecoveryAt(*answer.apRecoveryAt);
  Player::UserData::set_apStock(answer.apStock);
  Player::UserData::SetDirty();
  // The whole record goes, the kept answer and rewards too: a later play
  // must not meet this play's cards, turns or result.
  *saved = App::WorkPlayData{};
  App::AppliSaveData::Save();
}

// Reaching the threshold exactly counts: 500 against 500 is a level-up.
bool IsUserLevelUp(std::int32_t experienceAfter, std::int32_t nextLevelExpBefore) {
  return experienceAfter >= nextLevelExpBefore;
}

// For example, a quantity of 15 with a factor of 1.5 gives 22.5, which is cut to 22.
std::int32_t CardEnhancePoints(bool cleared, std::int32_t quantity, double campaignFactor) {
  if (!cleared) return 0;
  return static_cast<std::int32_t>(std::trunc(quantity * campaignFactor));
}

// Scans every row, so the table needs no particular order; an empty table gives 0.
std::int32_t TopLevel() {
  std::int32_t top = 0;
  for (const auto& row : Game::MasterDataAccessor::level().All()) top = std::max(top, row.id);
  return top;
}

std::int32_t NextExperience(std::int32_t level) {
  auto& table = Game::MasterDataAccessor::level();
  const std::int32_t top = TopLevel();
  // Below the top this is simply the next row's total. At the top the last step is added once
  // more: totals of 800 and 1000 for the last two levels give 1200.
  if (level < top) return table.Find(level + 1).totalExperience;
  return 2 * table.Find(level).totalExperience - table.Find(level - 1).totalExperience;
}

namespace {

float Part(std::int64_t value, std::int64_t span) {
  if (span <= 0) return 1.0f;
  // Divides as double because a float cannot hold every large experience value exactly.
  return std::clamp(static_cast<float>(static_cast<double>(value) / static_cast<double>(span)), 0.0f, 1.0f);
}

}  // namespace

// Plays the experience without the bonus first, then the bonus. Level 3 from 200 to 300, before
// 250, after 380, bonus 50, with level 4 ending at 400, gives three passes: level 3 from 0.5 to 1,
// level 4 from 0 to 0.3, then the bonus from 0.3 to 0.8.
std::vector<LevelPass> LevelGaugePasses(std::int32_t level, std::int32_t before, std::int32_t levelStart,
                                        std::int32_t next, std::int32_t after, std::int32_t bonus) {
  constexpr std::size_t kMaxPasses = 100;
  const std::int32_t top = TopLevel();
  std::vector<LevelPass> passes;
  std::int32_t previous = before;
  bool bonusPass = false;
  while (passes.size() < kMaxPasses) {
    const std::int32_t span = next - levelStart;
    const std::int32_t reached = bonusPass ? after : after - bonus;
    LevelPass pass;
    pass.level = level;
    pass.bonus = bonusPass;
    // The bonus starts where the plain part ended, but after a level-up within the bonus the new
    // level's start is higher and wins, so the bar begins at 0.
    pass.from = Part(bonusPass ? std::max(previous, after - bonus) - levelStart : previous - levelStart, span);
    pass.to = Part(reached - levelStart, span);
    // An empty span is a level passed at once, but only when the
    // experience really goes beyond it.
    // The top of the table has no level after it: its bar stays full.
    pass.levelUp = level < top && (span > 0 ? reached >= next : reached > next);
    passes.push_back(pass);
    if (pass.levelUp) {
      const std::int32_t following = NextExperience(level + 1);
      ++level;
      previous = next;
      levelStart = next;
      // The top of the table: the span repeats and can never be empty.
      next = std::max(following, next + 1);
      continue;
    }
    // The loop ends here once the bonus part is done or there is none; otherwise the same level is
    // gone through again for the bonus.
    if (bonus < 1 || bonusPass) break;
    bonusPass = true;
  }
  return passes;
}

// Keeps the given order and does not remove repeats: ids 5, 2, 7 with leader 2 and two rows give 5
// and 7.
std::vector<std::int32_t> AppealMembers(const std::vector<std::int32_t>& appealCharaIds, std::int32_t leadCharaId,
                                        std::size_t rows) {
  std::vector<std::int32_t> members;
  for (std::int32_t id : appealCharaIds) {
    if (id == leadCharaId) continue;
    if (members.size() == rows) break;
    members.push_back(id);
  }
  return members;
}

// The tutorial outranks everything else. An encoreWorkId below 1 means no encore was offered, and
// only then do isEncore and eventHasEncore matter; otherwise retireEncore alone decides.
ResultNextPage NextPage(bool tutorial, std::int32_t encoreWorkId, bool isEncore, bool eventHasEncore,
                        bool retireEncore) {
  if (tutorial) return ResultNextPage::Home;
  if (encoreWorkId < 1) {
    if (isEncore && !eventHasEncore) return ResultNextPage::EventTop;
    return ResultNextPage::Detail;
  }
  return retireEncore ? ResultNextPage::RetireThenDetail : ResultNextPage::EncoreDetail;
}

}  // namespace Velmo::Pages::Work
