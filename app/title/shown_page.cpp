#include "app/title/shown_page.h"

#include "app/navigation/appli_scene_manager.h"
#include "engine/core/resources.h"

namespace Velmo::App {

std::shared_ptr<const std::string> ShownPage::Watch(const std::string& objectName) {
  auto* watcher = Engine::GameObject::Create(objectName)->AddComponent<ShownPage>();
  return watcher->page_;
}

void ShownPage::OnCreateScene(const Game::HandlerParam& param) {
  // A page opened from a template is named after the template's root; the
  // title is the one page the app opens that way.
  const std::string& name = param.nextSceneName();
  const Engine::Prototype title = Engine::Resources::Load(Game::AppliSceneManager::kTopPageTemplate);
  *page_ = title && title->name() == name ? std::string(kTitlePage) : name;
}

}  // namespace Velmo::App
