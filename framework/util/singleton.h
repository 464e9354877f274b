// Base of the plain managers that are created on first use and live for the
// whole run (save records, server clock, API client, download queue, ...).
#pragma once

#include <memory>

namespace Velmo::Util {

// `T` derives from Singleton<T> and has a constructor without arguments.
// The instance is made on first access and kept; there is no lock, as every
// caller runs on the main thread.
template <class T>
class Singleton {
 public:
  static T& instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new T());
    return *slot;
  }

  // Test harnesses start every case from a fresh process state; the game
  // itself never drops a plain singleton.
  static void ResetForTests() { Slot().reset(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
  }
};

}  // namespace Velmo::Util
