// The offline album's built-in popups and its page: the notice shown
// while the album is announced, the question before the album's data is
// downloaded, and the least album page, which reads the saved copy the
// title swapped into the player store and leads back to the title.
#pragma once

#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "ui/button_base.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

struct AlbumDataDownloadPopupParam {
  UI::Action onClickDownload;
};

// Its button closes it.
class AlbumNotificationPopup : public Engine::ComponentBase<AlbumNotificationPopup, UI::PlainPopupBase> {
 public:
  static void RegisterLayoutType();
  using UI::PlainPopupBase::Initialize;
  void Initialize() override {}
};

// Cancel closes it; download runs the action and leaves it open.
class AlbumDataDownloadPopup
    : public Engine::ComponentBase<AlbumDataDownloadPopup, UI::PopupBase<AlbumDataDownloadPopupParam>> {
 public:
  static void RegisterLayoutType();
  void Initialize(AlbumDataDownloadPopupParam param) override;

 private:
  AlbumDataDownloadPopupParam _param;
};

namespace OfflineAlbumPopups {
void OpenAlbumNotificationPopup();
void OpenAlbumDataDownloadPopup(AlbumDataDownloadPopupParam param);
}  // namespace OfflineAlbumPopups

// The notice and the download question.
void RegisterOfflineAlbumLayoutTypes();

}  // namespace Velmo::Pages::Title
