/*
 * Makes tabs from a template, ties their toggles to one toggle group and finds the tab that is on.
 * The group itself keeps the list of toggles; no second list is held here, so a tab counts only
 * while its toggle belongs to _toggleGroup.
 */
#include "app/widgets/tab_group.h"

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void TabGroup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TabGroup>("TabGroup")
      .Field("_toggleGroup", &TabGroup::_toggleGroup)
      .Field("_tabToggleBtnTemplate", &TabGroup::_tabToggleBtnTemplate)
      .Field("_groupToggleButtonScaleOffset", &TabGroup::_groupToggleButtonScaleOffset);
}

void TabGroup::RegTabBtnToTabGrp(TabToggleButtonBase* tab) {
  if (!tab) return;
  if (Engine::Toggle* toggle = tab->TabToggle()) toggle->SetGroup(_toggleGroup.get());
}

// Returns null without a template or a tab component on the copy. The tab is turned on last, once
// it has joined the group and been initialised.
TabToggleButtonBase* TabGroup::CreateTabToggleButton(bool isOnImmediately) {
  TabToggleButtonBase* source = _tabToggleBtnTemplate.get();
  if (!source || !gameObject()) return nullptr;
  Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), gameObject());
  TabToggleButtonBase* tab = copy ? copy->GetComponent<TabToggleButtonBase>() : nullptr;
  if (!tab) return nullptr;
  // The copy's toggle must not call the template's listeners.
  if (Engine::Toggle* toggle = tab->TabToggle()) toggle->onValueChanged.RemoveAllListeners();
  copy->SetActive(true);
  RegTabBtnToTabGrp(tab);
  tab->InitTabToggle(this);
  if (isOnImmediately) tab->SetOnOff(true);
  return tab;
}

// The first toggle that is on decides; the result is null if its object carries no tab component.
TabToggleButtonBase* TabGroup::GetNowTabButton() const {
  Engine::ToggleGroup* group = _toggleGroup.get();
  if (!group) return nullptr;
  for (Engine::Toggle* toggle : group->Toggles()) {
    if (toggle->isOn) return toggle->gameObject()->GetComponent<TabToggleButtonBase>();
  }
  return nullptr;
}

void TabGroup::RemoveTabToggle(TabToggleButtonBase* tab) {
  if (!tab) return;
  // Leaving the group first keeps GetNowTabButton from finding a tab that is being destroyed.
  if (Engine::Toggle* toggle = tab->TabToggle()) toggle->SetGroup(nullptr);
  Engine::Runtime::Current().Destroy(tab);
}

}  // namespace Velmo::App
