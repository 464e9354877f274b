// The exclusion list of the offline download: exact lines, star patterns,
// and lines taken as they stand (no trimming).
#include "assets/controller/offline_exclude_list.h"

#include <gtest/gtest.h>

namespace Velmo::AssetsTests {
namespace {

using Networking::DownloadAsset::OfflineExcludeList;

TEST(OfflineExcludeListTest, ExactLinesAndStarPatterns) {
  struct Case {
    const char* text;
    const char* name;
    bool excluded;
  };
  const Case cases[] = {
      {"initial/page/common\ninitial/page/top", "initial/page/top", true},
      {"initial/page/common\ninitial/page/top", "initial/page/other", false},
      // A line without a star never matches a longer or shorter name.
      {"initial/page", "initial/page/common", false},
      {"initial/page/common", "initial/page", false},
      // Stars are dropped; a name holding the rest of the line is left out.
      {"*voice*", "initial/audio/voice/title.jp", true},
      {"*voice*", "initial/audio/bgm/1", false},
      {"initial/image/*", "initial/image/card/3", true},
      // Wherever the star stood: the line reads as if it had none.
      {"initial/*image", "initial/image/card/3", true},
      {"initial/*card", "initial/image/card/3", false},
      // Lines are not trimmed: a CR or a space stays part of the line.
      {"initial/page/common\r\ninitial/page/top", "initial/page/common", false},
      {" initial/page/common", "initial/page/common", false},
      // No text, or only empty lines, leaves everything in.
      {"", "initial/page/common", false},
      {"\n\n", "initial/page/common", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " / " + c.name);
    EXPECT_EQ(OfflineExcludeList(c.text).Excludes(c.name), c.excluded);
  }
}

}  // namespace
}  // namespace Velmo::AssetsTests
