#include "engine/core/object.h"

#include <array>
#include <new>

namespace Velmo::Engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;  // the sanitizer must see every free
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Size classes of 16 bytes up to 1 KiB, each keeping at most `kKept`
// blocks; bigger objects and blocks beyond that use the heap directly.
constexpr size_t kGrain = 16;
constexpr size_t kClasses = 64;
constexpr size_t kKept = 4096;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kClasses> heads{};
  std::array<size_t, kClasses> counts{};
};

// Never freed: objects that outlive the statics at exit still come back
// here, and the blocks stay reachable.
Pool& ThreadPool() {
  thread_local Pool* const pool = new Pool();
  return *pool;
}

size_t ClassOf(size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* Object::operator new(size_t size) {
  const size_t k = ClassOf(size);
  if (kPooled && k < kClasses) {
    Pool& pool = ThreadPool();
    if (FreeBlock* block = pool.heads[k]) {
      pool.heads[k] = block->next;
      --pool.counts[k];
      return block;
    }
    return ::operator new((k + 1) * kGrain);
  }
  return ::operator new(size);
}

void Object::operator delete(void* block, size_t size) {
  if (!block) return;
  const size_t k = ClassOf(size);
  if (kPooled && k < kClasses) {
    Pool& pool = ThreadPool();
    if (pool.counts[k] < kKept) {
      auto* free = static_cast<FreeBlock*>(block);
      free->next = pool.heads[k];
      pool.heads[k] = free;
      ++pool.counts[k];
      return;
    }
    ::operator delete(block);
    return;
  }
  ::operator delete(block);
}

Object::Object() : id_(ObjectRegistry::Add(this)) {}

Object::Object(const Object& other) : id_(ObjectRegistry::Add(this)), name_(other.name_) {}

Object::~Object() { Kill(); }

void Object::Kill() {
  if (!alive_) return;
  alive_ = false;
  ObjectRegistry::Remove(id_);
}

}  // namespace Velmo::Engine
