/*
 * Drives a popup through opening, pressing and closing. Open and Close store the caller's action,
 * raise the animating flag and start a tween on the body; the tween's end runs OnOpened or
 * FinishClose, which lower the flag and run the action. A layout without a body goes through the
 * same hooks at once. Presses come from the button row and are dropped while the flag is up.
 * Tween, timer and row callbacks hold handles, so they do nothing once the popup is gone.
 */
#include "ui/popup_base.h"

#include "engine/anim/tweens.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_layers.h"
#include "framework/game/timer_manager.h"

namespace Velmo::UI {

using Engine::GameObject;
using Engine::Handle;

void PopupBaseCore::Awake() {
  // A popup stays invisible from its creation until its first Open.
  if (gameObject()) gameObject()->SetActive(false);
}

void PopupBaseCore::Start() {
  Handle<PopupBaseCore> self(this);
  if (PopupButtonRoot* row = ButtonRoot())
    row->SetClickedCallback([self](int index, PopupButtonRoot::Type type) {
      if (PopupBaseCore* p = self.get()) p->OnClickedButton(index, type);
    });
  SetttingLayerRecursively(gameObject(), Engine::UILayers::NameToLayer(kPopupLayerName));
}

GameObject* PopupBaseCore::Body() {
  if (!_bodyLooked && gameObject()) {
    // Set even when no child matches, so a layout without a body is searched only once.
    _bodyLooked = true;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
      GameObject* child = gameObject()->GetChild(i);
      if (child->IsAlive() && child->name() == POPUP_BODY_NAME) {
        _body = child;
        break;
      }
    }
  }
  return _body.get();
}

PopupButtonRoot* PopupBaseCore::ButtonRoot() {
  if (!_buttonRootLooked && gameObject()) {
    // Looked up while the popup is active, so only active rows count.
    if (gameObject()->activeInHierarchy()) {
      _buttonRootLooked = true;
      _buttonRoot = gameObject()->GetComponentInChildren<PopupButtonRoot>();
    } else {
      // While inactive, the search includes inactive rows and its result is not stored, leaving
      // the choice to a later call on the active popup.
      return gameObject()->GetComponentInChildren<PopupButtonRoot>(true);
    }
  }
  return _buttonRoot.get();
}

bool PopupBaseCore::HasAnyCallback() const {
  return _onClickedButton || _onClickedNegativeButton || _onClickedMiddleButton || _onClickedPositiveButton;
}

void PopupBaseCore::SetCallback(Action onClickedButton) { _onClickedButton = std::move(onClickedButton); }

void PopupBaseCore::SetCallback(Action negative, Action positive) {
  _onClickedNegativeButton = std::move(negative);
  _onClickedPositiveButton = std::move(positive);
}

void PopupBaseCore::SetCallback(Action negative, Action middle, Action positive) {
  _onClickedNegativeButton = std::move(negative);
  _onClickedMiddleButton = std::move(middle);
  _onClickedPositiveButton = std::move(positive);
}

void PopupBaseCore::Open(Action onOpenedCallback) {
  _onOpenedCallback = std::move(onOpenedCallback);
  _isDoingAnimation = true;
  // Activation precedes the rest so that the first Open runs Start, which wires the buttons.
  gameObject()->SetActive(true);
  Handle<PopupBaseCore> self(this);
  if (GameObject* body = Body()) {
    // Stops a close still in progress; its completion would otherwise hide or destroy the popup
    // being reopened.
    Engine::Tweens::Kill(body);
    body->transform().localScale = {0, 0, 0};
    Engine::Tweens::Scale(body, {1, 1, 1}, OPEN_ANIMATION_DURATION).SetEase(Engine::Ease::OutBack).OnComplete([self] {
      if (PopupBaseCore* p = self.get()) p->OnOpened();
    });
    OnOpen();
  } else {
    OnOpen();
    OnOpened();
  }
  // A reopening within 0.1 s restarts the timer, so OnDelayOpen runs once, about halfway through
  // the 0.2 s animation.
  TimerManager::ClearTimeout(_delayOpen);
  _delayOpen = TimerManager::SetTimeout(
      [self] {
        if (PopupBaseCore* p = self.get()) p->OnDelayOpen();
      },
      DELAY_TIME);
}

void PopupBaseCore::Close(bool isDestroy, Action onClosedCallback) {
  _onClosedCallback = std::move(onClosedCallback);
  _isDoingAnimation = true;
  GameObject* object = gameObject();
  // An inactive popup has nothing to animate, so it skips the tween and both close hooks run
  // within this call.
  if (object->activeSelf()) {
    Handle<PopupBaseCore> self(this);
    if (GameObject* body = Body()) {
      Engine::Tweens::Kill(body);
      Engine::Tweens::Scale(body, {0, 0, 0}, CLOSE_ANIMATION_DURATION)
          .SetEase(Engine::Ease::InBack)
          .OnComplete([self, isDestroy] {
            if (PopupBaseCore* p = self.get()) p->FinishClose(isDestroy);
          });
      OnClose();
    } else {
      OnClose();
      FinishClose(isDestroy);
    }
    return;
  }
  if (isDestroy) Engine::Runtime::Current().Destroy(object);
  OnClose();
  OnClosed();
}

void PopupBaseCore::FinishClose(bool isDestroy) {
  // The closed action may itself destroy the popup's object, which is why the object is fetched
  // and tested only afterwards.
  OnClosed();
  GameObject* object = gameObject();
  if (!object || !object->IsAlive()) return;
  if (isDestroy)
    Engine::Runtime::Current().Destroy(object);
  else
    object->SetActive(false);
}

void PopupBaseCore::OnOpened() {
  _isDoingAnimation = false;
  if (_onOpenedCallback) {
    // Runs a copy, because the action may call Open again and replace the stored function while it
    // is still executing.
    Action action = _onOpenedCallback;
    action();
  }
}

void PopupBaseCore::OnClosed() {
  _isDoingAnimation = false;
  if (_onClosedCallback) {
    Action action = _onClosedCallback;
    action();
  }
}

void PopupBaseCore::OnClickedButton(int index, PopupButtonRoot::Type type) {
  if (_isDoingAnimation) return;
  PopupButtonRoot* row = ButtonRoot();
  // The middle button is told by position, as the option type knows only negative and positive.
  // Without a middle callback the press does nothing and the popup stays open.
  if (row && row->HasMiddleButton() && index == 1) {
    if (_onClickedMiddleButton) {
      Action a = _onClickedMiddleButton;
      a();
    }
    return;
  }
  // A callback for the button's own side wins over the general one; with neither set, the press
  // closes and destroys the popup.
  Action specific = type == PopupButtonRoot::Type::Positive ? _onClickedPositiveButton : _onClickedNegativeButton;
  if (specific) {
    specific();
    return;
  }
  if (_onClickedButton) {
    Action a = _onClickedButton;
    a();
    return;
  }
  Close(true, nullptr);
}

bool PopupBaseCore::InvokeNegativeButton() {
  PopupButtonRoot* row = ButtonRoot();
  ButtonBase* button = row ? row->GetNegativeButton() : nullptr;
  if (!button || !button->gameObject() || !button->gameObject()->activeSelf()) return false;
  // Here the general callback comes first, the reverse of a press, and the animating flag is not
  // consulted. A visible button counts as handled even with no callback set, whereas
  // InvokePositiveButton then returns false.
  Action a = _onClickedButton ? _onClickedButton : _onClickedNegativeButton;
  if (a) a();
  return true;
}

bool PopupBaseCore::InvokePositiveButton() {
  PopupButtonRoot* row = ButtonRoot();
  ButtonBase* button = row ? row->GetPositiveButton() : nullptr;
  if (!button || !button->gameObject() || !button->gameObject()->activeSelf()) return false;
  Action a = _onClickedButton ? _onClickedButton : _onClickedPositiveButton;
  if (!a) return false;
  a();
  return true;
}

ButtonBase* PopupBaseCore::GetNegativeButton() {
  PopupButtonRoot* row = ButtonRoot();
  return row ? row->GetNegativeButton() : nullptr;
}

ButtonBase* PopupBaseCore::GetMiddleButton() {
  PopupButtonRoot* row = ButtonRoot();
  return row ? row->GetMiddleButton() : nullptr;
}

ButtonBase* PopupBaseCore::GetPositiveButton() {
  PopupButtonRoot* row = ButtonRoot();
  return row ? row->GetPositiveButton() : nullptr;
}

void PopupBaseCore::SetttingLayerRecursively(GameObject* object, int layer) {
  // A negative layer index leaves the whole tree on its present layers.
  if (!object || layer < 0) return;
  object->SetLayer(layer);
  for (size_t i = 0; i < object->childCount(); ++i) SetttingLayerRecursively(object->GetChild(i), layer);
}

std::string PopupBaseCore::DescribeForDump() const {
  if (!gameObject()) return {};
  return std::string("popup ") + (_isDoingAnimation ? "animating" : "open");
}

}  // namespace Velmo::UI
