/*
 * Connects the card pages to the scene manager and the popup manager through free functions that
 * keep no state of their own. A page change goes out with a scene parameter, while a sort choice
 * comes back through the caller's callback and not as a return value.
 */
#include "pages/cards/list/card_list_navigation.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "pages/cards/list/card_sort_popup.h"
#include "ui/popup_manager.h"
#include "ui/scene_change_param.h"

namespace Velmo::Cards {

namespace {
constexpr const char* kCardDetailPage = "carddetail";
}  // namespace

void OpenCardDetailPage(const Player::Card& /*card*/) {
  auto param = std::make_shared<UI::SceneChangeParam>();
  param->changeSceneMask = "card";
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kCardDetailPage, param);
}

void OpenCardDetailPopup(const Player::Card& /*card*/) {}

// If the manager is not ready or the popup cannot be created, the call ends quietly and onDecided
// never runs.
void OpenCardSortPopup(const App::CardSort& sort, std::function<void(const App::CardSort&)> onDecided) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup = popups.factory().Create<CardSortPopup>("CardSortPopup", popups.gameObject(), sort);
  if (!popup) return;
  const Engine::Handle<CardSortPopup> self(popup);
  // The first callback pops without calling onDecided, so the caller's sort stays as it was.
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); },
                     [self, onDecided = std::move(onDecided)] {
                       // Read before the action, which may close the popup.
                       const CardSortPopup* open = self.get();
                       if (!open || !onDecided) return;
                       const App::CardSort decided = open->CardSort();
                       // The copy keeps the argument valid for the whole call, even if onDecided
                       // destroys the popup.
                       onDecided(decided);
                     });
  popups.Push(popup);
}

void OpenCardBoxPurchase(int /*shopInventoryId*/, const std::function<void()>& /*onBought*/) {}

void HandDeckBack(const Game::HandlerParam& /*param*/, App::CardListParam::DeckType /*deckType*/, int /*deckIndex*/) {}

}  // namespace Velmo::Cards
