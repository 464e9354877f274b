/*
 * Drives the first run as a chain of callbacks: registration, login, player record, bundle check,
 * download if needed, then the home page. Each step sends its work and returns; its success
 * callback starts the next step and its error callback ends the attempt in Fail. `busy_` spans the
 * chain except while the download question waits for an answer, and keeps a second Begin from
 * starting a parallel one. The callbacks are tied to `alive_`, so those that touch the flow do
 * nothing once it is gone.
 */
#include "cli/play/first_run_flow.h"

#include <cmath>

#include "cli/play/stand_in_pages.h"
#include "engine/core/runtime.h"
#include "framework/scene/scene_manager.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/user_info_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Cli::Play {

namespace {

namespace NetAPI = Networking::API;
using Networking::DownloadAsset::DownloadAssetInfo;
using Networking::DownloadAsset::DownloadBundleInfo;
using Networking::DownloadAsset::DownloadEventHandler;
using Networking::DownloadAsset::ErrorType;
using Networking::DownloadAsset::InitialAssetBundleController;
using Networking::DownloadAsset::ProgressInfo;

// Null when no runtime is current or no title page is found, which lets SetStatus be called at any
// step without a check.
StandInTitlePage* TitlePage() {
  return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().FindObjectOfType<StandInTitlePage>() : nullptr;
}

// An HTTP error takes precedence over the result code: with status 503 the text is "transport
// error (HTTP 503)", without an HTTP error and with result 12 it is "result 12".
std::string ExchangeError(const NetAPI::APIErrorResponseData& e) {
  if (e.httpError) return "transport error (HTTP " + std::to_string(e.httpError->statusCode) + ")";
  return "result " + std::to_string(e.result);
}

// Callbacks run later, from frames; one that arrives after the flow went
// does nothing.
template <class F>
auto Guarded(const std::shared_ptr<int>& alive, F f) {
  // Only a weak reference is kept, so a waiting callback does not prolong the token's life. The
  // lock is a test and is not held while `f` runs, which relies on the flow being destroyed on the
  // thread that runs the callbacks.
  return [weak = std::weak_ptr<int>(alive), f = std::move(f)](auto&&... args) {
    if (weak.lock()) f(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace

FirstRunFlow::FirstRunFlow(FirstRunSettings settings) : settings_(std::move(settings)) {}

// `alive_` is the last member declared and so the first destroyed: guarded callbacks are already
// dead when the group and the maps go.
FirstRunFlow::~FirstRunFlow() = default;

// Starts an attempt or a new try after a failure or a cancelled download. Once registration has
// succeeded, a new try begins at the login, so the same flow does not register a second player.
void FirstRunFlow::Begin() {
  if (busy_) return;
  busy_ = true;
  if (registered_) return OpenSession();
  Register();
}

void FirstRunFlow::SetStatus(const std::string& text) {
  if (StandInTitlePage* page = TitlePage()) page->SetStatus(text);
}

// Ends an attempt. `busy_` is cleared so that the next Begin is accepted. The popup's callback
// needs no guard, as it touches no member of the flow.
void FirstRunFlow::Fail(const std::string& what) {
  busy_ = false;
  SetStatus("Tap start");
  UI::PopupManager::instance().OpenMessagePopup(UI::MessagePopup::Param{"Error", what, "", "OK", ""},
                                                [] { UI::PopupManager::instance().Pop(); });
}

void FirstRunFlow::Register() {
  SetStatus("Registering");
  auto request = Game::APIManager::instance().CreateRegisterRequest();
  // Without a request no callback would ever come, so the attempt has to end here or `busy_` would
  // stay set.
  if (!request) return Fail("The registration cannot be made.");
  API::UserRegisterPost post;
  post.nickName = settings_.nickName;
  request->SetData(post);
  request->Send(Guarded(alive_,
                        [this](const auto&) {
                          // Set before the login goes out, so a login that fails is retried
                          // without registering again.
                          registered_ = true;
                          OpenSession();
                        }),
                Guarded(alive_, [this](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) {
                  Fail("The registration failed: " + ExchangeError(e) + ".");
                }));
}

void FirstRunFlow::OpenSession() {
  SetStatus("Logging in");
  auto request = Game::APIManager::instance().CreateSessionCreateRequest();
  if (!request) return Fail("The session cannot be opened.");
  // The content of the answer is not used here; its arrival alone moves the chain on.
  request->Send(Guarded(alive_, [this](const auto&) { ReadPlayer(); }),
                Guarded(alive_, [this](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) {
                  Fail("The login failed: " + ExchangeError(e) + ".");
                }));
}

void FirstRunFlow::ReadPlayer() {
  auto request = Game::APIManager::instance().CreateRequest<API::UserInfoRequest>();
  request->Send(Guarded(alive_, [this](const auto&) { PrepareBundles(); }),
                Guarded(alive_, [this](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) {
                  Fail("The player could not be read: " + ExchangeError(e) + ".");
                }));
}

void FirstRunFlow::PrepareBundles() {
  SetStatus("Checking data");
  // The group is made once and kept for later tries, while Prepare below runs on each one.
  if (!group_) {
    group_ = std::make_unique<InitialAssetBundleController>();
    group_->Initialize();
    group_->SettingConnectParam(settings_.resourcesUrl, settings_.resourceVersion);
  }
  group_->Prepare(Guarded(alive_,
                          [this] {
                            // Asked only once Prepare has succeeded. No info and an empty file
                            // list both mean nothing is missing, and the popup is skipped.
                            const std::optional<DownloadAssetInfo> info = group_->CreateNeededDownloadAssetInfo();
                            if (!info || info->files.empty()) return OpenHome();
                            AskToDownload(*info);
                          }),
                  Guarded(alive_, [this](ErrorType type, const std::string&) {
                    Fail("The data could not be checked: " + std::string(ErrorTypeName(type)) + ".");
                  }));
}

// The flow now waits for the player, not for work. Were `busy_` left set, StepUntilSettled would
// never see the screen settle with the question on it.
void FirstRunFlow::AskToDownload(const DownloadAssetInfo& info) {
  busy_ = false;
  SetStatus("Data needed");
  const std::string message =
      "Download " + std::to_string(info.files.size()) + " files (" + std::to_string(info.totalByteSize) + " bytes)?";
  // The first callback is the cancel, which leaves the title page ready for another Begin; the
  // second starts the download. That one copies `info`, because the reference points at a local of
  // the Prepare callback, gone by the time the player answers.
  UI::PopupManager::instance().OpenMessagePopup(UI::MessagePopup::Param{"Download", message, "Cancel", "OK", ""},
                                                Guarded(alive_,
                                                        [this] {
                                                          UI::PopupManager::instance().Pop();
                                                          SetStatus("Tap start");
                                                        }),
                                                Guarded(alive_, [this, info] {
                                                  // Popped before the download starts, so that an
                                                  // error popup from an immediate failure would not be
                                                  // the one removed.
                                                  UI::PopupManager::instance().Pop();
                                                  Download(info);
                                                }));
}

void FirstRunFlow::Download(const DownloadAssetInfo& info) {
  busy_ = true;
  SetStatus("Downloading");
  // A failed try can leave entries in both maps, which would distort the count of this one.
  pending_.clear();
  inFlight_.clear();
  progress_ = DownloadProgress{0, static_cast<int>(info.files.size()), 0, info.totalByteSize};
  // `pending_` holds the size of each file not yet finished. A name without a row stays out of it,
  // and its events then leave the counts alone.
  for (const std::string& name : info.files)
    if (const auto* row = group_->FindAssetInfo(name)) pending_[name] = row->size;
  DownloadEventHandler handler(Guarded(alive_,
                                       [this](const DownloadBundleInfo& done) {
                                         auto it = pending_.find(done.bundleName);
                                         // A bundle that is unknown or already counted is ignored,
                                         // so no file counts twice.
                                         if (it == pending_.end()) return;
                                         ++progress_->filesDone;
                                         // The full size is added in the same callback that drops
                                         // the in-flight share, so progress() never counts both.
                                         // The entry is erased only after its size was read.
                                         progress_->bytesDone += it->second;
                                         pending_.erase(it);
                                         inFlight_.erase(done.bundleName);
                                       }),
                               Guarded(alive_, [this](ErrorType type, const std::string& name) {
                                 Fail("The download of " + name + " failed: " + std::string(ErrorTypeName(type)) + ".");
                               }));
  handler.set_progressEvent(Guarded(alive_, [this](const ProgressInfo& p) {
    // A late report for a finished bundle must not bring its entry back.
    if (pending_.count(p.bundleName)) inFlight_[p.bundleName] = p.currentProgress;
  }));
  group_->DownloadInitialBundle(info.files, std::move(handler), Guarded(alive_, [this] { OpenHome(); }));
}

// Adds partial files to a copy, leaving the stored count to whole files. With 4000 of 18000 bytes
// done and a 6000-byte file at share 0.5, it reports 4000 + 3000 = 7000.
std::optional<DownloadProgress> FirstRunFlow::progress() const {
  if (!progress_) return std::nullopt;
  DownloadProgress now = *progress_;
  // Bytes of files still arriving count by the share fetched; a file
  // counts whole only once it was validated and stored.
  for (const auto& [name, share] : inFlight_) {
    auto it = pending_.find(name);
    if (it != pending_.end())
      now.bytesDone += static_cast<std::int64_t>(std::floor(static_cast<double>(it->second) * std::min(share, 1.0)));
  }
  // File sizes and the total come from different places, so the sum is held to the total.
  now.bytesDone = std::min(now.bytesDone, now.bytesTotal);
  return now;
}

// Reached when nothing was missing or when the download has finished. From here
// CoreSession::IsBusy relies on the scene manager to report the page change.
void FirstRunFlow::OpenHome() {
  busy_ = false;
  Game::SceneManager::instance().ChangePageScene("mypage");
}

}  // namespace Velmo::Cli::Play
