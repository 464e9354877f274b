// The layout reader over any bytes: a prototype tree or an error text,
// never a crash, and never both. A tree that reads is well-formed: each
// child's parent is the object that holds it, every object is a
// prototype, and the tree keeps within the reader's depth and object
// limits. Reading is deterministic: the same bytes give the same error, or
// a tree of the same shape and names.
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/layout_reader.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::GameObject;
using Velmo::Engine::LayoutReader;
using Velmo::Engine::LayoutReadResult;

// The tree as text, names and nesting, checking each object on the way.
void Walk(const GameObject& object, int depth, size_t& objects, std::string& shape) {
  VELMO_FUZZ_CHECK(depth <= LayoutReader::kMaxDepth + 1);
  VELMO_FUZZ_CHECK(++objects <= LayoutReader::kMaxObjects);
  VELMO_FUZZ_CHECK(object.isPrototype());
  shape += '(';
  shape += object.name();
  for (size_t i = 0; i < object.childCount(); ++i) {
    const GameObject* child = object.GetChild(i);
    VELMO_FUZZ_CHECK(child != nullptr);
    VELMO_FUZZ_CHECK(child->parent() == &object);
    Walk(*child, depth + 1, objects, shape);
  }
  shape += ')';
}

std::string Shape(const LayoutReadResult& read) {
  if (!read) {
    VELMO_FUZZ_CHECK(!read.error.empty());
    return "error: " + read.error;
  }
  VELMO_FUZZ_CHECK(read.root->parent() == nullptr);
  size_t objects = 0;
  std::string shape;
  Walk(*read.root, 1, objects, shape);
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string first = Shape(LayoutReader::Read(data, size));
    const std::string second = Shape(LayoutReader::Read(data, size));
    VELMO_FUZZ_CHECK_MSG(first == second, first);
  });
}
