// The stage of the player-rule tests: a frame harness for the store, the
// server clock pinned, a fresh player record and an empty master package
// that each test fills.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/testing/frame_harness.h"
#include "player/store/user_data.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::Logic::Testing {

class PointsTest : public ::testing::Test {
 protected:
  PointsTest() { Player::UserData::set_data(Player::User{}); }
  ~PointsTest() override { Player::UserData::set_data(Player::User{}); }

  static Player::User& user() { return Player::UserData::data(); }

  Engine::Testing::FrameHarness harness{0.1};
  Tools::PinnedClock clock{Engine::DateTime::FromCivil(2024, 5, 10, 12, 0, 0)};
  Tools::MasterFixture master{"points"};
};

}  // namespace Velmo::Logic::Testing
