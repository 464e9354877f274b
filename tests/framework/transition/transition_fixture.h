// A runtime with the scene manager, built-in probe pages "A" to "F", a page
// listener "L" that comes before every page in scene order, a recording
// releaser and a page-load failure hook writing into the same journal as the
// probes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "framework/game/scene_object_manager.h"
#include "framework/scene/scene_manager.h"
#include "transition_probes.h"

namespace Velmo::Game {

class TransitionFixture : public ::testing::Test {
 public:
  Probes::Journal journal;  // outlives the runtime: pages write into it until they go
  Engine::Testing::FrameHarness h{0.06};
  SceneManager* sm = nullptr;
  Probes::PageListener* listener = nullptr;

  void SetUp() override {
    Engine::Resources::Clear();
    SceneObjectManager::ResetForTests();
    Probes::RegisterPages(journal, {"A", "B", "C", "D", "E", "F"});
    listener = Probes::AddPageListener(journal, "L");
    sm = &SceneManager::instance();
    sm->AddPageChangeReleaser(std::make_shared<Probes::RecordingReleaser>(journal));
    sm->SetPageLoadFailedHandler([this](const std::string& name) { journal.push_back("LoadFailed:" + name); });
  }
  void TearDown() override {
    Engine::Resources::Clear();
    SceneObjectManager::ResetForTests();
  }

  // Runs frames until no transition is in progress.
  bool Settle(int maxFrames = 300) {
    return h.RunUntil([&] { return !sm->isProgressing(); }, maxFrames);
  }
  bool Logged(const std::string& entry) const {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
  }
  void Open(const std::string& path, bool withHistory = false) {
    if (withHistory) {
      sm->ChangePageSceneAndPushStack(path, nullptr, false, nullptr);
    } else {
      sm->ChangePageScene(path);
    }
    ASSERT_TRUE(Settle());
  }
  std::vector<std::string> History() const {
    std::vector<std::string> names;
    const auto& stack = sm->pageSceneController().sceneStack();
    names.reserve(static_cast<size_t>(stack.count()));
    for (int i = 0; i < stack.count(); ++i) names.push_back(stack.NameAt(i));
    return names;
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const auto& info : sm->pageSceneController().sceneRootInfos())
      names.push_back(info.rootName() + (info.sceneRoot() ? "" : "(none)"));
    return names;
  }
};

}  // namespace Velmo::Game
