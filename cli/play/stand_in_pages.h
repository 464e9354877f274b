// The two pages the front end boots into until the app's own title page and
// home page take over: a title page whose start button runs the first-run
// sequence (register, open a session, read the player, prepare the initial
// bundles and, after a confirmation popup, download them with progress) and
// a home page "mypage" that shows the player the server sent. Both layouts
// are data, read by the layout reader like every other layout.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"

namespace Velmo::Cli::Play {

class StandInTitlePage : public Engine::ComponentBase<StandInTitlePage, Game::PageSceneRoot<>> {
 public:
  Engine::Handle<Engine::Button> startButton;
  Engine::Handle<Engine::Text> status;

  // What the start button runs; set by the boot that registered the page.
  static std::function<void()>& OnStart();

  void Start() override;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    startButton.Remap(map);
    status.Remap(map);
  }
  void SetStatus(const std::string& text);
};

class StandInHomePage : public Engine::ComponentBase<StandInHomePage, Game::PageSceneRoot<>> {
 public:
  Engine::Handle<Engine::Text> level;
  Engine::Handle<Engine::Text> cards;

  void Create() override;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    level.Remap(map);
    cards.Remap(map);
  }
};

// Registers both page types and makes "title" and "mypage" built-in
// layouts; false with `error` when a layout does not read.
bool RegisterStandInPages(std::string& error);

}  // namespace Velmo::Cli::Play
