// A controller's cache of the assets its steps need. Needs are recorded while
// the steps are built; preparation starts every bundle load at once, then
// waits for them in order. A missing asset is simply absent afterwards.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/routine.h"
#include "engine/io/bundle_asset.h"
#include "story/play/story_action.h"

namespace Velmo::Game::Story {

class StoryAssetHolder {
 public:
  explicit StoryAssetHolder(Engine::AssetType type) : _type(type) {}

  // Ignored once preparation has started.
  void AddNeedAsset(const std::string& bundleName, const std::string& assetName);
  Engine::Routine PrefareResources(ErrorCallback onError);
  std::shared_ptr<Engine::BundleAsset> GetAsset(const std::string& assetName) const;
  bool empty() const { return _needAssets.empty(); }

 private:
  Engine::AssetType _type;
  bool _preparing = false;
  std::map<std::string, std::set<std::string>> _needAssets;
  // Shared with the load callbacks, which may come after the holder is gone.
  std::shared_ptr<std::map<std::string, std::shared_ptr<Engine::BundleAsset>>> _assets =
      std::make_shared<std::map<std::string, std::shared_ptr<Engine::BundleAsset>>>();
};

}  // namespace Velmo::Game::Story
