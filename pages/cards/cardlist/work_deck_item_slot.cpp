/*
 * Shows one work team slot by switching its parts on and off. Initialize first lets the base class
 * take the slot's data, then draws the card cell or the empty look, and last decides whether the
 * slot is open. Lock mask, plus image, description and button are set on both paths, so a slot set
 * up again keeps nothing from its earlier state.
 */
#include "pages/cards/cardlist/work_deck_item_slot.h"

#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/lookups/work_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/records/deck.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Cards {

namespace {

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

}  // namespace

void WorkDeckItemSlot::RegisterLayoutType() {
  using S = WorkDeckItemSlot;
  Engine::ComponentRegistry::Register<S>("WorkDeckItemSlot")
      .Field("_button", &S::_button)
      .Field("_slot", &S::_slot)
      .Field("_lockedMask", &S::_lockedMask)
      .Field("_lockedDescription", &S::_lockedDescription)
      .Field("_cardItem", &S::_cardItem)
      .Field("_plusImage", &S::_plusImage);
}

void WorkDeckItemSlot::RemapReferences(const Engine::ReferenceMap& map) {
  // The button is inherited, so its handle is left to the base class. A handle added to this class
  // needs its own line here as well as in RegisterLayoutType.
  BaseDeckItemSlot::RemapReferences(map);
  _slot.Remap(map);
  _lockedMask.Remap(map);
  _lockedDescription.Remap(map);
  _cardItem.Remap(map);
  _plusImage.Remap(map);
}

void WorkDeckItemSlot::Initialize(int slotIndex, const std::optional<Player::Card>& card, bool isOtherDeck,
                                  ClickedAction onClicked) {
  BaseDeckItemSlot::Initialize(slotIndex, card, isOtherDeck, std::move(onClicked));
  SetShown(_slot, !card);
  SetShown(_cardItem, card.has_value());
  if (card)
    if (CardListItem* item = _cardItem.get()) item->Initialize(*card, isOtherDeck, nullptr, nullptr);
  UI::ButtonBase* button = _button.get();
  // Settled before the level lookup, so the viewer's own level never puts a lock on another
  // player's team.
  if (isOtherDeck) {
    SetShown(_plusImage, false);
    SetText(_lockedDescription, "");
    SetShown(_lockedMask, false);
    if (button) button->SetEnable(false);
    return;
  }
  const int opened = Game::MasterDataAccessor::level().Find(Player::UserData::level()).maxWorkDeckMember;
  // Slot indices start at 0: with maxWorkDeckMember at 3, slots 0 to 2 are open and slot 3 is
  // locked. Special indices are open at any level.
  const bool open = slotIndex < opened || Player::Deck::IsSpecialIndex(static_cast<std::size_t>(slotIndex));
  SetShown(_plusImage, open);
  // isLocked() reads this mask back, so its visibility is the slot's lock state and not just
  // decoration.
  SetShown(_lockedMask, !open);
  SetText(_lockedDescription, open
                                  ? ""
                                  : ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(
                                        MessageDefine::work_deck_extra_condition,
                                        {MasterData::Lookups::Level::GetNeedUserLevelToUnlockWorkDeckSlot(slotIndex)}));
  if (button) button->SetEnable(open);
}

void WorkDeckItemSlot::SwitchView(App::CardViewType view) {
  // Converts between two separate enums by number, so both must give the same value to the same
  // view: Basic 0, Param 1, Empty 2 on this side.
  if (CardListItem* item = _cardItem.get()) item->SwitchView(static_cast<CardViewType>(view));
}

}  // namespace Velmo::Pages::Cards
