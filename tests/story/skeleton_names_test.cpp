// The bundles each factory asks for and the assets its builder takes out of
// them, by the default bundle rules.
#include <gtest/gtest.h>

#include "story/skeleton/skeleton_factories.h"

namespace Velmo::ApplicationSkeleton {
namespace {

using Strings = std::vector<std::string>;

TEST(SkeletonNamesTest, NumbersArePaddedAndStagesReducedToTheirDigit) {
  EXPECT_EQ(PadNumber(7, 2), "07");
  EXPECT_EQ(PadNumber(123, 2), "123");
  EXPECT_EQ(PadNumber(12, 3), "012");
  EXPECT_EQ(PadNumber(-5, 2), "-05");
  const std::vector<std::pair<int, int>> stages = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 3}};
  for (auto [stage, digit] : stages) EXPECT_EQ(StageDigit(stage), digit) << stage;
}

struct Case {
  const char* what;
  std::shared_ptr<SkeletonFactoryBase> factory;
  Strings bundles;
  Strings textureAssets;
  std::string skeletonAsset;
  bool ui;
};

TEST(SkeletonNamesTest, EachFactoryListsItsTexturesSkeletonAndAtlasesInOrder) {
  const std::string common = "partial/spine/atlas/common";
  const std::string chara = "partial/spine/atlas/chara";
  const std::string lesson = "partial/spine/atlas/lesson";
  const std::vector<Case> cases = {
      {"lesson",
       std::make_shared<LessonSkeletonFactory>(3, 7, 2, 5),
       {"partial/spine/textures/3/07", "partial/spine/textures/lesson/l022", common, "partial/spine/motion/lesson/02",
        chara, lesson, common},
       {"07", "l022", "common"},
       "lesson_02.skel",
       false},
      {"lesson stage 6",
       std::make_shared<LessonSkeletonFactory>(1, 3, 1, 6),
       {"partial/spine/textures/1/03", "partial/spine/textures/lesson/l013", common, "partial/spine/motion/lesson/01",
        chara, lesson, common},
       {"03", "l013", "common"},
       "lesson_01.skel",
       false},
      {"daily lesson",
       std::make_shared<DailyLessonSkeletonFactory>(2, 8, 3, 4),
       {"partial/spine/textures/2/08", "partial/spine/textures/daily_lesson/l031", common,
        "partial/spine/motion/daily_lesson/03", chara, lesson, common},
       {"08", "l031", "common"},
       "lesson_03.skel",
       false},
      {"event lesson",
       std::make_shared<EventLessonSkeletonFactory>(1, 3, 12, 4),
       {"partial/spine/textures/1/03", "partial/spine/textures/event/e0124", common, "partial/spine/motion/event/012",
        chara, lesson, common},
       {"03", "e0124", "common"},
       "event_012.skel",
       false},
      {"roulette",
       std::make_shared<RouletteSkeletonFactory>(2, 9),
       {"partial/spine/textures/2/09", "partial/spine/textures/lesson/l011", common, "partial/spine/motion/roulette",
        chara, lesson, common},
       {"09", "l011", "common"},
       "roulette.skel",
       false},
      {"skill",
       std::make_shared<SkillSkeletonFactory>(4),
       {"partial/spine/textures/skill/costume/04", "partial/spine/textures/skill/item/04", common,
        "partial/spine/motion/skill", chara, "partial/spine/atlas/skill", common},
       {"04", "04", "common"},
       "skill.skel",
       false},
      {"minimum",
       std::make_shared<MinimumSkeletonFactory>(3, 11),
       {"partial/spine/textures/3/11", common, "partial/spine/motion/minimum", chara, common},
       {"11", "common"},
       "minimum.skel",
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.factory->CreateNeededAssetBundleList(), c.bundles) << c.what;
    auto* builder = dynamic_cast<SkeletonBuilderBase*>(c.factory->builder().get());
    ASSERT_NE(builder, nullptr) << c.what;
    EXPECT_EQ(builder->TextureAssetNames(), c.textureAssets) << c.what;
    EXPECT_EQ(builder->SkeletonAssetName(), c.skeletonAsset) << c.what;
    EXPECT_EQ(builder->isUIGraphic(), c.ui) << c.what;
    EXPECT_EQ(builder->AtlasTextureNames().size(), c.textureAssets.size()) << c.what;
    EXPECT_EQ(builder->AtlasAssetNames().size(), c.textureAssets.size()) << c.what;
  }
}

TEST(SkeletonNamesTest, ChangingAnIdRebuildsTheBuilderForTheNextList) {
  MinimumSkeletonFactory factory(1, 3);
  EXPECT_EQ(factory.CreateNeededAssetBundleList().front(), "partial/spine/textures/1/03");
  const auto first = factory.builder();
  factory.SetCostumeId(2);
  EXPECT_NE(factory.builder(), first);
  EXPECT_EQ(factory.CreateNeededAssetBundleList().front(), "partial/spine/textures/2/03");
  factory.SetCharacterID(8);
  EXPECT_EQ(factory.CreateNeededAssetBundleList().front(), "partial/spine/textures/2/08");
  factory.SetCharacterParameter(3, 5);
  EXPECT_EQ(factory.costumeId(), 3);
  EXPECT_EQ(factory.CreateNeededAssetBundleList().front(), "partial/spine/textures/3/05");
  SkillSkeletonFactory skill(8);
  EXPECT_EQ(skill.costumeId(), 0);
}

// A bundle-name factory given to a factory replaces the default rules.
class PrefixedNames : public SkeletonAssetBundleNameFactory {
 public:
  std::string CreateMinimumMotionDataFileName() const override { return "partial/spine/motion/other"; }
};

TEST(SkeletonNamesTest, AGivenNameFactoryIsUsedAndNullMeansTheDefault) {
  MinimumSkeletonFactory custom(1, 3, std::make_shared<PrefixedNames>());
  EXPECT_EQ(custom.CreateNeededAssetBundleList()[2], "partial/spine/motion/other");
  MinimumSkeletonFactory plain(1, 3, nullptr);
  ASSERT_TRUE(plain.assetBundleNameFactory());
  EXPECT_EQ(plain.CreateNeededAssetBundleList()[2], "partial/spine/motion/minimum");
}

TEST(SkeletonNamesTest, AtlasesNeedEqualCountsOfTextsTexturesAndNames) {
  std::string error;
  auto texture = std::make_shared<Engine::SkeletonTexture>();
  EXPECT_FALSE(SkeletonBuilderBase::CreateAtlasAssets({}, {texture}, {"chara"}, error));
  EXPECT_NE(error.find("differ in number"), std::string::npos);
}

}  // namespace
}  // namespace Velmo::ApplicationSkeleton
