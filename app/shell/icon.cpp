/*
 * Fills one icon for whatever it has to show, by handing a picture request to `SpriteUtils` and
 * switching the parts around the picture on or off. The reward form of `Create` is the base: the
 * reward-list interface and single-reward shop entries end there, while event shop entries go to
 * `CreateSet`. Owned cards, voting choices and empty slots have fillers of their own. A filler
 * sets just the parts it names, so on a reused icon the others keep the state an earlier call gave
 * them.
 */
#include "app/shell/icon.h"

#include <algorithm>
#include <functional>

#include "app/settings/appli_save_data.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"
#include "ui/icon_maker.h"

namespace Velmo::App {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using ::EnumList::RewardType;

void ShowAttribute(const Engine::Handle<UI::CardAttributeImage>& mark, int masterId) {
  if (UI::CardAttributeImage* image = mark.get()) {
    image->Initialize(Game::MasterDataAccessor::card().Find(masterId).attribute);
  }
}

// `text` is called just when the label is to be shown, so a hidden label costs no message lookup
// and keeps its old string. The call happens before this returns, which is why the callers can
// capture by reference.
void SetText(const Engine::Handle<Engine::Text>& handle, bool shown, const std::function<std::string()>& text) {
  Engine::Text* target = handle.get();
  if (!target) return;
  if (shown) target->text = text();
  target->gameObject()->SetActive(shown);
}

// Replaces the first occurrence of the mark alone; text without the mark comes back unchanged.
std::string Replace(std::string text, std::string_view mark, std::string_view value) {
  const std::size_t at = text.find(mark);
  if (at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

}  // namespace

void Icon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<Icon>("Icon")
      .Field("_frameImage", &Icon::_frameImage)
      .Field("IconIm", &Icon::IconIm)
      .Field("count", &Icon::count)
      .Field("level", &Icon::level)
      .Field("newIcon", &Icon::newIcon)
      .Field("_newImage", &Icon::_newImage)
      .Field("_empty", &Icon::_empty)
      .Field("_attributeImage", &Icon::_attributeImage)
      .Field("_exceedText", &Icon::_exceedText)
      .Field("clickable", &Icon::clickable);
}

// Has to list each handle field of the class: one left out would not be remapped with the rest.
void Icon::RemapReferences(const Engine::ReferenceMap& map) {
  _frameImage.Remap(map);
  IconIm.Remap(map);
  count.Remap(map);
  level.Remap(map);
  newIcon.Remap(map);
  _newImage.Remap(map);
  _empty.Remap(map);
  _attributeImage.Remap(map);
  _exceedText.Remap(map);
  clickable.Remap(map);
}

// The new button is kept in `clickable`, so a later call returns it instead of adding a second
// one.
UI::ButtonBase* Icon::Clickable() {
  if (UI::ButtonBase* button = clickable.get()) return button;
  auto* button = gameObject()->AddComponent<UI::ButtonBase>();
  button->Initialize();
  button->SetImageObject(IconIm.get());
  clickable = Engine::Handle<UI::ButtonBase>(button);
  return button;
}

void Icon::Create(int rewardType, int masterId, int rewardCount) {
  // Hidden until `show` runs, so the former picture is not seen beside the new reward's count
  // while the new one loads.
  SetShown(IconIm, false);
  const Engine::Handle<Engine::Image> picture = IconIm;
  // The callback holds a copy of the handle, not `this`, so it does not need the icon component
  // itself when the load finishes.
  const auto show = [picture] { SetShown(picture, true); };
  const auto type = static_cast<RewardType>(rewardType);
  if (type == RewardType::Card) {
    SpriteUtils::SetSpriteCard(::EnumList::SpriteType::CardS, std::to_string(masterId), IconIm.get(), false, show);
    ShowAttribute(_attributeImage, masterId);
  } else {
    // Types other than card and emblem are all drawn as items.
    const auto kind = type == RewardType::Emblem ? ::EnumList::SpriteType::Emblem : ::EnumList::SpriteType::Item;
    SpriteUtils::SetSprite(kind, UI::IconMaker::GetImageName(type, masterId), IconIm.get(), show);
    SetShown(_attributeImage, false);
  }
  SetShown(_frameImage, type != RewardType::Card);
  SetText(count, rewardCount != 0,
          [&] { return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_count_2, {rewardCount}); });
  SetShown(level, false);
}

void Icon::Create(const Logic::ShopItem& item) {
  if (item.type == ::EnumList::ShopItemType::Event) {
    CreateSet(item.imageName);
  } else if (item.rewardList.size() == 1) {
    const auto& reward = item.rewardList.front();
    Create(reward.type, reward.masterId, reward.number);
  }
}

void Icon::Create(const Player::Card& card, bool isNew, bool showLevel) {
  const ::DTO::DTOCard master = Game::MasterDataAccessor::card().Find(card.masterId);
  const auto& switched = AppliSaveData::switchedExceedViewCardIds();
  // The switched list holds owned-card ids, not master ids, so two copies of one card can look
  // different. With `exceed` 2, `hasSpecial` 1 and an id absent from the list, the limit-break
  // picture is used; with the id in the list it is the plain one, though the badge below still
  // shows 2.
  const bool exceeded = card.exceed > 0 && master.hasSpecial == 1 &&
                        std::find(switched.begin(), switched.end(), card.id) == switched.end();
  SpriteUtils::SetSpriteCard(::EnumList::SpriteType::CardS, std::to_string(card.masterId), IconIm.get(), exceeded,
                             nullptr);
  SetShown(_empty, false);
  SetText(_exceedText, card.exceed != 0,
          [&] { return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_badge_limit, {card.exceed}); });
  SetText(level, showLevel,
          [&] { return MessageMasterAccessor::GetFormatMessage(MessageDefine::form_level, {card.Level()}); });
  SetShown(newIcon, isNew);
  ShowAttribute(_attributeImage, card.masterId);
}

void Icon::CreateSet(const std::string& pictureName) {
  SetShown(_frameImage, true);
  SetShown(count, false);
  SetShown(level, false);
  SpriteUtils::SetSprite(::EnumList::SpriteType::SetIcon, pictureName, IconIm.get(), nullptr);
}

void Icon::CreateVotingSelectionIcon(const std::string& pictureName, int votingCampaignId) {
  // Campaign 12 and picture "a" give "partial/textures/zemra/campaign/voting/12/universal/a".
  const std::string path =
      Replace(Replace(VOTING_SELECTION_PATH_FORMAT, "{0}", std::to_string(votingCampaignId)), "{1}", pictureName);
  SpriteUtils::SetSprite(path, IconIm.get(), nullptr);
  SetShown(_frameImage, true);
  SetShown(count, false);
  SetShown(level, false);
}

// Leaves the picture and the frame as they are. Of the fillers, the owned-card `Create` is the one
// that hides `_empty` again.
void Icon::CreateDummy() {
  SetShown(_empty, true);
  SetShown(level, false);
  SetShown(newIcon, false);
  SetShown(count, false);
  SetShown(_exceedText, false);
  SetShown(_attributeImage, false);
}

void Icon::SetNewIconNativeSize() {
  Engine::GameObject* mark = newIcon.get();
  Engine::Image* picture = _newImage.get();
  // Both are needed: the size is read from the image in `_newImage` but applied to the `newIcon`
  // object.
  if (!mark || !picture) return;
  if (auto* rect = mark->GetComponent<Engine::RectTransform>()) {
    rect->SetSize(static_cast<float>(picture->spriteWidth), static_cast<float>(picture->spriteHeight));
  }
}

}  // namespace Velmo::App
