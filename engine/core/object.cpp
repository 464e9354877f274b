#include "engine/core/object.h"

namespace Velmo::Engine {

Object::Object() : id_(ObjectRegistry::Add(this)) {}

Object::Object(const Object& other) : id_(ObjectRegistry::Add(this)), name_(other.name_) {}

Object::~Object() { Kill(); }

void Object::Kill() {
  if (!alive_) return;
  alive_ = false;
  ObjectRegistry::Remove(id_);
}

}  // namespace Velmo::Engine
