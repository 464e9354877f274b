// Generational ids for every scene object and component. A destroyed
// object's slot gets a new generation, so ids held anywhere (callbacks,
// timers, routines, HTTP completions) read as none afterwards and a reused
// slot is never taken for the object that lived there before.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Velmo::Engine {

class Object;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object

  explicit operator bool() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

struct ObjectIdHash {
  size_t operator()(ObjectId id) const { return std::hash<uint64_t>{}((uint64_t(id.index) << 32) | id.generation); }
};

// Process-wide, so ids stay unique across test cases that build a fresh
// runtime each: an id from an earlier runtime never resolves in a later one.
// Its storage is never destroyed: objects still alive at process exit (a
// plain singleton's queue, a runtime held in a static) resolve and remove
// ids while the statics go, in whatever order the exit destroys them.
class ObjectRegistry {
 public:
  static ObjectId Add(Object* object);
  static void Remove(ObjectId id);
  static Object* Resolve(ObjectId id) {
    const auto& slots = Storage().slots;
    if (id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static size_t LiveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  struct Slots {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
  };
  // Made on first use and deliberately never freed (see the class comment);
  // the pointer in static storage keeps it reachable for the leak checker.
  // Defined here so that resolving a handle, the commonest call of a frame,
  // is inlined.
  static Slots& Storage() {
    static Slots* const storage = new Slots();
    return *storage;
  }
};

}  // namespace Velmo::Engine
