/*
 * Switches toggles on and off and keeps the toggles of a group consistent with each other. SetIsOn
 * and SetGroup both hand over to NotifyToggleOn, which turns the rest of the group off. Membership
 * is not stored in the group: it is searched for on each call through the toggles' own group
 * handles.
 */
#include "engine/ui/toggle.h"

#include "engine/core/runtime.h"

namespace Velmo::Engine {

void Toggle::SetIsOn(bool value, bool notify) {
  ToggleGroup* g = group.get();
  // Only an active, enabled toggle is held on by its group; an inactive one may go off even as the
  // last.
  if (!value && isOn && g && !g->allowSwitchOff && isActiveAndEnabled()) {
    // The group keeps one toggle on: the one that is on stays on.
    bool otherOn = false;
    for (Toggle* t : g->Toggles())
      if (t != this && t->isOn) otherOn = true;
    if (!otherOn) return;
  }
  if (isOn == value) return;
  isOn = value;
  if (auto* gr = graphic.get()) gr->color.a = value ? 1.0f : 0.0f;
  // The others go off first, so their listeners hear false before this toggle's hear true.
  if (value && g) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(value);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  group = newGroup;
  if (newGroup && isOn) newGroup->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  const GameObject* root = gameObject() ? (gameObject()->parent() ? gameObject()->parent() : gameObject()) : nullptr;
  if (!root) return out;
  for (Toggle* t : root->GetComponentsInChildren<Toggle>(true))
    if (t->group.get() == this) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : Toggles())
    if (t->isOn) return true;
  return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool keep = allowSwitchOff;
  // Lifted for the loop because SetIsOn would otherwise refuse to turn off the last active toggle.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) t->SetIsOn(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (Toggle* t : Toggles()) {
    if (t == toggle || !t->isOn) continue;
    t->isOn = false;
    if (auto* gr = t->graphic.get()) gr->color.a = 0.0f;
    if (notify) t->onValueChanged.Invoke(false);
  }
}

}  // namespace Velmo::Engine
