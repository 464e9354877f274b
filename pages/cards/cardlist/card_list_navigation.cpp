/*
 * Connects the card list to the screens and popups around it. Page changes go through the scene
 * manager with a parameter object, and popups go through the popup manager. Results come back
 * through the callbacks passed in, so these functions hold no state of their own. HandDeckBack
 * works the other way round: it writes into the page about to be shown.
 */
#include "pages/cards/cardlist/card_list_navigation.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_detail_param.h"
#include "app/navigation/deck_param.h"
#include "app/navigation/shop_purchase.h"
#include "pages/cards/cardlist/card_sort_popup.h"
#include "player/logic/shop_rules.h"
#include "ui/popup_manager.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Cards {

void OpenCardDetailPage(const Player::Card& card) {
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::CardDetailParam::kPageName,
                                                             std::make_shared<App::CardDetailParam>(card));
}

void OpenCardDetailPopup(const Player::Card& card) { UI::PopupManager::instance().OpenCardDetailPopup(card); }

void OpenCardSortPopup(const App::CardSort& sort, std::function<void(const App::CardSort&)> onDecided) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  // The factory and parent object are used only once the manager is ready. Before that, or when
  // creation fails, the request is dropped and onDecided never runs.
  if (!popups.IsReady()) return;
  auto* popup = popups.factory().Create<CardSortPopup>("CardSortPopup", popups.gameObject(), sort);
  if (!popup) return;
  const Engine::Handle<CardSortPopup> self(popup);
  // Both actions are set before Push shows the popup. The confirm action pops nothing itself, so
  // closing is up to onDecided. It holds a handle rather than the raw pointer, because the popup
  // may be gone by the time it runs.
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); },
                     [self, onDecided = std::move(onDecided)] {
                       // Read before the action, which may close the popup.
                       const CardSortPopup* open = self.get();
                       if (!open || !onDecided) return;
                       const App::CardSort decided = open->CardSort();
                       onDecided(decided);
                     });
  popups.Push(popup);
}

void OpenCardBoxPurchase(int shopInventoryId, const std::function<void()>& onBought) {
  const Logic::ShopItem item = Logic::ShopItem::Create(EnumList::ShopItemType::Inventory, shopInventoryId, 0);
  // The capacity shown is refreshed once the server has taken the
  // purchase; the completion popup closes by itself.
  App::OpenShopPurchasePopup(item, onBought, nullptr);
}

void HandDeckBack(const Game::HandlerParam& param, App::CardListParam::DeckType deckType, int deckIndex) {
  // The cast yields null when there is no next scene or when it takes no deck parameter, so
  // leaving for another page does nothing here.
  auto* deckPage = dynamic_cast<App::IDeckParamReceiver*>(param.nextScene());
  if (!deckPage) return;
  auto back = std::make_shared<App::DeckParam>();
  back->deckType = deckType;
  back->deckIndex = deckIndex;
  deckPage->SettingParam(std::move(back));
}

}  // namespace Velmo::Pages::Cards
