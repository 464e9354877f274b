// The item lists of the swipe slider: a plain list with ends, or a ring
// whose indices wrap around. Items keep the order they were added in.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Velmo::App {

template <class T>
class ISlideItemPool {
 public:
  virtual ~ISlideItemPool() = default;
  // The index `add` places on from `offset`, -1 when there is none.
  virtual int Index(int offset, int add) const = 0;
  virtual bool Has(int index) const = 0;
  virtual std::unique_ptr<ISlideItemPool> Clone() const = 0;

  T itemTemplate{};  // kept for the pages; the sliders make no use of it
  std::vector<T>& slideItems() { return items_; }
  const std::vector<T>& slideItems() const { return items_; }
  void Add(T item) { items_.push_back(std::move(item)); }
  void Remove(const T& item) {
    if (auto it = std::find(items_.begin(), items_.end(), item); it != items_.end()) items_.erase(it);
  }
  // The item at `index` (wrapped on a ring), none when not `Has`.
  const T* Get(int index) const {
    if (!Has(index)) return nullptr;
    return &items_[static_cast<size_t>(Index(index, 0))];
  }
  int size() const { return static_cast<int>(items_.size()); }

 protected:
  std::vector<T> items_;
};

template <class T>
class LinearSlideItemPool final : public ISlideItemPool<T> {
 public:
  int Index(int offset, int add) const override {
    const long long i = static_cast<long long>(offset) + add;
    return i >= 0 && i < this->size() ? static_cast<int>(i) : -1;
  }
  bool Has(int index) const override { return index >= 0 && index < this->size(); }
  std::unique_ptr<ISlideItemPool<T>> Clone() const override { return std::make_unique<LinearSlideItemPool>(*this); }
};

template <class T>
class RingSlideItemPool final : public ISlideItemPool<T> {
 public:
  int Index(int offset, int add) const override {
    const long long n = this->size();
    if (n == 0) return -1;
    const long long i = (static_cast<long long>(offset) + add) % n;
    return static_cast<int>(i < 0 ? i + n : i);
  }
  bool Has(int) const override { return this->size() > 0; }
  std::unique_ptr<ISlideItemPool<T>> Clone() const override { return std::make_unique<RingSlideItemPool>(*this); }
};

// Owns a pool of either kind; a copied slider gets its own copy.
template <class T>
class SlideItemPoolPtr {
 public:
  SlideItemPoolPtr() = default;
  SlideItemPoolPtr(const SlideItemPoolPtr& other) : pool_(other.pool_ ? other.pool_->Clone() : nullptr) {}
  SlideItemPoolPtr& operator=(const SlideItemPoolPtr& other) {
    if (this != &other) pool_ = other.pool_ ? other.pool_->Clone() : nullptr;
    return *this;
  }
  template <class Pool>
  void Make() {
    pool_ = std::make_unique<Pool>();
  }
  ISlideItemPool<T>* get() const { return pool_.get(); }
  ISlideItemPool<T>* operator->() const { return pool_.get(); }
  explicit operator bool() const { return static_cast<bool>(pool_); }

 private:
  std::unique_ptr<ISlideItemPool<T>> pool_;
};

}  // namespace Velmo::App
