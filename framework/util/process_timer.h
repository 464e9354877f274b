// A scope stopwatch: started when made, stopped when disposed.
#pragma once

#include <chrono>

namespace Velmo::Util {

class ProcessTimer {
 public:
  ProcessTimer() : _start(std::chrono::steady_clock::now()) {}
  ~ProcessTimer() { Dispose(); }
  void Dispose() {
    if (!_stopped) {
      _elapsed = std::chrono::steady_clock::now() - _start;
      _stopped = true;
    }
  }
  std::chrono::steady_clock::duration elapsed() const { return _elapsed; }

 private:
  std::chrono::steady_clock::time_point _start;
  std::chrono::steady_clock::duration _elapsed{};
  bool _stopped = false;
};

}  // namespace Velmo::Util
