// The title's album button after the service ends. The first time it
// points the bundle groups at the end-of-service asset set, fetches the
// settings file, logs in once more to save a copy of the player with every
// unlocked story, movie and voice read (and the event memories), and sends
// the player to the download page for the bundles the album needs; once
// they are all on the device the album opens from the saved copy without
// the server. The title lends the flow its state for the visit and its
// error state through `OfflineAlbumTitle`; the four steps are the title's
// offline states.
//
// Every wait ends: a failed catalog, bundle or settings file ends in the
// title's download-error handling, a failed session, user info or event
// memory request in the API client's error policy, and "initial/master"
// that does not load in the asset layer's own retry question.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

// The four steps, each one of the title's offline states.
enum class OfflineStep { AssetBundlePrepare, SettingJsonDownload, DataSaveLogin, AssetBundleDownload };

struct OfflineAlbumTitle {
  // The resource version of the end-of-service asset set.
  std::string endServiceResourceVersion = "26001";
  // Set once this title visit fetched the settings file.
  std::shared_ptr<bool> hasDlJsonSettingFile = std::make_shared<bool>(false);
  // The title's change to its error state.
  UI::Action toErrorState;
  // The title's change to the state of a step, whose enter action runs the
  // step (`RunOfflineStep`). Without one the steps follow each other at once.
  std::function<void(OfflineStep)> changeState;
};

// One step: what the title's offline state runs when it is entered.
void RunOfflineStep(const OfflineAlbumTitle& title, OfflineStep step);

// The album button: the album notice while the album is announced; in the
// refund and end-forever terms the end-of-service notice without an
// account, else the offline path; nothing at other times.
void OnClickAlbumButton(const OfflineAlbumTitle& title);

// The offline states, for the title's own calls.
void PrepareOfflineAsset(const OfflineAlbumTitle& title);
void DownloadOfflineSettingFile(const OfflineAlbumTitle& title);
void SaveUserOfflineData(const OfflineAlbumTitle& title);
void DownloadOfflineAsset(const OfflineAlbumTitle& title);
// The saved copies into the player store, then the album page.
void GoToAlbumPage();

}  // namespace Velmo::Pages::Title
