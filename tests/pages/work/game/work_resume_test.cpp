// A work cut off by the end of the app's process, resumed from the home
// page's offer after the app starts again on the same folders and the same
// local servers (the fixture player; its teams play the work): a play cut
// off between two turns, and a play whose end the server refused. Each
// resumed play goes from the game page to the result page, and the server
// ends the one work it started.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_scan.h"
#include "net/endpoints/work/work_requests.h"
#include "pages/work/game/work_controller.h"
#include "server/fault_switches.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::Pages::Work {
namespace {

using State = App::WorkState;

constexpr int kMaxFrames = 30 * 120;
constexpr double kTimeScale = 4.0;
constexpr const char* kResumeTitle = "お仕事の再開";

bool Shown(const char* path) {
  const Engine::GameObject* object = Engine::UIDriver::Find(path);
  return object && object->activeInHierarchy();
}

std::string TopTitle() {
  Engine::GameObject* top = HomeTests::TopPopup();
  Engine::GameObject* title = top ? top->Find("PopupBody/Title") : nullptr;
  Engine::Text* text = title ? title->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "";
}

WorkController* Page() {
  for (const auto& found : Game::SceneScan::Find<WorkController>()) {
    if (found && found.get()->stateManager()) return found.get();
  }
  return nullptr;
}

class WorkResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home = HomeTests::PlayScript(dir.path(), true, VELMO_FIRST_RUN_SCRIPT);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_EQ(home.session->CurrentPage(), "mypage") << home.transcript;
    Engine::Time::SetTimeScale(kTimeScale);
    App::AppliSaveData::set_workAuto(true);
  }
  void TearDown() override {
    Engine::Time::SetTimeScale(1);
    App::AppliSaveData::set_workAuto(false);
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  // The start as the detail page sends it, then the game page with the
  // same parameter.
  void StartAndOpen() {
    WorkStartParam param;
    param.deckNo = 1;
    param.workId = 1;
    param.usedAp = 1;
    param.level = 1;
    param.attribute = 1;
    param.boost = 1;
    bool started = false;
    auto start = App::AppliAPIManager::CreateRequest<API::WorkStartRequest>();
    ASSERT_TRUE(start);
    start->SetData(API::WorkPlayPost{param.deckNo, param.workId, param.usedAp});
    start->Send(
        [&](const auto&) {
          auto data = std::make_shared<App::WorkPlayData>();
          SetStageInfo(*data, param);
          App::AppliSaveData::SetWorkPlayData(0, data);
          started = true;
        },
        nullptr);
    ASSERT_TRUE(home.StepUntil([&] { return started; }, kMaxFrames));
    Game::AppliSceneManager::instance().ChangePageScene(WorkController::kPageName,
                                                        std::make_shared<WorkStartParam>(param));
    ASSERT_TRUE(home.StepUntil([] { return Page() != nullptr; }, kMaxFrames));
  }

  // The process ends where it stands, and the app starts again on the same
  // folders against the same servers: the title's tap, the login and the
  // home page's entry popups up to the offer to resume the work.
  void RestartToTheResumeOffer() {
    home.session.reset();
    CliTests::ResetClientState();
    home = HomeTests::PlayText(dir.path(), true, "", HomeTests::NoLoginBonus);
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.StepUntil(
        [&] {
          if (home.session->IsBusy()) return false;
          if (TopTitle() == kResumeTitle) return true;
          for (const char* close : {"PopupManager/MypageAppealPopup/PopupBody/CloseButton",
                                    "PopupManager/InformationPopup/PopupBody/CloseButton"}) {
            if (Shown(close) && HomeTests::TopIsReady()) Engine::UIDriver::Tap(close);
          }
          if (!HomeTests::TopPopup() && Shown("AppliSceneManager/MainContent/FrontCanvas/TouchMask"))
            Engine::UIDriver::Tap("AppliSceneManager/MainContent/FrontCanvas/TouchMask");
          return false;
        },
        kMaxFrames))
        << home.session->CurrentPage() << " / " << TopTitle();
  }

  // Takes the offer and plays on to the result page; the state the
  // resumed play started in.
  State ResumeToTheResult() {
    Engine::GameObject* top = HomeTests::TopPopup();
    Engine::GameObject* positive = top ? top->Find("PopupBody/ButtonRoot/Positive") : nullptr;
    EXPECT_TRUE(positive && Engine::UIDriver::Tap(positive));
    State first = State::None;
    EXPECT_TRUE(home.StepUntil(
        [&] {
          if (const WorkController* page = Page(); page && first == State::None)
            first = page->stateManager()->Current();
          return home.session->CurrentPage() == WorkController::kResultPage;
        },
        kMaxFrames))
        << home.session->CurrentPage();
    return first;
  }

  int Count(const std::string& path) const {
    const auto paths = home.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }
  // The turns of the last end the server took.
  std::size_t LastEndTurns() const {
    std::size_t turns = 0;
    for (const auto& record : home.server().Log().Entries()) {
      if (record.path == "work/end") turns = record.post.as_object().at("turns").as_array().size();
    }
    return turns;
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(WorkResumeTest, APlayCutOffBetweenTurnsResumesFromTheHomePageToTheResult) {
  StartAndOpen();
  // Cut off in the second turn: what is on disk is the first turn's end.
  ASSERT_TRUE(home.StepUntil(
      [] {
        const WorkController* page = Page();
        return page && page->stateManager()->Current() == State::Running &&
               App::AppliSaveData::GetWorkPlayData(0)->turnHistory.size() == 2;
      },
      kMaxFrames));
  RestartToTheResumeOffer();
  EXPECT_EQ(ResumeToTheResult(), State::SelectAppealMember) << "the play goes on at its next turn";
  EXPECT_EQ(Count("work/end"), 1);
  EXPECT_EQ(LastEndTurns(), 3u);
}

TEST_F(WorkResumeTest, APlayWhoseEndWasRefusedIsFinishedAfterARestart) {
  home.server().Faults().Add(Server::Fault::Result(100001, "refused").ForPath("work/end"));
  StartAndOpen();
  // The refusal's popup, then the work's own error, which leads home.
  ASSERT_TRUE(home.StepUntil(
      [&] {
        if (Count("work/end") == 1 && HomeTests::TopIsReady()) {
          Engine::GameObject* top = HomeTests::TopPopup();
          if (Engine::GameObject* ok = top->Find("PopupBody/ButtonRoot/Positive")) Engine::UIDriver::Tap(ok);
        }
        return home.session->CurrentPage() == WorkController::kHomePage && !HomeTests::TopPopup();
      },
      kMaxFrames))
      << home.session->CurrentPage();
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0)->state, State::Finish);

  RestartToTheResumeOffer();
  EXPECT_EQ(ResumeToTheResult(), State::Finish) << "no turn is played again";
  EXPECT_EQ(Count("work/end"), 1) << "the new run sends the end once";
  EXPECT_EQ(LastEndTurns(), 3u);
}

}  // namespace
}  // namespace Velmo::Pages::Work
