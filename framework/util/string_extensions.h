// Extension helpers on text. `Camel2Snake` is the first step from a request
// class name to its endpoint path. Stateless.
#pragma once

#include <string>
#include <string_view>

namespace Velmo::Extensions {

struct StringExtensions {
  // "_" before every capital A-Z, then one leading "_" dropped. Nothing is
  // lower-cased and digits get nothing: FriendCancel -> Friend_Cancel,
  // lessonDetail -> lesson_Detail, ABC -> A_B_C.
  static std::string Camel2Snake(std::string_view self) {
    std::string out;
    out.reserve(self.size() + self.size() / 2);
    for (char c : self) {
      if (c >= 'A' && c <= 'Z') out.push_back('_');
      out.push_back(c);
    }
    if (!out.empty() && out.front() == '_') out.erase(0, 1);
    return out;
  }
};

}  // namespace Velmo::Extensions
