// The roots of pages and host scenes: the component at the top of a page's
// layout (or of a host scene) through which the transition framework creates
// it with its parameter, hides and shows it, and learns when its content has
// finished loading. A page's own code runs inside `Create` (once, right
// after the page was instantiated) and sets `isLoadingFinish` while it
// prepares.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "framework/scene/hide_scene_type.h"
#include "framework/scene/param_object.h"

namespace Velmo::Game {

class ISceneRoot {
 public:
  virtual ~ISceneRoot() = default;
  virtual bool isLoadingFinish() const = 0;
  // None once the root or its object is gone.
  virtual Engine::GameObject* gameObj() const = 0;
  virtual const std::string& sceneName() const = 0;
  virtual void Show() = 0;
  virtual void Hide(HideSceneType type) = 0;
  virtual void Create(ParamPtr param, const std::string& sceneName) = 0;
};

// Marks a root as a page root; the page controller finds live pages by it.
class IPageSceneRoot {
 public:
  virtual ~IPageSceneRoot() = default;
};

// Marks a root as the root of a host scene.
class ILargeSceneRoot {
 public:
  virtual ~ILargeSceneRoot() = default;
};

// The parameter type of roots that take none.
class TransferDummyParam : public ParamObject {};

// A root kept across frames. It reads as none from the moment the root's
// component is destroyed, so a page that went can never be called.
class SceneRootHandle {
 public:
  SceneRootHandle() = default;
  SceneRootHandle(std::nullptr_t) {}
  explicit SceneRootHandle(ISceneRoot* root)
      : component_(dynamic_cast<Engine::Component*>(root)), root_(component_ ? root : nullptr) {}

  ISceneRoot* get() const { return component_.get() ? root_ : nullptr; }
  ISceneRoot* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  Engine::Component* component() const { return component_.get(); }
  Engine::ObjectId id() const { return component_.id(); }

  friend bool operator==(const SceneRootHandle& a, const SceneRootHandle& b) {
    return a.component_.id() == b.component_.id();
  }

 private:
  Engine::Handle<Engine::Component> component_;
  ISceneRoot* root_ = nullptr;
};

template <class T>
class SceneRootBase : public Engine::Component, public ISceneRoot {
 public:
  bool isLoadingFinish() const override { return _isLoadingFinish; }
  Engine::GameObject* gameObj() const override {
    Engine::GameObject* o = gameObject();
    return IsAlive() && o && o->IsAlive() ? o : nullptr;
  }
  const std::string& sceneName() const override { return _sceneName; }
  HideSceneType hideSceneType() const { return _hideSceneType; }

  void Show() override {
    if (_hideSceneType == HideSceneType::NONE) return;
    ShowScene();
    _hideSceneType = HideSceneType::NONE;
  }
  void Hide(HideSceneType type) override {
    _hideSceneType = type;
    HideScene();
  }
  void Create(ParamPtr param, const std::string& sceneName) override {
    _sceneName = sceneName;
    Create(std::move(param));
  }
  // A parameter of another type than the root's, or none, arrives as none.
  virtual void Create(ParamPtr param) { Create(std::dynamic_pointer_cast<T>(param)); }
  virtual void Create(std::shared_ptr<T> /*param*/) {}

  void set_isLoadingFinish(bool value) { _isLoadingFinish = value; }
  void set_sceneName(std::string value) { _sceneName = std::move(value); }

 protected:
  virtual void ShowScene() {
    Engine::GameObject* o = gameObj();
    if (!o) return;
    if (_hideSceneType == HideSceneType::DISABLE) o->SetActive(true);
    if (_hideSceneType == HideSceneType::HIDE_VIEW_ONLY) o->transform().localScale = {1, 1, 1};
  }
  virtual void HideScene() {
    Engine::GameObject* o = gameObj();
    if (!o) return;
    if (_hideSceneType == HideSceneType::DISABLE) o->SetActive(false);
    if (_hideSceneType == HideSceneType::HIDE_VIEW_ONLY) o->transform().localScale = {0, 0, 0};
  }

 private:
  std::string _sceneName;
  bool _isLoadingFinish = true;
  HideSceneType _hideSceneType = HideSceneType::NONE;
};

// A page root. A page whose parameter is of type T derives from
// PageSceneRoot<T> and overrides Create(std::shared_ptr<T>); a page without a
// parameter derives from PageSceneRoot<> and overrides Create().
template <class T = TransferDummyParam>
class PageSceneRoot : public SceneRootBase<T>, public IPageSceneRoot {
 public:
  using SceneRootBase<T>::Create;
  void Create(std::shared_ptr<T> /*param*/) override {}
};

template <>
class PageSceneRoot<TransferDummyParam> : public SceneRootBase<TransferDummyParam>, public IPageSceneRoot {
 public:
  using SceneRootBase<TransferDummyParam>::Create;
  // Whatever the caller passed, the parameterless page is created.
  void Create(std::shared_ptr<TransferDummyParam> /*param*/) override { Create(); }
  virtual void Create() {}
};

// A page without code of its own: placeholder pages and layouts that carry
// only widgets.
class PlainPageSceneRoot : public Engine::ComponentBase<PlainPageSceneRoot, PageSceneRoot<>> {};

// The root of a host scene, with a parameter of type T or (SceneRoot<>)
// without one.
template <class T = TransferDummyParam>
class SceneRoot : public SceneRootBase<T>, public ILargeSceneRoot {
 public:
  using SceneRootBase<T>::Create;
  void Create(std::shared_ptr<T> /*param*/) override {}
};

template <>
class SceneRoot<TransferDummyParam> : public SceneRootBase<TransferDummyParam>, public ILargeSceneRoot {
 public:
  using SceneRootBase<TransferDummyParam>::Create;
  void Create(ParamPtr /*param*/) override { Create(); }
  virtual void Create() {}
};

}  // namespace Velmo::Game
