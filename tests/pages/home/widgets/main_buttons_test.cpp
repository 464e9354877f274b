// The main button sets from their layout file: the album badge and the two
// campaign balloons, each shown only for a campaign row, with their texts
// by message name.
#include "pages/home/widgets/mypage_main_buttons.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/layout_files.h"
#include "tests/boot/booted_app.h"

namespace Velmo::Pages::Home {
namespace {

class MainButtonsTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    // The campaign row's texts, named by the row.
    UsePackageFolder();
    std::ofstream(root / "package" / "message.csv", std::ios::app) << "20001,camp_title,Lesson bonus,L\n"
                                                                   << "20002,camp_value,x2,x2\n"
                                                                   << "20003,camp_text,Until Sunday,S\n";
    auto layout = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                                "resources/components/mypage/MypageMainButtons.json");
    ASSERT_TRUE(layout) << layout.error;
    buttons = harness.runtime().Instantiate(*layout.root, nullptr)->GetComponent<MypageMainButtons>();
    ASSERT_NE(buttons, nullptr);
  }
  bool Shown(const char* path) const { return buttons->gameObject()->Find(path)->activeSelf(); }
  std::string Text(const char* path) const {
    return buttons->gameObject()->Find(path)->GetComponent<Engine::Text>()->text;
  }

  MypageMainButtons* buttons = nullptr;
};

TEST_F(MainButtonsTest, TheBadgeAndEachBalloonShowOnlyWhenTheyHaveSomethingToSay) {
  ::DTO::DTOCampaignMypageLesson lesson;
  lesson.id = 4;
  lesson.titleMessageId = "camp_title";
  lesson.valueMessageId = "camp_value";
  lesson.descriptionMessageId = "camp_text";
  ::DTO::DTOCampaignMypageWork noWork;

  buttons->Initialize(true, lesson, noWork);
  EXPECT_TRUE(Shown("Album/Badge"));
  EXPECT_TRUE(Shown("Album/Badge/Exclamation"));
  EXPECT_TRUE(Shown("LessonBalloon"));
  EXPECT_FALSE(Shown("WorkBalloon"));
  EXPECT_EQ(Text("LessonBalloon/Title"), "Lesson bonus");
  EXPECT_EQ(Text("LessonBalloon/Value"), "x2");
  EXPECT_EQ(Text("LessonBalloon/Description"), "Until Sunday");

  // No campaign row in term: both balloons hidden; no album news: no badge.
  buttons->Initialize(false, {}, {});
  EXPECT_FALSE(Shown("Album/Badge"));
  EXPECT_FALSE(Shown("LessonBalloon"));
  EXPECT_FALSE(Shown("WorkBalloon"));
  // Without a badge animation under the badge, nothing plays or fails.
  buttons->SetBadgeAnimationsPlayState(true);
  harness.Step();
  EXPECT_EQ(harness.ErrorCount(), 0u);
}

}  // namespace
}  // namespace Velmo::Pages::Home
