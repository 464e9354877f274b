// The host's video player over clips made in memory and streams from the
// asset store on 127.0.0.1, with frames stepped: preparing, playing on game
// time, pause, seek, the end, loops, and the errors of a source that cannot
// be played.
#include "engine/media/video_player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/core/time.h"
#include "server/asset_store.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/engine/media/movie_bytes.h"

namespace Velmo::Engine {
namespace {

// Frames of 1/8 s keep the clock exact.
constexpr double kFrame = 0.125;

// What the player's callbacks have reported so far. The tests compare these counts between steps,
// so a callback that comes too early, twice or not at all shows up as a wrong number.
struct Journal {
  int prepared = 0;
  int started = 0;
  int ended = 0;
  std::vector<std::string> errors;
};

// Holds one journal, one render texture and a harness that steps 1/8 s of game time per frame. The
// callbacks set in MakePlayer capture the fixture, so several players made in one test all write
// to the same journal.
class VideoPlayerTest : public ::testing::Test {
 protected:
  VideoPlayer* MakePlayer() {
    auto* player = GameObject::Create("player")->AddComponent<VideoPlayer>();
    player->targetTexture = texture;
    player->prepareCompleted = [this] { ++journal.prepared; };
    player->started = [this] { ++journal.started; };
    player->loopPointReached = [this] { ++journal.ended; };
    player->errorReceived = [this](const std::string& e) { journal.errors.push_back(e); };
    return player;
  }
  // Builds a clip at 8 units per second, so one unit is one frame: 0.5 s becomes 4 units. The cast
  // cuts off fractions, so lengths should be multiples of 1/8 s. A failed read is reported with
  // its message before the result is dereferenced.
  static VideoClip Clip(double seconds) {
    auto clip = ReadMovieClip("clip", Testing::Movie(8, static_cast<std::uint64_t>(seconds * 8)));
    EXPECT_TRUE(clip) << clip.message();
    return *clip;
  }

  Journal journal;
  std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>();
  Testing::FrameHarness harness{kFrame};
};

TEST_F(VideoPlayerTest, AClipPlaysOnGameTimeToItsEnd) {
  VideoPlayer* player = MakePlayer();
  player->SetClip(Clip(1.0));
  EXPECT_FALSE(player->Seek(0.5)) << "nothing to seek in before the preparation";
  player->Play();
  EXPECT_TRUE(player->isPreparing());
  EXPECT_EQ(journal.started, 0) << "a player reports its preparation in a later frame";
  harness.Step();
  EXPECT_EQ(journal.prepared, 1);
  EXPECT_EQ(journal.started, 1);
  EXPECT_DOUBLE_EQ(player->length(), 1.0);
  EXPECT_DOUBLE_EQ(player->time(), 0.0);

  // The frame that prepared the clip left the time at 0, so four more frames give 4 * 0.125 = 0.5.
  harness.Step(4);
  EXPECT_DOUBLE_EQ(player->time(), 0.5);
  EXPECT_EQ(texture->clipName, "clip");
  EXPECT_DOUBLE_EQ(texture->time, 0.5);

  player->Pause();
  harness.Step(4);
  EXPECT_TRUE(player->isPaused());
  EXPECT_DOUBLE_EQ(player->time(), 0.5) << "a paused movie stands still";
  player->Play();

  Time::SetTimeScale(0);
  harness.Step(4);
  EXPECT_DOUBLE_EQ(player->time(), 0.5) << "the movie runs on game time";
  // The scale is set through a static call and not on the player, so it must go back to 1 here; at
  // 0 the frame after the seek would not move the movie to 0.875.
  Time::SetTimeScale(1);

  // From 0.75 the end is two frames away: 0.875 still plays, 1.0 ends. This lets the test look at
  // the frame just before the end as well.
  ASSERT_TRUE(player->Seek(0.75));
  harness.Step();
  EXPECT_DOUBLE_EQ(player->time(), 0.875);
  EXPECT_EQ(journal.ended, 0);
  harness.Step();
  EXPECT_EQ(journal.ended, 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_DOUBLE_EQ(player->time(), 1.0);
  harness.Step(3);
  EXPECT_EQ(journal.ended, 1) << "the end is told once";
  // Still one, although Play was called again after the pause: resuming is not reported as a
  // start.
  EXPECT_EQ(journal.started, 1);
  EXPECT_TRUE(journal.errors.empty());

  player->Play();
  // No step is needed this time, because the clip is already prepared and Play starts it at once.
  EXPECT_EQ(journal.started, 2);
  EXPECT_DOUBLE_EQ(player->time(), 0.0) << "a movie played again after its end starts over";
}

TEST_F(VideoPlayerTest, SeekIsClampedAndALoopWraps) {
  VideoPlayer* player = MakePlayer();
  player->isLooping = true;
  player->SetClip(Clip(0.5));
  player->Prepare();
  harness.Step();
  ASSERT_TRUE(player->isPrepared());
  EXPECT_EQ(journal.started, 0) << "preparing alone does not play";
  // The order matters: the last pair leaves the player at 0.25, where the loop check below begins.
  // The clip is 0.5 s long, so -3 clamps to 0 and 9 to 0.5.
  for (const auto& [asked, got] : std::vector<std::pair<double, double>>{{-3, 0}, {9, 0.5}, {0.25, 0.25}}) {
    ASSERT_TRUE(player->Seek(asked));
    EXPECT_DOUBLE_EQ(player->time(), got) << asked;
  }
  player->Play();
  // From 0.25 the frames reach 0.375, then 0.5, which wraps to 0, then 0.125. The end is passed
  // once.
  harness.Step(3);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_DOUBLE_EQ(player->time(), 0.125);
  EXPECT_EQ(journal.ended, 1) << "each pass of a loop reaches the loop point";
}

TEST_F(VideoPlayerTest, AZeroLengthClipEndsInTheFirstFrame) {
  VideoPlayer* player = MakePlayer();
  player->SetClip(Clip(0));
  player->Play();
  // The second frame shows that an empty clip does not report its end again on every frame.
  harness.Step(2);
  EXPECT_EQ(journal.started, 1);
  EXPECT_EQ(journal.ended, 1);
}

TEST_F(VideoPlayerTest, ANewSourceStopsThePlayAndNoSourceIsAnError) {
  VideoPlayer* player = MakePlayer();
  player->Prepare();
  // The error is there without a step, unlike a completed preparation, which needs one. The assert
  // also guards the index below.
  ASSERT_EQ(journal.errors.size(), 1u);
  EXPECT_NE(journal.errors[0].find("no source"), std::string::npos);

  player->SetClip(Clip(1.0));
  player->Play();
  harness.Step(3);
  player->SetClip(Clip(2.0));
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(player->isPrepared());
  EXPECT_DOUBLE_EQ(player->time(), 0.0);
  // 20 frames are 2.5 s, longer than either clip, so an end reported by the old or the new movie
  // would have shown up by now.
  harness.Step(20);
  EXPECT_EQ(journal.ended, 0) << "the replaced movie never reports its end";
}

class VideoStreamTest : public VideoPlayerTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() + "/tree/movie");
    // The stream is a temporary that closes at the end of the statement, so each file is complete
    // on disk before the store starts.
    const auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
      std::ofstream(dir.path() + "/tree/movie/" + name, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("clip.mp4", Testing::Movie(1000, 2000));
    write("broken.mp4", {'n', 'o', 't', ' ', 'a', ' ', 'm', 'o', 'v', 'i', 'e'});
    store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(dir.path() + "/tree"));
    std::string error;
    ASSERT_TRUE(store->Start(&error)) << error;
    // The default client is shared beyond this fixture, so its CA file is remembered here and put
    // back in TearDown.
    previousCa = HttpClient::Default().CaFile();
    HttpClient::Default().SetCaFile(store->CaFile());
  }
  void TearDown() override {
    // The stall fault holds its answer until released, so it is let go before the store is
    // stopped.
    store->Faults().ReleaseStalls();
    store->Stop();
    HttpClient::Default().SetCaFile(previousCa);
  }
  // The store answers on its own threads: each frame leaves it a moment,
  // so the 80 frames of a stall take most of a second of real time.
  bool RunUntil(const std::function<bool()>& done) {
    // At most 600 frames, which is 75 s of game time and at least 6 s of real time. The condition
    // is tested before each step, so the clock does not move on once it holds.
    for (int frame = 0; frame < 600; ++frame) {
      if (done()) return true;
      harness.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return done();
  }

  // Declared before the store, so it is destroyed after it and the folder outlives the server that
  // reads from it.
  Velmo::Testing::TempFolder dir;
  std::unique_ptr<Server::AssetStore> store;
  std::string previousCa;
};

TEST_F(VideoStreamTest, AStreamIsReadFromItsAddressAndPlays) {
  VideoPlayer* player = MakePlayer();
  player->SetUrl(store->UrlOf("movie/clip.mp4"));
  player->Play();
  ASSERT_TRUE(RunUntil([&] { return journal.started > 0 || !journal.errors.empty(); }));
  ASSERT_TRUE(journal.errors.empty()) << journal.errors[0];
  ASSERT_TRUE(player->clip());
  EXPECT_EQ(player->clip()->name, "clip.mp4");
  EXPECT_EQ(player->clip()->sourcePath, store->UrlOf("movie/clip.mp4"));
  EXPECT_DOUBLE_EQ(player->length(), 2.0);
  // The wait ended as soon as the start was reported, with the movie still at its beginning, so
  // 2.0 s brings it exactly to its end.
  harness.StepSeconds(2.0);
  EXPECT_EQ(journal.ended, 1);
}

TEST_F(VideoStreamTest, AStreamThatCannotBePlayedIsAnError) {
  // No stalled.mp4 is written to the tree, so a fault that did not apply would show as a 404
  // instead of a stall.
  store->Faults().Add(Server::Fault::StallUntilReleased().ForPath("movie/stalled.mp4"));
  struct Case {
    const char* path;
    const char* error;
  };
  const Case cases[] = {
      {"movie/missing.mp4", "HTTP 404"},
      {"movie/broken.mp4", "no ftyp box"},
      {"movie/stalled.mp4", "stalled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Assigned in place, so the callbacks of the players already made stay valid while the counts
    // begin afresh for each case.
    journal = Journal{};
    VideoPlayer* player = MakePlayer();
    player->SetUrl(store->UrlOf(c.path));
    player->Play();
    ASSERT_TRUE(RunUntil([&] { return !journal.errors.empty(); }));
    EXPECT_NE(journal.errors[0].find(c.error), std::string::npos) << journal.errors[0];
    EXPECT_EQ(journal.started, 0);
    EXPECT_FALSE(player->isPreparing());
  }
  EXPECT_FALSE(MakePlayer()->isPreparing());
}

}  // namespace
}  // namespace Velmo::Engine
