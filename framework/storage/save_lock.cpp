#include "framework/storage/save_lock.h"

#include <atomic>

namespace Velmo::Storage {
namespace {

std::atomic<uint64_t> acquisitions{0};

}  // namespace

std::recursive_mutex& SaveLock::Mutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

SaveLock::Scope::Scope() : lock_(Mutex()) { acquisitions.fetch_add(1, std::memory_order_relaxed); }

uint64_t SaveLock::AcquisitionCount() { return acquisitions.load(std::memory_order_relaxed); }

}  // namespace Velmo::Storage
