// An on/off widget and the group that keeps at most one of its toggles on.
// Setting `isOn` through SetIsOn raises onValueChanged when the value
// changes; a click flips it (a group without allowSwitchOff keeps the one
// that is on).
#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace Velmo::Engine {

class ToggleGroup;

class Toggle : public ComponentBase<Toggle, Selectable>, public IPointerClickHandler {
 public:
  bool isOn = false;
  Handle<ToggleGroup> group;
  Handle<Graphic> graphic;  // shown while on
  UIEvent<bool> onValueChanged;

  void SetIsOn(bool value, bool notify = true);
  void SetGroup(ToggleGroup* newGroup);
  void OnPointerClick(PointerEventData&) override;
  void RemapReferences(const ReferenceMap& map) override {
    Selectable::RemapReferences(map);
    group.Remap(map);
    graphic.Remap(map);
  }
};

class ToggleGroup : public ComponentBase<ToggleGroup> {
 public:
  bool allowSwitchOff = false;

  // The live toggles that name this group, in scene order below the
  // group's parent (the toolkit finds them the same way).
  std::vector<Toggle*> Toggles() const;
  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool notify = true);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* toggle, bool notify = true);
};

}  // namespace Velmo::Engine
