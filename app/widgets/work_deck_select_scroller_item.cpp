/*
 * Fills a page in two independent steps: Initialize sets the part labels, SetData the icons and
 * masks. SetData compares each slot's position with the member limit of the player's level and
 * asks UnlockLevel for the number to print on a locked slot. Icons and masks are paired by index,
 * and the icon list decides how many slots are handled.
 */
#include "app/widgets/work_deck_select_scroller_item.h"

#include <optional>

#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/records/deck.h"
#include "player/store/user_data.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;

void WorkDeckSelectScrollerItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkDeckSelectScrollerItem>("WorkDeckSelectScrollerItem")
      .Field("_iconList", &WorkDeckSelectScrollerItem::_iconList)
      .Field("_partLabelArea", &WorkDeckSelectScrollerItem::_partLabelArea)
      .Field("_partTexts", &WorkDeckSelectScrollerItem::_partTexts)
      .Field("_showLockedCard", &WorkDeckSelectScrollerItem::_showLockedCard)
      .Field("_releaseLockMaskObjs", &WorkDeckSelectScrollerItem::_releaseLockMaskObjs);
}

// Covers the handle members registered above; _showLockedCard is a plain value and has nothing to
// remap.
void WorkDeckSelectScrollerItem::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& icon : _iconList) icon.Remap(map);
  _partLabelArea.Remap(map);
  for (auto& text : _partTexts) text.Remap(map);
  for (auto& mask : _releaseLockMaskObjs) mask.Remap(map);
}

void WorkDeckSelectScrollerItem::Initialize(bool showPartText, int workId, int eventId, bool isEncore) {
  if (Engine::GameObject* area = _partLabelArea.get()) area->SetActive(showPartText);
  if (!showPartText) return;
  const std::vector<::DTO::DTOWorkPart> parts =
      eventId < 1 ? Game::MasterDataAccessor::workPart().All(workId)
                  : Game::MasterDataAccessor::eventManager().WorkPartAll(eventId, workId, isEncore);
  // Labels that do not match the parts one for one keep what they show.
  if (parts.size() != _partTexts.size()) return;
  for (size_t i = 0; i < parts.size(); ++i)
    if (Engine::Text* label = _partTexts[i].get()) label->text = parts[i].name;
}

// Takes the lowest id among rows whose limit is exactly index + 1, so row order does not matter.
// With limits 3, 4, 4, 6 at levels 1 to 4, index 3 gives level 2, and index 4 gives 0.
int WorkDeckSelectScrollerItem::UnlockLevel(size_t index) {
  std::optional<int> level;
  for (const ::DTO::DTOLevel& row : Game::MasterDataAccessor::level().All())
    if (row.maxWorkDeckMember == static_cast<int>(index) + 1 && (!level || row.id < *level)) level = row.id;
  return level.value_or(0);
}

void WorkDeckSelectScrollerItem::SetData(const std::vector<const Player::Card*>& cards) {
  const int unlocked = Game::MasterDataAccessor::level().Find(Player::UserData::level()).maxWorkDeckMember;
  for (size_t i = 0; i < _iconList.size(); ++i) {
    WorkDeckReleaseLockMaskItem* mask = i < _releaseLockMaskObjs.size() ? _releaseLockMaskObjs[i].get() : nullptr;
    if (mask) {
      // Cleared first because a page is filled again for other decks; a look left on from the last
      // one would stay visible.
      mask->gameObject()->SetActive(false);
      if (Engine::GameObject* look = mask->NotSettingYetObj()) look->SetActive(false);
      if (Engine::GameObject* look = mask->NotReleasedObj()) look->SetActive(false);
    }
    // With a limit of 5, indexes 0 to 4 are open by level. _showLockedCard opens every slot, and
    // special slots do not depend on the level.
    const bool open = static_cast<int>(i) < unlocked || _showLockedCard || Player::Deck::IsSpecialIndex(i);
    const Player::Card* card = i < cards.size() ? cards[i] : nullptr;
    // A card with id 0 or below counts as an empty slot, just like a null entry.
    const bool hasCard = card && card->id > 0;
    if (Icon* icon = _iconList[i].get()) {
      if (open && hasCard) {
        icon->Create(*card, false, false);
      } else {
        icon->CreateDummy();
      }
    }
    if (!mask) continue;
    if (!open) {
      const int level = UnlockLevel(i);
      // Level 0 means there is no level to name, so the mask stays off and only the dummy icon
      // shows.
      if (level >= 1) {
        mask->gameObject()->SetActive(true);
        if (Engine::GameObject* look = mask->NotReleasedObj()) look->SetActive(true);
        mask->SetConditionText(
            MessageMasterAccessor::GetFormatMessage(MessageDefine::work_deck_extra_condition, {level}));
      }
      continue;
    }
    if (!hasCard) {
      mask->gameObject()->SetActive(true);
      if (Engine::GameObject* look = mask->NotSettingYetObj()) look->SetActive(true);
    }
  }
}

}  // namespace Velmo::App
