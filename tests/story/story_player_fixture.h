// The story player's test fixture: an asset store on 127.0.0.1 serving the
// story pictures and the screen effects' templates, a story screen with the
// parents of the effects' copies and the choices' panel, and helpers that
// load, start and step a story.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/download_asset_manager.h"
#include "engine/core/game_object.h"
#include "engine/io/bundle_asset.h"
#include "story/play/story_manager.h"
#include "story/play/story_root.h"
#include "tests/assets/assets_fixture.h"

namespace Velmo::Game::Story {

using Networking::DownloadAsset::DownloadAssetManager;

// A picture bundle of the story: one sprite named after the bundle's last part.
inline Tools::FixtureBundle Picture(const std::string& bundle) {
  Tools::FixtureBundle picture;
  picture.name = bundle;
  const std::string name = bundle.substr(bundle.rfind('/') + 1);
  picture.assets.push_back({name, Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(4, 4, {}), ""});
  return picture;
}

class StoryPlayerTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    for (const char* bundle : {"partial/textures/zemra/member/01/01_smile", "partial/textures/zemra/member/02/02_cry",
                               "partial/textures/bg/story/sky", "partial/textures/bg/story/room"}) {
      fixture.groups[1].bundles.push_back(Picture(bundle));
    }
    // The screen effects' templates: effect 1 reads, effect 2 is no layout.
    Tools::FixtureBundle effects;
    effects.name = "initial/page/story/components";
    const std::string layout = R"({"name": "bgEffect1", "components": [{"type": "RectTransform"}]})";
    effects.assets.push_back({"bgEffect1", Engine::AssetType::Text, {layout.begin(), layout.end()}, ""});
    const std::string broken = "{";
    effects.assets.push_back({"bgEffect2", Engine::AssetType::Text, {broken.begin(), broken.end()}, ""});
    fixture.groups[0].bundles.push_back(effects);
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));
    MakeRoot();
    root->services().playSE = [this](const std::string& cue) { sounds.push_back("se:" + cue); };
    root->services().playBGM = [this](const std::string& cue) { sounds.push_back("bgm:" + cue); };
    root->services().stopBGM = [this] { sounds.push_back("stop"); };
  }
  void TearDown() override {
    if (StoryManager::exists()) StoryManager::instance().ReleaseStoryController();
    DownloadAssetManager::ResetForTests();
    AssetsTest::TearDown();
  }

  StoryManager& manager() { return StoryManager::instance(); }

  // The story screen with the two parents of the screen effects' copies.
  void MakeRoot() {
    Engine::GameObject* board = Engine::GameObject::Create("StoryBoard");
    root = board->AddComponent<StoryRoot>();
    for (auto* effectRoot : {&root->_frontEffectRoot, &root->_backEffectRoot}) {
      Engine::GameObject* parent = Engine::GameObject::Create(effectRoot == &root->_frontEffectRoot ? "Front" : "Back");
      parent->SetParent(board, false);
      *effectRoot = Engine::Handle<Engine::GameObject>(parent);
    }
  }
  // The copies of the effect templates under a root, and which are shown.
  static std::vector<bool> Copies(const Engine::Handle<Engine::GameObject>& parent) {
    std::vector<bool> shown;
    for (std::size_t i = 0; i < parent->childCount(); ++i) shown.push_back(parent->GetChild(i)->activeSelf());
    return shown;
  }

  // Loads the script and waits for its resources.
  bool Load(const std::string& script) {
    bool loaded = false;
    manager().FirstName = "Aoi";
    manager().LastName = "Sato";
    manager().storyTitle = "First Day";
    if (!manager().LoadStoryFromPage(
            "12", script, root, [&] { loaded = true; }, [this](const std::string& text) { errors.push_back(text); })) {
      return false;
    }
    return RunUntil([&] { return loaded; });
  }
  bool Start() {
    return manager().StartStory([this] { ++ends; });
  }
  // Taps the title card once its gate is open.
  bool PassTitle() {
    if (!RunUntil([&] { return root->screen().titleCard; })) return false;
    StepFrames(5);
    root->OnClickTitleNext();
    return RunUntil([&] { return !root->screen().titleCard; });
  }

  StoryRoot* root = nullptr;
  std::vector<std::string> errors;
  std::vector<std::string> sounds;
  int ends = 0;
};

}  // namespace Velmo::Game::Story
