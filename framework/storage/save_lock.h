// The one process-wide save lock: every load, write and delete of a save
// file holds it around the whole read-and-parse or serialise-and-write, so
// two writers never interleave on one file. Re-entrant on one thread.
#pragma once

#include <cstdint>
#include <mutex>

namespace Velmo::Storage {

class SaveLock {
 public:
  // Holds the lock for the lifetime of the scope.
  class Scope {
   public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::unique_lock<std::recursive_mutex> lock_;
  };

  // How many times the lock has been taken in this process; tests read it
  // to see which operations go through the lock.
  static uint64_t AcquisitionCount();

 private:
  static std::recursive_mutex& Mutex();
};

}  // namespace Velmo::Storage
