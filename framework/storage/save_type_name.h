// The type-name key of a save record: its full type name as the save files
// and the typed-save registry spell it (namespace parts joined by ".", a
// nested type joined to its outer type by "+"). C++ cannot spell that
// reliably, so every record states it as `kSaveTypeName`, or a trait
// specialisation states it for a record that cannot carry the member.
#pragma once

#include <concepts>
#include <string_view>

#include "engine/json/record_traits.h"

namespace Velmo::Storage {

template <class T>
struct SaveTypeNameTrait {
  static constexpr std::string_view value = T::kSaveTypeName;
};

template <class T>
concept SaveRecord = std::default_initializable<T> && Engine::Json::kIsRecord<T> && requires {
  { SaveTypeNameTrait<T>::value } -> std::convertible_to<std::string_view>;
};

template <SaveRecord T>
constexpr std::string_view SaveTypeName() {
  return SaveTypeNameTrait<T>::value;
}

}  // namespace Velmo::Storage
