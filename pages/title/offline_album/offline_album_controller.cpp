/*
 * Fills the offline album page from the player store and the UI language and wires its buttons to
 * scene changes. Create does this work through handles bound by the registered layout fields; a
 * handle that resolves to nothing is skipped, so the rest of the page is still set up. The two
 * picture buttons call the page's click methods, while the back button goes straight to the scene
 * manager.
 */
#include "pages/title/offline_album/offline_album_controller.h"

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/page_params.h"
#include "app/settings/appli_save_data.h"
#include "engine/ui/component_registry.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Title {

void OfflineAlbumController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<OfflineAlbumController>("OfflineAlbumController")
      .Field("_playerName", &OfflineAlbumController::_playerName)
      .Field("_backButton", &OfflineAlbumController::_backButton)
      .Field("_story", &OfflineAlbumController::_story)
      .Field("_memory", &OfflineAlbumController::_memory)
      .Field("_jpStoryImg", &OfflineAlbumController::_jpStoryImg)
      .Field("_jpMemoryImg", &OfflineAlbumController::_jpMemoryImg)
      .Field("_krStoryImg", &OfflineAlbumController::_krStoryImg)
      .Field("_krMemoryImg", &OfflineAlbumController::_krMemoryImg);
}

// Only the handles refer to other objects; the picture names are plain strings and need no
// remapping.
void OfflineAlbumController::RemapReferences(const Engine::ReferenceMap& map) {
  _playerName.Remap(map);
  _backButton.Remap(map);
  _story.Remap(map);
  _memory.Remap(map);
}

void OfflineAlbumController::Create() {
  if (Engine::Text* name = _playerName.get()) name->text = Player::UserData::nickName().value_or("");
  if (UI::ButtonBase* back = _backButton.get()) {
    // Cleared first, so a press runs only the listener added here.
    back->onClick.RemoveAllListeners();
    back->onClick.AddListener([] { Game::AppliSceneManager::instance().BackTopPage(); });
  }
  // Language 2 takes the Korean pictures and any other value the Japanese ones: 2 gives
  // `_krStoryImg`, 1 gives `_jpStoryImg`.
  const bool korean = App::AppliSaveData::GetUILanguage() == 2;
  if (Engine::Image* story = _story.get()) story->sprite = korean ? _krStoryImg : _jpStoryImg;
  if (Engine::Image* memory = _memory.get()) memory->sprite = korean ? _krMemoryImg : _jpMemoryImg;
  const Engine::Handle<OfflineAlbumController> self(this);
  // The button is looked up on the picture's own object; a picture without one gets no click
  // action. `self` is taken by reference because `connect` is used only within Create, but the
  // listener copies it, since it outlives this call.
  const auto connect = [&self](Engine::Image* image, void (OfflineAlbumController::*action)()) {
    UI::ButtonBase* button = image ? image->gameObject()->GetComponent<UI::ButtonBase>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (OfflineAlbumController* page = self.get()) (page->*action)();
    });
  };
  connect(_story.get(), &OfflineAlbumController::OnClickOpenStory);
  connect(_memory.get(), &OfflineAlbumController::OnClickOpenMemories);
}

void OfflineAlbumController::OnClickOpenStory() {
  Game::AppliSceneManager::instance().ChangePageSceneHistory("album/top/index", std::make_shared<App::AlbumTopParam>());
}

void OfflineAlbumController::OnClickOpenMemories() {
  Game::AppliSceneManager::instance().ChangePageSceneHistory("memory_member_list");
}

}  // namespace Velmo::Pages::Title
