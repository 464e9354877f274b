// One app loop per benchmark program: made on first use by the benchmarks
// that share it, ended before the program exits (its servers and folders
// go with it).
#pragma once

#include <memory>

namespace Velmo::Bench {

template <class Loop>
class SharedLoop {
 public:
  static Loop& Get() {
    if (!instance) instance = std::make_unique<Loop>();
    return *instance;
  }
  static void TearDown() { instance.reset(); }

 private:
  static inline std::unique_ptr<Loop> instance;
};

}  // namespace Velmo::Bench
