// The pointers of a list of owned objects, copied before running callbacks
// that may change the list. Kept on the stack while the list is short, as
// an object's components and children nearly always are.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

namespace Velmo::Engine {

template <class T, size_t N = 16>
class Snapshot {
 public:
  template <class OwnedList>
  explicit Snapshot(const OwnedList& owned) : size_(owned.size()) {
    T** out = inline_.data();
    if (size_ > N) {
      heap_ = std::make_unique<T*[]>(size_);
      out = heap_.get();
    }
    for (size_t i = 0; i < size_; ++i) out[i] = owned[i].get();
    data_ = out;
  }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  T* const* begin() const { return data_; }
  T* const* end() const { return data_ + size_; }

 private:
  std::array<T*, N> inline_{};
  std::unique_ptr<T*[]> heap_;
  T** data_ = nullptr;
  size_t size_;
};

}  // namespace Velmo::Engine
