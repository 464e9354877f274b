// Text: a table text that tells "no value" (unset) from a value, which may
// be the empty text. It is a std::string in every other respect, so readers
// that only want the characters use it as one; an unset text reads as "".
//
//   Text a;            // unset
//   Text b = "";       // set, empty
//   a.IsSet();         // false
//   a == b;            // true: the characters compare, not the state
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Velmo::DTO {

class Text : public std::string {
 public:
  Text() = default;
  Text(std::string value) : std::string(std::move(value)), _set(true) {}
  Text(std::string_view value) : std::string(value), _set(true) {}
  Text(const char* value) : std::string(value), _set(true) {}

  Text& operator=(std::string value) {
    std::string::operator=(std::move(value));
    _set = true;
    return *this;
  }
  Text& operator=(std::string_view value) {
    std::string::assign(value.data(), value.size());
    _set = true;
    return *this;
  }
  Text& operator=(const char* value) {
    std::string::operator=(value);
    _set = true;
    return *this;
  }

  bool IsSet() const { return _set; }
  void Reset() {
    clear();
    _set = false;
  }

 private:
  bool _set = false;
};

}  // namespace Velmo::DTO
