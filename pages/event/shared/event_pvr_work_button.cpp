/*
 * Switches between the work button and a running encore with its countdown. Initialize picks the
 * state from the encore's end time, Update counts down by frame time and brings the work button
 * back at the end. A listener on the player data refreshes the view after changes, until OnDestroy
 * removes it.
 */
#include "pages/event/shared/event_pvr_work_button.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "pages/event/shared/event_top_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Event {

namespace {

void SetShown(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

void EventPvrWorkButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrWorkButton>("EventPvrWorkButton")
      .Field("_remainingTimeText", &EventPvrWorkButton::_remainingTimeText)
      .Field("_animator", &EventPvrWorkButton::_animator)
      .Field("_workButton", &EventPvrWorkButton::_workButton)
      .Field("_encoreButton", &EventPvrWorkButton::_encoreButton)
      .Field("_encoreEffect", &EventPvrWorkButton::_encoreEffect);
}

void EventPvrWorkButton::RemapReferences(const Engine::ReferenceMap& map) {
  _remainingTimeText.Remap(map);
  _animator.Remap(map);
  _workButton.Remap(map);
  _encoreButton.Remap(map);
  _encoreEffect.Remap(map);
}

// Picks one of three states: encore over, encore running, or no encore. A missing end time and one
// that cannot be parsed both count as no encore.
void EventPvrWorkButton::Initialize(std::optional<std::string> endAt) {
  _endAt = std::move(endAt);
  const std::optional<Engine::DateTime> end = _endAt ? Engine::DateTime::Parse(*_endAt) : std::nullopt;
  const double remaining = end ? (*end - Game::GameDateTime::Now()).TotalSeconds() : 0;
  _encoreShown = end.has_value() && remaining > 0;
  if (end && remaining <= 0) {
    // Over already (a refresh after the countdown ended): the state the
    // countdown's end left, not one more second of an open encore.
    _remainingSeconds = 0;
    SetShown(_workButton.get(), true);
    // The encore button is disabled but not hidden here, unlike in the state without an encore.
    if (UI::ButtonBase* encore = _encoreButton.get()) encore->SetEnable(false);
    UpdateTime(0);
  } else if (end) {
    SetShown(_workButton.get(), false);
    if (UI::ButtonBase* encore = _encoreButton.get()) {
      encore->SetEnable(true);
      encore->gameObject()->SetActive(true);
    }
    if (Engine::GameObject* effect = _encoreEffect.get()) effect->SetActive(true);
    // The lower bound keeps a nearly finished encore counting: with 0.4 seconds left the
    // subtraction would fall to zero or below, Update would treat that as idle, and the work
    // button would never return.
    _remainingSeconds = std::max(1.0, remaining - BUFFER_SECONDS);
    // The text starts from the span itself; the countdown runs a second
    // short of it.
    UpdateTime(remaining);
  } else {
    // Zero keeps Update idle.
    _remainingSeconds = 0;
    SetShown(_workButton.get(), true);
    SetShown(_encoreButton.get(), false);
    if (Engine::GameObject* effect = _encoreEffect.get()) effect->SetActive(false);
  }
  auto& changes = Player::UserData::UpdateDelegate();
  // Initialize can run repeatedly, so the old listener is removed first; otherwise each run would
  // add another one.
  changes.Remove(this);
  const Engine::Handle<EventPvrWorkButton> self(this);
  changes.Add(this, [self] {
    if (EventPvrWorkButton* button = self.get()) button->UpdateView();
  });
}

void EventPvrWorkButton::UpdateTime(double seconds) {
  if (Engine::Text* text = _remainingTimeText.get()) text->text = RemainingTimeText(seconds);
}

// Zero or less means no countdown, so the end steps run once. With 0.010 seconds left, a frame of
// 0.016 gives -0.006: the buttons switch now, and the next call returns at the top.
void EventPvrWorkButton::Update() {
  if (_remainingSeconds <= 0) return;
  _remainingSeconds -= Engine::Time::deltaTime();
  if (_remainingSeconds > 0) {
    UpdateTime(_remainingSeconds);
    return;
  }
  SetShown(_workButton.get(), true);
  if (UI::ButtonBase* encore = _encoreButton.get()) encore->SetEnable(false);
  // The end animation plays only when the countdown runs out here, not when Initialize finds the
  // encore already over.
  if (Engine::Animator* animator = _animator.get()) animator->SetTrigger(TRIGGER_END);
}

// The listener is keyed by this object, so it has to go before the object does.
void EventPvrWorkButton::OnDestroy() { Player::UserData::UpdateDelegate().Remove(this); }

}  // namespace Velmo::Pages::Event
