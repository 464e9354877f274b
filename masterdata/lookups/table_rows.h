// The rows of a loaded table as the container holds them, in file order and
// without the copy that All() makes; empty while the table cannot be read.
// Lookups that walk a table on every call read it this way. The reference
// holds until the registry is cleared.
#pragma once

#include <cstdint>
#include <vector>

namespace Velmo::MasterData {

template <class Accessor>
const std::vector<typename Accessor::ValueType>& Rows(Accessor& accessor) {
  static const std::vector<typename Accessor::ValueType> kNone;
  auto container = accessor.Container();
  return container ? container->datas().Values() : kNone;
}

template <class Accessor>
const std::vector<typename Accessor::ValueType>& Rows(Accessor& accessor, std::int32_t index) {
  static const std::vector<typename Accessor::ValueType> kNone;
  auto container = accessor.Container(index);
  return container ? container->datas().Values() : kNone;
}

}  // namespace Velmo::MasterData
