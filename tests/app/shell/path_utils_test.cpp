// The bundle names the pages build, one row per rule, and the event banner
// path from the schedule table.
#include "app/shell/path_utils.h"

#include <gtest/gtest.h>

#include "masterdata/records/home.h"
#include "tools/master_fixture.h"

namespace Velmo::App::PathUtils {
namespace {

// The two banner details differ in their third value: 0 leaves the folder level out of the path,
// while 7 adds a folder named 7 between gacha and the picture.
TEST(PathUtils, EveryRuleNamesItsBundle) {
  ::DTO::DTOBannerDetail plain{1, "gacha", 0, "banner_a"};
  ::DTO::DTOBannerDetail typed{2, "gacha", 7, "banner_b"};
  struct Case {
    // The paths are built while the table is filled, before the first comparison, so a crash in
    // one builder stops the test with no row checked.
    std::string got;
    const char* expected;
  };
  // Some rows pin down how a value is rewritten. The flag for cards picks bg2 or bg, a one-digit
  // member is padded to two digits (5 becomes 05), and a leading p is dropped from a member story
  // name, so p3_12_smile and 3_12_smile give the same path. Kinds without a rule give an empty
  // string.
  const Case cases[] = {
      {GetIndicatorPath(SpriteType::Item), "Prefabs/ItemIndicator"},
      {GetIndicatorPath(SpriteType::CardM), "Prefabs/ItemIndicator"},
      {GetIndicatorPath(SpriteType::TROPHY), ""},
      {GetTexturePath(SpriteType::CardM, "c101", true), "partial/textures/card/m/bg2/c101"},
      {GetTexturePath(SpriteType::CardM, "c101", false), "partial/textures/card/m/bg/c101"},
      {GetTexturePath(SpriteType::CardS, "c101", true), "partial/textures/card/s/bg2/c101"},
      {GetTexturePath(SpriteType::Item, "c101", true), ""},
      {GetTexturePath(SpriteType::Item, "301"), "initial/textures/page/zemra/item/universal/301"},
      {GetTexturePath(SpriteType::SD_SKILL_CHARA, "x"), "partial/spine/textures/skill/costume/x"},
      {GetTexturePath(SpriteType::TROPHY, "3012"), "initial/textures/page/zemra/trophy/universal/3012"},
      {GetTexturePath(SpriteType::Emblem, "e5"), "initial/textures/emblem/e5"},
      {GetTexturePath(SpriteType::CardM, "c101"), ""},  // no folder: logged, nothing to load
      {GetTexturePath(SpriteType::BANNER, "b"), ""},
      {GetMemberStoryImageFilePath(3, 12, "smile"), "partial/textures/zemra/member/3/3_12_smile"},
      {GetMemberStoryImageFilePath(3, "p3_12_smile"), "partial/textures/zemra/member/3/3_12_smile"},
      {GetMemberStoryImageFilePath(3, "3_12_smile"), "partial/textures/zemra/member/3/3_12_smile"},
      {GetMemberStoryImageFilePath(3, ""), "partial/textures/zemra/member/3/"},
      {GetSynchroTalkIcon(12), "common_icon_member_12"},
      {GetSynchroTalkIcon(5), "common_icon_member_05"},
      {GetLessonAnimationTemplatePath(4), "partial/animations/prefab/skill_action_4"},
      {GetExchangeBannerFilePath(plain), "partial/textures/zemra/exchange_banner/gacha/banner_a"},
      {GetExchangeBannerFilePath(typed), "partial/textures/zemra/exchange_banner/gacha/7/banner_b"},
      {GetGroupGachaLogoAssetBundlePath(2, 9), "partial/textures/zemra/group_gacha/2/gacha_top_logo_9"},
      {GetGroupGachaButtonAssetBundlePath(2, 9), "partial/textures/zemra/group_gacha/2/universal/gacha_btn_9"},
      {GetGachaBackgroundAssetBundlePath(4), "partial/textures/zemra/gacha/4/universal/gacha_bg"},
      {GetGachaBgContainerAssetBundlePath(4), "partial/page/gacha/top/4"},
      {GetEventUniversalAssetsBundlePath("Tvr", "tvr01"), "partial/textures/zemra/event/Tvr/tvr01/universal"},
      {GetBannerGachaImageBundlePath("top", 4, true), "partial/textures/zemra/group_gacha/4/top"},
      {GetBannerGachaImageBundlePath("top", 4, false), "partial/textures/zemra/gacha/4/top"},
      {GetBannerSnsCampaignImageBundlePath("22", "x"), "partial/textures/zemra/campaign/sns/22/x"},
  };
  // The comparison is by content and exact, so a changed slash or capital fails. The rows carry no
  // label; the printed expected path tells which rule broke.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(PathUtils, AnEventBannerComesFromItsScheduleRow) {
  // The path is looked up in master data here, so a table has to be written and loaded before the
  // first call.
  Tools::MasterFixture master{"path_utils"};
  // Row 8 supplies both folders of the path: its type becomes the first, its moduleName the
  // second.
  master.Table("event/manager", {"id", "type", "moduleName"}, {{8, "Tvr", "tvr01"}});
  master.Load();
  EXPECT_EQ(GetBannerEventImageBundlePath(8), "partial/textures/zemra/event/Tvr/tvr01");
  // Id 9 has no row, so both folders come out empty and only their slashes remain. The caller gets
  // a path back, not an error.
  EXPECT_EQ(GetBannerEventImageBundlePath(9), "partial/textures/zemra/event//");
}

}  // namespace
}  // namespace Velmo::App::PathUtils
