// The parameter objects that travel with a transition: whatever a caller
// hands to the page or scene it opens. They are shared, not copied, so the
// history can rebuild a page from the very object it was opened with.
#pragma once

#include <memory>

namespace Velmo::Game {

class ParamObject {
 public:
  virtual ~ParamObject() = default;
};

using ParamPtr = std::shared_ptr<ParamObject>;

}  // namespace Velmo::Game
