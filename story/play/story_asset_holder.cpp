#include "story/play/story_asset_holder.h"

#include <vector>

#include "assets/download_asset_manager.h"

namespace Velmo::Game::Story {

namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;
using Networking::DownloadAsset::TextErrorCallback;

// One bundle load; done or failed once its callback has come.
struct BundleResourceGenerateWorker {
  bool isDone = false;
  bool isError = false;
};

}  // namespace

void StoryAssetHolder::AddNeedAsset(const std::string& bundleName, const std::string& assetName) {
  if (_preparing) return;
  _needAssets[bundleName].insert(assetName);
}

std::shared_ptr<Engine::BundleAsset> StoryAssetHolder::GetAsset(const std::string& assetName) const {
  auto it = _assets->find(assetName);
  return it == _assets->end() ? nullptr : it->second;
}

Engine::Routine StoryAssetHolder::PrefareResources(ErrorCallback onError) {
  const ErrorCallback report = PrefixErrors("[AssetHolder.PrefareResources]", std::move(onError));
  _preparing = true;
  std::vector<std::shared_ptr<BundleResourceGenerateWorker>> workers;
  workers.reserve(_needAssets.size() * 2);
  const auto needs = std::move(_needAssets);
  _needAssets.clear();
  // Every load starts before the first wait, so they run side by side.
  for (const auto& [bundle, names] : needs) {
    auto worker = std::make_shared<BundleResourceGenerateWorker>();
    workers.push_back(worker);
    DownloadAssetManager::instance().LoadFromCacheOrDownload(
        bundle,
        [assets = _assets, type = _type, worker, names, report](const LoadBundleData& data) {
          auto loader = data.assetBundleLoader();
          for (const std::string& name : names) {
            std::shared_ptr<Engine::BundleAsset> asset = loader ? loader->LoadAsset(type, name) : nullptr;
            if (asset) {
              (*assets)[name] = asset;
            } else {
              report("ResourceLoad Error : " + name);
            }
          }
          worker->isDone = true;
        },
        TextErrorCallback([worker, report](const std::string& text) {
          report(text);
          worker->isError = true;
        }));
  }
  for (const auto& worker : workers) {
    // A bundle already in the cache has answered by now and costs no frame.
    if (!worker->isDone && !worker->isError) {
      co_await Engine::WaitUntil([worker] { return worker->isDone || worker->isError; });
    }
  }
}

}  // namespace Velmo::Game::Story
