// TabToggleButtonBase: one tab of a tab row. It sits on an object with a
// toolkit toggle and the app's button; the toggle holds the on/off state
// (a toggle group keeps one tab on) and the tab gives it its look: a frame
// with a small grow, a picture swap, both, or a look of a subclass. While
// on, a tab cannot be clicked again unless the page allows it. Pages hear
// the state through the callback of UpdateOnOffCallback.
#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string>

#include "app/shell/config.h"
#include "app/widgets/badge.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::App {

class TabGroup;

class TabToggleButtonBase : public Engine::ComponentBase<TabToggleButtonBase> {
 public:
  enum class TransitionType : int {
    FRAME_OUTLINE = 0,
    DEFAULT = 0,
    CHANGE_SPRITE = 1,
    CUSTOM = 2,
    FRAME_OUTLINE_WITH_SPRITE = 3
  };
  BOOST_DESCRIBE_NESTED_ENUM(TransitionType, FRAME_OUTLINE, DEFAULT, CHANGE_SPRITE, CUSTOM, FRAME_OUTLINE_WITH_SPRITE)
  using BoolAction = std::function<void(bool)>;

  TabToggleButtonBase() = default;
  // A copy (a tab made from a template) takes the layout's settings and
  // starts uninitialised, without the template's listeners or callback.
  TabToggleButtonBase(const TabToggleButtonBase& other);

  // Set by the layout.
  Engine::Handle<TabGroup> _tabGroup;
  TransitionType _transitionType = TransitionType::FRAME_OUTLINE;
  Engine::Handle<App::Badge> _badge;
  Engine::Handle<UI::TextBase> _toggleTextBase;
  Engine::Handle<Engine::Text> _toggleTxt;
  Engine::Handle<Engine::GameObject> _selectedFrame;
  float _scaleOffset = 0.1f;
  float _scaleAnimDuration = 0.1f;
  std::string _unselectedSprite;
  std::string _selectedSprite;
  Config::ColorType _unselectedColor = Config::ColorType::C;
  Config::ColorType _selectedColor = Config::ColorType::A;

  App::Badge* Badge() const { return _badge.get(); }
  UI::TextBase* ToggleTextBase() const { return _toggleTextBase.get(); }
  UI::ButtonBase* Button() const { return _btnBase.get(); }
  // Looked up on the tab's object on first use.
  Engine::Toggle* TabToggle();
  TabGroup* Group() const;
  bool isInit() const { return _isInit; }

  void InitTabToggle();  // joins the TabGroup of the parent object, if any
  void InitTabToggle(TabGroup* group);
  void SetOnOff(bool isOn);
  void SetEnableToggle(bool isEnable, bool isAlsoSetButtonBase);
  void SetCanClickWhileToggleOn(bool canClick);
  void SetToggleText(const std::string& text);
  // The page's callback; it replaces the one given before (see the
  // architecture notes), so giving callbacks again on each open of a
  // popup leaves one.
  void UpdateOnOffCallback(BoolAction callback, bool isExeImmediately);
  void UpdateTransitionEffect();

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();
  // The layout fields every tab has, for the registrations of subclasses.
  template <class Builder>
  static Builder& AddTabFields(Builder& type) {
    using T = TabToggleButtonBase;
    return type.Field("_tabGroup", &T::_tabGroup)
        .Field("_badge", &T::_badge)
        .Field("_toggleTextBase", &T::_toggleTextBase)
        .Field("_toggleTxt", &T::_toggleTxt)
        .Field("_selectedFrame", &T::_selectedFrame)
        .Field("_scaleOffset", &T::_scaleOffset)
        .Field("_scaleAnimDuration", &T::_scaleAnimDuration);
  }

 protected:
  // The look of the CUSTOM kind.
  virtual void CustomInteractiveType(bool /*isOn*/) {}
  // The default look (frame and grow), for subclasses.
  void FrameOutlineLook(bool isOn);
  void SetLabelColor(Config::ColorType color);

  void Awake() override;
  void OnDestroy() override;

 private:
  using ListenerId = Engine::UIEvent<bool>::ListenerId;
  void InitToggle();
  void ApplyLook(bool isOn);
  void ChangeSpriteLook(bool isOn);
  void Replace(std::optional<ListenerId>& slot, BoolAction listener);
  void Remove(std::optional<ListenerId>& slot);
  float ScaleOffset() const;

  Engine::Handle<UI::ButtonBase> _btnBase;
  Engine::Handle<Engine::Toggle> _tabToggle;
  std::optional<ListenerId> _onOffUiInteraction;
  std::optional<ListenerId> _onTabToggleValueChange;
  std::optional<ListenerId> _canClickWhileOn;
  BoolAction _pageCallback;
  Engine::Vector3 _originScale{1, 1, 1};
  bool _isInit = false;
};

}  // namespace Velmo::App
