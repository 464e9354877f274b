// The story screen as a player sees it (the screen dump `velmo play`
// prints), reading the content set's first main story, whose rows use every
// command a row can carry: the background's cut and cross-fade, up to four
// members with their show and effect overlays, the screen effects in front
// of and behind the stage, the front picture with and without a line, the
// speaker plate, the log, the menu's fold, hide and the tap that brings the
// message back, back to the previous line (offered only past the first
// row), and the opening and closing title cards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli/play/screen.h"
#include "tests/pages/story/story_page_fixture.h"

namespace Velmo::Pages::Story {
namespace {

constexpr const char* kBoard = "AppliSceneManager/MainContent/StoryBoard/";

class StoryScreenTest : public StoryPageTest {
 protected:
  Cli::Play::Screen Shown() { return Cli::Play::ReadScreen(session->DumpUI(), session->CurrentPage()); }
  // The description of the widget at the board's path; none when the
  // screen does not show it.
  std::optional<std::string> At(const std::string& path) {
    const std::string full = kBoard + path;
    for (const Cli::Play::ScreenLine& line : Shown().lines) {
      if (line.path == full) return line.description;
    }
    return std::nullopt;
  }
  bool Has(const std::string& path) { return At(path).has_value(); }
  // The picture the widget shows ("" when it shows none).
  std::string Picture(const std::string& path) {
    const std::optional<std::string> description = At(path);
    if (!description) return {};
    const std::size_t at = description->find("picture \"");
    if (at == std::string::npos) return {};
    const std::size_t start = at + 9;
    return description->substr(start, description->find('"', start) - start);
  }
  std::string Text(const std::string& path) { return Cli::Play::ShownText(Shown(), kBoard + path).value_or("(none)"); }
  // The members on the stage, by slot: the picture each shows ("" for none).
  std::vector<std::string> Members() {
    std::vector<std::string> shown;
    for (int slot = 1; slot <= 4; ++slot)
      shown.push_back(Picture("Members/Member" + std::to_string(slot) + "/Picture"));
    return shown;
  }
  // Taps as a player does, once the button takes taps again, and lets the
  // screen show what the tap did.
  void Tap(const std::string& path) {
    Settle();
    ASSERT_TRUE(Engine::UIDriver::Tap(kBoard + path)) << path << "\n" << session->DumpUI();
    int frames = 0;
    RunUntil([&] { return ++frames > 2; });
  }
  // Waits until the line ending so is shown whole, its next mark with it.
  void ReadLine(const std::string& ending) {
    ASSERT_TRUE(RunUntil([&] {
      const std::string line = Text("Message/Line");
      return line.size() >= ending.size() && line.ends_with(ending) && Has("Message/NextIcon");
    })) << session->DumpUI();
  }
};

TEST_F(StoryScreenTest, TheFirstMainStoryShowsEveryCommandOfItsRows) {
  auto param = std::make_shared<StoryParam>();
  param->type = StoryParam::Main;
  param->storyId = 1011;
  Open(param);
  ASSERT_TRUE(RunUntil([&] { return Playing() && Has("TitleCard"); })) << Page()->failure();
  EXPECT_FALSE(Has("Message/Line"));
  EXPECT_FALSE(Has("Menu/Back"));
  Tap("TitleCard");

  // Row 1: the first line over the school, one member with effect 2. The
  // menu is folded and offers no way back yet.
  ReadLine("星野さん、はじめまして！");
  EXPECT_EQ(Text("Message/Name"), "ひかり");
  EXPECT_NE(Picture("Message/NamePlate"), "");
  EXPECT_NE(Picture("Message/NextIcon"), "");
  EXPECT_EQ(Picture("Background/BgFront"), "bg/story/school");
  EXPECT_FALSE(Has("Background/BgBack"));
  EXPECT_EQ(Members(), (std::vector<std::string>{"zemra/member/1/1_smile", "", "", ""}));
  EXPECT_EQ(Picture("Members/Member1/Effect/Effect2"), "story_member_effect_2");
  EXPECT_FALSE(Has("Members/Member1/Effect/Effect1"));
  EXPECT_FALSE(Has("Menu/Back"));
  EXPECT_TRUE(Has("Menu/Skip"));
  EXPECT_FALSE(Has("Menu/Panel/Log"));
  // The menu unfolds and folds again.
  Tap("Menu/MenuButton");
  EXPECT_TRUE(Has("Menu/Panel/Auto") && Has("Menu/Panel/Log") && Has("Menu/Panel/Hide"));
  EXPECT_FALSE(Has("Menu/Panel/AutoStop"));
  Tap("Menu/MenuButton");
  EXPECT_FALSE(Has("Menu/Panel/Log"));

  // Row 2: two members, no effect; back is offered from now on.
  Tap("Message");
  ReadLine("が今日からマネージャーです。");
  const std::string second = Text("Message/Line");
  EXPECT_EQ(Members(), (std::vector<std::string>{"zemra/member/1/1_smile", "zemra/member/2/2_smile", "", ""}));
  EXPECT_FALSE(Has("Members/Member1/Effect/Effect2"));
  EXPECT_TRUE(Has("Menu/Back"));
  EXPECT_FALSE(Has("FrontEffects/bgEffect1"));

  // Row 3: three members and the screen effect in front of the stage.
  Tap("Message");
  ReadLine("<b>よろしく</b>お願いします！");
  EXPECT_EQ(Text("Message/Name"), "みお");
  EXPECT_EQ(Members()[2], "zemra/member/3/3_smile");
  EXPECT_EQ(Picture("FrontEffects/bgEffect1"), "story_screen_effect_1");
  EXPECT_FALSE(Has("BackEffects/bgEffect2"));

  // The log holds the three lines, each with its speaker.
  Tap("Menu/MenuButton");
  Tap("Menu/Panel/Log");
  ASSERT_TRUE(Has("LogArea/Close"));
  EXPECT_EQ(Text("LogArea/List/Content/Entry1/Name"), "ひかり");
  EXPECT_EQ(Text("LogArea/List/Content/Entry1/Serif"), "星野さん、はじめまして！");
  EXPECT_EQ(Text("LogArea/List/Content/Entry2/Serif"), second);
  EXPECT_EQ(Text("LogArea/List/Content/Entry3/Name"), "みお");
  EXPECT_FALSE(Has("LogArea/List/Content/Entry4"));
  Tap("LogArea/Close");
  EXPECT_FALSE(Has("LogArea/Close"));

  // Hide: the message and the menu go, a tap anywhere brings them back.
  Tap("Menu/Panel/Hide");
  EXPECT_FALSE(Has("Message/Line"));
  EXPECT_FALSE(Has("Menu/Skip"));
  ASSERT_TRUE(Has("ShowMessageMask"));
  Tap("ShowMessageMask");
  EXPECT_FALSE(Has("ShowMessageMask"));
  EXPECT_EQ(Text("Message/Line"), "<b>よろしく</b>お願いします！");
  EXPECT_TRUE(Has("Menu/Skip"));
  EXPECT_TRUE(Has("Menu/Back"));

  // Back: the previous line again, logged again.
  Tap("Menu/Back");
  ASSERT_TRUE(RunUntil([&] { return Has("LogArea/List/Content/Entry4") || Text("Message/Name") != "みお"; }));
  ASSERT_TRUE(RunUntil([&] { return Text("Message/Line") == second; }));
  EXPECT_FALSE(Has("FrontEffects/bgEffect1"));
  Tap("Message");
  ReadLine("<b>よろしく</b>お願いします！");

  // Row 4, no line: the front picture waits for its tap while the stage
  // fades over to its next background behind it.
  Tap("Message");
  bool crossFade = false;
  ASSERT_TRUE(RunUntil([&] {
    crossFade = crossFade || (Picture("Background/BgBack") == "bg/story/stage" &&
                              Picture("Background/BgFront") == "bg/story/school");
    return Picture("Background/BgFront") == "bg/story/stage" && Has("FrontImage/ToNextMask");
  }));
  EXPECT_TRUE(crossFade);
  EXPECT_EQ(Picture("FrontImage/Picture"), "page/story/frontobj/letter");
  EXPECT_FALSE(Has("Message/Line"));
  EXPECT_FALSE(Has("Menu/Skip"));
  Settle();
  Settle();
  EXPECT_TRUE(Has("FrontImage/ToNextMask"));
  Tap("FrontImage/ToNextMask");

  // Row 5: four members, a new member picture, the effect behind the stage,
  // the front picture again with a line (it waits for no tap of its own).
  ReadLine("ステージの幕が上がる。");
  EXPECT_EQ(Members(), (std::vector<std::string>{"zemra/member/1/1_cry", "zemra/member/2/2_smile",
                                                 "zemra/member/3/3_smile", "zemra/member/4/4_smile"}));
  EXPECT_EQ(Picture("BackEffects/bgEffect2"), "story_screen_effect_2");
  EXPECT_FALSE(Has("FrontEffects/bgEffect1"));
  EXPECT_EQ(Picture("FrontImage/Picture"), "page/story/frontobj/letter");
  EXPECT_FALSE(Has("FrontImage/ToNextMask"));
  EXPECT_EQ(Picture("Message/NamePlate"), "");

  // Row 6: a cut to the room, the members leave, the music stops.
  Tap("Message");
  ReadLine("さん、また明日！");
  EXPECT_EQ(Picture("Background/BgFront"), "bg/story/room");
  EXPECT_EQ(Members(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_FALSE(Has("BackEffects/bgEffect2"));

  // The closing card; its tap ends the story, reported once as read.
  Tap("Message");
  ASSERT_TRUE(RunUntil([&] { return Has("TitleCard"); })) << session->DumpUI();
  EXPECT_FALSE(Has("Message/Line"));
  Tap("TitleCard");
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; })) << Dump();
  const auto ends = Requests("memory/story/main/end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].post.as_object().at("storyClosedBy").as_string(), "done");
}

}  // namespace
}  // namespace Velmo::Pages::Story
