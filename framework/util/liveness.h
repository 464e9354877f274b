// Lets code that calls out to others learn afterwards whether the object it
// works for is still there: a callback may drop the very object whose step
// or completion is running it. The object keeps a `Liveness`; the caller
// takes a `Watch` before the call and asks it after.
#pragma once

#include <memory>

namespace Velmo::Util {

class Liveness {
 public:
  class Watch {
   public:
    explicit operator bool() const { return !_flag.expired(); }

   private:
    friend class Liveness;
    explicit Watch(std::weak_ptr<const char> flag) : _flag(std::move(flag)) {}
    std::weak_ptr<const char> _flag;
  };

  Liveness() = default;
  // A copy is another object with a life of its own.
  Liveness(const Liveness&) : Liveness() {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the flag is never copied, so self-assignment is a no-op
  Liveness& operator=(const Liveness&) { return *this; }

  Watch watch() const { return Watch(_flag); }

 private:
  std::shared_ptr<const char> _flag = std::make_shared<const char>('\0');
};

}  // namespace Velmo::Util
