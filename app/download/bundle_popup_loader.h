// The bundle popups' loader over the asset facade, which the app's start-up
// installs (PopupFactory::SetLoader): the 111 popup bundles come from the
// initial group, from the cache or by download, in one load; each bundle's
// main asset (its first text) is the popup's layout, read once here. A
// bundle that does not load (not in the catalog, a failed download, a file
// that does not read) or whose layout does not read fails the whole load
// with its name; the facade's own error handling has told the player, and
// the popup manager's wait ends in the retry question. The bundles are kept
// loaded, with their dependencies, across page changes. Main thread.
#pragma once

#include "ui/bundle_layout_loader.h"

namespace Velmo::AppDownload {

class BundlePopupLoader : public UI::BundleLayoutLoader {
 public:
  void LoadLayouts(const std::vector<std::string>& bundleNames, std::function<void(const Layouts&)> onLoaded,
                   std::function<void(const std::string& error)> onError) override;
  void KeepLoaded(const std::string& bundleName) override;
};

}  // namespace Velmo::AppDownload
