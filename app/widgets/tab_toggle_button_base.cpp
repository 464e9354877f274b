/*
 * Drives a tab's look, click lock and page callback from value changes of its toggle. Each of the
 * three is a separate listener whose id sits in its own slot, so one can be swapped without
 * touching the others, and a second initialisation replaces listeners instead of stacking them.
 * InitToggle joins the group, notes the resting scale, hooks up look and lock, then applies the
 * current state once by hand. After that the listeners react whenever the toggle reports a change.
 */
#include "app/widgets/tab_toggle_button_base.h"

#include "app/widgets/tab_group.h"
#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

using Engine::GameObject;
using Engine::Handle;

void TabToggleButtonBase::RegisterLayoutType() {
  using T = TabToggleButtonBase;
  auto type = Engine::ComponentRegistry::Register<T>("TabToggleButtonBase");
  AddTabFields(type)
      .Field("_transitionType", &T::_transitionType)
      .Field("_unselectedSprite", &T::_unselectedSprite)
      .Field("_selectedSprite", &T::_selectedSprite)
      .Field("_unselectedColor", &T::_unselectedColor)
      .Field("_selectedColor", &T::_selectedColor);
}

// The toggle and button handles, listener slots, page callback, resting scale and init flag stay
// at their defaults. A copied listener id would name a listener the copy never added. A new layout
// field must be listed here too, or tabs made from a template lose its value.
TabToggleButtonBase::TabToggleButtonBase(const TabToggleButtonBase& other)
    : ComponentBase(other),
      _tabGroup(other._tabGroup),
      _transitionType(other._transitionType),
      _badge(other._badge),
      _toggleTextBase(other._toggleTextBase),
      _toggleTxt(other._toggleTxt),
      _selectedFrame(other._selectedFrame),
      _scaleOffset(other._scaleOffset),
      _scaleAnimDuration(other._scaleAnimDuration),
      _unselectedSprite(other._unselectedSprite),
      _selectedSprite(other._selectedSprite),
      _unselectedColor(other._unselectedColor),
      _selectedColor(other._selectedColor) {}

// _btnBase and _tabToggle need no remapping: a copy starts with both empty and looks them up on
// its own object.
void TabToggleButtonBase::RemapReferences(const Engine::ReferenceMap& map) {
  _tabGroup.Remap(map);
  _badge.Remap(map);
  _toggleTextBase.Remap(map);
  _toggleTxt.Remap(map);
  _selectedFrame.Remap(map);
}

TabGroup* TabToggleButtonBase::Group() const { return _tabGroup.get(); }

Engine::Toggle* TabToggleButtonBase::TabToggle() {
  if (!_tabToggle && gameObject()) _tabToggle = gameObject()->GetComponent<Engine::Toggle>();
  return _tabToggle.get();
}

void TabToggleButtonBase::Awake() {
  // A tab already set up through InitTabToggle is skipped, otherwise it would register with the
  // group again and call the page callback a second time.
  if (!_isInit) InitTabToggle();
}

void TabToggleButtonBase::OnDestroy() {
  Remove(_onOffUiInteraction);
  Remove(_onTabToggleValueChange);
  Remove(_canClickWhileOn);
}

void TabToggleButtonBase::InitTabToggle() {
  GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  // A group that is already set wins; the parent is asked only when there is none.
  if (!_tabGroup && parent) _tabGroup = parent->GetComponent<TabGroup>();
  InitToggle();
}

void TabToggleButtonBase::InitTabToggle(TabGroup* group) {
  _tabGroup = group;
  InitToggle();
}

void TabToggleButtonBase::InitToggle() {
  // Joining comes before isOn is read below, so the look shows the state the tab has once it is in
  // the group.
  if (TabGroup* group = _tabGroup.get()) group->RegTabBtnToTabGrp(this);
  Engine::Toggle* toggle = TabToggle();
  if (!_btnBase && gameObject()) _btnBase = gameObject()->GetComponent<UI::ButtonBase>();
  // Must be read before ApplyLook, which may start a scale tween; this is the size the tab returns
  // to when off.
  if (gameObject()) _originScale = gameObject()->transform().localScale;
  if (UI::ButtonBase* button = _btnBase.get()) button->Initialize();
  SetCanClickWhileToggleOn(false);
  UpdateTransitionEffect();
  const bool on = toggle && toggle->isOn;
  ApplyLook(on);
  if (_pageCallback) {
    // Runs a copy, because the callback may call UpdateOnOffCallback and so overwrite
    // _pageCallback while it is still executing.
    BoolAction callback = _pageCallback;
    callback(on);
  }
  _isInit = true;
}

void TabToggleButtonBase::Replace(std::optional<ListenerId>& slot, BoolAction listener) {
  Remove(slot);
  if (Engine::Toggle* toggle = TabToggle()) slot = toggle->onValueChanged.AddListener(std::move(listener));
}

void TabToggleButtonBase::Remove(std::optional<ListenerId>& slot) {
  if (!slot) return;
  // Uses the stored handle, not TabToggle(), so OnDestroy starts no component lookup. The slot is
  // cleared even if the toggle is already gone.
  if (Engine::Toggle* toggle = _tabToggle.get()) toggle->onValueChanged.RemoveListener(*slot);
  slot.reset();
}

void TabToggleButtonBase::UpdateTransitionEffect() {
  // The listener holds a handle instead of a raw this, so a call after the tab is gone does
  // nothing.
  Handle<TabToggleButtonBase> self(this);
  Replace(_onOffUiInteraction, [self](bool isOn) {
    if (TabToggleButtonBase* tab = self.get()) tab->ApplyLook(isOn);
  });
}

void TabToggleButtonBase::SetCanClickWhileToggleOn(bool canClick) {
  if (canClick) {
    Remove(_canClickWhileOn);
    return;
  }
  Handle<Engine::Toggle> toggle(TabToggle());
  Replace(_canClickWhileOn, [toggle](bool isOn) {
    if (Engine::Toggle* t = toggle.get()) t->interactable = !isOn;
  });
}

void TabToggleButtonBase::UpdateOnOffCallback(BoolAction callback, bool isExeImmediately) {
  _pageCallback = std::move(callback);
  Handle<TabToggleButtonBase> self(this);
  Replace(_onTabToggleValueChange, [self](bool isOn) {
    TabToggleButtonBase* tab = self.get();
    if (!tab || !tab->_pageCallback) return;
    BoolAction run = tab->_pageCallback;  // the callback may give the tab a new one
    run(isOn);
  });
  // The listener hears only later changes, so a page that needs the present state asks for it
  // here; without a toggle it is told false.
  if (isExeImmediately && _pageCallback) {
    Engine::Toggle* toggle = TabToggle();
    BoolAction run = _pageCallback;
    run(toggle && toggle->isOn);
  }
}

void TabToggleButtonBase::SetOnOff(bool isOn) {
  if (Engine::Toggle* toggle = TabToggle()) toggle->SetIsOn(isOn);
}

void TabToggleButtonBase::SetEnableToggle(bool isEnable, bool isAlsoSetButtonBase) {
  if (Engine::Toggle* toggle = TabToggle()) toggle->interactable = isEnable;
  if (isAlsoSetButtonBase) {
    if (UI::ButtonBase* button = _btnBase.get()) button->SetEnable(isEnable);
  }
}

void TabToggleButtonBase::SetToggleText(const std::string& text) {
  if (Engine::Text* t = _toggleTxt.get()) t->text = text;
}

float TabToggleButtonBase::ScaleOffset() const {
  const TabGroup* group = _tabGroup.get();
  // The group's value wins even when it is 0, so a tab in such a group does not grow whatever its
  // own _scaleOffset says.
  return group ? group->GroupToggleButtonScaleOffset() : _scaleOffset;
}

void TabToggleButtonBase::SetLabelColor(Config::ColorType color) {
  const auto preset = static_cast<std::uint32_t>(color);
  // Only one label is coloured: the app's text if set, otherwise the plain text, which needs the
  // preset turned into RGBA.
  if (UI::TextBase* label = _toggleTextBase.get())
    label->SetFontColor(preset);
  else if (Engine::Text* text = _toggleTxt.get())
    text->color = UI::TextBase::GetColorRGBA(preset);
}

void TabToggleButtonBase::FrameOutlineLook(bool isOn) {
  GameObject* object = gameObject();
  if (!object) return;
  // A tween still running the other way stops where it is.
  Engine::Tweens::Kill(object);
  const float offset = isOn ? ScaleOffset() : 0.0f;
  // The offset is added to x and y, not multiplied: a resting scale of (2, 2, 1) with offset 0.1
  // gives (2.1, 2.1, 1). Starting from the resting scale keeps interrupted tweens from adding up.
  const Engine::Vector3 target{_originScale.x + offset, _originScale.y + offset, _originScale.z};
  Engine::Tweens::Scale(object, target, _scaleAnimDuration);
  if (GameObject* frame = _selectedFrame.get()) frame->SetActive(isOn);
  SetLabelColor(isOn ? _selectedColor : _unselectedColor);
}

void TabToggleButtonBase::ChangeSpriteLook(bool isOn) {
  if (UI::ButtonBase* button = _btnBase.get()) button->SetImage(isOn ? _selectedSprite : _unselectedSprite, false);
  SetLabelColor(isOn ? _selectedColor : _unselectedColor);
}

void TabToggleButtonBase::ApplyLook(bool isOn) {
  switch (_transitionType) {
    // Also handles DEFAULT, which has the same value 0; a case of its own would not compile.
    case TransitionType::FRAME_OUTLINE: FrameOutlineLook(isOn); break;
    case TransitionType::CHANGE_SPRITE: ChangeSpriteLook(isOn); break;
    case TransitionType::FRAME_OUTLINE_WITH_SPRITE:
      FrameOutlineLook(isOn);
      ChangeSpriteLook(isOn);
      break;
    case TransitionType::CUSTOM: CustomInteractiveType(isOn); break;
  }
}

}  // namespace Velmo::App
