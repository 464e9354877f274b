// Fixture of the asset-delivery tests: fresh app folders, a fresh runtime
// stepped frame by frame, and an asset store on 127.0.0.1 serving a tree
// the fixture builder wrote, with its CA trusted by the HTTP client.
// Frames wait on the sockets (never on a clock) between steps.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/frame_harness.h"
#include "server/asset_store.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/net/network_frames.h"
#include "tools/asset_store_fixture.h"

namespace Velmo::AssetsTests {

// A group "initial" with a master package, two plain bundles (one needing
// the other), a bundle in jp and kr, and a raw file; a group "partial" with
// one bundle that needs an initial one. Sizes are chosen so transfers take
// several frames when trickled.
Tools::AssetStoreFixture SampleStore();

// A bundle of small sprite pictures (40 x 60) under the given names.
Tools::FixtureBundle SpriteBundle(const std::string& bundle, const std::vector<std::string>& sprites);

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the store and starts serving it.
  void ServeStore(const Tools::AssetStoreFixture& fixture);
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 900);
  void StepFrames(int frames);
  // Whether the store holds back the answer on a connection (the frames
  // need not wait for it).
  ::Velmo::Testing::AnswerHeld HeldByStore();

  // The address of a bundle file of the written store.
  std::string BundleUrl(const std::string& group, const std::string& fullName) const;
  std::string BundlePath(const std::string& group, const std::string& fullName) const;
  const Tools::WrittenBundle& Bundle(const std::string& group, const std::string& fullName) const;

  Testing::TempFolder dir;
  Tools::WrittenAssetStore written;
  std::unique_ptr<Server::AssetStore> store;
  std::unique_ptr<Engine::Testing::FrameHarness> harness;
};

}  // namespace Velmo::AssetsTests
