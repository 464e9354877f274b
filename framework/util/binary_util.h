// Raw bytes of plain fixed-layout records and back, for formats that store
// a record as it lies in memory. Stateless.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace Velmo::Util {

class BinaryUtil {
 public:
  // sizeof(T) bytes in the record's own layout (padding included, as it
  // stands in the object).
  template <class T>
  requires std::is_trivially_copyable_v<T>
  static std::vector<uint8_t> ObjectToBytes(const T& param) {
    std::vector<uint8_t> bytes(sizeof(T));
    std::memcpy(bytes.data(), &param, sizeof(T));
    return bytes;
  }

  // The record in the first sizeof(T) bytes; none when there are fewer.
  template <class T>
  requires(std::is_trivially_copyable_v<T>&& std::is_default_constructible_v<T>) static std::optional<T> BytesToObject(
      std::span<const uint8_t> param) {
    if (param.size() < sizeof(T)) return std::nullopt;
    T value{};
    std::memcpy(&value, param.data(), sizeof(T));
    return value;
  }
};

}  // namespace Velmo::Util
