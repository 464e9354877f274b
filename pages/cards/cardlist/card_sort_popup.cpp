/*
 * Turns a card sort into toggles and the toggles back into a card sort. Sort key and attribute
 * items come from the layout with their values set, while member items are copied from a template,
 * one per row of the chara master. Initialize sets the toggles from the setting it is given, and
 * CardSort() later builds a new setting from their state alone. The toggles are therefore the only
 * place where the player's unconfirmed choice lives.
 */
#include "pages/cards/cardlist/card_sort_popup.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Cards {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void CardSortPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardSortPopupItem>("CardSortPopupItem")
      .Field("_toggle", &CardSortPopupItem::_toggle)
      .Field("_name", &CardSortPopupItem::_name)
      .Field("_sortType", &CardSortPopupItem::_sortType)
      .Field("_attribute", &CardSortPopupItem::_attribute)
      .Field("_charaId", &CardSortPopupItem::_charaId);
}

void CardSortPopupItem::SetChecked(bool on) {
  if (Engine::Toggle* toggle = _toggle.get()) toggle->SetIsOn(on, false);
}

// An item without a toggle counts as off, so it adds nothing to the setting read back.
bool CardSortPopupItem::IsOn() const {
  const Engine::Toggle* toggle = _toggle.get();
  return toggle && toggle->isOn;
}

void CardSortPopupItem::SetCharaId(std::int32_t charaId) {
  _charaId = charaId;
  const ::DTO::DTOChara chara = Game::MasterDataAccessor::chara().Find(charaId);
  // The master's name field is a message id, so the shown text comes from the message master.
  if (Engine::Text* name = _name.get()) name->text = ::DTO::Accessor::MessageMasterAccessor::GetMessage(chara.name);
}

void CardSortPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardSortPopup>("CardSortPopup")
      .Field("_sortItemList", &CardSortPopup::_sortItemList)
      .Field("_attributeItemList", &CardSortPopup::_attributeItemList)
      .Field("_charaItemContainer", &CardSortPopup::_charaItemContainer)
      .Field("_charaItemTemplate", &CardSortPopup::_charaItemTemplate);
}

void CardSortPopup::Initialize(App::CardSort sort) {
  // If no item carries the given sort type, all of these stay off, and CardSort() then returns the
  // default type of App::CardSort.
  for (const auto& handle : _sortItemList) {
    if (CardSortPopupItem* item = handle.get()) item->SetChecked(item->_sortType == sort.type);
  }
  // An empty filter list leaves the whole group off, and a group that is all off reads back as an
  // empty list.
  for (const auto& handle : _attributeItemList) {
    if (CardSortPopupItem* item = handle.get()) item->SetChecked(Contains(sort.attributeFilterList, item->_attribute));
  }
  const CardSortPopupItem* prototype = _charaItemTemplate.get();
  Engine::GameObject* container = _charaItemContainer.get();
  // Without a template or container no member toggles are made; the sort and attribute toggles are
  // already set by then.
  if (!prototype || !container) return;
  for (const ::DTO::DTOChara& chara : Game::MasterDataAccessor::chara().All()) {
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*prototype->gameObject(), container);
    auto* item = copy ? copy->GetComponent<CardSortPopupItem>() : nullptr;
    if (!item) continue;
    copy->SetName("Member" + std::to_string(chara.id));
    // Switched on explicitly, so the copy shows even if the template is kept inactive.
    copy->SetActive(true);
    item->SetCharaId(chara.id);
    item->SetChecked(Contains(sort.charaIdFilterList, chara.id));
    // Only items listed here are read back. They stand in the order of the chara master, which is
    // also the order of the ids CardSort() returns.
    _charaItemList.emplace_back(item);
  }
}

App::CardSort CardSortPopup::CardSort() const {
  App::CardSort sort;
  for (const auto& handle : _sortItemList) {
    const CardSortPopupItem* item = handle.get();
    if (item && item->IsOn()) {
      sort.type = item->_sortType;
      // One sort key only: the first item that is on wins. The two filters below collect every
      // item that is on.
      break;
    }
  }
  for (const auto& handle : _charaItemList) {
    if (const CardSortPopupItem* item = handle.get(); item && item->IsOn())
      sort.charaIdFilterList.push_back(item->_charaId);
  }
  for (const auto& handle : _attributeItemList) {
    if (const CardSortPopupItem* item = handle.get(); item && item->IsOn())
      sort.attributeFilterList.push_back(item->_attribute);
  }
  return sort;
}

}  // namespace Velmo::Pages::Cards
