// The running app of an app benchmark, started to its home page: the local
// game server with the fixture player (600 cards, every table filled) and
// the asset store, the app's start-up, the title's tap, the terms and the
// download question answered as a first run answers them, the login of the
// day without a bonus (so the start-up reaches the home page itself), and
// the home page's forced appeal and information closed. A benchmark's loop
// derives from it, calls StartToHome in its constructor and keeps only its own
// measured part; the folders and servers go with the loop.
#pragma once

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "engine/core/runtime.h"
#include "engine/io/app_folders.h"
#include "engine/ui/ui_driver.h"
#include "pages/home/mypage/mypage_controller.h"
#include "server/answer_additions.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/popup_manager.h"

namespace Velmo::Bench {

// The home page now shown, none while another page is.
inline Pages::Home::MypageController* HomePage() {
  return Engine::Runtime::Current().FindObjectOfType<Pages::Home::MypageController>();
}

class HomeStart {
 public:
  static constexpr int kStartFrames = 30 * 300;

  // The app on the share folder `contentDir` to its home page; `failure`
  // says why when it did not get there.
  bool StartToHome(const std::string& contentDir) {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path() + "/app"));
    Cli::Play::AppSessionOptions options;
    options.dataDir = dir.path() + "/data";
    options.contentDir = contentDir;
    options.nickName = "Bench";
    options.fixturePlayer = true;
    session = std::make_unique<Cli::Play::AppSession>(options);
    if (!session->Start(failure)) return false;
    Server::AddAnswerFields(server().Handlers(), "user/login", {{"Reward", boost::json::array{}}});
    const auto home = [] {
      for (const char* path : {"AppliSceneManager/MainContent/FrontCanvas/TouchMask",
                               "PopupManager/PolicyPopup/PopupBody/ButtonRoot/Positive",
                               "PopupManager/DownloadConfirmationPopup/PopupBody/ButtonRoot/Positive"}) {
        if (Engine::UIDriver::Tap(path)) break;
      }
      return HomePage() && HomePage()->isLoadingFinish();
    };
    if (!StepUntil(home, kStartFrames)) {
      failure =
          "no home page: page " + session->CurrentPage() + ", popups " + UI::PopupManager::instance().DescribeStack();
      return false;
    }
    // The first entry's appeal, then its forced information.
    for (const char* close : {"PopupManager/MypageAppealPopup/PopupBody/CloseButton",
                              "PopupManager/InformationPopup/PopupBody/CloseButton"}) {
      StepUntil([close] { return Engine::UIDriver::Tap(close); }, 30 * 10);
    }
    StepUntil([this] { return HomePage() && HomePage()->isBackKeyArmed() && !session->IsBusy(); }, 30 * 60);
    frames = 0;
    return true;
  }

  // Steps frames until `done` (checked before each) holds, at most
  // `maxFrames`; `frames` counts them.
  bool StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (done()) return true;
      session->Step();
      ++frames;
    }
    return done();
  }

  Server::GameServer& server() const { return session->services()->server(); }

  Testing::TempFolder dir;
  std::unique_ptr<Cli::Play::AppSession> session;
  std::string failure;
  int frames = 0;
};

}  // namespace Velmo::Bench
