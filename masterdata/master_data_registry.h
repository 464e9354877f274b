// The storage behind MasterDataAccessor: one slot per accessor class, made on
// first use and replaced by a fresh accessor on every registry clear. A
// reference taken before a clear stays valid and sees the fresh accessor.
//
// A registry member is one line inside a struct that MasterDataAccessor
// derives from (see master_data_accessor.h):
//
//   namespace Velmo::Game {
//   struct MasterDataAccessorTables {
//     VELMO_MASTER_DATA_MEMBER(card, ::DTO::Accessor::CardMasterAccessor)
//     VELMO_MASTER_DATA_MEMBER(cardSkill, ::DTO::Accessor::CardSkillMasterAccessor)
//   };
//   }
//   ... MasterDataAccessor::card().Find(10);
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace Velmo::Game {

class MasterDataRegistry {
 public:
  template <class TAccessor>
  static TAccessor& Member() {
    static Slot<TAccessor> slot;
    return slot.Get();
  }

  // Every accessor made so far is replaced by a fresh one, in the order the
  // members were first used. Members never used stay unmade.
  static void ResetMembers();

 private:
  class SlotBase {
   public:
    virtual void Reset() = 0;

   protected:
    ~SlotBase() = default;
  };

  template <class TAccessor>
  class Slot final : public SlotBase {
   public:
    Slot() { Slots().push_back(this); }
    ~Slot() {
      auto& slots = Slots();
      slots.erase(std::remove(slots.begin(), slots.end(), this), slots.end());
    }
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    TAccessor& Get() {
      if (!_accessor) _accessor.emplace();
      return *_accessor;
    }
    void Reset() override {
      if (_accessor) _accessor.emplace();
    }

   private:
    std::optional<TAccessor> _accessor;
  };

  static std::vector<SlotBase*>& Slots();
};

}  // namespace Velmo::Game

// Declares the registry member `member()` holding the accessor of that type.
#define VELMO_MASTER_DATA_MEMBER(member, ...) \
  static __VA_ARGS__& member() { return ::Velmo::Game::MasterDataRegistry::Member<__VA_ARGS__>(); }
