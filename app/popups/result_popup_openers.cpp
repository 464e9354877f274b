// The openers of the popups that follow a gain on a result page.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "app/popups/result_popups.h"
#include "engine/core/console.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/level_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::UI {

namespace {

// A popup whose template is missing opens nothing: the caller goes on.
template <class T, class Arg>
T* TryCreate(const PopupFactory& factory, std::string_view name, Engine::GameObject* parent, Arg arg) {
  try {
    return factory.Create<T>(name, parent, std::move(arg));
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("popup not opened: ") + e.what());
    return nullptr;
  }
}

}  // namespace

void PopupManager::OpenUserLevelUpPopup(int prevLevel, Action onClosed) {
  if (!IsReady()) return;
  auto& levels = Game::MasterDataAccessor::level();
  const ::DTO::DTOLevel before = levels.Find(prevLevel);
  const ::DTO::DTOLevel now = levels.Find(Logic::Level());
  auto* popup = TryCreate<App::UserLevelUpPopup>(*_factory, "UserLevelUpPopup", gameObject(),
                                                 std::pair<int, int>(prevLevel, before.maxLp));
  if (!popup) return;
  const Engine::Handle<PopupManager> self(this);
  const bool gradeChanged = before.gradeId != now.gradeId || before.rank != now.rank;
  popup->SetClickedCallback([self, prevLevel, gradeChanged, onClosed] {
    PopupManager* manager = self.get();
    if (!manager) return;
    if (gradeChanged) {
      auto* grade =
          TryCreate<App::UserGradeUpPopup>(*manager->_factory, "UserGradeUpPopup", manager->gameObject(), prevLevel);
      if (grade) {
        grade->SetClickedCallback(manager->PopThen(onClosed));
        manager->Swap(grade);
        return;
      }
    }
    manager->PopThen(onClosed)();
  });
  Push(popup);
}

bool PopupManager::OpenCharaStoryUnlockPopup(const std::vector<Player::UserMemoryCharaStory>& unlockedCharaStories,
                                             int imageId, Action onFinished) {
  if (!IsReady()) return false;
  auto list = std::make_shared<std::vector<App::CharaStoryUnlockPopupParam>>(
      App::CharaStoryUnlockPopup::Announcements(unlockedCharaStories, imageId));
  const bool any = !list->empty();
  OpenCharaStoryUnlockPopup(list, std::move(onFinished));
  return any;
}

void PopupManager::OpenCharaStoryUnlockPopup(std::shared_ptr<std::vector<App::CharaStoryUnlockPopupParam>> paramList,
                                             Action onFinished) {
  if (!IsReady()) return;
  if (!paramList || paramList->empty()) {
    Clear();
    if (onFinished) onFinished();
    return;
  }
  auto* popup =
      TryCreate<App::CharaStoryUnlockPopup>(*_factory, "CharaStoryUnlockPopup", gameObject(), paramList->front());
  if (!popup) return;
  const Engine::Handle<PopupManager> self(this);
  popup->SetClickedCallback([self, paramList, onFinished] {
    PopupManager* manager = self.get();
    if (!manager || paramList->empty()) return;
    paramList->erase(paramList->begin());
    manager->OpenCharaStoryUnlockPopup(paramList, onFinished);
  });
  Swap(popup);
}

}  // namespace Velmo::UI
