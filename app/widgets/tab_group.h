// TabGroup: a row of toggle tabs of which one is on. It owns the toolkit's
// toggle group, makes new tabs from its template and may set one grow for
// all its tabs (GroupToggleButtonScaleOffset, 0 unless the layout sets it).
#pragma once

#include "app/widgets/tab_toggle_button_base.h"
#include "engine/ui/toggle.h"

namespace Velmo::App {

class TabGroup : public Engine::ComponentBase<TabGroup> {
 public:
  // Set by the layout.
  Engine::Handle<Engine::ToggleGroup> _toggleGroup;
  Engine::Handle<TabToggleButtonBase> _tabToggleBtnTemplate;
  float _groupToggleButtonScaleOffset = 0;

  float GroupToggleButtonScaleOffset() const { return _groupToggleButtonScaleOffset; }
  void SetGroupToggleButtonScaleOffset(float value) { _groupToggleButtonScaleOffset = value; }

  TabToggleButtonBase* CreateTabToggleButton(bool isOnImmediately);
  void RegTabBtnToTabGrp(TabToggleButtonBase* tab);
  // The tab of the first toggle of the group that is on, or none.
  TabToggleButtonBase* GetNowTabButton() const;
  // Takes the tab's toggle out of the group and removes the tab component;
  // the object stays.
  void RemoveTabToggle(TabToggleButtonBase* tab);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _toggleGroup.Remap(map);
    _tabToggleBtnTemplate.Remap(map);
  }
  static void RegisterLayoutType();
};

}  // namespace Velmo::App
