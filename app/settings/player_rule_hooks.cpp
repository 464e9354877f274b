#include "app/settings/player_rule_hooks.h"

#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "player/logic/rule_hooks.h"

namespace Velmo::App {

namespace {

AppliNotifyObject& NoticeRecord(Logic::NoticeKind kind) {
  return kind == Logic::NoticeKind::Lesson ? AppliSaveData::notifyLesson() : AppliSaveData::notifyWork();
}

}  // namespace

void InstallPlayerRuleHooks() {
  Logic::RuleHooks::SetTutorialProbe([] { return Tutorial::TutorialManager::HasAnyStep(); });
  Logic::RuleHooks::SetNoticeStore(
      [](Logic::NoticeKind kind) {
        const AppliNotifyObject& record = NoticeRecord(kind);
        return Logic::ReleaseNotice{record.id, record.notify};
      },
      [](Logic::NoticeKind kind, Logic::ReleaseNotice notice) {
        AppliNotifyObject& record = NoticeRecord(kind);
        record.id = notice.id;
        record.notify = notice.notify;
        AppliSaveData::Save();
      });
}

}  // namespace Velmo::App
