// What a failed skeletal build hands to its caller: the reason as a text
// (the download manager's error text for a bundle that did not load). The
// layer shows no message; the caller decides.
#pragma once

#include <string>
#include <utility>

namespace Velmo::ApplicationSkeleton {

class SplineBuildError {
 public:
  explicit SplineBuildError(std::string message) : _message(std::move(message)) {}

  const std::string& message() const { return _message; }
  void set_message(std::string message) { _message = std::move(message); }

 private:
  std::string _message;
};

}  // namespace Velmo::ApplicationSkeleton
