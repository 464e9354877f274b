// A view of the record slider: shows one data record, handed to it by the
// slider whenever the view is re-bound to another record while scrolling.
#pragma once

#include <any>
#include <typeindex>

#include "engine/core/component.h"

namespace Velmo::App {

class SlidableItemBase : public Engine::Component {
 public:
  // The record type the view shows.
  virtual std::type_index ParamType() const = 0;
  virtual void initializeWith(const std::any& record, int positionOffset) = 0;
  virtual void dispose() {}
  virtual bool isInitialized() const { return true; }
  int itemPositionOffset() const { return _itemPositionOffset; }
  void set_itemPositionOffset(int offset) { _itemPositionOffset = offset; }

 protected:
  int _itemPositionOffset = 0;
};

// The view of records of type R: `initializeWithT` gets the record, or none
// for an empty record; a record of another type is a type error.
template <class R>
class SlidableItem : public SlidableItemBase {
 public:
  std::type_index ParamType() const override { return typeid(R); }
  void initializeWith(const std::any& record, int positionOffset) override {
    _itemPositionOffset = positionOffset;
    initializeWithT(record.has_value() ? &std::any_cast<const R&>(record) : nullptr);
  }

 protected:
  virtual void initializeWithT(const R* record) = 0;
};

}  // namespace Velmo::App
