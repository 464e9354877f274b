// The popup bases. `PopupBaseCore` is the behaviour every popup shares: the
// 0.2 s scale animation of its "PopupBody" child on open and close, the
// hidden state between uses, the wiring of its button row, the callbacks
// that the popup stack and the openers set, the back-key answers and the
// hooks subclasses override. `PopupBase<T>`, `PairPopupBase<T1, T2>` and
// `PlainPopupBase` differ only in how the factories hand in parameters.
// The animations run in game time in the Late phase; presses arrive
// between frames.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/ui_dump.h"
#include "ui/popup_button_root.h"

namespace Velmo::UI {

using Action = std::function<void()>;

// What the popup stack needs of a popup.
class IPopupBase {
 public:
  virtual ~IPopupBase() = default;
  virtual bool HasAnyCallback() const = 0;
  virtual void Open(Action onOpenedCallback) = 0;
  virtual void Close(bool isDestroy, Action onClosedCallback) = 0;
  virtual void SetCallback(Action onClickedButton) = 0;
  virtual void SetCallback(Action onClickedNegativeButton, Action onClickedPositiveButton) = 0;
  virtual void SetCallback(Action onClickedNegativeButton, Action onClickedMiddleButton,
                           Action onClickedPositiveButton) = 0;
  virtual bool InvokeNegativeButton() = 0;
  virtual bool InvokePositiveButton() = 0;
};

class PopupBaseCore : public Engine::Component, public IPopupBase, public Engine::IUIDumpDescribed {
 public:
  static constexpr float OPEN_ANIMATION_DURATION = 0.2f;
  static constexpr float CLOSE_ANIMATION_DURATION = 0.2f;
  static constexpr const char* POPUP_BODY_NAME = "PopupBody";
  static constexpr float DELAY_TIME = 0.1f;
  static constexpr const char* kPopupLayerName = "Popup";

  PopupBaseCore() = default;
  // A copy is a fresh popup of the same layout: no callbacks, no state.
  PopupBaseCore(const PopupBaseCore& other) : Component(other) {}

  bool HasAnyCallback() const override;
  void Open(Action onOpenedCallback) override;
  void Close(bool isDestroy, Action onClosedCallback) override;
  void SetCallback(Action onClickedButton) override;
  void SetCallback(Action onClickedNegativeButton, Action onClickedPositiveButton) override;
  void SetCallback(Action onClickedNegativeButton, Action onClickedMiddleButton,
                   Action onClickedPositiveButton) override;
  bool InvokeNegativeButton() override;
  bool InvokePositiveButton() override;

  Engine::GameObject* Body();
  PopupButtonRoot* ButtonRoot();
  void OnClickedButton(int index, PopupButtonRoot::Type type);
  ButtonBase* GetNegativeButton();
  ButtonBase* GetMiddleButton();
  ButtonBase* GetPositiveButton();
  static void SetttingLayerRecursively(Engine::GameObject* object, int layer);

  bool isDoingAnimation() const { return _isDoingAnimation; }
  std::string DescribeForDump() const override;

 protected:
  void Awake() override;  // the creation hook
  void Start() override;  // the first-activation hook

  virtual void OnOpen() {}
  virtual void OnDelayOpen() {}
  // Overrides call the base first: it ends the animation state and runs
  // the stored action.
  virtual void OnOpened();
  virtual void OnClose() {}
  virtual void OnClosed();

 private:
  void FinishClose(bool isDestroy);

  Engine::Handle<Engine::GameObject> _body;
  bool _bodyLooked = false;
  Engine::Handle<PopupButtonRoot> _buttonRoot;
  bool _buttonRootLooked = false;
  Action _onClickedButton;
  Action _onClickedNegativeButton;
  Action _onClickedPositiveButton;
  Action _onClickedMiddleButton;
  Action _onOpenedCallback;
  Action _onClosedCallback;
  bool _isDoingAnimation = false;
  Engine::RoutineHandle _delayOpen;
};

template <class T>
class PopupBase : public PopupBaseCore {
 public:
  using Parameter = T;
  virtual void Initialize(T param) = 0;
};

template <class T1, class T2>
class PairPopupBase : public PopupBase<std::pair<T1, T2>> {
 public:
  void Initialize(std::pair<T1, T2> pair) override { Initialize(std::move(pair.first), std::move(pair.second)); }
  virtual void Initialize(T1 key, T2 value) = 0;
};

class PlainPopupBase : public PopupBase<const void*> {
 public:
  void Initialize(const void*) override { Initialize(); }
  virtual void Initialize() = 0;
};

}  // namespace Velmo::UI
