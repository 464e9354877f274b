// The music log in the game server's request log: the first complete music
// download sends type 1, a later one type 2 with only its own tracks, a
// first download of some tracks sends nothing but records them; and the
// cache clear keeps exactly the recorded music files, or, when they cannot
// be set aside, deletes nothing and says why.
#include <gtest/gtest.h>

#include "app/download/download_app_services.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/date_time.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/storage/local_file.h"
#include "net/game/api_manager.h"
#include "tests/app/download/download_fixture.h"
#include "tests/app/tutorial/idle_stage.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::DownloadAppServices;

// Runs the whole initial download against a local store and then checks two things: the posts that
// reached log/bgm on the game server, and the list of track hashes the client keeps. Each test
// writes the music table first, serves a store that may hold fewer tracks than the table, and
// calls Download, which also waits for the request queue to empty so that the server's log can be
// read at once. Forget makes a later Download fetch a track again, and ClearCache reads the same
// hash list to decide which files stay.
class MusicLog : public DownloadFlowTest {
 protected:
  void Download() {
    bool done = false;
    downloads().DownloadInitBundle([&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    // The log is sent without waiting; let it arrive.
    RunUntil([] { return Game::APIManager::instance().QueuedCount() == 0; });
  }
  // The hash comes from the content set written for the store, so the track must be one that was
  // given to FlowStore; a track that is only in the music table has no entry to read.
  std::string HashOf(const std::string& track) const {
    return written.Find("partial", "partial/audio/bgm/" + track)->hash;
  }
  // Removes only the cached file. The recorded hash list stays as it was, so the next download
  // starts with a record but one track short.
  void Forget(const std::string& track) {
    Engine::FileSystem::DeleteFile(CacheFileOf("partial", "partial/audio/bgm/" + track));
  }
  static std::vector<std::string> Recorded() { return DownloadAppServices::Current().downloadBGMHashList(); }
};

// The ids in the posts come from the table, not from the store: title, work01 and mypage are rows
// 1, 2 and 3, so the full set is sent as "1,2,3" with a count of 3.
TEST_F(MusicLog, TheFirstCompleteDownloadSendsType1AndALaterOneType2WithItsOwnTracks) {
  WriteMusicTable("1,title\n2,work01\n3,mypage\n");
  ServeAndPrepare(FlowStore(1, {"title", "work01", "mypage"}));
  RegisterAndLogin();
  Download();
  auto logs = LogFor("log/bgm");
  ASSERT_EQ(logs.size(), 1u);
  const auto& post = logs[0].post.as_object();
  EXPECT_EQ(post.at("type").to_number<int>(), 1);
  EXPECT_EQ(post.at("bgm_id").as_string(), "1,2,3");
  EXPECT_EQ(post.at("bgm_num").to_number<int>(), 3);
  const auto sentAt = post.at("download_time").to_number<std::int64_t>();
  // The time is sent in Unix seconds of UTC; a minute either way leaves room for a slow run.
  EXPECT_NEAR(static_cast<double>(sentAt), static_cast<double>(Engine::WallClock::UtcNow().ToUnixSeconds()), 60.0);
  EXPECT_EQ(Recorded(), (std::vector<std::string>{HashOf("title"), HashOf("work01"), HashOf("mypage")}));

  // With only this file gone the second download fetches one track, so the post carries id 2 and a
  // count of 1, and the record of three hashes is replaced, not extended.
  Forget("work01");
  Download();
  logs = LogFor("log/bgm");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[1].post.at("type").to_number<int>(), 2);
  EXPECT_EQ(logs[1].post.at("bgm_id").as_string(), "2");
  EXPECT_EQ(logs[1].post.at("bgm_num").to_number<int>(), 1);
  EXPECT_EQ(Recorded(), std::vector<std::string>{HashOf("work01")}) << "only the tracks of the last download";
}

// Two of the table's three tracks arrive, so the set is incomplete and no type 1 is sent, though
// both hashes are recorded.
TEST_F(MusicLog, AFirstDownloadOfSomeTracksSendsNothingButRecordsThem) {
  // The table knows a track the store does not have.
  WriteMusicTable("1,title\n2,work01\n3,ending\n");
  ServeAndPrepare(FlowStore(1, {"title", "work01"}));
  RegisterAndLogin();
  Download();
  EXPECT_TRUE(LogFor("log/bgm").empty());
  EXPECT_EQ(Recorded(), (std::vector<std::string>{HashOf("title"), HashOf("work01")}));

  // The second download is just as incomplete, one track of three, but it follows a recorded one
  // and is therefore sent as type 2.
  Forget("title");
  Download();
  auto logs = LogFor("log/bgm");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].post.at("type").to_number<int>(), 2);
  EXPECT_EQ(logs[0].post.at("bgm_id").as_string(), "1");
}

TEST_F(MusicLog, NoMusicFetchedSendsNothingAndKeepsTheRecord) {
  WriteMusicTable("1,title\n");
  ServeAndPrepare(FlowStore(2, {"title"}));
  RegisterAndLogin();
  // This is no track's hash, so a download that wrote its own list, even an empty one, would show.
  DownloadAppServices::Current().set_downloadBGMHashList({"kept"});
  // The store does offer title; holding this stage is what keeps the music out of the download.
  TutorialTests::HoldIdleStage();
  Download();
  EXPECT_TRUE(LogFor("log/bgm").empty());
  EXPECT_EQ(Recorded(), std::vector<std::string>{"kept"});
}

// One track of a table of one is a complete first download, which would otherwise be sent as type
// 1; the term holds back the post alone.
TEST_F(MusicLog, NoLogDuringTheServiceEndTermButTheTracksAreRecorded) {
  WriteMusicTable("1,title\n");
  ServeAndPrepare(FlowStore(1, {"title"}));
  RegisterAndLogin();
  DownloadAppServices::Current().isInTermServiceEnd = [] { return true; };
  Download();
  EXPECT_TRUE(LogFor("log/bgm").empty());
  EXPECT_EQ(Recorded(), std::vector<std::string>{HashOf("title")});
}

TEST_F(MusicLog, ClearingTheCacheKeepsOnlyTheRecordedMusic) {
  WriteMusicTable("1,title\n2,work01\n");
  ServeAndPrepare(FlowStore(1, {"title", "work01"}));
  Download();
  // Only "title" is recorded, as after a download that fetched it alone.
  DownloadAppServices::Current().set_downloadBGMHashList({HashOf("title")});
  // Recorded music survives by way of a copy at a temporary path named by its hash, which is why
  // the last check looks there for a leftover.
  const auto result = downloads().ClearCache();
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(Engine::FileSystem::FileExists(CacheFileOf("partial", "partial/audio/bgm/title")));
  EXPECT_FALSE(Engine::FileSystem::FileExists(CacheFileOf("partial", "partial/audio/bgm/work01")));
  EXPECT_FALSE(Engine::FileSystem::FileExists(CacheFileOf("initial", "initial/page/p0")));
  EXPECT_FALSE(Engine::FileSystem::FileExists(Storage::TemporaryFile::AppendTemporaryPath(HashOf("title"))))
      << "the copy set aside is gone";
}

TEST_F(MusicLog, AMusicFileThatCannotBeSetAsideLeavesTheCacheWholeAndReportsIt) {
  WriteMusicTable("1,title\n2,work01\n");
  ServeAndPrepare(FlowStore(1, {"title", "work01"}));
  Download();
  // Without recorded tracks there would be nothing to set aside, and the clear could succeed even
  // with no space.
  ASSERT_EQ(Recorded().size(), 2u);
  // Zero free space makes the copying aside fail. The override is taken back right after the call,
  // before the results are checked.
  Engine::FreeSpace::SetOverride(0);
  const auto result = downloads().ClearCache();
  Engine::FreeSpace::ClearOverride();
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find(HashOf("title")), std::string::npos) << result.error;
  // Both tracks and the page bundle must survive: the clear gives up before its first deletion,
  // not halfway through.
  for (const char* name : {"partial/audio/bgm/title", "partial/audio/bgm/work01"}) {
    EXPECT_TRUE(Engine::FileSystem::FileExists(CacheFileOf("partial", name))) << name;
  }
  EXPECT_TRUE(Engine::FileSystem::FileExists(CacheFileOf("initial", "initial/page/p0"))) << "nothing was deleted";
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
