/*
 * Creates the offline album's two popups through the popup manager's local factory and pushes them
 * on its stack. The opener functions are the way in, and each does nothing when its popup could
 * not be created. Both types are registered by name in the component registry.
 */
#include "pages/title/offline/offline_album_popups.h"

#include "app/navigation/appli_scene_manager.h"
#include "engine/ui/component_registry.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

namespace {

using UI::PopupManager;

void PopTop() {
  if (PopupManager::exists()) PopupManager::instance().Pop();
}

template <class T, class... Args>
T* CreateLocal(const char* name, Args&&... args) {
  // Gives null while the local popups are not ready, so each caller tests the result before it
  // pushes.
  PopupManager& manager = PopupManager::instance();
  if (!manager.IsLocalReady()) return nullptr;
  return manager.localFactory().Create<T>(name, manager.gameObject(), std::forward<Args>(args)...);
}

}  // namespace

void AlbumNotificationPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumNotificationPopup>("AlbumNotificationPopup");
}

void AlbumDataDownloadPopup::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<AlbumDataDownloadPopup>("AlbumDataDownloadPopup");
}

void AlbumDataDownloadPopup::Initialize(AlbumDataDownloadPopupParam param) {
  _param = std::move(param);
  // The callback holds a handle, not `this`, and does nothing once the popup is gone.
  Engine::Handle<AlbumDataDownloadPopup> self(this);
  SetCallback(PopTop, [self] {
    AlbumDataDownloadPopup* popup = self.get();
    if (!popup || !popup->_param.onClickDownload) return;
    // Copied, so the action stays whole while it runs even if it closes this popup and `_param`
    // goes with it.
    const auto download = popup->_param.onClickDownload;
    download();
  });
}

namespace OfflineAlbumPopups {

void OpenAlbumNotificationPopup() {
  auto* popup = CreateLocal<AlbumNotificationPopup>("AlbumNotificationPopup");
  if (!popup) return;
  // The class's own Initialize is empty, so the button gets its action here, before the push.
  popup->SetCallback(PopTop);
  PopupManager::instance().Push(popup);
}

void OpenAlbumDataDownloadPopup(AlbumDataDownloadPopupParam param) {
  auto* popup = CreateLocal<AlbumDataDownloadPopup>("AlbumDataDownloadPopup", std::move(param));
  if (popup) PopupManager::instance().Push(popup);
}

}  // namespace OfflineAlbumPopups

void RegisterOfflineAlbumLayoutTypes() {
  AlbumNotificationPopup::RegisterLayoutType();
  AlbumDataDownloadPopup::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Title
