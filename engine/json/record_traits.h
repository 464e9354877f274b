// Compile-time shape of the types that records are built from. The record
// mapper and the deep copy both walk a record through these traits, so the
// two agree on what a list, a map, an optional record or a pointer is.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>

namespace Velmo::Engine::Json {

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class U>
struct IsUniquePtr<std::unique_ptr<U>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class U, std::size_t N>
struct IsStdArray<std::array<U, N>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Maps keyed by text or by an integer are what a JSON object can stand for.
template <class T>
inline constexpr bool kIsJsonMap = [] {
  if constexpr (IsMap<T>::value) {
    using K = typename T::key_type;
    return std::is_same_v<K, std::string> || (std::is_integral_v<K> && !std::is_same_v<K, bool>);
  } else {
    return false;
  }
}();

// A record is a class described with BOOST_DESCRIBE_STRUCT or
// BOOST_DESCRIBE_CLASS (a description with bases only counts too).
template <class T>
inline constexpr bool kIsRecord = std::is_class_v<T>&& boost::describe::has_describe_members<T>::value;

// Every described data member, bases first and in declaration order,
// whatever its access; members a derived record hides are listed as well,
// each under its own declaring class.
template <class T>
using RecordMembers =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited |
                                             boost::describe::mod_hidden>;

// The class that declares the member a member pointer points at.
template <class P>
struct MemberOwner;
template <class M, class C>
struct MemberOwner<M C::*> {
  using type = C;
};

}  // namespace Velmo::Engine::Json
