// The checked-in play script cli/scripts/story.txt on a fresh install: from
// the home page through the lesson list's story stage into the first main
// story, read line by line in the transcript (the background, the members,
// speaker and text; the log, hide and back), skipped through the
// confirmation, and back. The server's log holds one start and
// one end report, the end a skip at the line reached; the server's answer
// moved the player's read mark, on the server and in the client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/logic/lesson_progress_rules.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::Pages::Story {
namespace {

namespace json = boost::json;

std::vector<Server::RequestRecord> Requests(HomeTests::HomeSession& played, const std::string& path) {
  std::vector<Server::RequestRecord> found;
  for (const auto& record : played.server().Log().Entries()) {
    if (record.path == path) found.push_back(record);
  }
  return found;
}

TEST(StoryPlayScriptTest, ThePlayScriptReadsTheFirstStoryLineByLineAndSkipsTheRest) {
  Testing::TempFolder dir;
  HomeTests::HomeSession played = HomeTests::PlayScript(dir.path(), false, VELMO_STORY_SCRIPT, nullptr);
  const std::string& out = played.transcript;
  EXPECT_EQ(played.status, 0) << out;
  EXPECT_EQ(out.find("\nerror: "), std::string::npos) << out;
  EXPECT_EQ(out.find("note: the client shows an error"), std::string::npos) << out;

  // The title card, then each line with its speaker, the player's names put in.
  const std::size_t story = out.find("== page story ==");
  ASSERT_NE(story, std::string::npos) << out;
  // No way back before the second line.
  const std::size_t second = out.find("わたしが今日からマネージャーです。", story);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(out.substr(story, second - story).find("StoryBoard/Menu/Back"), std::string::npos);
  // The stage with its background and members, then the log, hide and back.
  const std::vector<std::string> shown = {
      "StoryBoard/TitleCard/Kind  text \"メインストーリー\"",
      "StoryBoard/TitleCard/Chapter  text \"第1章\"",
      "StoryBoard/Background/BgFront  picture \"bg/story/school\"",
      "StoryBoard/Members/Member1/Picture  picture \"zemra/member/1/1_smile\"",
      "StoryBoard/Message/Name  text \"ひかり\"",
      "StoryBoard/Message/Line  text \"星野さん、はじめまして！\"",
      "StoryBoard/Menu/MenuButton  button",
      "StoryBoard/Members/Member2/Picture  picture \"zemra/member/2/2_smile\"",
      "StoryBoard/Message/Name  text \"星野美緒\"",
      "StoryBoard/Message/Line  text \"わたしが今日からマネージャーです。\"",
      "StoryBoard/Menu/Back  button",
      "StoryBoard/Message/Name  text \"みお\"",
      "StoryBoard/Menu/Panel/Log  button",
      "StoryBoard/LogArea/List/Content/Entry1/Serif  text \"星野さん、はじめまして！\"",
      "StoryBoard/LogArea/List/Content/Entry3/Name  text \"みお\"",
      "StoryBoard/ShowMessageMask  button",
      "StoryBoard/Message/Line  text \"わたしが今日からマネージャーです。\"",
      "PopupManager/MessageSmallPopup/PopupBody/Message  text \"ストーリーをスキップしますか？\"",
  };
  std::size_t at = story;
  for (const std::string& line : shown) {
    SCOPED_TRACE(line);
    at = out.find(line, at);
    ASSERT_NE(at, std::string::npos) << out.substr(story);
  }
  // After the skip the lesson list comes back with the saved notice, then home.
  const std::size_t list = out.find("== page lesson_list ==", at);
  ASSERT_NE(list, std::string::npos) << out.substr(at);
  EXPECT_NE(out.find("ストーリーはアルバムに保存されました", list), std::string::npos) << out.substr(list);
  EXPECT_EQ(played.session->CurrentPage(), "mypage");

  ASSERT_EQ(Requests(played, "memory/story/main/start").size(), 1u);
  const auto ends = Requests(played, "memory/story/main/end");
  ASSERT_EQ(ends.size(), 1u);
  const json::object& post = ends[0].post.as_object();
  EXPECT_EQ(post.at("id").as_int64(), 1011);
  EXPECT_EQ(post.at("storyClosedBy").as_string(), "skip");
  // Three lines were read and the second again when the skip was confirmed.
  EXPECT_GE(post.at("storySkippedAt").as_int64(), 4);
  EXPECT_EQ(post.at("isCollection").as_int64(), 0);

  // The answer: the female read mark (the player registered as female).
  const std::vector<std::string> ids = played.server().Players().PlayerIds();
  ASSERT_EQ(ids.size(), 1u);
  const auto player = played.server().Players().Find(ids.front());
  ASSERT_TRUE(player);
  const json::value& main = player->state.at("User").at("Memory").at("Story").at("Main");
  ASSERT_FALSE(main.as_array().empty());
  EXPECT_EQ(main.as_array().front().at("femaleReadMasterId").to_number<std::int64_t>(), 1011);
  EXPECT_TRUE(Logic::IsAlreadyReadMainStory(1011));
}

}  // namespace
}  // namespace Velmo::Pages::Story
