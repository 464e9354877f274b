// The card popup: owned cards with their level block, or previews of card
// masters with a parameter page and a potential-reward page in turn.
#include <string>

#include "app/shell/sprite_utils.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/records/reward_type.h"
#include "pages/cards/carddetail/card_detail_messages.h"
#include "pages/cards/carddetail/card_popups.h"
#include "pages/cards/carddetail/card_texts.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// Remaps each handle in place, so the list keeps its size and order; an empty list is left alone.
template <class T>
void RemapAll(std::vector<Engine::Handle<T>>& handles, const Engine::ReferenceMap& map) {
  for (auto& h : handles) h.Remap(map);
}

}  // namespace

void CardDetailPopupCharmRewardItem::RegisterLayoutType() {
  // The keys are plain strings tied to the members only here, so renaming a member does not rename
  // its key.
  Engine::ComponentRegistry::Register<CardDetailPopupCharmRewardItem>("CardDetailPopupCharmRewardItem")
      .Field("_conditionText", &CardDetailPopupCharmRewardItem::_conditionText)
      .Field("_nameText", &CardDetailPopupCharmRewardItem::_nameText)
      .Field("_image", &CardDetailPopupCharmRewardItem::_image);
}

// Fills one reward slot. The condition comes from the caller's count, while name and icon both
// come from the reward type's row, so the two cannot show different rewards.
void CardDetailPopupCharmRewardItem::Initialize(int exceed, int rewardTypeId) {
  const ::DTO::DTORewardType row = Game::MasterDataAccessor::rewardType().Find(rewardTypeId);
  SetText(_conditionText, MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kCharmCondition, {exceed}));
  SetText(_nameText, MessageMasterAccessor::GetMessage(row.name));
  if (Engine::Image* image = _image.get()) {
    App::SpriteUtils::SetSprite(::EnumList::SpriteType::Item,
                                UI::IconMaker::GetImageName(static_cast<::EnumList::RewardType>(row.id), 0), image,
                                nullptr);
  }
}

void CardDetailPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<CardDetailPopup>("CardDetailPopup")
      .Field("_largeCard", &CardDetailPopup::_largeCard)
      .Field("_nameText", &CardDetailPopup::_nameText)
      .Field("_arrowContainer", &CardDetailPopup::_arrowContainer)
      .Field("_nextButton", &CardDetailPopup::_nextButton)
      .Field("_backButton", &CardDetailPopup::_backButton)
      .Field("_cardDots", &CardDetailPopup::_cardDots)
      .Field("_ownedContainer", &CardDetailPopup::_ownedContainer)
      .Field("_levelText", &CardDetailPopup::_levelText)
      .Field("_nextLevelText", &CardDetailPopup::_nextLevelText)
      .Field("_paramTexts", &CardDetailPopup::_paramTexts)
      .Field("_attributeImage", &CardDetailPopup::_attributeImage)
      .Field("_levelGauge", &CardDetailPopup::_levelGauge)
      .Field("_exceedDots", &CardDetailPopup::_exceedDots)
      .Field("_skillText", &CardDetailPopup::_skillText)
      .Field("_previewContainer", &CardDetailPopup::_previewContainer)
      .Field("_pageNextButton", &CardDetailPopup::_pageNextButton)
      .Field("_pageBackButton", &CardDetailPopup::_pageBackButton)
      .Field("_previewDots", &CardDetailPopup::_previewDots)
      .Field("_paramPage", &CardDetailPopup::_paramPage)
      .Field("_paramPageAttribute", &CardDetailPopup::_paramPageAttribute)
      .Field("_paramPageSkillText", &CardDetailPopup::_paramPageSkillText)
      .Field("_paramPageTexts", &CardDetailPopup::_paramPageTexts)
      .Field("_rewardPage", &CardDetailPopup::_rewardPage)
      .Field("_rewardSlots", &CardDetailPopup::_rewardSlots)
      .Field("_rewardEmptyText", &CardDetailPopup::_rewardEmptyText);
}

// Covers the same fields that RegisterLayoutType binds. A handle added there needs a line here
// too, or it keeps its old reference when the others are remapped.
void CardDetailPopup::RemapReferences(const Engine::ReferenceMap& map) {
  _largeCard.Remap(map);
  _nameText.Remap(map);
  _arrowContainer.Remap(map);
  _nextButton.Remap(map);
  _backButton.Remap(map);
  _cardDots.Remap(map);
  _ownedContainer.Remap(map);
  _levelText.Remap(map);
  _nextLevelText.Remap(map);
  RemapAll(_paramTexts, map);
  _attributeImage.Remap(map);
  _levelGauge.Remap(map);
  RemapAll(_exceedDots, map);
  _skillText.Remap(map);
  _previewContainer.Remap(map);
  _pageNextButton.Remap(map);
  _pageBackButton.Remap(map);
  _previewDots.Remap(map);
  _paramPage.Remap(map);
  _paramPageAttribute.Remap(map);
  _paramPageSkillText.Remap(map);
  RemapAll(_paramPageTexts, map);
  _rewardPage.Remap(map);
  RemapAll(_rewardSlots, map);
  _rewardEmptyText.Remap(map);
}

// Call this once per popup: listeners add up, so a second call would make one tap move two steps.
void CardDetailPopup::ConnectButtons() {
  const auto connect = [this](const Engine::Handle<UI::ButtonBase>& button, void (CardDetailPopup::*action)()) {
    UI::ButtonBase* b = button.get();
    // A layout without this button is accepted; the button simply gets no listener.
    if (!b) return;
    // The listener holds a handle instead of the bare pointer, so a tap that arrives after the
    // popup is gone finds null and does nothing.
    Engine::Handle<CardDetailPopup> self(this);
    b->onClick.AddListener([self, action] {
      if (CardDetailPopup* p = self.get()) (p->*action)();
    });
  };
  connect(_nextButton, &CardDetailPopup::OnClickedCardSelectionNext);
  connect(_backButton, &CardDetailPopup::OnClickedCardSelectionBack);
  connect(_pageNextButton, &CardDetailPopup::OnClickedMasterParamNext);
  connect(_pageBackButton, &CardDetailPopup::OnClickedMasterParamBack);
}

void CardDetailPopup::Initialize(std::vector<Player::Card> cards, int index) {
  // An empty list leaves the popup as its layout made it.
  if (cards.empty()) return;
  // The popup works on its own list from here on, so later changes in the store do not show in it.
  // The parameter is moved from and must not be read below this line.
  _cardList = std::move(cards);
  // Both dot rows get their size before UpdateDetail runs, because that call already marks the
  // active dot.
  if (App::SliderDot* dots = _cardDots.get()) dots->Initialize(static_cast<int>(_cardList.size()));
  if (App::SliderDot* dots = _previewDots.get()) dots->Initialize(kMaxMasterParamView);
  // With a single card there is nothing to page to, so the arrows are hidden.
  SetActive(_arrowContainer, _cardList.size() > 1);
  ConnectButtons();
  // The early return on an empty list keeps this at 0 or more, which std::clamp needs for a valid
  // range. With three cards an index of 7 opens card 2, and -1 opens card 0.
  const int last = static_cast<int>(_cardList.size()) - 1;
  UpdateDetail(std::clamp(index, 0, last));
}

// The pointer leads into _cardList and holds only until that list changes. Null means the current
// index has no card, as with an empty list.
const Player::Card* CardDetailPopup::SelectionCard() const {
  if (_currentCardIndex < 0 || static_cast<std::size_t>(_currentCardIndex) >= _cardList.size()) return nullptr;
  return &_cardList[static_cast<std::size_t>(_currentCardIndex)];
}

// Draws everything that depends on the chosen card, then takes one of two ways: previews go on to
// ShowPreviewPage, owned cards fill the level block here. An index outside the list changes
// nothing, so the card shown before stays.
void CardDetailPopup::UpdateDetail(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _cardList.size()) return;
  _currentCardIndex = index;
  const Player::Card& card = _cardList[static_cast<std::size_t>(index)];
  SetText(_nameText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kCardName, {card.Series(), card.Name()}));
  if (App::LargeCard* picture = _largeCard.get()) picture->Initialize(card);
  if (App::SliderDot* dots = _cardDots.get()) dots->Active(index);
  // The id alone decides the mode: below 1 there is no owned card behind the record, only its
  // master.
  const bool preview = card.id < 1;
  // Set on every call, not only for previews, because paging can go from a preview to an owned
  // card and the button must then come back.
  if (UI::ButtonBase* positive = GetPositiveButton()) positive->gameObject()->SetActive(!preview);
  SetActive(_previewContainer, preview);
  SetActive(_ownedContainer, !preview);
  // The preview has its own attribute, skill and parameter widgets, so the owned block below is
  // left unfilled while it is hidden.
  if (preview) {
    ShowPreviewPage();
    return;
  }
  const LevelBlock block = LevelBlockOf(card);
  SetText(_levelText,
          MessageMasterAccessor::GetFormatMessage(CardDetailMessages::kPopupLevel, {block.level, block.cap}));
  if (Engine::Slider* gauge = _levelGauge.get()) gauge->SetValue(block.gauge, false);
  // At the cap the line is emptied, since LevelBlockOf leaves the remaining experience at 0 there
  // and a bare 0 would read like a level about to be reached.
  SetText(_nextLevelText, block.atCap ? std::string()
                                      : MessageMasterAccessor::GetMessage(CardDetailMessages::kNextExpBefore) +
                                            std::to_string(block.remaining));
  if (UI::CardAttributeImage* image = _attributeImage.get()) image->Initialize(card.Master().attribute);
  SetText(_skillText, MessageMasterAccessor::GetSkillDescription(card.Master().skillId));
  // Lights as many dots as the card has limit breaks: with exceed 2 and four dots, dots 0 and 1
  // show and 2 and 3 are hidden.
  for (std::size_t i = 0; i < _exceedDots.size(); ++i) SetActive(_exceedDots[i], static_cast<int>(i) < card.exceed);
  SetParamTexts(_paramTexts, card);
}

// Even pages show the parameters, odd ones the potential rewards.
void CardDetailPopup::ShowPreviewPage() {
  const Player::Card* card = SelectionCard();
  if (!card) return;
  // The page and its dot are folded by the same constant, so they stay in step whatever the index
  // is.
  const bool rewards = _currentMasterParamIndex % kMaxMasterParamView == 1;
  if (App::SliderDot* dots = _previewDots.get()) dots->Active(_currentMasterParamIndex % kMaxMasterParamView);
  SetActive(_paramPage, !rewards);
  SetActive(_rewardPage, rewards);
  if (!rewards) {
    if (UI::CardAttributeImage* image = _paramPageAttribute.get()) image->Initialize(card->Master().attribute);
    SetText(_paramPageSkillText, MessageMasterAccessor::GetSkillDescription(card->Master().skillId));
    SetParamTexts(_paramPageTexts, *card);
    return;
  }
  // The slot count is passed along so that the list never holds more rewards than there are slots
  // to show them.
  const std::vector<CharmReward> list = CharmRewardsOf(*card, _rewardSlots.size());
  for (std::size_t i = 0; i < _rewardSlots.size(); ++i) {
    CardDetailPopupCharmRewardItem* slot = _rewardSlots[i].get();
    // Slots and rewards share the index, so a missing slot leaves out its reward instead of moving
    // it to the next slot.
    if (!slot) continue;
    // Slots past the end of the list are switched off, as an earlier card with more rewards may
    // have left them on.
    slot->gameObject()->SetActive(i < list.size());
    if (i < list.size()) slot->Initialize(list[i].exceed, list[i].rewardTypeId);
  }
  SetActive(_rewardEmptyText, list.empty());
}

// A new card shows its preview from the first page again.
void CardDetailPopup::OnClickedCardSelectionNext() {
  // The page index has to be reset before UpdateDetail, which draws the preview page from it.
  _currentMasterParamIndex = 0;
  // Wraps at the end: with three cards, the step after card 2 shows card 0.
  UpdateDetail(static_cast<int>(NextIndex(static_cast<std::size_t>(_currentCardIndex), _cardList.size())));
}

// The mirror of the step forward: from card 0 of three it goes to card 2, again with the preview
// on its first page.
void CardDetailPopup::OnClickedCardSelectionBack() {
  _currentMasterParamIndex = 0;
  UpdateDetail(static_cast<int>(BackIndex(static_cast<std::size_t>(_currentCardIndex), _cardList.size())));
}

void CardDetailPopup::OnClickedMasterParamNext() {
  // Only the page changes, so ShowPreviewPage is enough and the picture and name are not set
  // again.
  _currentMasterParamIndex =
      static_cast<int>(NextIndex(static_cast<std::size_t>(_currentMasterParamIndex), kPreviewPages));
  ShowPreviewPage();
}

void CardDetailPopup::OnClickedMasterParamBack() {
  // Wraps the other way, so stepping back from page 0 lands on the last page.
  _currentMasterParamIndex =
      static_cast<int>(BackIndex(static_cast<std::size_t>(_currentMasterParamIndex), kPreviewPages));
  ShowPreviewPage();
}

}  // namespace Velmo::Pages::Cards
