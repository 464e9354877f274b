/*
 * Builds the popups that follow a draw and wires what their buttons do. OpenGachaResultPopup
 * creates the single or grid popup, whose Initialize fills GachaResultCard cells and works out the
 * next entry, then sets the callbacks and pushes it. Closing runs CloseResult, which picks the
 * page to go to; drawing again opens the draw confirmation with a way back to the same result.
 * Friend draws have a simpler popup with its own pair of callbacks. Callbacks hold copies or
 * handles, because the popup may be gone when they run.
 */
#include "pages/gacha/shared/gacha_result_popups.h"

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/gacha_top_param.h"
#include "app/shell/sprite_utils.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/game/main_thread_delegator.h"
#include "pages/gacha/shared/gacha_draw_flow.h"
#include "pages/gacha/shared/gacha_page_rules.h"
#include "pages/gacha/shared/gacha_retweet.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Gacha {

namespace {

constexpr std::int32_t kRewardTypeCard = 2;
constexpr const char* kHomePage = "mypage";

template <class T>
void RegisterResultPopup(const char* name) {
  // The fields are named through T, so the single and the grid popup each register the same set
  // under their own type.
  Engine::ComponentRegistry::Register<T>(name)
      .Field("_card", &T::_card)
      .Field("_itemTemplate", &T::_itemTemplate)
      .Field("_itemContainer", &T::_itemContainer)
      .Field("_stepBalloon", &T::_stepBalloon)
      .Field("_stepBalloonText", &T::_stepBalloonText)
      .Field("_drawAgainButton", &T::_drawAgainButton);
}

// A copy of a cell template, shown, under the container.
GachaResultCard* CopyCell(const Engine::Handle<GachaResultCard>& cell,
                          const Engine::Handle<Engine::GameObject>& parent) {
  GachaResultCard* prototype = cell.get();
  Engine::GameObject* container = parent.get();
  // A layout without the template or the container yields no cell, so callers must check for null.
  if (!prototype || !container) return nullptr;
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), container);
  if (!copy) return nullptr;
  // The popups switch the template off before copying, so the copy needs switching on.
  copy->SetActive(true);
  return copy->GetComponent<GachaResultCard>();
}

void OpenGachaTop(const Logic::Gacha& entry) {
  auto param = std::make_shared<App::GachaTopParam>();
  param->initialGachaId = entry.gachaMasterId;
  Game::AppliSceneManager::instance().ChangePageScene(App::GachaTopParam::kPageName, param);
}

// Called with a copy: clearing the popups ends the action that calls this.
void CloseResult(const Logic::Gacha& entry) {
  UI::PopupManager::instance().Clear();
  // During the tutorial the player goes home, before any retweet offer or return to the gacha
  // page.
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    Game::AppliSceneManager::instance().ChangePageScene(kHomePage);
    return;
  }
  // An untaken retweet reward of a ticket gacha is offered first, held
  // tickets or not.
  if (entry.ticketId > 0 && Logic::GachaHasReTweetCampaign(entry.gachaMasterId) &&
      !Logic::AlreadyGetGachaRetweet(entry.gachaMasterId)) {
    // The lambda holds its own copy of the entry, so the gacha page can still be opened after this
    // call has returned.
    OpenReTweetGetGachaTicketPopup(entry, [entry] { OpenGachaTop(entry); });
    return;
  }
  OpenGachaTop(entry);
}

}  // namespace

void GachaResultCard::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaResultCard>("GachaResultCard")
      .Field("_button", &GachaResultCard::_button)
      .Field("_picture", &GachaResultCard::_picture)
      .Field("_name", &GachaResultCard::_name)
      .Field("_newImage", &GachaResultCard::_newImage);
}

void GachaResultCard::Initialize(std::int32_t cardId, bool isNew, bool large) {
  _cardId = cardId;
  _isNew = isNew;
  if (Engine::GameObject* mark = _newImage.get()) mark->SetActive(isNew);
  if (Engine::Text* name = _name.get()) name->text = CardName(cardId);
  // A failed picture leaves the cell blank.
  if (Engine::Image* picture = _picture.get())
    App::SpriteUtils::SetSpriteCard(large ? ::EnumList::SpriteType::CardM : ::EnumList::SpriteType::CardS,
                                    std::to_string(cardId), picture, false, nullptr);
  UI::ButtonBase* button = _button.get();
  // Initialize may run again on the same cell; the flag keeps one listener, so a tap does not open
  // the card twice.
  if (!button || _connected) return;
  _connected = true;
  const Engine::Handle<GachaResultCard> self(this);
  button->onClick.AddListener([self] {
    // Reads _cardId at the time of the tap, so a cell filled again opens its current card. The
    // handle covers a cell destroyed in the meantime.
    if (GachaResultCard* card = self.get()) UI::PopupManager::instance().OpenCardDetailPopup(card->_cardId);
  });
}

void GachaResultPopup::RegisterLayoutType() {
  RegisterResultPopup<GachaSingleResultPopup>("GachaSingleResultPopup");
  RegisterResultPopup<GachaMultipleResultPopup>("GachaMultipleResultPopup");
}

void GachaResultPopup::Initialize(GachaResultPopupParam param) {
  const NextStep next = NextStepAfter(param.gacha);
  // Needs both a stepped gacha and an entry to draw next; the text below describes that next step
  // and not the one just drawn.
  if (Engine::GameObject* balloon = _stepBalloon.get()) balloon->SetActive(param.gacha.step >= 1 && next.entry);
  if (Engine::Text* text = _stepBalloonText.get(); text && next.balloon) text->text = *next.balloon;
  // Kept for the draw-again callback, which reads it through nextGacha().
  _nextGacha = next.entry;
  bool canDrawAgain = CanDrawAgain(_nextGacha);
  if (GachaResultCard* single = _card.get(); single && !param.cardList.empty()) {
    // Only the first reward fills the single cell, which is the one that asks for the large
    // picture.
    const std::int32_t id = param.cardList.front().masterId;
    single->Initialize(id, std::find(param.newIds.begin(), param.newIds.end(), id) != param.newIds.end(), true);
  }
  if (_itemTemplate.get()) {
    // The template is itself a cell in the layout and would otherwise show as an extra card.
    _itemTemplate->gameObject()->SetActive(false);
    for (const Logic::Reward& reward : param.cardList) {
      // The grid shows cards only, since CardName and the card picture both need a card id.
      if (reward.type != kRewardTypeCard) continue;
      GachaResultCard* cell = CopyCell(_itemTemplate, _itemContainer);
      if (!cell) continue;
      const bool isNew = std::find(param.newIds.begin(), param.newIds.end(), reward.masterId) != param.newIds.end();
      cell->Initialize(reward.masterId, isNew, false);
      _items.emplace_back(cell);
    }
    // The grid is the tutorial's last word: it goes home, never draws again.
    if (Velmo::Tutorial::TutorialManager::HasAnyStep()) canDrawAgain = false;
  }
  if (UI::ButtonBase* again = _drawAgainButton.get()) again->gameObject()->SetActive(canDrawAgain);
}

void GachaFriendResultPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<GachaFriendResultPopup>("GachaFriendResultPopup")
      .Field("_iconTemplate", &GachaFriendResultPopup::_iconTemplate)
      .Field("_rewardContainer", &GachaFriendResultPopup::_rewardContainer);
}

void GachaFriendResultPopup::Initialize(std::vector<Logic::Reward> rewards) {
  if (GachaResultCard* prototype = _iconTemplate.get()) prototype->gameObject()->SetActive(false);
  for (const Logic::Reward& reward : rewards) {
    // No new mark is set and no reward type is tested, so each reward's masterId is taken as a
    // card id.
    if (GachaResultCard* cell = CopyCell(_iconTemplate, _rewardContainer))
      cell->Initialize(reward.masterId, false, false);
  }
}

void OpenGachaResultPopup(const GachaResultPopupParam& param) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  // Returns without a popup, and without a callback, when the manager is not ready.
  if (!popups.IsReady()) return;
  // The size of the whole reward list decides, so an empty list also takes the multiple popup.
  const bool single = param.cardList.size() == 1;
  GachaResultPopup* popup = single ? static_cast<GachaResultPopup*>(popups.factory().Create<GachaSingleResultPopup>(
                                         "GachaSingleResultPopup", popups.gameObject(), param))
                                   : popups.factory().Create<GachaMultipleResultPopup>("GachaMultipleResultPopup",
                                                                                       popups.gameObject(), param);
  if (!popup) return;
  const Engine::Handle<GachaResultPopup> self(popup);
  // CloseResult takes a reference, and clearing the popups can destroy this lambda with its
  // captured entry. The temporary lives in the running call, so the reference stays valid.
  popup->SetCallback([entry = param.gacha] { CloseResult(Logic::Gacha(entry)); },
                     [self, param] {
                       const GachaResultPopup* open = self.get();
                       // The popup may be closed, or may have no next entry, by the time this
                       // runs.
                       if (!open || !open->nextGacha()) return;
                       OpenGachaDrawPopup(*open->nextGacha(), [param] { ReopenGachaResultPopup(param); });
                     });
  // Pushed last, once the callbacks are set, so the popup cannot be shown without them.
  popups.Push(popup);
}

void ReopenGachaResultPopup(const GachaResultPopupParam& param) {
  // The param goes in as an argument and not as a capture: a coroutine copies its parameters into
  // its frame, while captures would die with this temporary lambda before the next frame.
  Game::MainThreadDelegator::instance().StartRoutine([](GachaResultPopupParam kept) -> Engine::Routine {
    co_await Engine::NextFrame();
    OpenGachaResultPopup(kept);
  }(param));
}

void OpenGachaFriendResultPopup(const std::vector<Logic::Reward>& rewards, const Logic::Gacha& entry,
                                Engine::Handle<UI::AnimationController> animationTemplate) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsReady()) return;
  auto* popup = popups.factory().Create<GachaFriendResultPopup>("GachaFriendResultPopup", popups.gameObject(), rewards);
  if (!popup) return;
  // Takes only this popup off, where CloseResult clears them all and changes the page.
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); },
                     [entry, animationTemplate] { OpenGachaDrawFriendPopup(entry, animationTemplate, nullptr); });
  popups.Push(popup);
}

}  // namespace Velmo::Pages::Gacha
