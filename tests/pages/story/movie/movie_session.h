// A fresh install played through the first-run script to the home page,
// from where a test opens the movie or the streaming page with the history,
// so that going back lands on the home page again.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "cli/play/app_session.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "pages/home/mypage/mypage_controller.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Story::Testing {

class MovieSessionTest : public ::testing::Test {
 protected:
  static constexpr int kMaxFrames = 30 * 30;

  void SetUp() override {
    CliTests::PlayedSession played =
        CliTests::PlayScriptOnce(dir.path() + "/data", VELMO_SHARE_DIR, VELMO_FIRST_RUN_SCRIPT);
    session = std::move(played.session);
    ASSERT_EQ(played.status, 0) << played.transcript;
    ASSERT_EQ(session->CurrentPage(), "mypage") << played.transcript;
  }
  void TearDown() override {
    session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool RunUntil(const std::function<bool()>& done, int maxFrames = kMaxFrames) {
    return CliTests::StepUntil(*session, done, maxFrames);
  }
  void StepSeconds(double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / session->FrameSeconds()));
    for (int frame = 0; frame < frames; ++frame) session->Step();
  }
  void Open(const std::string& page, std::shared_ptr<UI::SceneChangeParam> param) {
    Game::AppliSceneManager::instance().ChangePageSceneHistory(page, std::move(param));
  }
  // Back to the home page, so that the next page opens from there.
  // The home page's entry chain runs on each return: it is waited for to
  // its end, the forced appeal and the day's forced information closed when
  // they show.
  bool BackHome() {
    if (session->CurrentPage() != "mypage") Game::AppliSceneManager::instance().HistoryPopBackScene();
    return RunUntil([&] {
      if (session->CurrentPage() != "mypage" || session->IsBusy()) return false;
      Engine::UIDriver::Tap("PopupManager/MypageAppealPopup/PopupBody/CloseButton");
      Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton");
      const Pages::Home::MypageController* home = Find<Pages::Home::MypageController>();
      return home != nullptr && home->isBackKeyArmed();
    });
  }
  bool PopupReady() { return TopPopup() != nullptr && !session->IsBusy(); }
  template <class T>
  static T* Find() {
    return Engine::Runtime::Current().FindObjectOfType<T>();
  }
  static Engine::GameObject* TopPopup() {
    auto* top = dynamic_cast<Engine::Component*>(UI::PopupManager::instance().currentPopup());
    return top ? top->gameObject() : nullptr;
  }
  static bool TapTop(const std::string& button) {
    Engine::GameObject* top = TopPopup();
    Engine::GameObject* target = top ? top->Find("PopupBody/ButtonRoot/" + button) : nullptr;
    return target && Engine::UIDriver::Tap(target);
  }
  static std::string TopMessage() {
    Engine::GameObject* top = TopPopup();
    Engine::GameObject* message = top ? top->Find("PopupBody/Message") : nullptr;
    Engine::Text* text = message ? message->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }

  Velmo::Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
};

}  // namespace Velmo::Pages::Story::Testing
