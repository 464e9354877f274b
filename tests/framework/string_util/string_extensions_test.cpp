/*
 * Checks how names are split before capitals, first by Camel2Snake alone and then in the endpoint
 * paths built on top of it.
 */
#include "framework/util/string_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace Velmo::Extensions {
namespace {

TEST(StringExtensions, Camel2Snake) {
  // An underscore goes before each capital except at the start or after another underscore, and
  // the case is kept. Runs of capitals are split letter by letter, so "ABC" gives "A_B_C", and a
  // digit alone causes no split.
  const std::pair<const char*, const char*> cases[] = {
      {"FriendCancel", "Friend_Cancel"},
      {"EventTvrWorkEnd", "Event_Tvr_Work_End"},
      {"lessonDetail", "lesson_Detail"},
      {"A", "A"},
      {"ABC", "A_B_C"},
      {"Gacha2Draw", "Gacha2_Draw"},
      {"lower", "lower"},
      {"_Lead", "_Lead"},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StringExtensions::Camel2Snake(text), expected);
  }
}

// The endpoint path of a request class: split before capitals, "_" becomes
// "/", all lower case.
std::string EndpointPath(std::string_view className) {
  std::string path = StringExtensions::Camel2Snake(className);
  std::replace(path.begin(), path.end(), '_', '/');
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return path;
}

TEST(StringExtensions, EndpointPathSplitting) {
  const std::pair<const char*, const char*> cases[] = {
      {"FriendCancel", "friend/cancel"},
      {"EventTvrWorkEnd", "event/tvr/work/end"},
      {"EventAPI", "event/a/p/i"},
      {"TimeGet", "time/get"},
      {"Session", "session"},
  };
  for (const auto& [name, expected] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EndpointPath(name), expected);
  }
}

}  // namespace
}  // namespace Velmo::Extensions
