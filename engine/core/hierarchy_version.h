// A count that moves on whenever the scene's objects change in a way that
// can make a pointer resolved from a handle stale or change what it shows:
// an object or component made (a copy of a component starts with the
// pointers its original held) or destroyed (its id stops resolving), an
// object moved to another parent, shown or hidden. Code that steps over the
// same objects many times a frame resolves its handles once and keeps the
// pointers while the count stays where it was.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/object.h"

namespace Velmo::Engine {

class HierarchyVersion {
 public:
  static uint64_t Current() { return value_; }
  static void Advance() { ++value_; }

 private:
  static uint64_t value_;
};

// A handle that keeps the pointer it last resolved to while the hierarchy
// version stays the same, and resolves again after any change.
template <class T>
class HeldHandle {
 public:
  HeldHandle() = default;
  HeldHandle(std::nullptr_t) {}
  // A live object is held at once, without resolving its id.
  HeldHandle(T* object) : handle_(object) {
    if (handle_.id()) Hold(object);
  }
  explicit HeldHandle(const Handle<T>& handle) : handle_(handle) {}

  T* get() const {
    if (version_ != HierarchyVersion::Current()) Hold(handle_.get());
    return object_;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const Handle<T>& handle() const { return handle_; }
  ObjectId id() const { return handle_.id(); }
  void reset() { *this = HeldHandle(); }
  void Remap(const ReferenceMap& map) { *this = HeldHandle(Handle<T>::FromId(map.Map(handle_.id()))); }

 private:
  void Hold(T* object) const {
    object_ = object;
    version_ = HierarchyVersion::Current();
  }

  Handle<T> handle_;
  mutable T* object_ = nullptr;
  mutable uint64_t version_ = ~uint64_t{0};  // no version yet: resolve first
};

}  // namespace Velmo::Engine
