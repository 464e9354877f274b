// The first-run sequence behind the stand-in title page: register a new
// player with the game server, open a session, read the player's record,
// prepare the initial bundle group from the asset store and, when bundles
// are missing, ask in a popup before downloading them. A completed run
// opens "mypage"; a failure shows an error popup and leaves the title page
// ready for another try. One step at a time, each from the callback of the
// one before, on the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "assets/controller/asset_bundle_controller.h"
#include "cli/play/play_session.h"

namespace Velmo::Cli::Play {

struct FirstRunSettings {
  std::string nickName = "Velmo";
  std::string resourcesUrl;  // the asset store's "resources" address
  std::string resourceVersion;
};

class FirstRunFlow {
 public:
  explicit FirstRunFlow(FirstRunSettings settings);
  ~FirstRunFlow();
  FirstRunFlow(const FirstRunFlow&) = delete;
  FirstRunFlow& operator=(const FirstRunFlow&) = delete;

  void Begin();
  // A step is out: a server exchange, the group's preparation or a download.
  bool busy() const { return busy_; }
  std::optional<DownloadProgress> progress() const;

 private:
  void Register();
  void OpenSession();
  void ReadPlayer();
  void PrepareBundles();
  void AskToDownload(const Networking::DownloadAsset::DownloadAssetInfo& info);
  void Download(const Networking::DownloadAsset::DownloadAssetInfo& info);
  void OpenHome();
  void Fail(const std::string& what);
  void SetStatus(const std::string& text);

  FirstRunSettings settings_;
  std::unique_ptr<Networking::DownloadAsset::AssetBundleController> group_;
  bool busy_ = false;
  bool registered_ = false;
  std::optional<DownloadProgress> progress_;
  std::map<std::string, std::int64_t> pending_;  // bundle name -> size
  std::map<std::string, double> inFlight_;       // bundle name -> share fetched
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Velmo::Cli::Play
