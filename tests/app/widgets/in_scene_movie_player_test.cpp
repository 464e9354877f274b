// The in-page movie player in the app as `velmo play` runs it, after the
// first-run script reached the home page: the content set's opening movie
// from the cache and from the local asset store, a member's reward movie
// by its memory table row, and the movies that cannot play, which end at
// once (the end action, or one step back in the history).
#include "app/widgets/in_scene_movie_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "assets/download_asset_manager.h"
#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "cli/play/play_loop.h"
#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "engine/io/app_folders.h"
#include "server/asset_store.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::App {
namespace {

namespace DA = Networking::DownloadAsset;
using CliTests::ReadWhole;
using CliTests::ResetClientState;

constexpr int kMaxFrames = 30 * 30;

struct Journal {
  int began = 0;
  int ended = 0;
};

class InSceneMoviePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CliTests::PlayedSession played =
        CliTests::PlayScriptOnce(dir.path() + "/data", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
    ASSERT_EQ(session->CurrentPage(), "mypage") << played.transcript;

    Engine::Prototype layout = Engine::Resources::Load("components/widgets/InSceneMoviePlayer");
    ASSERT_TRUE(layout);
    Engine::GameObject* object = Engine::Runtime::Current().Instantiate(*layout, nullptr);
    player = object->GetComponent<InSceneMoviePlayer>();
    ASSERT_NE(player, nullptr);
    mask = object->Find("BackBlackMask");
    ASSERT_NE(mask, nullptr);
    Engine::Console::SetSink([this](Engine::LogLevel, std::string_view text) { console.emplace_back(text); });
  }
  void TearDown() override {
    Engine::Console::SetSink(nullptr);
    session.reset();
    ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool RunUntil(const std::function<bool()>& done) { return CliTests::StepUntil(*session, done, kMaxFrames); }
  void StepSeconds(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / session->FrameSeconds()));
    for (int frame = 0; frame < frames; ++frame) session->Step();
  }
  std::shared_ptr<InSceneMovieParam> Param(const std::string& path) {
    auto param = std::make_shared<InSceneMovieParam>();
    param->path = path;
    param->onBegan = [this] { ++journal.began; };
    param->onEnded = [this] { ++journal.ended; };
    return param;
  }
  // The host's player under the page's movie player.
  Engine::VideoPlayer& video() const {
    return *player->gameObject()->Find("Screen")->GetComponent<Engine::VideoPlayer>();
  }
  bool Logged(std::string_view part) const {
    for (const std::string& line : console)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  Velmo::Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
  InSceneMoviePlayer* player = nullptr;
  Engine::GameObject* mask = nullptr;
  Journal journal;
  std::vector<std::string> console;
};

TEST_F(InSceneMoviePlayerTest, TheOpeningMoviePlaysInThePageToItsEnd) {
  auto param = Param("opening");
  param->charaId = 3;  // no movie id: played by path
  param->movieName = "Opening";
  player->Initialize(param);
  ASSERT_TRUE(RunUntil([&] { return journal.began > 0 || journal.ended > 0; }));
  ASSERT_EQ(journal.ended, 0) << (console.empty() ? "" : console.back());
  EXPECT_TRUE(mask->activeSelf()) << "the black backing shows while the movie plays";
  EXPECT_EQ(player->movieName(), "Opening");
  EXPECT_TRUE(player->hasMovieBundle());
  EXPECT_TRUE(video().isPlaying());
  EXPECT_DOUBLE_EQ(video().length(), 3.0);
  EXPECT_EQ(player->renderTexture()->clipName, "opening");

  StepSeconds(1.0);
  EXPECT_NEAR(video().time(), 1.0, 0.05);
  EXPECT_NEAR(player->renderTexture()->time, video().time(), 1e-9);
  EXPECT_EQ(journal.ended, 0);
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
  EXPECT_EQ(journal.began, 1);
  EXPECT_EQ(journal.ended, 1);
  EXPECT_FALSE(player->hasMovieBundle()) << "the ended step lets the bundle go";
  EXPECT_EQ(session->CurrentPage(), "mypage") << "an end action of its own keeps the page";
}

TEST_F(InSceneMoviePlayerTest, AMovieNotYetCachedComesFromTheAssetStore) {
  DA::DownloadAssetManager& assets = DA::DownloadAssetManager::instance();
  assets.DestoryCache("raw/movie/opening");
  ASSERT_FALSE(assets.IsExistInStorage("raw/movie/opening"));
  Server::AssetStore& store = session->services()->store();
  store.Log().Clear();

  auto param = Param("opening");
  param->isCoverBgWithMask = false;
  player->Initialize(param);
  ASSERT_TRUE(RunUntil([&] { return journal.began > 0 || journal.ended > 0; }));
  ASSERT_EQ(journal.ended, 0) << (console.empty() ? "" : console.back());
  EXPECT_TRUE(assets.IsExistInStorage("raw/movie/opening"));
  EXPECT_EQ(store.Log().Size(), 1u) << "one download of the movie";
  EXPECT_FALSE(mask->activeSelf()) << "no backing asked for";
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
}

TEST_F(InSceneMoviePlayerTest, AMembersRewardMovieIsLoadedByItsTableRow) {
  // Member 3's movie 1 is "member03" in the content set; its bundle is not
  // in the store, so the play ends through the end action.
  player->PlayCharaMovie(
      3, 1, [this] { ++journal.began; }, [this] { ++journal.ended; });
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
  EXPECT_EQ(journal.began, 0);
  EXPECT_TRUE(Logged("raw/movie/reward3/member03")) << "the bundle asked for is below the member's folder";
  EXPECT_FALSE(player->movieName().empty()) << "the display name is the row's memory text";

  // A movie id the table lacks plays nothing and tells nothing.
  journal = Journal{};
  player->PlayCharaMovie(
      3, 2, [this] { ++journal.began; }, [this] { ++journal.ended; });
  for (int i = 0; i < 30; ++i) session->Step();
  EXPECT_EQ(journal.began + journal.ended, 0);
}

TEST_F(InSceneMoviePlayerTest, AMovieThatCannotPlayEndsAtOnce) {
  player->Initialize(Param("missing"));
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
  EXPECT_EQ(journal.began, 0);
  EXPECT_EQ(session->CurrentPage(), "mypage");

  // A stream that is no movie ends the same way.
  journal = Journal{};
  const std::string url = session->services()->store().UrlOf("settings/none.mp4");
  player->PlayByUrl(url, "stream", nullptr, nullptr);
  ASSERT_TRUE(RunUntil([&] { return journal.ended > 0; }));
  EXPECT_EQ(journal.began, 0) << "the callbacks stored before stay in force";
  EXPECT_FALSE(player->gameObject()->Find("Screen")->GetComponent<MoviePlayer>()->lastError().empty());
}

TEST_F(InSceneMoviePlayerTest, WithoutAnEndActionALoadErrorGoesBackOnePage) {
  // The navigator's page names swap when it goes back in the history.
  Game::AppliSceneManager& navigator = Game::AppliSceneManager::instance();
  const std::string page = navigator.pageName();
  const std::string previous = navigator.prevPageName();
  ASSERT_NE(page, previous);
  auto param = Param("missing");
  param->onEnded = nullptr;
  player->Initialize(param);
  ASSERT_TRUE(RunUntil([&] { return navigator.pageName() != page; }));
  EXPECT_EQ(navigator.pageName(), previous);
  EXPECT_EQ(navigator.prevPageName(), page);
  EXPECT_EQ(journal.began, 0);
}

}  // namespace
}  // namespace Velmo::App
