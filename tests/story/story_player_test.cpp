// The story player on a story screen: scripts read, built and played frame
// by frame with their pictures from an asset store on 127.0.0.1. Auto play
// to the end, lines with the player's names, member places, the title
// cards' tap gate, back, the cross-fade, bounded member waits, resource
// errors with their prefixes, and refused scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/story/story_player_fixture.h"
#include "ui/post_position.h"

namespace Velmo::Game::Story {
namespace {

constexpr const char* kScript =
    "id,name,message,chara1Img,chara1Show,chara2Img,chara3Img,chara4Img,bg,bgShow,se,bgm\n"
    "1,,,,,,,,sky,,,story_bgm\n"
    "2,[:lastName],こんにちは、[:firstName]さん,p01_smile,3,,,,,,,\n"
    "3,葵,<b>よろしく</b>ね,,,p01_smile,,p02_cry,,,click,\n"
    "4,,次へ,p01_smile,0,p01_smile,p02_cry,,room,1,,mute\n";

TEST_F(StoryPlayerTest, AutoPlaysAStoryToItsEndOnce) {
  ASSERT_TRUE(Load(kScript));
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(Start());
  manager().isAutoNow = true;
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 3000));
  StepFrames(30);
  EXPECT_EQ(ends, 1);
  // Four rows and the closing row.
  EXPECT_EQ(manager().LineCount(), 5);
  const StoryScreen& screen = root->screen();
  ASSERT_EQ(screen.log.size(), 3u);
  EXPECT_EQ(screen.log[0].name, "Sato");
  EXPECT_EQ(screen.log[0].serif, "こんにちは、Aoiさん");
  EXPECT_EQ(screen.log[1].serif, "<b>よろしく</b>ね");
  EXPECT_EQ(screen.log[2].name, "");
  EXPECT_EQ(screen.bgFront, "room");
  EXPECT_EQ(sounds, (std::vector<std::string>{"bgm:story_bgm", "se:click", "stop"}));
  // The closing card leaves the menu hidden.
  EXPECT_FALSE(screen.menuArea);
}

TEST_F(StoryPlayerTest, LinesRevealAndWaitForATap) {
  ASSERT_TRUE(Load(kScript));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(PassTitle());
  ASSERT_TRUE(RunUntil([&] { return root->screen().messageArea && !root->screen().line.empty(); }));
  EXPECT_EQ(root->screen().name, "Sato");
  // A tap shows the whole line, a second ends it.
  root->OnClickMessageNext();
  EXPECT_EQ(root->screen().line, "こんにちは、Aoiさん");
  EXPECT_TRUE(root->screen().nextIcon);
  StepFrames(60);
  EXPECT_EQ(root->screen().log.size(), 1u);
  root->OnClickMessageNext();
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 2; }));
  // Members of columns 2 and 4 stand at -230 and 230.
  const auto& members = root->screen().members;
  EXPECT_FALSE(members[0].shown);
  EXPECT_TRUE(members[1].shown && members[3].shown);
  EXPECT_EQ(members[1].x, -230);
  EXPECT_EQ(members[3].x, 230);
  EXPECT_EQ(members[3].spriteName, "02_cry");
  EXPECT_TRUE(members[3].hasPicture);
  EXPECT_EQ(ends, 0);
}

TEST_F(StoryPlayerTest, TheTitleCardIgnoresTapsInItsFirstMoment) {
  ASSERT_TRUE(Load(kScript));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([&] { return root->screen().titleCard; }));
  root->OnClickTitleNext();
  StepFrames(30);
  EXPECT_TRUE(root->screen().titleCard);
  EXPECT_EQ(root->screen().titleText, "First Day");
  root->OnClickTitleNext();
  ASSERT_TRUE(RunUntil([&] { return !root->screen().titleCard; }));
  EXPECT_TRUE(root->screen().menuArea);
}

TEST_F(StoryPlayerTest, BackReplaysTheLatestEarlierRowWithText) {
  ASSERT_TRUE(Load(kScript));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(PassTitle());
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 1; }));
  root->OnClickMessageNext();
  root->OnClickMessageNext();
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 2; }));
  const int lines = manager().LineCount();
  root->OnClickBack();
  // Row 2 is played again: its line is logged again and counts again.
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 3; }));
  EXPECT_EQ(root->screen().log[2].serif, "こんにちは、Aoiさん");
  EXPECT_EQ(manager().LineCount(), lines + 1);
  EXPECT_FALSE(manager().isBackNow);
}

TEST_F(StoryPlayerTest, AMemberShowThatNeverEndsIsGivenUp) {
  root->settings().memberShowSeconds = 1e9;
  ASSERT_TRUE(Load("id,message,chara1Img,chara1Show\n1,a,p01_smile,0\n"));
  ASSERT_TRUE(Start());
  manager().isAutoNow = true;
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 60 * 30));
  EXPECT_EQ(ends, 1);
}

TEST_F(StoryPlayerTest, ACrossFadeOfNoLengthIsACut) {
  for (double fade : {0.0, 0.3}) {
    SCOPED_TRACE(fade);
    root->settings().fadeTime = fade;
    ASSERT_TRUE(Load("id,message,bg,bgShow\n2,a,sky,1\n"));
    ASSERT_TRUE(Start());
    manager().isAutoNow = true;
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 3000));
    EXPECT_EQ(root->screen().bgFront, "sky");
    EXPECT_EQ(root->screen().bgFrontAlpha, 1.0f);
    manager().ReleaseStoryController();
    Engine::Runtime::Current().Destroy(root->gameObject());
    StepFrames(1);
    MakeRoot();
    ends = 0;
  }
}

TEST_F(StoryPlayerTest, EachRowShowsItsOwnScreenEffectsFromOneCopyPerRoot) {
  // Effect 1 in front and behind loads once, one copy under each root; a
  // template that does not read is reported and its rows show nothing.
  ASSERT_TRUE(
      Load("id,message,bgEffectFront,bgEffectBack\n"
           "1,a,1,1\n"
           "2,b,0,0\n"
           "3,c,2,1\n"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[AppEffectController.PrefareResources]bgEffect2"), std::string::npos) << errors[0];
  EXPECT_EQ(Copies(root->_frontEffectRoot), std::vector<bool>{false});
  EXPECT_EQ(Copies(root->_backEffectRoot), std::vector<bool>{false});
  ASSERT_TRUE(Start());
  ASSERT_TRUE(PassTitle());
  const std::vector<std::vector<bool>> front = {{true}, {false}, {false}};
  const std::vector<std::vector<bool>> back = {{true}, {false}, {true}};
  for (std::size_t line = 0; line < 3; ++line) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == line + 1; }));
    EXPECT_EQ(Copies(root->_frontEffectRoot), front[line]);
    EXPECT_EQ(Copies(root->_backEffectRoot), back[line]);
    EXPECT_EQ(root->screen().frontEffects.size(), front[line][0] ? 1u : 0u);
    root->OnClickMessageNext();
    root->OnClickMessageNext();
  }
}

TEST_F(StoryPlayerTest, NegativeIdsAndExtremeEffectNumbersPlayToTheEnd) {
  // The closing row follows the largest id (-3 + 1), so neither title card
  // shows (no row 1, no row numbered as the row count); a negative effect
  // number names no effect, the largest one a template the bundle lacks.
  ASSERT_TRUE(
      Load("id,message,bgEffectFront,bgEffectBack\n"
           "-5,a,-2147483648,2147483647\n"
           "-3,b,0,-1\n"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("ResourceLoad Error : bgEffect2147483647"), std::string::npos) << errors[0];
  ASSERT_TRUE(Start());
  manager().isAutoNow = true;
  bool titleShown = false;
  ASSERT_TRUE(RunUntil(
      [&] {
        titleShown = titleShown || root->screen().titleCard;
        return ends > 0;
      },
      3000));
  EXPECT_FALSE(titleShown);
  EXPECT_EQ(manager().LineCount(), 3);
  EXPECT_EQ(root->screen().log.size(), 2u);
  EXPECT_TRUE(Copies(root->_frontEffectRoot).empty());
  EXPECT_TRUE(Copies(root->_backEffectRoot).empty());
}

TEST_F(StoryPlayerTest, BackReachesRowsWithNegativeIds) {
  ASSERT_TRUE(
      Load("id,message\n"
           "-5,a\n"
           "-3,b\n"
           "-1,c\n"));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 1; }));
  root->OnClickMessageNext();
  root->OnClickMessageNext();
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 2; }));
  root->OnClickBack();
  ASSERT_TRUE(RunUntil([&] { return root->screen().log.size() == 3; }));
  EXPECT_EQ(root->screen().log[2].serif, "a");
  EXPECT_FALSE(manager().isBackNow);
  // The line waits for its tap again, as any line does.
  StepFrames(30);
  EXPECT_EQ(root->screen().log.size(), 3u);
  EXPECT_TRUE(root->screen().messageArea);
}

TEST_F(StoryPlayerTest, AMissingPictureIsReportedWithEveryPrefixAndTheStoryStillPlays) {
  ASSERT_TRUE(Load("id,message,chara1Img\n1,a,p09_gone\n"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("[StoryManager.LoadStory][StoryManager.Initialize][StoryBuilder.ResourceWorkers]"
                            "[AssetHolder.PrefareResources]",
                            0),
            0u)
      << errors[0];
  ASSERT_TRUE(Start());
  manager().isAutoNow = true;
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 3000));
}

TEST_F(StoryPlayerTest, ARefusedScriptLoadsNothing) {
  EXPECT_FALSE(Load("id,message\n1,a\n1,b\n"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[StoryManager.LoadStory][StoryScript.Read]row 2 (id 1)"), std::string::npos) << errors[0];
  EXPECT_FALSE(manager().StartStory(nullptr));
}

TEST_F(StoryPlayerTest, KoreanLinesTakeTheKoreanColumnsAndTheParticlesFitTheNames) {
  root->services().uiLanguage = [] { return kLanguageKorean; };
  root->services().koreanFixUp = [](const std::string& text) { return HangulUtils::PostPosition::Replace(text); };
  manager().FirstName = "지민";
  manager().LastName = "박";
  const std::string script =
      "id,name,nameko,message,messageko\n"
      "1,葵,아오이,こんにちは,[:lastName](은)는 [:firstName](와)과 함께\n"
      "2,,,日本語だけ,\n";
  bool loaded = false;
  ASSERT_TRUE(manager().LoadStoryFromPage(
      "12", script, root, [&] { loaded = true; }, nullptr));
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  ASSERT_TRUE(Start());
  manager().isAutoNow = true;
  ASSERT_TRUE(RunUntil([&] { return ends > 0; }, 3000));
  // A row without a Korean line shows nothing in Korean.
  const StoryScreen& screen = root->screen();
  ASSERT_EQ(screen.log.size(), 1u);
  EXPECT_EQ(screen.log[0].name, "아오이");
  EXPECT_EQ(screen.log[0].serif, "박은 지민과 함께");
}

}  // namespace
}  // namespace Velmo::Game::Story
