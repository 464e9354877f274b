// The tutorial after a login: every login rebuilds the step machine at the
// server's step, on a player filled from the user-info fixture and on a
// fresh one; the end of the tutorial sets the flags and its popup leads to
// the title, where no stage is left behind.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/steps/tutorial_steps.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/tutorial/tutorial_step_factory.h"
#include "framework/game/velmo_save_data.h"
#include "player/store/user_data.h"
#include "server/server_options.h"
#include "tests/app/api/app_api_fixture.h"
#include "tests/net/local_server_client.h"

namespace Velmo::AppApiTests {
namespace {

using App::AppliSaveData;
using Tutorial::TutorialManager;
using Tutorial::TutorialStep;
using Tutorial::TutorialStepFactory;

struct Resume {
  const char* player;  // "fixture" or "fresh"
  int serverStep;
  std::optional<std::string_view> stage;
};

class TutorialLoginTest : public AppApiTest, public ::testing::WithParamInterface<Resume> {
 protected:
  void SetUp() override {
    AppApiTest::SetUp();
    if (std::string(GetParam().player) == "fresh") {
      server->Stop();
      // Past the tutorial, so that the first login reaches the home page.
      server = std::make_unique<Server::GameServer>(Server::GameServerOptions::PastTutorial().Seeded(1));
      std::string error;
      ASSERT_TRUE(server->Start(&error)) << error;
      NetTests::TrustLocalServer(*server);
      Networking::DownloadAsset::Url url = AppliSaveData::Url();
      url.apiServerUrl = server->BaseUrl();
      AppliSaveData::set_Url(url);
    }
  }

  // The server records the step, as the tutorial's requests would have;
  // `withoutCards` takes the player's cards away.
  void SetServerStep(int step, bool withoutCards = false) {
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(player.has_value());
    boost::json::object& user = player->state["User"].as_object();
    user["tutorialProgressedStep"] = step;
    if (withoutCards) user["Card"] = boost::json::array{};
    server->Players().Put(*player);
  }
};

TEST_P(TutorialLoginTest, TheLoginResumesAfterTheServersStep) {
  const Resume& c = GetParam();
  LoginToMyPage();  // the first login fills the player
  SetServerStep(c.serverStep);
  StartLogin();
  ASSERT_TRUE(RunUntil([&] { return completed == 2; }));
  EXPECT_EQ(Player::UserData::tutorialProgressedStep(), c.serverStep);

  TutorialManager& tutorial = TutorialManager::instance();
  EXPECT_EQ(tutorial.currentStep(), static_cast<TutorialStep>(c.serverStep));
  EXPECT_EQ(TutorialStepFactory::NextStageName(tutorial.currentStep()), c.stage);
  // With a stage the login leaves the page to it; without one it goes on
  // to the home page and the settings record is written.
  EXPECT_EQ(TutorialManager::HasAnyStep(), c.stage.has_value());
  EXPECT_EQ(AppliSaveData::isClearTutorial(), c.stage ? 0 : 1);
  if (!c.stage) {
    ASSERT_TRUE(RunUntil([&] { return AtMyPage(); }));
  }
  // The seeding of the records the tutorial pages read.
  const auto& stories = Player::UserData::Memory().Story.Tutorial;
  const bool seededStory = !stories.empty() && stories.back().readMasterId == 2;
  EXPECT_EQ(seededStory, c.serverStep >= 2);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialLoginTest,
                         ::testing::Values(Resume{"fixture", 0, "TutorialStepPrologue"},
                                           Resume{"fixture", 7, "TutorialStepCard"},
                                           Resume{"fixture", 10, std::nullopt},
                                           Resume{"fresh", 0, "TutorialStepPrologue"},
                                           Resume{"fresh", 7, "TutorialStepCard"}, Resume{"fresh", 10, std::nullopt}),
                         [](const ::testing::TestParamInfo<Resume>& step) {
                           return std::string(step.param.player) + "_" + std::to_string(step.param.serverStep);
                         });

// A player at the card stage who owns no card (registered past the
// tutorial, here set back to step 7) has no card to name: the stage goes
// on to the gacha stage without a request the server would refuse.
class TutorialCardStageTest : public TutorialLoginTest {};

TEST_P(TutorialCardStageTest, WithNoCardTheStageMovesOnWithoutARequest) {
  LoginToMyPage();
  SetServerStep(7, true);
  StartLogin();
  ASSERT_TRUE(RunUntil([&] { return completed == 2; }));
  ASSERT_TRUE(Player::UserData::Card().empty());
  TutorialManager& tutorial = TutorialManager::instance();
  ASSERT_TRUE(
      RunUntil([&] { return dynamic_cast<const Tutorial::TutorialStepGacha*>(tutorial.heldStep()) != nullptr; }));
  for (const auto& record : server->Log().Entries()) EXPECT_NE(record.path, "tutorial/card");
}

INSTANTIATE_TEST_SUITE_P(NoCard, TutorialCardStageTest, ::testing::Values(Resume{"fresh", 7, "TutorialStepCard"}));

// A stage that ends at its first move.
class EndingStage : public Tutorial::ITutorialStep {
 public:
  bool NeedUpdateIfSceneChanged() const override { return false; }
  void Start() override {}
  bool MoveNext() override { return false; }
};

TEST_F(AppApiTest, TheLastStageEndsTheTutorialAndItsPopupLeadsToTheTitle) {
  LoginToMyPage();
  AppliSaveData::set_needToPlayMovieOnDownloading(false);
  TutorialManager& tutorial = TutorialManager::instance();
  tutorial.Initialize(TutorialStep::Gacha, [](TutorialStep step) -> std::unique_ptr<Tutorial::ITutorialStep> {
    if (step == TutorialStep::Gacha) return std::make_unique<EndingStage>();
    return nullptr;
  });
  AppliSaveData::set_isClearTutorial(0);
  tutorial.StartTutorial();
  tutorial.ShowTalk(1, 0);
  tutorial.UpdateStep();

  EXPECT_FALSE(TutorialManager::HasAnyStep());
  EXPECT_FALSE(tutorial.isTalkShown()) << "the talk window goes";
  EXPECT_EQ(AppliSaveData::isClearTutorial(), 1);
  EXPECT_TRUE(AppliSaveData::needToPlayMovieOnDownloading());
  ASSERT_NE(WaitTopPopup(), nullptr) << "the closing popup";
  ASSERT_TRUE(Tap("Negative"));
  ASSERT_TRUE(RunUntil([&] { return AtTitle(); }));
  EXPECT_FALSE(TutorialManager::HasAnyStep());
}

// A stage that reports itself and ends once the report succeeded.
class ReportingStage : public Tutorial::ITutorialStep {
 public:
  bool NeedUpdateIfSceneChanged() const override { return false; }
  void Start() override {}
  bool MoveNext() override {
    if (reported_) return false;
    reported_ = true;
    TutorialManager::instance().SendStep(TutorialStep::Prologue);
    return true;
  }

 private:
  bool reported_ = false;
};

TEST_F(AppApiTest, AReportedStepMovesTheTutorialOnOnceTheServerRecordedIt) {
  LoginToMyPage();
  // The server takes the steps in order: the player has taken none yet.
  std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
  ASSERT_TRUE(player.has_value());
  player->state["User"].as_object()["tutorialProgressedStep"] = 0;
  server->Players().Put(*player);
  TutorialManager& tutorial = TutorialManager::instance();
  tutorial.Initialize(TutorialStep::None, [](TutorialStep step) -> std::unique_ptr<Tutorial::ITutorialStep> {
    if (step == TutorialStep::None) return std::make_unique<ReportingStage>();
    return nullptr;
  });
  tutorial.StartTutorial();
  tutorial.UpdateStep();
  EXPECT_TRUE(TutorialManager::HasAnyStep()) << "the stage waits for the answer";
  ASSERT_TRUE(RunUntil([] { return !TutorialManager::HasAnyStep(); }));
  const auto reports = LogFor("tutorial/progress");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].post.at("step"), 1);
  EXPECT_EQ(Player::UserData::tutorialProgressedStep(), 1) << "the answer was merged first";
  EXPECT_EQ(tutorial.currentStep(), TutorialStep::Prologue);
}

}  // namespace
}  // namespace Velmo::AppApiTests
