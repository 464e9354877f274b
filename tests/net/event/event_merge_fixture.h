// A fresh player store and an app booted as it starts (so the settings
// record keeps the event work play), frames stepped by a harness, and the
// event kinds set by hand: event 1 is Pvr, 2 is Tvr.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/settings/appli_save_data.h"
#include "boot/app_boot.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/event/event_test_support.h"
#include "tests/player/fake_event_rules.h"

namespace Velmo::EventTests {

class EventMergeTest : public ::testing::Test {
 protected:
  static constexpr int kPvr = 1;
  static constexpr int kTvr = 2;

  void SetUp() override {
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
    harness = std::make_unique<Engine::Testing::FrameHarness>(1.0 / 30.0);
    Player::UserData::instance();
    App::AppBoot::Start({});
    // The boot installs the master-data rules; these tests set the kinds.
    events.emplace();
    events->rules->kinds = {{kPvr, Logic::EventType::Pvr}, {kTvr, Logic::EventType::Tvr}};
  }
  void TearDown() override {
    events.reset();
    App::AppBoot::Stop();
    harness.reset();
    Engine::AppFolders::Reset();
  }

  Testing::TempFolder dir;
  std::optional<PlayerTests::ScopedEventRules> events;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
};

}  // namespace Velmo::EventTests
