// Base of everything attached to a scene object. The runtime calls the
// life-cycle hooks: Awake when the component first comes to life (at once
// when attached to an active object), OnEnable/OnDisable as it becomes
// active or inactive, Start before its first Update, Update once per frame,
// OnDestroy at the end of the frame in which it was destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Velmo::Engine {

class GameObject;
class Runtime;

class Component : public Object {
 public:
  Component() = default;
  // Template copies: user state is copied, life-cycle state starts afresh.
  Component(const Component& other);
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, attached to an object that is active in the hierarchy, alive.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines run on this component: the first step runs inside this call;
  // the rest follow frame by frame. They are cancelled when the component is
  // destroyed or its object leaves the active hierarchy.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // Deep copy for templates. Components made with ComponentBase<> get it for
  // free; a component without it is left out of a copied tree.
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
  // Points references into a copied tree at the copies.
  virtual void RemapReferences(const ReferenceMap&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Per-frame work. A component that keeps this empty base has none: the
  // first call marks it, and the runtime stops walking it each frame, so
  // overrides never call up to it.
  virtual void Update();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Runtime;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool destroyHookDue_ = false;
  bool noFrameWork_ = false;  // its class keeps the empty Update
  bool scheduled_ = false;    // on the runtime's list of frame work
  uint64_t awakeOrder_ = 0;   // when it came to life: the order of Start and Update
};

// CRTP helper that supplies the template copy.
template <class Derived, class Base = Component>
class ComponentBase : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace Velmo::Engine
