// Hears every page the page controller creates and keeps its name: the
// path of a page opened by path, "title" for the built-in title template.
// A change that failed creates nothing, so the name stays the page shown.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "framework/scene/transition_events.h"

namespace Velmo::App {

class ShownPage : public Engine::ComponentBase<ShownPage>, public Game::ICreatePageSceneEventHandler {
 public:
  // The name the title page is shown under.
  static constexpr const char* kTitlePage = "title";

  // A new watcher on an object of its own; the name outlives it.
  static std::shared_ptr<const std::string> Watch(const std::string& objectName);

  void OnCreateScene(const Game::HandlerParam& param) override;

 private:
  std::shared_ptr<std::string> page_ = std::make_shared<std::string>();
};

}  // namespace Velmo::App
