// Enumeration values by their names, for enumerations described with
// BOOST_DESCRIBE_ENUM beside their declaration:
//
//   enum class TextAnchor { UpperLeft, UpperCenter };
//   BOOST_DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter)
//
//   EnumFromName<TextAnchor>("UpperCenter")  // TextAnchor::UpperCenter
//
// A name is the member's own spelling, exactly; numbers and other
// spellings give nothing.
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Velmo::Engine {

template <class E>
requires std::is_enum_v<E> std::optional<E> EnumFromName(std::string_view name) {
  static_assert(boost::describe::has_describe_enumerators<E>::value,
                "read by name: describe the enumeration with BOOST_DESCRIBE_ENUM beside its declaration");
  std::optional<E> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (!found && name == member.name) found = member.value;
  });
  return found;
}

// The name of the first member with the value `value`; none for a value no
// member has.
template <class E>
requires std::is_enum_v<E> std::optional<std::string_view> EnumName(E value) {
  std::optional<std::string_view> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (!found && value == member.value) found = member.name;
  });
  return found;
}

// Every member's name, quoted, for an error text: "\"Left\", \"Right\"".
template <class E>
requires std::is_enum_v<E> std::string EnumNameList() {
  std::string names;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
    if (!names.empty()) names += ", ";
    names += std::string("\"") + member.name + "\"";
  });
  return names;
}

}  // namespace Velmo::Engine
