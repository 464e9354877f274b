/*
 * Lets the player, or auto play, pick three of the offered sets in order and hands them to the
 * callback once. Initialize fills the slots for a turn and slides the cards in; picks are refused
 * until that slide ends. Taps come through OnClickCard and automatic picks through Update and
 * AutoSlot, and both end in SelectAllCard, which records the pick, updates the pictures and moves
 * _selectPhase on. That phase is also the index into the picks and their displays. The auto button
 * only flips the saved setting and shows its state.
 */
#include "pages/work/game/work_select_view.h"

#include <algorithm>

#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "player/logic/work_logic.h"

namespace Velmo::Pages::Work {

namespace {

using Engine::Ease;
using Engine::Tweens;

constexpr double kPickPop = 0.25;

// The sprite of a set type (1 Heart, 2 Star, 3 Cool); none for another.
const std::string* TypeSprite(const std::vector<std::string>& sprites, WorkConfig::AppealCardType type) {
  // Types count from 1 and the list from 0, so Star (2) reads sprites[1]. The pointer refers into
  // the caller's list and is valid only as long as that list is unchanged.
  const auto index = static_cast<std::size_t>(type) - 1;
  return type != WorkConfig::AppealCardType::None && index < sprites.size() ? &sprites[index] : nullptr;
}

}  // namespace

// One offered set.

void WorkAppealMemberCard::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkAppealMemberCard>("WorkAppealMemberCard")
      .Field("_button", &WorkAppealMemberCard::_button)
      .Field("_cardImage", &WorkAppealMemberCard::_cardImage)
      .Field("_cardAttribute", &WorkAppealMemberCard::_cardAttribute)
      .Field("_attributeSprite", &WorkAppealMemberCard::_attributeSprite)
      .Field("_cardSelect", &WorkAppealMemberCard::_cardSelect)
      .Field("_selectSprite", &WorkAppealMemberCard::_selectSprite)
      .Field("_selectionFrameImage", &WorkAppealMemberCard::_selectionFrameImage);
}

// The sprite lists are absent because they hold names, not handles to objects.
void WorkAppealMemberCard::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  _cardImage.Remap(map);
  _cardAttribute.Remap(map);
  _cardSelect.Remap(map);
  _selectionFrameImage.Remap(map);
}

// Undoes what ShowSelect did on an earlier turn (disabled button, mark, frame), so the same card
// object can serve again.
void WorkAppealMemberCard::Initialize(const Logic::AppealCardSet& set) {
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(true);
  _appealCard = set;
  if (App::LargeCard* card = _cardImage.get()) card->Initialize(set.card);
  // A type without a sprite leaves the image with the one it had.
  if (const std::string* sprite = TypeSprite(_attributeSprite, set.type); sprite && _cardAttribute) {
    _cardAttribute->sprite = *sprite;
  }
  if (_cardSelect) _cardSelect->gameObject()->SetActive(false);
  if (Engine::GameObject* frame = _selectionFrameImage.get()) frame->SetActive(false);
  gameObject()->transform().localScale = {1, 1, 1};
}

// `pick` counts from 1. The button is disabled so that a picked card takes no second tap; a number
// outside the sprite list still shows the mark, with its sprite unchanged.
void WorkAppealMemberCard::ShowSelect(int pick) {
  if (UI::ButtonBase* button = _button.get()) button->SetEnable(false);
  if (Engine::Image* mark = _cardSelect.get()) {
    mark->gameObject()->SetActive(true);
    if (pick >= 1 && static_cast<std::size_t>(pick) <= _selectSprite.size()) mark->sprite = _selectSprite[pick - 1];
  }
  if (Engine::GameObject* frame = _selectionFrameImage.get()) frame->SetActive(true);
}

// The auto button.

void WorkAutoButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkAutoButton>("WorkAutoButton")
      .Field("_button", &WorkAutoButton::_button)
      .Field("_enabledSprite", &WorkAutoButton::_enabledSprite)
      .Field("_disabledSprite", &WorkAutoButton::_disabledSprite);
}

void WorkAutoButton::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  _enabledSprite.Remap(map);
  _disabledSprite.Remap(map);
}

void WorkAutoButton::Start() {
  if (UI::ButtonBase* button = _button.get()) {
    Engine::Handle<WorkAutoButton> self(this);
    button->onClick.AddListener([self] {
      if (auto* b = self.get()) b->OnClickedButton();
    });
  }
  Refresh();
  // While the tutorial has any step the whole button is hidden, so the setting cannot be changed
  // from here.
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) gameObject()->SetActive(false);
}

// The saved setting is the only source of the state; the button keeps no copy that could differ
// from it.
void WorkAutoButton::Refresh() {
  const bool on = App::AppliSaveData::workAuto();
  if (Engine::GameObject* enabled = _enabledSprite.get()) enabled->SetActive(on);
  if (Engine::GameObject* disabled = _disabledSprite.get()) disabled->SetActive(!on);
}

void WorkAutoButton::OnClickedButton() {
  // Saved before the refresh, which reads the setting back.
  App::AppliSaveData::set_workAuto(!App::AppliSaveData::workAuto());
  Refresh();
}

// The selection view.

void WorkSelectAppealMemberComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkSelectAppealMemberComponent>("WorkSelectAppealMemberComponent")
      .Field("_appealChanceText", &WorkSelectAppealMemberComponent::_appealChanceText)
      .Field("_activeSkillCards", &WorkSelectAppealMemberComponent::_activeSkillCards)
      .Field("_selectSkillAttributes", &WorkSelectAppealMemberComponent::_selectSkillAttributes)
      .Field("_attributeSprite", &WorkSelectAppealMemberComponent::_attributeSprite)
      .Field("_cardRoot", &WorkSelectAppealMemberComponent::_cardRoot)
      .Field("_appealMemberCards", &WorkSelectAppealMemberComponent::_appealMemberCards)
      .Field("_secondChance", &WorkSelectAppealMemberComponent::_secondChance)
      .Field("_lastChance", &WorkSelectAppealMemberComponent::_lastChance)
      .Field("_autoButton", &WorkSelectAppealMemberComponent::_autoButton)
      .Field("_autoSelectionIntervalSec", &WorkSelectAppealMemberComponent::_autoSelectionIntervalSec);
  // The card and the button are registered along with the view, so registering the view is enough
  // for all three.
  WorkAppealMemberCard::RegisterLayoutType();
  WorkAutoButton::RegisterLayoutType();
}

void WorkSelectAppealMemberComponent::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& text : _appealChanceText) text.Remap(map);
  for (auto& card : _activeSkillCards) card.Remap(map);
  for (auto& image : _selectSkillAttributes) image.Remap(map);
  _cardRoot.Remap(map);
  for (auto& card : _appealMemberCards) card.Remap(map);
  _secondChance.Remap(map);
  _lastChance.Remap(map);
  _autoButton.Remap(map);
}

void WorkSelectAppealMemberComponent::Slide(Engine::GameObject* object, float x, std::function<void()> then) {
  // Without an object the follow-up still runs after the same time. This matters for the card
  // root, whose follow-up is what allows picking.
  if (!object) {
    After(kSlide, std::move(then));
    return;
  }
  // Only x changes; y and z stay where the layout put them.
  const Engine::Vector3 at = object->transform().localPosition;
  Tweens::Move(object, {x, at.y, at.z}, kSlide).SetEase(Ease::InOutBack).OnComplete(std::move(then));
}

void WorkSelectAppealMemberComponent::Initialize(Picked onFinish, std::int32_t turnCount,
                                                 const std::vector<Logic::AppealCardSet>& sets) {
  const int n = static_cast<int>(std::min<std::size_t>(sets.size(), kSlots));
  _slotFilled.fill(false);
  for (int slot = 0; slot < kSlots && slot < static_cast<int>(_appealMemberCards.size()); ++slot) {
    WorkAppealMemberCard* card = _appealMemberCards[slot].get();
    // The list is laid out backwards: with n = 3, slot 0 shows sets[2] and slot 2 shows sets[0].
    // Slots past the offer get a negative k and are hidden, as is a slot whose card has no master
    // id.
    const int k = n - 1 - slot;
    const bool filled = card && k >= 0 && sets[k].card.masterId >= 1;
    if (card) card->gameObject()->SetActive(filled);
    if (!filled) continue;
    card->Initialize(sets[k]);
    // Set only for a slot that has a card object, so the other methods can index
    // _appealMemberCards with any filled slot.
    _slotFilled[slot] = true;
    Engine::Handle<WorkSelectAppealMemberComponent> self(this);
    if (UI::ButtonBase* button = card->button()) {
      button->onClick.AddListener([self, slot] {
        if (auto* view = self.get()) view->OnClickCard(slot);
      });
    }
  }
  for (const auto& slot : _activeSkillCards) {
    if (slot) Show(slot->gameObject(), false);
  }
  for (std::size_t i = 0; i < _appealChanceText.size(); ++i) {
    // Turns count from 1: turn 1 shows text 0 and hides the rest, and a turn beyond the list hides
    // them all.
    Show(_appealChanceText[i], static_cast<std::int32_t>(i) == turnCount - 1);
  }
  _selectPhase = State::First;
  _selectCard.fill(false);
  // Stays false until the cards have slid in, which keeps both taps and automatic picks out during
  // the slide.
  _enableSelectCard = false;
  _picks = {};
  _onFinish = std::move(onFinish);
  _intervalSecCounter = 0;
  // The slots show the list reversed; the automatic pick is made on that
  // order, as the player sees it.
  std::vector<Logic::AppealCardSet> reversed(sets.begin(), sets.begin() + n);
  // `n` is capped at kSlots, so the rules choose only among sets that have a slot.
  std::reverse(reversed.begin(), reversed.end());
  _bestAppealCardSets = Logic::WorkLogic::GetBestCardSetSelectionsIn(reversed);
  Slide(_cardRoot.get(), 0, [this] {
    if (Velmo::Tutorial::TutorialManager::HasAnyStep())
      Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::WorkAppealChoiceOpened);
    _enableSelectCard = true;
  });
  // Turn 1 has no banner, turn 2 shows the second chance and any later turn the last one.
  Engine::GameObject* banner = turnCount == 2 ? _secondChance.get() : turnCount >= 3 ? _lastChance.get() : nullptr;
  if (banner) {
    // The banner is held by a handle because it may be gone when the first slide ends; the second
    // Slide then gets null and merely waits.
    Engine::Handle<Engine::GameObject> held(banner);
    Slide(banner, 0, [this, held] { Slide(held.get(), kBannerOut, [] {}); });
  }
  // Reverses the disabling done by OnClickCard in an earlier turn.
  if (WorkAutoButton* autoButton = _autoButton.get()) {
    if (UI::ButtonBase* button = autoButton->button()) button->SetEnable(true);
  }
}

Logic::AppealCardSet WorkSelectAppealMemberComponent::SlotSet(int slot) const {
  if (slot < 0 || slot >= kSlots || !_slotFilled[slot]) return {};
  const WorkAppealMemberCard* card = _appealMemberCards[slot].get();
  return card ? card->AppealCard() : Logic::AppealCardSet{};
}

void WorkSelectAppealMemberComponent::OnClickCard(int slot) {
  // Taps are ignored while auto play picks, so the two cannot mix within a selection.
  if (IsAuto()) return;
  if (WorkAutoButton* autoButton = _autoButton.get()) {
    // After a tap by hand the auto button stays disabled until the next Initialize.
    if (UI::ButtonBase* button = autoButton->button()) button->SetEnable(false);
  }
  SelectAllCard(slot);
}

void WorkSelectAppealMemberComponent::SelectAllCard(int slot) {
  if (!_enableSelectCard || _selectPhase == State::Complete) return;
  // An empty slot or one already picked is refused, so no slot can fill two of the three picks.
  if (slot < 0 || slot >= kSlots || !_slotFilled[slot] || _selectCard[slot]) return;
  _selectCard[slot] = true;
  const Logic::AppealCardSet set = SlotSet(slot);
  // The number of the state serves as the index of the pick, and one more gives the next state, so
  // the order of the State values matters here.
  const auto phase = static_cast<std::size_t>(_selectPhase);
  _picks[phase] = set;
  if (phase < _selectSkillAttributes.size() && _selectSkillAttributes[phase]) {
    if (const std::string* sprite = TypeSprite(_attributeSprite, set.type))
      _selectSkillAttributes[phase]->sprite = *sprite;
  }
  if (phase < _activeSkillCards.size()) {
    if (App::LargeCard* pickSlot = _activeSkillCards[phase].get()) {
      Engine::GameObject* object = pickSlot->gameObject();
      object->SetActive(true);
      pickSlot->Initialize(set.card);
      // The picked card pops in at double size and shrinks to normal; z is read back and kept in
      // both steps.
      object->transform().localScale = {2, 2, object->transform().localScale.z};
      Tweens::Scale(object, {1, 1, object->transform().localScale.z}, kPickPop).SetEase(Ease::InOutBack);
    }
  }
  if (WorkAppealMemberCard* card = _appealMemberCards[slot].get()) card->ShowSelect(static_cast<int>(phase) + 1);
  App::AppliSoundManager::instance().PlaySE(::EnumList::SE::WorkAppealchoice);
  App::AppliSoundManager::instance().PlayVoice(set.card.Chara().id, ::EnumList::Voice::WorkAppealChance);
  _selectPhase = static_cast<State>(phase + 1);
  if (_selectPhase == State::Complete && _onFinish) {
    // The callback is taken out of the member before it runs, so it cannot fire twice, and a new
    // one set by Initialize during the call is not lost.
    Picked picked = std::exchange(_onFinish, nullptr);
    picked(_picks[0], _picks[1], _picks[2]);
  }
}

// The slot of the next automatic pick: the rules' choice where a free slot
// shows it, else the first free slot.
int WorkSelectAppealMemberComponent::AutoSlot() const {
  // The match is by set id. It fails when there is no choice for this phase or its set is not in a
  // free slot, and the first free slot is taken instead.
  const auto phase = static_cast<std::size_t>(_selectPhase);
  if (phase < _bestAppealCardSets.size()) {
    const std::int32_t id = _bestAppealCardSets[phase].id;
    for (int slot = 0; slot < kSlots; ++slot) {
      if (_slotFilled[slot] && !_selectCard[slot] && SlotSet(slot).id == id) return slot;
    }
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    if (_slotFilled[slot] && !_selectCard[slot]) return slot;
  }
  // Update takes -1 as nothing left to pick.
  return -1;
}

void WorkSelectAppealMemberComponent::Update() {
  // The time also counts while auto play is off. With an interval of 1 s and 5 s already passed,
  // switching auto on leads to a pick at the next update.
  _intervalSecCounter += static_cast<float>(Engine::Time::deltaTime());
  if (_intervalSecCounter < _autoSelectionIntervalSec || !IsAuto()) return;
  // An attempt before the cards are in does nothing but restarts the count.
  _intervalSecCounter = 0;
  if (!_enableSelectCard || _selectPhase == State::Complete) return;
  const int slot = AutoSlot();
  // Calls SelectAllCard directly, since OnClickCard returns at once during auto play.
  if (slot >= 0) SelectAllCard(slot);
}

}  // namespace Velmo::Pages::Work
