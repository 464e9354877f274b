// Header: the bar at the top of most pages, one for the whole run (a scene
// singleton made from the built-in layout "Prefabs/Header"). Pages choose
// which parts show (ChangeType), set the title and its tips (SetTitle) and
// show or hide the bar (SetVisible); they never build it. The parts that
// show player data refill on each change of the player store while they
// belong to the current type, and the point countdowns refresh every frame.
// The first visit of a page key (per event, for event pages) opens its tips
// once per installation, never while a tutorial step runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/header_item.h"
#include "engine/core/component.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Velmo::App {

// A scene singleton built from its layout: the first header that comes to
// life is the run's, a later copy removes itself.
class Header : public Engine::ComponentBase<Header> {
 public:
  static bool exists() { return static_cast<bool>(Held()); }
  // The run's header; exists() must hold.
  static Header& instance() { return *Held().get(); }

  static constexpr const char* kLayoutPath = "Prefabs/Header";
  static constexpr double kFadeSeconds = 0.3;

  // Registers the header and its parts for layouts.
  static void RegisterLayoutType();
  // The run's header: the one alive, else one made from the layout under
  // `parent` (none: a root that survives page changes).
  static Header* Install(Engine::GameObject* parent = nullptr);

  void ChangeType(HeaderType type);
  // No page key (nullopt) offers no tips; an empty one shows the button.
  void SetTitle(const std::string& title, std::optional<std::string> tipsPageKey = std::nullopt, int eventId = 0);
  void SetVisible(bool isVisible, bool isFade = false);
  void SetDiaSaleIcon(bool isShow);

  Engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
  const std::function<void()>& onTapHomeButtonCallBack() const { return _onTapHomeButtonCallBack; }
  void set_onTapHomeButtonCallBack(std::function<void()> action) { _onTapHomeButtonCallBack = std::move(action); }

  // Bound to the bar's buttons.
  void OnClickTips();
  void OnClickMenu();
  void GoHome();
  // The point gauges open the recovery of their points.
  void OnClickAp();
  void OnClickBp();

  const std::vector<Engine::Handle<HeaderItem>>& items() const { return _items; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

  Engine::Handle<Engine::GameObject> _diaSaleIcon;
  Engine::Handle<Engine::Text> _titleText;
  Engine::Handle<Engine::GameObject> _tipsButton;
  bool _enableTips = true;
  Engine::Handle<Engine::CanvasGroup> _canvasGroup;
  Engine::Handle<Engine::GameObject> _homeButton;
  Engine::Handle<Engine::GameObject> _menuButton;
  Engine::Handle<Engine::GameObject> _apButton;
  Engine::Handle<Engine::GameObject> _bpButton;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Engine::Handle<Header>& Held() {
    static Engine::Handle<Header> held;
    return held;
  }
  void ConnectButtons();

  std::function<void()> _onTapHomeButtonCallBack;
  std::optional<std::string> _tipsPageKey;
  std::vector<Engine::Handle<HeaderItem>> _items;
  int _eventId = 0;
};

}  // namespace Velmo::App
