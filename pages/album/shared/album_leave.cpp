/*
 * Waits a frame, then until no popup is current, and only then changes the page.
 */
#include "pages/album/shared/album_leave.h"

#include "app/navigation/appli_scene_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Album {

Engine::Routine LeaveWhenPopupsClose() {
  co_await Engine::NextFrame();
  // A popup manager that no longer exists counts as closed, so this wait cannot hang on it.
  co_await Engine::WaitUntil(
      [] { return !UI::PopupManager::exists() || UI::PopupManager::instance().currentPopup() == nullptr; });
  if (!Game::AppliSceneManager::exists()) co_return;
  Game::AppliSceneManager& scenes = Game::AppliSceneManager::instance();
  if (scenes.EnableToHistoryBack())
    scenes.HistoryPopBackScene();
  else
    scenes.ChangePageScene("mypage");
}

}  // namespace Velmo::Pages::Album
