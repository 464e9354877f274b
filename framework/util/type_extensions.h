// Which member types count as simple values: copied as they are by the deep
// copy, never walked into. Compile-time only.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Velmo::Extensions {

struct TypeExtensions {
  // Booleans, characters, integers of every width, floating-point numbers,
  // enumerations and texts.
  template <class T>
  static constexpr bool IsSimpleType() {
    using U = std::remove_cv_t<T>;
    return std::is_arithmetic_v<U> || std::is_enum_v<U> || std::is_same_v<U, std::string> ||
           std::is_same_v<U, std::string_view>;
  }
};

template <class T>
inline constexpr bool IsSimpleType_v = TypeExtensions::IsSimpleType<T>();

}  // namespace Velmo::Extensions
