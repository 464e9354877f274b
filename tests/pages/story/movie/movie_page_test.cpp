// The movie page over the home page: the content set's opening movie plays
// full screen to its end and the page goes back (or runs the opener's end
// action); the skip asks first and ends once; and every movie that cannot
// play still ends the page: a missing bundle, a reward movie the memory
// table lacks. The unpacked movie does not stay on disk.
#include "pages/story/movie/movie_controller.h"

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "framework/util/movie_util.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "tests/pages/story/movie/movie_session.h"

namespace Velmo::Pages::Story {
namespace {

using AppDownload::MovieParam;
using ::DTO::Accessor::MessageMasterAccessor;

// Counts instead of flags, so that a callback run twice shows up as 2.
struct Journal {
  int began = 0;
  int ended = 0;
};

// Ties a test to the page it opened. Param() stores the parameter in current, and Page() finds the
// page holding that same object. The callbacks count into journal through this; journal is a
// fixture member, so it still exists when the base's TearDown ends the session.
class MoviePageTest : public Testing::MovieSessionTest {
 protected:
  // Call it right before Open, since from then on Page(), Player() and Playing() refer to the new
  // parameter. With withEndAction false, onEnded stays empty, and that is what makes the page go
  // back by itself.
  std::shared_ptr<MovieParam> Param(const std::string& path, bool withEndAction = true) {
    auto param = std::make_shared<MovieParam>();
    param->path = path;
    param->movieName = "Opening";
    param->onBegan = [this] { ++journal.began; };
    if (withEndAction) param->onEnded = [this] { ++journal.ended; };
    current = param;
    return param;
  }
  // The page opened last: pages before it may still be in the history.
  MovieController* Page() const {
    // Compares pointers, not contents: two parameters for the same path still tell their pages
    // apart.
    for (MovieController* page : Engine::Runtime::Current().FindObjectsOfType<MovieController>()) {
      if (page->param() == current) return page;
    }
    // Null is an ordinary answer here: tests wait for it to learn that the page is gone.
    return nullptr;
  }
  // Looked up afresh on each call, because the page may appear or vanish with any step. Don't keep
  // the result across a page change.
  App::MoviePlayer* Player() const { return Page() ? Page()->_moviePlayer.get() : nullptr; }
  bool Playing() const { return Player() && Player()->isPlaying(); }

  Journal journal;
  std::shared_ptr<MovieParam> current;
};

TEST_F(MoviePageTest, TheOpeningMoviePlaysToItsEndAndThePageGoesBack) {
  auto param = Param("opening", /*withEndAction=*/false);
  Open(MovieController::kPageName, param);
  ASSERT_TRUE(RunUntil([&] { return Playing(); }));
  EXPECT_EQ(session->CurrentPage(), "movie");
  EXPECT_EQ(journal.began, 1);
  EXPECT_TRUE(param->played);
  EXPECT_TRUE(Page()->hasMovieBundle());
  // This reference points into the page's player, so it is read only before the wait below lets
  // the page go.
  const Engine::VideoPlayer& video = *Player()->videoPlayer();
  EXPECT_DOUBLE_EQ(video.length(), 3.0);
  StepSeconds(1.0);
  EXPECT_NEAR(video.time(), 1.0, 0.1) << "the movie runs on game time";

  // Waits for both the page name and the page object, so the file check below runs after the movie
  // page is really gone.
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "mypage" && !Page(); }))
      << "without an end action the page goes back";
  EXPECT_EQ(journal.began, 1);
  EXPECT_FALSE(Engine::FileSystem::FileExists(Util::MovieUtil::GetMoviePlayPath()))
      << "the unpacked movie is removed once it was played";
}

TEST_F(MoviePageTest, TheOpenersEndActionRunsOnceInsteadOfGoingBack) {
  Open(MovieController::kPageName, Param("opening"));
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
  // The wait above stops at the first end call; this extra second gives a second one the time to
  // show.
  StepSeconds(1.0);
  EXPECT_EQ(journal.began, 1);
  EXPECT_EQ(journal.ended, 1);
  EXPECT_EQ(session->CurrentPage(), "movie") << "the opener decides where to go";
  EXPECT_TRUE(Page()->hasEnded());
}

TEST_F(MoviePageTest, ASkipAsksFirstAndEndsTheMovieOnce) {
  auto param = Param("opening");
  Open(MovieController::kPageName, param);
  ASSERT_TRUE(RunUntil([&] { return Playing(); }));

  // Cancelled: the movie goes on from where it paused.
  ASSERT_TRUE(Engine::UIDriver::Tap(Page()->_skipButton->gameObject()));
  // A popup is tapped only once it is on top and the session is idle again, not while it is still
  // opening.
  ASSERT_TRUE(RunUntil([&] { return TopPopup() != nullptr && !session->IsBusy(); }));
  EXPECT_TRUE(Player()->isPausing());
  EXPECT_EQ(TopMessage(), MessageMasterAccessor::GetMessage(Velmo::MessageDefine::common_skip_message_movie));
  // Read while paused, so it can be compared after the popup closes: a movie restarted from 0
  // would miss pausedAt unless the pause came within the first 0.1 s.
  const double pausedAt = Player()->videoPlayer()->time();
  ASSERT_TRUE(TapTop("Negative"));
  ASSERT_TRUE(RunUntil([&] { return Playing(); }));
  EXPECT_NEAR(Player()->videoPlayer()->time(), pausedAt, 0.1);

  // Confirmed: the end action runs once, and not again at the clip's end.
  ASSERT_TRUE(Engine::UIDriver::Tap(Page()->_skipButton->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return TopPopup() != nullptr && !session->IsBusy(); }));
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
  // 4 s is longer than the 3 s clip. Had the movie run on behind the skip, its own end would fall
  // into this time and raise the count to 2.
  StepSeconds(4.0);
  EXPECT_EQ(journal.ended, 1);
  EXPECT_TRUE(param->played);
}

TEST_F(MoviePageTest, ASkipConfirmedBeforeTheMovieBeganStillEndsThePage) {
  auto param = Param("opening");
  Open(MovieController::kPageName, param);
  ASSERT_TRUE(RunUntil([&] { return Page() != nullptr; }));
  // Secures the premise: if the movie already played here, the test would only repeat the ordinary
  // skip.
  ASSERT_FALSE(Playing());
  // Called directly on the page, without going through the skip button, so the question comes up
  // as early as the page exists.
  Page()->ShowSkipConfirmPopup();
  ASSERT_TRUE(RunUntil([&] { return TopPopup() != nullptr && !session->IsBusy(); }));
  EXPECT_FALSE(Playing()) << "a movie that begins behind the question waits paused";
  ASSERT_TRUE(TapTop("Positive"));
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
  StepSeconds(4.0);
  EXPECT_EQ(journal.ended, 1);
  EXPECT_FALSE(Playing()) << "nothing plays after the page ended";
}

// The cases reach the failure in two ways: by path with both ids 0, or by charaId and masterId
// with an empty path. In each of them onEnded must run although onBegan never did, or an opener
// waiting for the end would hang.
TEST_F(MoviePageTest, MoviesThatCannotPlayEndThePageAtOnce) {
  struct Case {
    const char* name;
    int charaId;
    int masterId;
    const char* path;
  };
  const Case cases[] = {
      {"a movie no catalog lists", 0, 0, "missing"},
      {"the ending movie when it does not load", 0, 0, "ending"},
      {"a refused path", 0, 0, "../opening"},
      {"a reward movie whose bundle is not stored", 3, 1, ""},
      {"a reward movie the memory table lacks", 3, 99, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(BackHome());
    // Without this reset the count from the case before would satisfy the wait below at once, and
    // the new page would not be tested.
    journal = Journal{};
    auto param = Param(c.path);
    param->charaId = c.charaId;
    param->masterId = c.masterId;
    Open(MovieController::kPageName, param);
    ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
    EXPECT_EQ(journal.began, 0);
    EXPECT_FALSE(param->played) << "the opener can tell the movie was not seen";
    // The end action only counts and goes nowhere, so the page is still there to ask. The next
    // BackHome() removes it.
    EXPECT_TRUE(Page()->hasEnded());
  }

  // Without an end action the page goes back to the home page.
  ASSERT_TRUE(BackHome());
  Open(MovieController::kPageName, Param("missing", /*withEndAction=*/false));
  // First wait until the movie page is current. The test starts from the home page, so the wait
  // for leaving "movie" would otherwise be true before the page had opened.
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() == "movie"; }));
  ASSERT_TRUE(RunUntil([&] { return session->CurrentPage() != "movie" && !session->IsBusy(); }));
}

TEST_F(MoviePageTest, TheSkipQuestionFollowsTheMovie) {
  struct Case {
    const char* path;
    bool common;
    std::string expected;
  };
  // Without the common flag, "opening" gets the fixed text. With it, the title and a colour are
  // put into the message, while "ending" uses a message that takes the title alone.
  const Case cases[] = {
      {"opening", false, MessageMasterAccessor::GetMessage(Velmo::MessageDefine::common_skip_message_movie)},
      {"opening", true,
       MessageMasterAccessor::GetFormatMessage(Velmo::MessageDefine::common_skip_message,
                                               {std::string("Opening"), std::string("#FF2E7AFF")})},
      {"ending", true,
       MessageMasterAccessor::GetFormatMessage("common_skip_message_movie_without_notice", {std::string("Opening")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.common ? " common" : ""));
    ASSERT_TRUE(BackHome());
    auto param = Param(c.path);
    param->isUseCommonSkipMess = c.common;
    Open(MovieController::kPageName, param);
    // The title goes into the question, so SkipMessage() is compared only after the page has taken
    // over the movie's name.
    ASSERT_TRUE(RunUntil([&] { return Page() != nullptr && Page()->movieName() == "Opening"; }));
    EXPECT_EQ(Page()->SkipMessage(), c.expected);
    // Both sides of the comparison above come from the same message table. A message that lost its
    // placeholder would match on both, so the title is looked for separately.
    if (c.common || std::string(c.path) == "ending") {
      EXPECT_NE(c.expected.find("Opening"), std::string::npos) << "the title is in the question";
    }
    // Accepts either outcome, as "ending" does not load and ends while "opening" plays. This lets
    // the page settle before the next round goes home.
    ASSERT_TRUE(RunUntil([&] { return journal.ended > 0 || Playing(); }));
  }
}

}  // namespace
}  // namespace Velmo::Pages::Story
