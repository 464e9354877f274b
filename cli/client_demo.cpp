/*
 * Runs the app's boot, registration and login without a screen and turns what happens into printed
 * lines and an exit status. RunClientDemo owns the runtime through FrameDriver; request callbacks
 * set local flags, and RunUntil steps frames until a condition on them holds or the frames run
 * out. Look works out from the current page and popup where the login ended, while ExchangePrinter
 * listens to the API manager and prints each exchange. The runtime has to exist before the boot
 * and outlast the shutdown, which sets the order of the whole run.
 */
#include "cli/client_demo.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "boot/app_boot.h"
#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "player/store/user_data.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::Cli {

namespace {

namespace NetAPI = Networking::API;
using App::AppliAPIManager;
using Game::APIManager;

// One frame at 30 a second. As whole milliseconds for the socket wait it is cut from 33.3 to 33.
constexpr double kFrameSeconds = 1.0 / 30.0;
// Far beyond the requests' own no-progress time-out.
constexpr int kMaxFrames = 30 * 60;

// Owns the runtime the whole demo runs in, so it must be created before the boot and destroyed
// after the managers are reset.
class FrameDriver {
 public:
  FrameDriver() { runtime_.SetFrameTime(kFrameSeconds); }

  // Steps frames until `done` holds, waiting on the sockets in between so
  // the loop does not spin.
  bool RunUntil(const std::function<bool()>& done) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // limit is 1800 frames, a minute of frame time; it can pass sooner on the clock if socket
    // activity cuts the waits short.
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      if (done()) return true;
      Engine::HttpClient::Default().WaitForActivity(static_cast<int>(kFrameSeconds * 1000));
      runtime_.Step();
    }
    // The last step may have met the condition, so it is tested once more.
    return done();
  }

 private:
  Engine::Runtime runtime_;
};

// Prints every exchange as the app layer sees it: path, result, whether
// the call was signed and the answer's signature checked. Never a key or a
// body.
class ExchangePrinter : public NetAPI::IAPIEventHandler {
 public:
  explicit ExchangePrinter(std::ostream& out) : out_(out) {}

  bool OnAPISuccess(NetAPI::IAPIRequest& request) override {
    const std::string path = request.delegator().apiName();
    Line(request, "r=0", request.delegator().doValidation() ? "answer signature verified" : "answer not signed");
    // The summary follows this call alone, since it is the one that brings the player's record.
    if (path == "user/info") out_ << "                  " << PlayerSummary() << "\n";
    return false;
  }
  bool OnAPIError(NetAPI::IAPIRequest& request, const NetAPI::APIErrorResponseData& error) override {
    // A failure with an HTTP error never gave a usable result code, so its message and status are
    // shown; otherwise the server's own code is.
    std::string what = error.httpError ? "transport error (" + error.httpError->message + ", HTTP " +
                                             std::to_string(error.httpError->statusCode) + ")"
                                       : "r=" + std::to_string(error.result);
    Line(request, "failed", what);
    return false;
  }
  void OnNotReachable(NetAPI::IAPIRequest& request) override { Line(request, "failed", "network not reachable"); }
  void OnPreConnect(NetAPI::IAPIRequest&) override {}
  void OnPostConnect(NetAPI::IAPIRequest&) override {}

 private:
  void Line(NetAPI::IAPIRequest& request, const char* result, const std::string& detail) {
    // snprintf cuts a line that does not fit in 200 bytes and still ends it properly. The padded
    // fields line the columns up; a longer path shifts its line but is not cut by the padding.
    char line[200];
    // Judged by the header the request really carries, not by what kind of call it is.
    const char* signedCall = request.postHeaders().Find("X-SIGNATURE") ? "signed request" : "unsigned request";
    std::snprintf(line, sizeof line, "  %-16s %-7s %-16s  %s", request.delegator().apiName().c_str(), result,
                  signedCall, detail.c_str());
    out_ << line << "\n";
  }

  // The logged-in player in one line, as the store now holds it.
  static std::string PlayerSummary() {
    using Player::UserData;
    // Modules with event id 0 hold no event and are left out: ids 0, 7 and 0 count as one.
    int eventsHeld = 0;
    for (const Logic::EventModule* module : UserData::Event().All()) {
      if (module->eventId != 0) ++eventsHeld;
    }
    return "player " + Game::VelmoSaveData::playerID() + ": level " + std::to_string(UserData::level()) + ", " +
           std::to_string(UserData::Card().size()) + " cards, " + std::to_string(eventsHeld) + " events held";
  }

  std::ostream& out_;
};

// Where the flow stands: the home page asked for, the download prompt, or
// an error popup (its title and text).
struct Outcome {
  bool home = false;
  bool downloadPrompt = false;
  bool serviceEnd = false;
  // The after-login step reached the bundle popups, which need the asset
  // store the demo does not run: where the demo of the API ends.
  std::string popupsMissing;
  std::string errorTitle;
  std::string errorText;
  // Any single outcome ends the wait. An error counts through its title alone, so the title must
  // not be empty.
  bool Settled() const { return home || downloadPrompt || serviceEnd || !popupsMissing.empty() || !errorTitle.empty(); }
};

// Called every frame while the login runs, so it only reads. Several fields can be set at once;
// RunClientDemo's chain of tests decides which one is reported.
Outcome Look() {
  Outcome o;
  o.home = Game::AppliSceneManager::exists() && Game::AppliSceneManager::instance().pageName() == "mypage";
  if (!UI::PopupManager::exists()) return o;
  if (UI::PopupManager::instance().factory().HasFailed())
    o.popupsMissing = UI::PopupManager::instance().factory().lastError();
  // The cast gives null both for no popup and for a popup of another class, and neither counts as
  // an outcome by itself.
  auto* popup = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
  if (!popup || !popup->gameObject()) return o;
  // The popups share one class, so the name of their object is what tells them apart.
  const std::string& name = popup->gameObject()->name();
  if (name == "DownloadConfirmationPopup") {
    o.downloadPrompt = true;
  } else if (name == "ServiceEndInformationPopup") {
    o.serviceEnd = true;
  } else {
    o.errorTitle = popup->_titleText ? popup->_titleText->text : "";
    o.errorText = popup->_messageText ? popup->_messageText->text : "";
    // Keeps an untitled error popup visible to Settled, which would otherwise wait until the
    // frames run out.
    if (o.errorTitle.empty()) o.errorTitle = "(popup)";
  }
  return o;
}

}  // namespace

int RunClientDemo(const DemoOptions& options, std::ostream& out) {
  FrameDriver frames;
  int status = 0;
  {
    App::AppBootOptions boot;
    boot.apiServerUrl = options.baseUrl;
    boot.layoutFolder = std::filesystem::path(options.contentDir) / "resources";
    boot.animationFolder = std::filesystem::path(options.contentDir) / "animations";
    boot.serverPublicKeyXml = options.publicKeyXml;
    boot.caFile = options.caFile;
    // The player id is read only once Start has loaded the records. Records that cannot be read
    // count as no account, which leads to a registration.
    const bool hadAccount = App::AppBoot::Start(boot) && !Game::VelmoSaveData::playerID().empty();
    out << "boot: framework records and settings loaded, API server " << App::AppliSaveData::Url().apiServerUrl
        << ", popup kit and navigator ready\n";

    ExchangePrinter printer(out);
    // The manager is given a pointer to a local object, so the handler is removed before this
    // block ends.
    APIManager::instance().AddEventHandler(&printer);

    if (!hadAccount) {
      out << "register: no stored account, registering \"" << options.nickName << "\"\n";
      auto registration = AppliAPIManager::CreateRegisterRequest();
      bool registered = false;
      bool finished = false;
      if (registration) {
        API::UserRegisterPost post;
        post.nickName = options.nickName;
        post.gender = 2;  // the server registers male (1) or female (2) only
        registration->SetData(post);
        // Two flags, because completion alone does not mean success: `finished` ends the wait and
        // `registered` tells how it went.
        registration->set_onRequestComplete([&finished] { finished = true; });
        registration->Send([&registered](const auto&) { registered = true; }, nullptr);
        frames.RunUntil([&] { return finished; });
      } else {
        out << "  user/register cannot be made (is the server's public key configured?)\n";
      }
      // A request that could not be made, a refusal and a wait that ran out all end here, and the
      // login is skipped.
      if (!registered) status = 1;
    } else {
      out << "register: account of player " << Game::VelmoSaveData::playerID() << " found\n";
    }

    if (status == 0) {
      out << "login: session, user info, behaviour log, after-login steps\n";
      bool loggedIn = false;
      AppliAPIManager::instance().UserLogin([&loggedIn] { loggedIn = true; });
      // Waits for a visible outcome and not for `loggedIn`, since the login can also end in a
      // popup without its callback having run.
      frames.RunUntil([] { return Look().Settled(); });
      const Outcome o = Look();
      if (loggedIn) {
        out << "login: complete; master data read afresh, tutorial "
            << (App::AppliSaveData::isClearTutorial() == 1 ? "cleared" : "running") << "\n";
      }
      // The first match wins, so the home page outranks a popup open over it. Only an error popup
      // or no outcome at all makes the status 1.
      if (o.home) {
        out << "page: \"mypage\" (the home page) requested with history\n";
      } else if (o.downloadPrompt) {
        out << "popup: the initial download prompt\n";
      } else if (o.serviceEnd) {
        out << "popup: the end-of-service notice\n";
      } else if (!o.popupsMissing.empty()) {
        out << "popups: the bundle popups come from an asset store, which the demo does not run\n";
      } else if (!o.errorTitle.empty()) {
        out << "popup: " << o.errorTitle << ": " << o.errorText << "\n";
        status = 1;
      } else {
        out << "login: no outcome within the frames\n";
        status = 1;
      }
      // Let the behaviour log go out before the runtime ends.
      frames.RunUntil([] { return APIManager::instance().QueuedCount() == 0; });
    }
    APIManager::instance().RemoveEventHandler(&printer);
  }
  // Reached after a failure too, and while `frames` still holds the runtime.
  App::AppBoot::Stop();
  // The managers' queues live on the frame host of this runtime.
  AppliAPIManager::ResetForTests();
  APIManager::ResetForTests();
  return status;
}

}  // namespace Velmo::Cli
