// What the login asks of the app download flow: whether the initial bundle
// group still has to be downloaded (answered through a callback, since the
// flow may have to read the catalog first), its total size, and the reset
// of that group for the first-run tutorial. The flow installs its own
// calls; until then the defaults say no download is needed, of size 0, and
// the reset calls back at once.
#pragma once

#include <cstdint>
#include <functional>

namespace Velmo::App {

struct InitialDownloadHooks {
  std::function<void(std::function<void(bool)>)> isExistInitialDownloadAsset =
      [](const std::function<void(bool)>& answer) { answer(false); };
  std::function<std::int64_t()> initialDownloadByteSize = [] { return std::int64_t{0}; };
  std::function<void(std::function<void()>)> resettingAssetBundleInitialOnly = [](const std::function<void()>& done) {
    done();
  };
};

}  // namespace Velmo::App
