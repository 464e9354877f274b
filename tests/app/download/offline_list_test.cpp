// The rules of the offline download's lists: what the exclusion lines
// leave out, and how the extra names are merged.
#include <gtest/gtest.h>

#include "app/download/offline_download_list.h"
#include "engine/core/resources.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::OfflineDownloadList;

// A line without a star must equal the name. A starred line loses its stars, and the name is then
// looked for inside it, not the other way round: initial/image/banner is part of
// initial/image/banner/event01 and is excluded, while event02 is not.
TEST(OfflineDownloadList, ExclusionLinesMatchExactlyOrByTheirStarredPattern) {
  const std::vector<std::string> lines =
      OfflineDownloadList::SplitLines("initial/page/gacha/index\n*initial/image/banner/event01*\n\n");
  struct Case {
    const char* name;
    bool excluded;
  };
  const Case cases[] = {
      {"initial/page/gacha/index", true},
      {"initial/page/gacha", false},  // no "*": equality only
      {"initial/page/gacha/index/extra", false},
      {"initial/image/banner/event01", true},  // contained in the reduced line
      {"initial/image/banner", true},
      {"initial/image/banner/event02", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OfflineDownloadList::IsExcluded(c.name, lines), c.excluded);
  }
}

// The registered list comes first, then the catalog, then the player's own bundles. Names are
// trimmed before they are compared, and a repeat keeps its first place.
TEST(OfflineDownloadList, ExtraNamesDropRepeatsAndInitialNamesInOrder) {
  Engine::Resources::Clear();
  Engine::Resources::RegisterText(OfflineDownloadList::kAssetResource,
                                  " partial/story/1 \ninitial/page/x\npartial/materials/x\n");
  // Only the event page is added from here: two names are already in the registered list, and the
  // music track is not taken over from the catalog.
  const std::vector<std::string> catalog = {"partial/story/1", "partial/page/event/top/base/a", "partial/materials/x",
                                            "partial/audio/bgm/title"};
  // partial/materials/x is a repeat and the card image is an initial name, which leaves story/7
  // and the trimmed voice/3.
  const std::vector<std::string> user = {"partial/story/7", "partial/materials/x", "initial/image/card/1",
                                         " partial/voice/3 "};
  EXPECT_EQ(OfflineDownloadList::ExtraNames(catalog, user),
            (std::vector<std::string>{"partial/story/1", "partial/materials/x", "partial/page/event/top/base/a",
                                      "partial/story/7", "partial/voice/3"}));
  // The registered text is global, so it is removed before another test can read it.
  Engine::Resources::Clear();
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
