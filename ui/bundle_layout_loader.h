// What the bundle popup factory needs of the asset layer: load a list of
// bundles (each distinct name once, with its dependencies) and hand back
// each bundle's main layout, once, after the last has loaded; and keep
// those bundles loaded across page changes. The asset facade implements
// it; until then, and in tests, FolderBundleLayoutLoader reads the layout
// files of a folder laid out by bundle name.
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

  // Calls exactly one of the two, on the main thread, in a later frame
  // step: onLoaded with every bundle, or onError when one failed.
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
