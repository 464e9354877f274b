// The openers of the popups that follow a gain on a result page.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/popups/result_popups.h"
#include "engine/core/console.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/master_data_accessor.h"
#include "player/logic/level_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

namespace {

// A popup whose template is missing opens nothing: the caller goes on.
template <class T, class Arg>
T* TryCreate(const UI::PopupFactory& factory, std::string_view name, Engine::GameObject* parent, Arg arg) {
  try {
    // Anything derived from std::exception becomes a logged error and a null result, so callers
    // have to test the pointer.
    return factory.Create<T>(name, parent, std::move(arg));
  } catch (const std::exception& e) {
    Engine::Console::Error(std::string("popup not opened: ") + e.what());
    return nullptr;
  }
}

// Pops the top popup, then runs `action` when set.
UI::Action PopThen(UI::Action action) {
  // The manager is looked up when the action runs, not when it is built. The pop comes first, so a
  // popup that the action opens is not the one removed.
  return [action = std::move(action)] {
    if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
    if (action) action();
  };
}

}  // namespace

// Expects the player's level to be updated already: the old row comes from prevLevel, the new one
// from Logic::Level().
void OpenUserLevelUpPopup(int prevLevel, UI::Action onClosed) {
  if (!UI::PopupManager::exists() || !UI::PopupManager::instance().IsReady()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  auto& levels = Game::MasterDataAccessor::level();
  const ::DTO::DTOLevel before = levels.Find(prevLevel);
  const ::DTO::DTOLevel now = levels.Find(Logic::Level());
  auto* popup = TryCreate<UserLevelUpPopup>(popups.factory(), "UserLevelUpPopup", popups.gameObject(),
                                            std::pair<int, int>(prevLevel, before.maxLp));
  if (!popup) return;
  const Engine::Handle<UI::PopupManager> self(&popups);
  // Either a new grade or a new rank brings up the second popup; a level gained within the same
  // grade and rank does not.
  const bool gradeChanged = before.gradeId != now.gradeId || before.rank != now.rank;
  popup->SetClickedCallback([self, prevLevel, gradeChanged, onClosed = std::move(onClosed)] {
    UI::PopupManager* manager = self.get();
    if (!manager) return;
    if (gradeChanged) {
      auto* grade =
          TryCreate<UserGradeUpPopup>(manager->factory(), "UserGradeUpPopup", manager->gameObject(), prevLevel);
      if (grade) {
        grade->SetClickedCallback(PopThen(onClosed));
        // The grade popup takes the place of the level popup, so the one pop in its own callback
        // is enough to close the sequence.
        manager->Swap(grade);
        return;
      }
    }
    // Also reached when the grade popup could not be created, so onClosed still runs.
    PopThen(onClosed)();
  });
  popups.Push(popup);
}

// With nothing to announce, the call below still clears the popups and runs onFinished before
// false is returned, so the caller must not run it a second time.
bool OpenCharaStoryUnlockPopup(const std::vector<Player::UserMemoryCharaStory>& unlockedCharaStories, int imageId,
                               UI::Action onFinished) {
  if (!UI::PopupManager::exists() || !UI::PopupManager::instance().IsReady()) return false;
  auto list = std::make_shared<std::vector<CharaStoryUnlockPopupParam>>(
      CharaStoryUnlockPopup::Announcements(unlockedCharaStories, imageId));
  // Read before the list is shared with the popup's callback, which erases from it.
  const bool any = !list->empty();
  OpenCharaStoryUnlockPopup(list, std::move(onFinished));
  return any;
}

// Shows one entry per popup and calls itself for the next. With two entries the first click erases
// the first and swaps in the second; the next click empties the list, and the call then clears the
// popups and runs onFinished.
void OpenCharaStoryUnlockPopup(std::shared_ptr<std::vector<CharaStoryUnlockPopupParam>> paramList,
                               UI::Action onFinished) {
  if (!UI::PopupManager::exists() || !UI::PopupManager::instance().IsReady()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!paramList || paramList->empty()) {
    // Cleared before onFinished, so that popups opened there are kept.
    popups.Clear();
    if (onFinished) onFinished();
    return;
  }
  auto* popup = TryCreate<CharaStoryUnlockPopup>(popups.factory(), "CharaStoryUnlockPopup", popups.gameObject(),
                                                 paramList->front());
  if (!popup) return;
  popup->SetClickedCallback([paramList = std::move(paramList), onFinished = std::move(onFinished)] {
    // The list is shared along the chain, so another click on the last popup finds it empty and
    // does not finish twice.
    if (paramList->empty()) return;
    paramList->erase(paramList->begin());
    // Both arguments are passed as copies and stay valid even if the swap or clear drops the popup
    // that holds this callback.
    OpenCharaStoryUnlockPopup(paramList, onFinished);
  });
  popups.Swap(popup);
}

}  // namespace Velmo::App
