/*
 * Holds one slot's card and click action and routes the button's events to them. Awake attaches
 * the listeners once, while Initialize merely swaps the data they read, so a slot can be refilled
 * many times without a tap running twice.
 */
#include "app/widgets/base_deck_item_slot.h"

#include "engine/ui/component_registry.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

void BaseDeckItemSlot::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<BaseDeckItemSlot>("BaseDeckItemSlot")
      .Field("_button", &BaseDeckItemSlot::_button)
      .Field("_viewList", &BaseDeckItemSlot::_viewList);
}

void BaseDeckItemSlot::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  for (auto& view : _viewList) view.Remap(map);
}

void BaseDeckItemSlot::Awake() {
  UI::ButtonBase* button = _button.get();
  if (!button || _connected) return;
  // Set only after a button was found, so a call without one leaves the slot free to connect
  // later.
  _connected = true;
  Engine::Handle<BaseDeckItemSlot> self(this);
  button->onClick.AddListener([self] {
    if (BaseDeckItemSlot* slot = self.get()) slot->OnClicked();
  });
  button->onLongTap.AddListener([self] {
    if (BaseDeckItemSlot* slot = self.get()) slot->OnLongTap();
  });
}

void BaseDeckItemSlot::Initialize(int /*slotIndex*/, const std::optional<Player::Card>& card, bool isOtherDeck,
                                  ClickedAction onClicked) {
  _onClickedCallback = std::move(onClicked);
  _card = card;
  _isOtherDeck = isOtherDeck;
}

void BaseDeckItemSlot::SwitchView(CardViewType view) {
  for (std::size_t i = 0; i < _viewList.size(); ++i) {
    // Param (1) shows entry 1 and hides entries 0 and 2; a kind past the list's end hides them
    // all.
    if (Engine::GameObject* shown = _viewList[i].get()) shown->SetActive(static_cast<int>(i) == static_cast<int>(view));
  }
}

void BaseDeckItemSlot::OnClicked() {
  if (_onClickedCallback) _onClickedCallback();
}

void BaseDeckItemSlot::OnLongTap() {
  // An empty slot must return here, because the card is dereferenced below.
  if (!_card || _isOtherDeck || !UI::PopupManager::exists()) return;
  UI::PopupManager::instance().OpenCardDetailPopup(*_card);
}

}  // namespace Velmo::App
