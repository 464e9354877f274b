#include "story/play/story_asset_holder.h"

#include <algorithm>
#include <functional>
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

namespace {

using Workers = std::vector<std::shared_ptr<BundleResourceGenerateWorker>>;

// Waits until every load has answered (done or failed). One condition over
// all of them: a bundle already in the cache has answered by now, and when
// all have, the wait costs no frame.
Engine::Routine WaitForWorkers(Workers workers) {
  auto all = std::make_shared<Workers>(std::move(workers));
  std::function<bool()> answered = [all] {
    return std::all_of(all->begin(), all->end(), [](const auto& w) { return w->isDone || w->isError; });
  };
  if (answered()) co_return;
  Engine::WaitUntil wait(answered);
  co_await wait;
}

}  // namespace

Engine::Routine StoryAssetHolder::PrefareResources(ErrorCallback onError) {
  const ErrorCallback report = PrefixErrors("[AssetHolder.PrefareResources]", std::move(onError));
  _preparing = true;
  Workers workers;
  workers.reserve(_needAssets.size() * 2);
  const auto needs = std::move(_needAssets);
  _needAssets.clear();
  // Every load starts before the first wait, so they run side by side.
  for (const auto& need : needs) {
    const std::string& bundle = need.first;
    const std::set<std::string>& names = need.second;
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
  return WaitForWorkers(std::move(workers));
}

}  // namespace Velmo::Game::Story
