/*
 * Fills one deck slot from an optional card. Initialize runs the base class first, then switches
 * its own widgets between the card look and the empty look, and only with a card goes on to write
 * the picture, the texts and the event bonus. Visibility is set anew on each call, so a slot can
 * be refilled with another card or emptied.
 */
#include "app/widgets/lesson_deck_item_slot.h"

#include <algorithm>

#include "app/settings/appli_save_data.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}

// The picture with the limit-broken look, unless the player switched this
// card back to its first picture.
bool ShowsExceeded(const Player::Card& card) {
  const auto& switched = AppliSaveData::switchedExceedViewCardIds();
  // Three conditions must hold: with exceed 2 and hasSpecial 1, the look still depends on the
  // switched list. That list is matched by card.id, not masterId, so two cards of the same master
  // can look different.
  return card.exceed > 0 && card.Master().hasSpecial == 1 &&
         std::find(switched.begin(), switched.end(), card.id) == switched.end();
}

}  // namespace

void LessonDeckItemSlot::RegisterLayoutType() {
  using S = LessonDeckItemSlot;
  Engine::ComponentRegistry::Register<S>("LessonDeckItemSlot")
      .Field("_button", &S::_button)
      .Field("_viewList", &S::_viewList)
      .Field("_cardImage", &S::_cardImage)
      .Field("_emptyView", &S::_emptyView)
      .Field("_attributeImage", &S::_attributeImage)
      .Field("_seriesText", &S::_seriesText)
      .Field("_nameText", &S::_nameText)
      .Field("_levelText", &S::_levelText)
      .Field("_limitBreakText", &S::_limitBreakText)
      .Field("_berryText", &S::_berryText)
      .Field("_mintText", &S::_mintText)
      .Field("_citrusText", &S::_citrusText)
      .Field("_potentialText", &S::_potentialText)
      .Field("_specialBaseImage", &S::_specialBaseImage)
      .Field("_specialText", &S::_specialText);
}

void LessonDeckItemSlot::RemapReferences(const Engine::ReferenceMap& map) {
  // _button and _viewList are registered above but declared in the base class, so this class
  // leaves their remapping to this call.
  BaseDeckItemSlot::RemapReferences(map);
  _cardImage.Remap(map);
  _emptyView.Remap(map);
  _attributeImage.Remap(map);
  _seriesText.Remap(map);
  _nameText.Remap(map);
  _levelText.Remap(map);
  _limitBreakText.Remap(map);
  _berryText.Remap(map);
  _mintText.Remap(map);
  _citrusText.Remap(map);
  _potentialText.Remap(map);
  _specialBaseImage.Remap(map);
  _specialText.Remap(map);
}

void LessonDeckItemSlot::Initialize(int slotIndex, const std::optional<Player::Card>& card, bool isOtherDeck,
                                    ClickedAction onClicked) {
  _slotIndex = slotIndex;
  // The callback is moved into the base here, so `onClicked` must not be used further down.
  BaseDeckItemSlot::Initialize(slotIndex, card, isOtherDeck, std::move(onClicked));
  const bool has = card.has_value();
  SetShown(_emptyView, !has);
  SetShown(_cardImage, has);
  SetShown(_attributeImage, has);
  SetShown(_seriesText, has);
  SetShown(_potentialText, has);
  SetShown(_nameText, has);
  SetShown(_levelText, has);
  SetShown(_berryText, has);
  SetShown(_mintText, has);
  SetShown(_citrusText, has);
  if (!has) {
    // With a card, these three depend on its data and are therefore not in the list above. They
    // have to be hidden here, or a slot that is emptied would keep the previous card's badge and
    // bonus.
    SetShown(_limitBreakText, false);
    SetShown(_specialBaseImage, false);
    SetShown(_specialText, false);
    return;
  }
  if (Engine::Image* image = _cardImage.get()) {
    SpriteUtils::SetSpriteCard(::EnumList::SpriteType::CardM, std::to_string(card->masterId), image,
                               ShowsExceeded(*card), nullptr);
  }
  SetText(_seriesText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_series, {card->Series()}));
  // At exceed 0 the badge is hidden and its old text left in place; the text is rewritten before
  // it matters again, whenever exceed is 1 or more.
  SetShown(_limitBreakText, card->exceed >= 1);
  if (card->exceed >= 1)
    SetText(_limitBreakText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_badge_limit, {card->exceed}));
  SetText(_nameText, card->Name());
  SetText(_levelText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_level, {card->Level()}));
  // The widget names differ from the card's parameters: berry shows Mentality, mint Beauty and
  // citrus Vitality. Keep these pairs when changing either side.
  SetText(_berryText, std::to_string(card->Mentality()));
  SetText(_mintText, std::to_string(card->Beauty()));
  SetText(_citrusText, std::to_string(card->Vitality()));
  SetText(_potentialText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_percentage, {0}));
  if (UI::CardAttributeImage* attribute = _attributeImage.get()) attribute->Initialize(card->Master().attribute);
  // Both widgets are optional in a layout. If either is missing, the event lookup is skipped, so
  // anything added below this line runs only for slots that have both.
  if (!_specialBaseImage || !_specialText) return;
  auto& events = Game::MasterDataAccessor::eventManager();
  const int eventId = events.GetCurrentPlayableEventId(EnumList::EventType::None);
  // An id of 0 or less means no playable event, and the bonus is then 0 without a lookup.
  // Otherwise it depends on the event, the card's master and its exceed count.
  const int value = eventId > 0 ? events.GetSpecialCardValue(eventId, card->masterId, card->exceed) : 0;
  SetShown(_specialText, true);
  SetText(_specialText,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::form_percentage, {std::to_string(value)}));
  // The text is activated for any value, zero included, but the base image only for a positive
  // one: 20 activates both, 0 only the text.
  SetShown(_specialBaseImage, value > 0);
}

void LessonDeckItemSlot::SwitchView(CardViewType view) { BaseDeckItemSlot::SwitchView(view); }

}  // namespace Velmo::App
