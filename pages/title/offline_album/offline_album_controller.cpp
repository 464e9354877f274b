#include "pages/title/offline_album/offline_album_controller.h"

#include "app/navigation/appli_scene_manager.h"
#include "engine/ui/component_registry.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Title {

void OfflineAlbumController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<OfflineAlbumController>("OfflineAlbumController")
      .Field("_playerName", &OfflineAlbumController::_playerName)
      .Field("_backButton", &OfflineAlbumController::_backButton);
}

void OfflineAlbumController::RemapReferences(const Engine::ReferenceMap& map) {
  _playerName.Remap(map);
  _backButton.Remap(map);
}

void OfflineAlbumController::Create() {
  if (Engine::Text* name = _playerName.get()) name->text = Player::UserData::nickName().value_or("");
  if (UI::ButtonBase* back = _backButton.get()) {
    back->onClick.RemoveAllListeners();
    back->onClick.AddListener([] { Game::AppliSceneManager::instance().BackTopPage(); });
  }
}

}  // namespace Velmo::Pages::Title
