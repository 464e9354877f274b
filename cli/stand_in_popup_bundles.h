// The popups delivered in bundles are not built yet: the layouts the
// repository has are read from its layouts/bundles folder, every other one
// is a plain popup under its class name, so the popup kit gets ready as it
// does after a real download. Both the demo and the play session use it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/bundle_layout_loader.h"

namespace Velmo::Cli {

class StandInPopupBundles : public UI::BundleLayoutLoader {
 public:
  explicit StandInPopupBundles(std::filesystem::path folder);

  void LoadLayouts(const std::vector<std::string>& bundleNames, std::function<void(const Layouts&)> onLoaded,
                   std::function<void(const std::string&)> onError) override;
  void KeepLoaded(const std::string&) override {}

 private:
  std::filesystem::path folder_;
};

}  // namespace Velmo::Cli
