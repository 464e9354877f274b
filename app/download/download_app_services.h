// What the download flow and its page ask of the rest of the app: the
// fields of the app settings record they read and write, the navigator's
// moves, the login after a download, the header, the member profiles with
// their voices, and the service-end term. Each is a plain callback whose
// default goes to its owner (the settings record, the navigator, the app
// API manager); the header, the member profiles, the service-end term and
// the offline asset list have no owner yet and default to nothing.
// Main thread only; Reset puts every default back (tests).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/scene_change_param.h"

namespace Velmo::AppDownload {

struct DownloadAppServices {
  // The app settings record.
  std::function<std::vector<std::string>()> downloadBGMHashList;
  std::function<void(std::vector<std::string>)> set_downloadBGMHashList;
  std::function<bool()> needToPlayMovieOnDownloading;
  std::function<void(bool)> set_needToPlayMovieOnDownloading;
  // Writes the settings record (the record itself skips it during a
  // tutorial step).
  std::function<void()> save;
  // 1 Japanese, 2 Korean; an unset one is defaulted from the device and
  // stored first.
  std::function<int()> uiLanguage;
  std::function<int()> voiceLanguage;

  // The navigator.
  std::function<void()> backTopPage;
  std::function<void()> historyPopBackScene;
  std::function<void(const std::string& page, std::shared_ptr<UI::SceneChangeParam> param)> addPageScene;
  std::function<bool()> isTransitionProgressing;

  // The login that follows an initial download.
  std::function<void()> userLogin;
  // The header of the app shell.
  std::function<void(bool visible, bool animate)> setHeaderVisible;
  // The member profile panel: fill it for a member, play its voice.
  std::function<void(int charaId)> showCharaProfile;
  std::function<void(int charaId)> playCharaVoice;
  // The end-of-service term, during which no music log is sent.
  std::function<bool()> isInTermServiceEnd;
  // The bundle names the stored offline player record needs.
  std::function<std::vector<std::string>()> offlineUserAssetList;

  static DownloadAppServices& Current();
  static void Reset();
};

}  // namespace Velmo::AppDownload
