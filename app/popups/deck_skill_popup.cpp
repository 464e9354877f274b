/*
 * Builds a deck's skill list by cloning a template row into the scroll content for each card
 * present. The popup makes the copy and switches it on, and the row then fills itself from master
 * data. Initialize adds rows and removes none, so a second call would append to the first list.
 */
#include "app/popups/deck_skill_popup.h"

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;

void DeckSkillPopupItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DeckSkillPopupItem>("DeckSkillPopupItem")
      .Field("_skillNameText", &DeckSkillPopupItem::_skillNameText)
      .Field("_skillDescriptionText", &DeckSkillPopupItem::_skillDescriptionText)
      .Field("_cardIcon", &DeckSkillPopupItem::_cardIcon);
}

void DeckSkillPopupItem::Initialize(const Player::Card& card) {
  if (Icon* icon = _cardIcon.get()) icon->Create(card, false, true);
  // Two lookups are chained: the owned card's masterId finds the card master, whose skillId finds
  // the skill. The name is a message reference held in the skill, while the description is looked
  // up by the skill's id.
  const ::DTO::DTOCard master = Game::MasterDataAccessor::card().Find(card.masterId);
  const ::DTO::DTOCardSkill skill = Game::MasterDataAccessor::cardSkill().Find(master.skillId);
  if (Engine::Text* text = _skillNameText.get()) text->text = MessageMasterAccessor::GetMessage(skill.name);
  if (Engine::Text* text = _skillDescriptionText.get())
    text->text = MessageMasterAccessor::GetSkillDescription(skill.id);
}

void DeckSkillPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DeckSkillPopup>("DeckSkillPopup")
      .Field("_scroll", &DeckSkillPopup::_scroll)
      .Field("_itemTemplate", &DeckSkillPopup::_itemTemplate);
}

void DeckSkillPopup::Initialize(const Player::Deck* deck) {
  const DeckSkillPopupItem* templateRow = _itemTemplate.get();
  const Engine::ScrollRect* scroll = _scroll.get();
  Engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  // Without a deck, a template or a content object no row can be made, and the popup stays empty.
  if (!deck || !templateRow || !content) return;
  for (const Player::Card* card : deck->CardList()) {
    if (!card) continue;
    Engine::GameObject* copy =
        Engine::Runtime::Current().Instantiate(*templateRow->gameObject(), content->gameObject());
    auto* row = copy ? copy->GetComponent<DeckSkillPopupItem>() : nullptr;
    if (!row) continue;
    // Switched on explicitly, so rows show even when the layout keeps the template inactive.
    copy->SetActive(true);
    row->Initialize(*card);
  }
}

}  // namespace Velmo::App
