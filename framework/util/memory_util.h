// The deep copy of received records that endpoints keep for later: walks a
// described record member by member and makes a new one of every nested
// record, list and map. Runs on the main thread, inside a merge.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <boost/core/demangle.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/json/record_traits.h"
#include "framework/util/type_extensions.h"

namespace Velmo::Util {

template <class T>
struct CloneResult {
  // Empty when the copy failed; `error` then says why.
  std::optional<T> value;
  std::string error;

  bool IsOk() const { return value.has_value(); }
};

class MemoryUtil {
 public:
  // The deepest nesting copied; a value found deeper fails the whole copy.
  static constexpr int kMaxDepth = 20;

  // A copy made as the declared type T, not as the type of what it holds:
  // - texts, numbers, booleans and enums are copied as values;
  // - every record (held by value, std::optional, std::unique_ptr or
  //   std::shared_ptr), list, array and map is made anew, so editing the
  //   copy never reaches the source; a pointer declared as a base record
  //   that holds a derived one gets a new base record;
  // - a std::shared_ptr to an abstract type is shared, not copied;
  // - members that are not described keep what the record's constructor
  //   gives them; other member types are copied with their own copy.
  // Depth counts as a list stored as an object around an item array, so a
  // list's items sit two levels below it and a map's entries three.
  // Records that reach back to themselves fail at depth 21 with the depth
  // message. `recursive` is accepted for callers' sake; the copy is always
  // deep.
  template <class T>
  static CloneResult<T> Clone(const T& obj, bool recursive = true);
};

namespace detail {

template <class T>
bool CopyValue(const T& source, T& target, int depth);

// Copies into `target`, which already exists and whose depth was checked.
template <class T>
bool CopyBody(const T& source, T& target, int depth) {
  namespace Json = Velmo::Engine::Json;
  constexpr int kMax = MemoryUtil::kMaxDepth;
  // NOLINTNEXTLINE(bugprone-branch-clone): plain values and other types copy alike, each for its own reason
  if constexpr (Extensions::IsSimpleType_v<T>) {
    target = source;
    return true;
  } else if constexpr (Json::IsOptional<T>::value || Json::IsUniquePtr<T>::value || Json::IsSharedPtr<T>::value) {
    return CopyValue(source, target, depth);
  } else if constexpr (Json::IsVector<T>::value) {
    if (depth + 1 > kMax) return false;
    if constexpr (Extensions::IsSimpleType_v<typename T::value_type>) {
      if (!source.empty() && depth + 2 > kMax) return false;
      target = source;
    } else {
      target.clear();
      target.resize(source.size());
      for (std::size_t i = 0; i < source.size(); ++i) {
        if (!CopyValue(source[i], target[i], depth + 2)) return false;
      }
    }
    return true;
  } else if constexpr (Json::IsStdArray<T>::value) {
    for (std::size_t i = 0; i < source.size(); ++i) {
      if (!CopyValue(source[i], target[i], depth + 1)) return false;
    }
    return true;
  } else if constexpr (Json::IsMap<T>::value) {
    if (depth + 1 > kMax) return false;
    target.clear();
    if (source.empty()) return true;
    if (depth + 2 > kMax) return false;
    for (const auto& [key, item] : source) {
      typename T::key_type keyCopy{};
      typename T::mapped_type itemCopy{};
      if (!CopyValue(key, keyCopy, depth + 3) || !CopyValue(item, itemCopy, depth + 3)) {
        return false;
      }
      target.emplace(std::move(keyCopy), std::move(itemCopy));
    }
    return true;
  } else if constexpr (Json::kIsRecord<T>) {
    bool ok = true;
    boost::mp11::mp_for_each<Json::RecordMembers<T>>([&](auto member) {
      if (ok) ok = CopyValue(source.*member.pointer, target.*member.pointer, depth + 1);
    });
    return ok;
  } else {
    target = source;
    return true;
  }
}

template <class T>
bool CopyValue(const T& source, T& target, int depth) {
  namespace Json = Velmo::Engine::Json;
  if (depth > MemoryUtil::kMaxDepth) return false;
  if constexpr (Json::IsOptional<T>::value) {
    if (!source) {
      target.reset();
      return true;
    }
    target.emplace();
    return CopyBody(*source, *target, depth);
  } else if constexpr (Json::IsSharedPtr<T>::value || Json::IsUniquePtr<T>::value) {
    using U = std::remove_const_t<typename T::element_type>;
    if (!source) {
      target.reset();
      return true;
    }
    if constexpr (std::is_abstract_v<U>) {
      static_assert(Json::IsSharedPtr<T>::value, "an abstract record can only be shared: hold it in a std::shared_ptr");
      target = source;
      return true;
    } else {
      auto copy = std::make_unique<U>();
      if (!CopyBody(static_cast<const U&>(*source), *copy, depth)) return false;
      target = std::move(copy);
      return true;
    }
  } else {
    return CopyBody(source, target, depth);
  }
}

}  // namespace detail

template <class T>
CloneResult<T> MemoryUtil::Clone(const T& obj, bool recursive) {
  (void)recursive;
  CloneResult<T> result;
  result.value.emplace();
  if (!detail::CopyValue(obj, *result.value, 0)) {
    result.value.reset();
    result.error = "Too deep depth. There might are cross references. see the type's members: " +
                   boost::core::demangle(typeid(T).name());
  }
  return result;
}

}  // namespace Velmo::Util
