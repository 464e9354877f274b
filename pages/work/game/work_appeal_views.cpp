/*
 * Runs three views of the work game as timed sequences. Each Initialize stores the finish
 * callback, hides the parts that come later and queues delayed steps through After or tween
 * completions; the view ends by handing the callback to Report. The tap button and Update share
 * one path, OnClickScreen, which does nothing until the view's own flag or panel says a tap is
 * due, so auto play can call it on every frame. The running and active skill views both take their
 * bonus line from ComboBonusText.
 */
#include "pages/work/game/work_appeal_views.h"

#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/logic/work_util.h"

namespace Velmo::Pages::Work {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Combo = WorkConfig::AppealChanceType;
using Engine::Ease;
using Engine::Tweens;

constexpr std::int32_t kEventWorkBonusMessage = 1845;    // event_group_work_detail_point
constexpr std::int32_t kSpecialWorkBonusMessage = 2195;  // event_producer_work_detail_point
constexpr double kComboSeconds = 1.5;
constexpr double kStraightFlushSeconds = 4.5;
constexpr double kBalloonSwing = 0.3;

template <class View>
void ConnectScreen(View* view, UI::ButtonBase* button) {
  if (!button) return;
  Engine::Handle<View> self(view);
  button->onClick.AddListener([self] {
    if (auto* v = self.get()) v->OnClickScreen();
  });
}

void ShowScreen(UI::ButtonBase* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void SwingBalloon(Engine::GameObject* balloon) {
  if (!balloon) return;
  balloon->SetActive(true);
  // Transforms carry no rotation: the swing is the balloon's own rhythm,
  // a back-and-forth scale that never ends while the view lives.
  Engine::Handle<Engine::GameObject> target(balloon);
  Tweens::Value(
      0, 1, kBalloonSwing,
      [target](float t) {
        if (Engine::GameObject* o = target.get()) o->transform().localScale.y = 1.0f - 0.05f * t;
      },
      balloon)
      .SetEase(Ease::Linear);
}

}  // namespace

// Picks the message in a fixed order: special work, event, then regular work. The special test has
// to stay ahead of the eventId test, because a special work whose eventId is 1 or more would
// otherwise get the event message. The cast drops any fraction of the bonus before it is
// formatted.
std::string ComboBonusText(const RunningInput& turn, const Player::Card* firstCard) {
  const std::string bonus = Logic::WorkUtil::ConvertValueToStringWithComma(static_cast<std::int64_t>(turn.comboBonus));
  if (Logic::EventMasterRules::Get().IsSpecialWork(turn.eventId)) {
    return MessageMasterAccessor::GetFormatMessage(kSpecialWorkBonusMessage, {bonus});
  }
  if (turn.eventId >= 1) return MessageMasterAccessor::GetFormatMessage(kEventWorkBonusMessage, {bonus});
  if (turn.combo == Combo::Straight || turn.combo == Combo::StraightFlush) {
    // A missing first card leaves the name blank rather than stopping the text. The running view
    // passes null, but only on turns without a combo, which never reach this branch.
    const std::string name = firstCard ? firstCard->Name() : std::string();
    return MessageMasterAccessor::GetFormatMessage(MessageDefine::work_stage_detail_card_exp_message, {name, bonus});
  }
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::work_stage_detail_user_exp_message, {bonus});
}

// The appeal chance view.

void WorkAppealChanceComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkAppealChanceComponent>("WorkAppealChanceComponent")
      .Field("_appealChangeEffect", &WorkAppealChanceComponent::_appealChangeEffect)
      .Field("_appealChangeDestination", &WorkAppealChanceComponent::_appealChangeDestination)
      .Field("_activeSkillCards", &WorkAppealChanceComponent::_activeSkillCards)
      .Field("_activeSkillCardsPosition", &WorkAppealChanceComponent::_activeSkillCardsPosition)
      .Field("_balloons", &WorkAppealChanceComponent::_balloons)
      .Field("_screenButton", &WorkAppealChanceComponent::_screenButton);
}

void WorkAppealChanceComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _appealChangeEffect.Remap(map);
  _appealChangeDestination.Remap(map);
  for (auto& card : _activeSkillCards) card.Remap(map);
  for (auto& anchor : _activeSkillCardsPosition) anchor.Remap(map);
  for (auto& balloon : _balloons) balloon.Remap(map);
  _screenButton.Remap(map);
}

void WorkAppealChanceComponent::Initialize(Done onFinish, const std::vector<Player::Card>& cards) {
  _onFinish = std::move(onFinish);
  _enabledScreenButton = false;
  ConnectScreen(this, _screenButton.get());
  // The screen takes the tap only once the cards are down: until then it
  // is not there to be tapped.
  if (UI::ButtonBase* screen = _screenButton.get()) screen->gameObject()->SetActive(false);
  for (std::size_t i = 0; i < _activeSkillCards.size(); ++i) {
    App::LargeCard* card = _activeSkillCards[i].get();
    if (!card) continue;
    if (i < cards.size()) card->Initialize(cards[i]);
    if (auto* group = card->GetComponent<Engine::CanvasGroup>()) group->alpha = 0;
  }
  App::AppliSoundManager::instance().PlaySE(::EnumList::SE::WorkAppeal);
  After(kEffectDelay, [this] {
    Engine::GameObject* effect = _appealChangeEffect.get();
    const Engine::Vector3 to =
        _appealChangeDestination ? _appealChangeDestination->transform().localPosition : Engine::Vector3{};
    // Without an effect object the same kStep still passes before the first card, so the timeline
    // does not shift.
    if (!effect) {
      After(kStep, [this] { FadeIn(0); });
      return;
    }
    Tweens::Scale(effect, {0.5f, 0.5f, effect->transform().localScale.z}, kStep).SetEase(Ease::InExpo);
    Tweens::Move(effect, to, kStep).SetEase(Ease::OutQuad).OnComplete([this] { FadeIn(0); });
  });
}

// Card i fades in; when it is in, it drops and the next one fades in. The
// last one's drop ends with its balloon and, 1 s later, the tap.
void WorkAppealChanceComponent::FadeIn(std::size_t index) {
  // An index past the list or an empty slot gives null, and the step then runs on a plain delay of
  // the same length. The chain goes on through at least three slots: with two cards, index 2 is an
  // empty step, and it is the one that leads to the tap.
  App::LargeCard* card = index < _activeSkillCards.size() ? _activeSkillCards[index].get() : nullptr;
  auto* group = card ? card->GetComponent<Engine::CanvasGroup>() : nullptr;
  const auto next = [this, index] {
    Drop(index);
    if (index + 1 < std::max<std::size_t>(_activeSkillCards.size(), 3)) FadeIn(index + 1);
  };
  if (group) {
    Tweens::Fade(group, 1, kStep).SetEase(Ease::InOutCubic).OnComplete(next);
  } else {
    After(kStep, next);
  }
}

// Uses the same bound as FadeIn to know the last step: three cards make index 2 the last, five
// make it index 4. If the two bounds differed, the tap could open early or never.
void WorkAppealChanceComponent::Drop(std::size_t index) {
  App::LargeCard* card = index < _activeSkillCards.size() ? _activeSkillCards[index].get() : nullptr;
  Engine::GameObject* object = card ? card->gameObject() : nullptr;
  Engine::GameObject* anchor =
      index < _activeSkillCardsPosition.size() ? _activeSkillCardsPosition[index].get() : nullptr;
  const bool last = index + 1 >= std::max<std::size_t>(_activeSkillCards.size(), 3);
  const auto dropped = [this, index, last] {
    if (index < _balloons.size()) SwingBalloon(_balloons[index].get());
    if (!last) return;
    if (Velmo::Tutorial::TutorialManager::HasAnyStep())
      Velmo::Tutorial::TutorialManager::instance().UpdateStep(Velmo::Tutorial::TutorialHook::WorkAppealChanceShown);
    After(kTapDelay, [this] {
      _enabledScreenButton = true;
      if (UI::ButtonBase* screen = _screenButton.get()) screen->gameObject()->SetActive(true);
    });
  };
  if (!object) {
    After(kDrop, dropped);
    return;
  }
  if (anchor) object->SetParent(anchor, true);
  // Read after SetParent, because localPosition is relative to the parent: the card keeps its x
  // and z under the anchor and only y goes to kDropY, -100.
  const Engine::Vector3 at = object->transform().localPosition;
  Tweens::Move(object, {at.x, kDropY, at.z}, kDrop).OnComplete(dropped);
}

void WorkAppealChanceComponent::OnClickScreen() {
  if (_enabledScreenButton) Report(_onFinish);
}

// The flag stays true after the tap, so under auto play this fires on each frame; Report empties
// the callback on its first call, which makes the later ones do nothing.
void WorkAppealChanceComponent::Update() {
  if (_enabledScreenButton && IsAuto()) OnClickScreen();
}

// The running view.

void WorkRunningComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkRunningComponent>("WorkRunningComponent")
      .Field("_pairResult", &WorkRunningComponent::_pairResult)
      .Field("_comboScore", &WorkRunningComponent::_comboScore)
      .Field("_comboScoreText", &WorkRunningComponent::_comboScoreText)
      .Field("_finish", &WorkRunningComponent::_finish)
      .Field("_screenButton", &WorkRunningComponent::_screenButton)
      .Field("_delay", &WorkRunningComponent::_delay)
      .Field("_resultDelay", &WorkRunningComponent::_resultDelay);
}

void WorkRunningComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _pairResult.Remap(map);
  _comboScore.Remap(map);
  _comboScoreText.Remap(map);
  _finish.Remap(map);
  _screenButton.Remap(map);
}

void WorkRunningComponent::Initialize(Done onFinish, const RunningInput& input) {
  _onFinish = std::move(onFinish);
  ConnectScreen(this, _screenButton.get());
  // The screen is there to be tapped only once the finish shows.
  ShowScreen(_screenButton.get(), false);
  Show(_finish, false);
  Show(_comboScore, false);
  SetText(_comboScoreText, "");
  if (_pairResult) Show(_pairResult->gameObject(), false);
  const bool combo = input.combo != Combo::Normal;
  const double a = combo ? 1 : 2;
  After(_delay, [this] {
    if (UI::AnimationController* pair = _pairResult.get()) pair->AnimationStart(nullptr, false);
  });
  if (!combo) {
    After(a + _delay, [this, input] {
      SetText(_comboScoreText, ComboBonusText(input, nullptr));
      Show(_comboScore, true);
    });
  }
  After(a + _delay + _resultDelay, [this, input, combo] {
    // The end panel is only for a last turn without a combo. A last turn with a combo reports at
    // once, and the active skill view has an end panel of its own.
    if (input.lastTurn && !combo) {
      Show(_finish, true);
      Show(_comboScore, false);
      ShowScreen(_screenButton.get(), true);
    } else {
      Report(_onFinish);
    }
  });
}

void WorkRunningComponent::OnClickScreen() {
  if (finishShown()) Report(_onFinish);
}

void WorkRunningComponent::Update() {
  if (finishShown() && IsAuto()) OnClickScreen();
}

// The active skill view.

double WorkActiveSkillComponent::ComboSeconds(Combo combo) {
  // Seconds the combo gets before the bonus delay starts to count; a value with no case of its own
  // gives 0, so the bonus then waits for _resultDelay alone.
  switch (combo) {
    case Combo::Straight:
    case Combo::Flush: return kComboSeconds;
    case Combo::StraightFlush: return kStraightFlushSeconds;
    default: return 0;
  }
}

void WorkActiveSkillComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkActiveSkillComponent>("WorkActiveSkillComponent")
      .Field("_activeSkillCards", &WorkActiveSkillComponent::_activeSkillCards)
      .Field("_activeSkillCardRenderers", &WorkActiveSkillComponent::_activeSkillCardRenderers)
      .Field("_comboAnimation", &WorkActiveSkillComponent::_comboAnimation)
      .Field("_comboScore", &WorkActiveSkillComponent::_comboScore)
      .Field("_comboScoreText", &WorkActiveSkillComponent::_comboScoreText)
      .Field("_tapToNext", &WorkActiveSkillComponent::_tapToNext)
      .Field("_finish", &WorkActiveSkillComponent::_finish)
      .Field("_screenButton", &WorkActiveSkillComponent::_screenButton)
      .Field("_resultDelay", &WorkActiveSkillComponent::_resultDelay)
      .Field("_finishDelay", &WorkActiveSkillComponent::_finishDelay);
}

void WorkActiveSkillComponent::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& card : _activeSkillCards) card.Remap(map);
  for (auto& renderer : _activeSkillCardRenderers) renderer.Remap(map);
  _comboAnimation.Remap(map);
  _comboScore.Remap(map);
  _comboScoreText.Remap(map);
  _tapToNext.Remap(map);
  _finish.Remap(map);
  _screenButton.Remap(map);
}

// Timeline with the default delays for a straight: 1.5 s of combo, the bonus at 2.5 and, on the
// last turn, the end panel at 4.5. A straight flush has the bonus at 5.5 and the end panel at 7.5.
void WorkActiveSkillComponent::Initialize(Done onFinish, const ActiveSkillInput& input) {
  _onFinish = std::move(onFinish);
  ConnectScreen(this, _screenButton.get());
  // The screen is there to be tapped only while the tap to go on shows.
  ShowScreen(_screenButton.get(), false);
  Show(_tapToNext, false);
  Show(_finish, false);
  Show(_comboScore, false);
  SetText(_comboScoreText, "");
  // Points into the caller's input, so it serves only within this call; the delayed step uses the
  // copy made further down.
  const Player::Card* first = input.cards.empty() ? nullptr : &input.cards.front();
  using Voice = ::EnumList::Voice;
  switch (input.turn.combo) {
    case Combo::Straight: _voice = static_cast<int>(Voice::WorkStraight); break;
    case Combo::Flush: _voice = static_cast<int>(Voice::WorkFlush); break;
    case Combo::StraightFlush:
      // Counts on flushType starting at 1 and on the straight flush voices having consecutive ids
      // in the same order: type 1 gives WorkStraightFlush1 itself, type 3 the id two above it.
      _voice = static_cast<int>(Voice::WorkStraightFlush1) + static_cast<int>(input.flushType) - 1;
      break;
    default: _voice = 0; break;
  }
  if (UI::AnimationController* animation = _comboAnimation.get()) animation->AnimationStart(nullptr, false);
  if (_voice > 0 && first) App::AppliSoundManager::instance().PlayVoice(first->Chara().id, _voice);
  for (std::size_t i = 0; i < _activeSkillCards.size() && i < input.cards.size(); ++i) {
    App::LargeCard* card = _activeSkillCards[i].get();
    if (!card) continue;
    Show(card->gameObject(), true);
    card->Initialize(input.cards[i]);
    if (i < _activeSkillCardRenderers.size() && _activeSkillCardRenderers[i]) {
      const Engine::Image* picture = card->GetCardImage();
      _activeSkillCardRenderers[i]->sprite = picture ? picture->sprite : std::string();
    }
  }
  const double a = ComboSeconds(input.turn.combo);
  // Copied because the lambda runs when the caller's input may be gone. With no cards a default
  // Card is stored, and the id test hands ComboBonusText null for a card without a positive id.
  const Player::Card firstCard = first ? *first : Player::Card{};
  After(a + _resultDelay, [this, input, firstCard] {
    SetText(_comboScoreText, ComboBonusText(input.turn, firstCard.id > 0 ? &firstCard : nullptr));
    Show(_comboScore, true);
    // Before the last turn the tap opens together with the bonus; on the last turn this step shows
    // the bonus only, and the tap waits for the end panel.
    if (!input.turn.lastTurn) {
      Show(_tapToNext, true);
      ShowScreen(_screenButton.get(), true);
    }
  });
  if (input.turn.lastTurn) {
    After(a + _resultDelay + _finishDelay, [this] {
      Show(_comboScore, false);
      Show(_finish, true);
      Show(_tapToNext, true);
      ShowScreen(_screenButton.get(), true);
    });
  }
}

// _tapToNext and the screen button are switched on together, so the visible prompt is the test
// whether a tap counts, also for auto play, which uses no button.
void WorkActiveSkillComponent::OnClickScreen() {
  if (tapShown()) Report(_onFinish);
}

void WorkActiveSkillComponent::Update() {
  if (tapShown() && IsAuto()) OnClickScreen();
}

}  // namespace Velmo::Pages::Work
