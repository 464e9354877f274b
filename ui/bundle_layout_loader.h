// What the bundle popup factory needs of whoever delivers the popup
// bundles: load a list of bundles (each distinct name once) and hand back
// each bundle's main layout, once, after the last has loaded, or report
// one error; and keep those bundles loaded across page changes. Whoever
// starts the app installs the loader (PopupFactory::SetLoader): the app's
// start-up installs AppDownload::BundlePopupLoader, over the asset facade;
// tests install loaders that read layout files, FolderBundleLayoutLoader
// among them (a folder laid out by bundle name). A loader that never
// answers is cut off by the bound of PopupManager::Initialize.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace Velmo::UI {

class BundleLayoutLoader {
 public:
  using Layouts = std::map<std::string, Engine::Prototype>;  // bundle name -> main layout
  virtual ~BundleLayoutLoader() = default;

  // Calls exactly one of the two, once, on the main thread: onLoaded with
  // every bundle, or onError when one failed. Either may come from inside
  // the call or from a later step (FolderBundleLayoutLoader answers at the
  // end of the frame of the request).
  virtual void LoadLayouts(const std::vector<std::string>& bundleNames, std::function<void(const Layouts&)> onLoaded,
                           std::function<void(const std::string& error)> onError) = 0;
  // The bundle and its dependencies stay loaded when pages change.
  virtual void KeepLoaded(const std::string& bundleName) = 0;
};

// Bundle "initial/popup/common/inputpopup" is the file
// <folder>/initial/popup/common/inputpopup.json. The answer comes at the
// end of the frame of the request.
class FolderBundleLayoutLoader : public BundleLayoutLoader {
 public:
  explicit FolderBundleLayoutLoader(std::filesystem::path folder) : _folder(std::move(folder)) {}

  void LoadLayouts(const std::vector<std::string>& bundleNames, std::function<void(const Layouts&)> onLoaded,
                   std::function<void(const std::string& error)> onError) override;
  void KeepLoaded(const std::string& bundleName) override { _kept.push_back(bundleName); }
  const std::vector<std::string>& kept() const { return _kept; }

 private:
  std::filesystem::path _folder;
  std::vector<std::string> _kept;
};

}  // namespace Velmo::UI
