// The page dots under a carousel or pager: one dot per page, the dot of the
// current page with the active picture and the others with the inactive
// one. The dots are copies of a template child of the indicator. The UI
// dump reads them as a person does: "page dots 2/5".
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_dump.h"

namespace Velmo::App {

class SliderDot : public Engine::ComponentBase<SliderDot>, public Engine::IUIDumpDescribed {
 public:
  // Makes `count` dots (the previous ones go) with the first one active; a
  // count of 0 or below leaves none.
  void Initialize(int count);
  // The dot at `index` active, the others inactive; an index outside the
  // dots leaves every dot inactive.
  void Active(int index);

  size_t dotCount() const { return _dotList.size(); }
  Engine::Image* dot(size_t index) const { return index < _dotList.size() ? _dotList[index].get() : nullptr; }
  const std::string& activeImage() const { return _activeImage; }
  const std::string& deActiveImage() const { return _deActiveImage; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();
  // "page dots 2/5"; "page dots -/5" while no dot is active; empty
  // without dots.
  std::string DescribeForDump() const override;

 private:
  int _activeIndex = -1;
  Engine::Handle<Engine::Image> _dot;  // the template, a child of the indicator
  std::string _activeImage;
  std::string _deActiveImage;
  std::vector<Engine::Handle<Engine::Image>> _dotList;
};

}  // namespace Velmo::App
