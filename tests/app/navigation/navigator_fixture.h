// A fresh app per test: the asset store on 127.0.0.1 serving page bundles
// (each holding its layout "MainContent"), the app as its start-up builds
// it (AppBoot over the content set's share folder: its texts and built-in
// layouts), the asset facade connected to the store, and the navigator
// showing the title page. Every seam is back at its default afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "framework/scene/scene_manager.h"
#include "tests/assets/assets_fixture.h"
#include "ui/popup_manager.h"
#include "ui/scene_change_param.h"

namespace Velmo::AppTests {

// Paths of the pages the store holds.
inline const std::vector<std::string> kStorePages = {
    "a", "b", "c", "d", "e", "f", "g", "work/detail/index", "work/game/index", "download/index", "story"};

// The store: the sample groups plus one page bundle per path of kStorePages,
// "initial/page/empty/index" without a template and
// "initial/page/broken/index" whose template does not read.
Tools::AssetStoreFixture NavigatorStore();

// A test name from a case label: spaces become underscores.
inline std::string TestName(std::string label) {
  for (char& ch : label)
    if (ch == ' ') ch = '_';
  return label;
}

class NavigatorTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  Game::AppliSceneManager& nav() { return Game::AppliSceneManager::instance(); }
  Game::SceneManager& sm() { return Game::SceneManager::instance(); }
  UI::PopupManager& popups() { return UI::PopupManager::instance(); }

  // Frames until no transition runs.
  bool Settle(int maxFrames = 900);
  // The names of the listed pages, bottom first.
  std::vector<std::string> Pages() const;
  // The name the page controller's latest transition ran under.
  std::string LatestPage() const;
  static std::shared_ptr<UI::SceneChangeParam> Param(const std::string& mask = "normal");
  // Opens a message popup with both buttons.
  void OpenPopup(std::function<void()> onNegative = nullptr, std::function<void()> onPositive = nullptr);
  // Starts a download of a bundle of the store that fails, which leaves the
  // queue paused with the bundle still counted as downloading.
  void FailADownload();
  // Starts the title page from its built-in template, as the app does.
  void OpenTitle();

  bool booted = false;
};

}  // namespace Velmo::AppTests
