// The story page in the app against the local game server and asset store
// of the built content set, opened from the home page of a fresh install:
// the content set's main story plays to its end in auto mode and is
// reported once as "done" with its start report first; a card story is
// skipped through the confirmation and reported once as "skip"; a kind the
// page does not play, and a story without a master row, end on the error
// message, whose button leaves the page without a report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "tests/pages/story/story_page_fixture.h"

namespace Velmo::Pages::Story {
namespace {

TEST_F(StoryPageTest, AMainStoryPlaysToItsEndAndIsReportedOnceAsDone) {
  auto param = std::make_shared<StoryParam>();
  param->type = StoryParam::Main;
  param->storyId = 1011;
  Open(param);
  ASSERT_TRUE(RunUntil([&] { return Playing(); })) << Page()->failure();
  EXPECT_EQ(Requests("memory/story/main/start").size(), 1u);
  Game::Story::StoryManager::instance().isAutoNow = true;
  ASSERT_TRUE(RunUntil([&] { return !Requests("memory/story/main/end").empty(); }));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; }));
  const auto ends = Requests("memory/story/main/end");
  ASSERT_EQ(ends.size(), 1u);
  const boost::json::object& post = ends[0].post.as_object();
  EXPECT_EQ(post.at("storyClosedBy").as_string(), "done");
  EXPECT_EQ(post.at("storySkippedAt").as_int64(), 0);
  EXPECT_EQ(post.at("id").as_int64(), 1011);
  EXPECT_GT(post.at("playTime").as_int64(), 0);
  EXPECT_FALSE(Game::Story::StoryManager::exists());
}

TEST_F(StoryPageTest, ASkippedStoryIsReportedOnceAsASkip) {
  auto param = std::make_shared<StoryParam>();
  param->type = StoryParam::Card;
  param->charaId = 1;
  param->storyId = 3001;
  param->isFromMemory = true;
  Open(param);
  ASSERT_TRUE(RunUntil([&] { return Playing(); })) << Page()->failure();
  ASSERT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/StoryBoard/Menu/Skip"));
  ASSERT_TRUE(
      RunUntil([&] { return Engine::UIDriver::Find("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"); }));
  Settle();
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; })) << Dump();
  // Auto play after the skip would have ended the story: still one report.
  const auto ends = Requests("memory/story/card/end");
  ASSERT_EQ(ends.size(), 1u);
  const boost::json::object& post = ends[0].post.as_object();
  EXPECT_EQ(post.at("storyClosedBy").as_string(), "skip");
  EXPECT_GE(post.at("storySkippedAt").as_int64(), 1);
  EXPECT_EQ(post.at("charaId").as_int64(), 1);
  EXPECT_EQ(post.at("isCollection").as_int64(), 1);
}

TEST_F(StoryPageTest, AnEndDuringTheSkipConfirmationIsReportedOnce) {
  auto param = std::make_shared<StoryParam>();
  param->type = StoryParam::Card;
  param->charaId = 1;
  param->storyId = 3001;
  Open(param);
  ASSERT_TRUE(RunUntil([&] { return Playing(); })) << Page()->failure();
  Game::Story::StoryManager::instance().isAutoNow = true;
  ASSERT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/StoryBoard/Menu/Skip"));
  const std::string yes = "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Positive";
  ASSERT_TRUE(RunUntil([&] { return Engine::UIDriver::Find(yes) != nullptr; }));
  // The story plays on behind the confirmation to its end and is reported.
  ASSERT_TRUE(RunUntil([&] { return !Requests("memory/story/card/end").empty(); })) << Dump();
  if (Engine::UIDriver::Find(yes)) Engine::UIDriver::Tap(yes);
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; })) << Dump();
  Settle();
  const auto ends = Requests("memory/story/card/end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].post.as_object().at("storyClosedBy").as_string(), "done");
}

TEST_F(StoryPageTest, AnEndingMovieThatDoesNotLoadStaysOwed) {
  // The last main story asks for the ending movie, which the content set
  // lacks: the movie page ends at once and the app returns to the title.
  ASSERT_FALSE(App::AppliSaveData::hasPlayedEndingMovie());
  auto param = std::make_shared<StoryParam>();
  param->type = StoryParam::Main;
  param->storyId = 1033;
  Open(param);
  ASSERT_TRUE(RunUntil([&] { return Playing(); })) << Page()->failure();
  Game::Story::StoryManager::instance().isAutoNow = true;
  bool movie = false;
  ASSERT_TRUE(RunUntil([&] {
    movie = movie || session->CurrentPage() == "movie";
    return session->CurrentPage() == "title";
  })) << Dump();
  EXPECT_TRUE(movie);
  EXPECT_EQ(Requests("memory/story/main/end").size(), 1u);
  EXPECT_FALSE(App::AppliSaveData::hasPlayedEndingMovie());
}

TEST_F(StoryPageTest, TheTitleCardNamesTheChapterEpisodeAndKindOfEachStory) {
  using ::DTO::Accessor::MessageMasterAccessor;
  const std::string member =
      MessageMasterAccessor::GetMessage(std::string_view(Game::MasterDataAccessor::chara().Find(1).name));
  ASSERT_FALSE(member.empty());
  struct Case {
    const char* what;
    int type;
    int storyId;
    std::string kind;
    std::string chapter;
    std::string episode;
  };
  const Case cases[] = {
      {"main", StoryParam::Main, 1011, "メインストーリー", "第1章", "1"},
      {"character", StoryParam::Chara, 2011, member, "第1章", "1"},
      {"card", StoryParam::Card, 3001, "カードストーリー", "第1章", "1"},
      // A tutorial story's chapter text is "0".
      {"tutorial", StoryParam::Tutorial, 1, "メインストーリー", "第0章", "1"},
  };
  const auto text = [](const char* path) {
    const Engine::GameObject* object = Engine::UIDriver::Find(std::string("AppliSceneManager/MainContent/") + path);
    const Engine::Text* shown = object ? object->GetComponent<Engine::Text>() : nullptr;
    return shown ? shown->text : std::string("(none)");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto param = std::make_shared<StoryParam>();
    param->type = c.type;
    param->storyId = c.storyId;
    param->charaId = 1;
    Open(param);
    ASSERT_TRUE(RunUntil([&] {
      const std::string kind = text("StoryBoard/TitleCard/Kind");
      return Playing() && !kind.empty() && kind != "(none)";
    })) << Page()->failure();
    EXPECT_EQ(text("StoryBoard/TitleCard/Kind"), c.kind);
    EXPECT_EQ(text("StoryBoard/TitleCard/Chapter"), c.chapter);
    EXPECT_EQ(text("StoryBoard/TitleCard/Episode"), c.episode);
    EXPECT_FALSE(text("StoryBoard/TitleCard/Title").empty());
    // The card picture of the story's kind, and no other.
    for (int kind = 0; kind <= 5; ++kind) {
      const Engine::GameObject* picture =
          Engine::UIDriver::Find("AppliSceneManager/MainContent/StoryBoard/TitleCard/Picture" + std::to_string(kind));
      EXPECT_EQ(picture != nullptr && picture->activeSelf(), kind == c.type) << kind;
    }
    Game::AppliSceneManager::instance().HistoryPopBackScene();
    ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; })) << Dump();
  }
}

TEST_F(StoryPageTest, AStoryThePageCannotPlayEndsOnTheErrorMessage) {
  struct Case {
    const char* what;
    int type;
    int storyId;
  };
  for (const Case& c : {Case{"a kind outside 1-5", 6, 1011}, Case{"no master row", StoryParam::Main, 999}}) {
    SCOPED_TRACE(c.what);
    auto param = std::make_shared<StoryParam>();
    param->type = c.type;
    param->storyId = c.storyId;
    Open(param);
    const std::string ok = "PopupManager/MessageSmallPopup/PopupBody/ButtonRoot/Negative";
    ASSERT_TRUE(RunUntil([&] { return Engine::UIDriver::Find(ok) != nullptr; }));
    EXPECT_FALSE(Page()->failure().empty());
    Settle();
    ASSERT_TRUE(Engine::UIDriver::Tap(ok));
    ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage"; })) << Dump();
  }
  EXPECT_TRUE(Requests("memory/story/main/end").empty());
}

}  // namespace
}  // namespace Velmo::Pages::Story
