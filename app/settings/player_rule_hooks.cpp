/*
 * Hands the rule layer callbacks that look up their answer at each call, so the rules follow the
 * live tutorial state and settings record. Notices are read out as copies but written through a
 * reference into the record.
 */
#include "app/settings/player_rule_hooks.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/navigation/tutorial_seams.h"
#include "app/settings/appli_save_data.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/logic/rule_hooks.h"
#include "player/logic/shop_rules.h"
#include "player/store/user_data.h"

namespace Velmo::App {

namespace {

// Returns the held record itself, so a write through it changes the settings in memory at once; a
// kind other than Lesson gets the work notice.
AppliNotifyObject& NoticeRecord(Logic::NoticeKind kind) {
  return kind == Logic::NoticeKind::Lesson ? AppliSaveData::notifyLesson() : AppliSaveData::notifyWork();
}

}  // namespace

void InstallPlayerRuleHooks() {
  Logic::RuleHooks::SetTutorialProbe([] { return Game::TutorialSeams::HasAnyStep(); });
  Logic::RuleHooks::SetNoticeStore(
      [](Logic::NoticeKind kind) {
        const AppliNotifyObject& record = NoticeRecord(kind);
        return Logic::ReleaseNotice{record.id, record.notify};
      },
      [](Logic::NoticeKind kind, Logic::ReleaseNotice notice) {
        AppliNotifyObject& record = NoticeRecord(kind);
        record.id = notice.id;
        record.notify = notice.notify;
        // The two fields were edited in place, which marks nothing, so the save has to be
        // explicit.
        AppliSaveData::Save();
      });
  // A main story read asks the store whether a lesson chapter opened; the
  // rule that answers lives with the lesson rules.
  Player::UserData::SetNewReleaseLessonCheck([] { return Logic::CheckNewReleaseLesson(); });
  Logic::ShopItem::SetSeenCheck([](std::int32_t masterId) {
    const std::vector<std::int32_t>& seen = AppliSaveData::hasSeenShopItemIds();
    // With 3 and 7 stored, id 7 is seen and 5 is not; an empty list leaves every id unseen.
    return std::find(seen.begin(), seen.end(), masterId) != seen.end();
  });
}

}  // namespace Velmo::App
