/*
 * Reads all requested layout files in one go, at the end of the frame or at once when there is no
 * runtime. The first failure ends the request, and no partial result is handed out.
 */
#include "ui/bundle_layout_loader.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"

namespace Velmo::UI {

void FolderBundleLayoutLoader::LoadLayouts(const std::vector<std::string>& bundleNames,
                                           std::function<void(const Layouts&)> onLoaded,
                                           std::function<void(const std::string& error)> onError) {
  // Holds copies, including the folder, because it may run after this call has returned.
  auto finish = [folder = _folder, bundleNames, onLoaded = std::move(onLoaded), onError = std::move(onError)] {
    Layouts layouts;
    for (const std::string& name : bundleNames) {
      if (layouts.count(name)) continue;
      Engine::LayoutReadResult r = Engine::LayoutFiles::ReadFile(folder / (name + Engine::LayoutFiles::kExtension));
      if (!r) {
        if (onError) onError("bundle " + name + ": " + r.error);
        // Returning here keeps onLoaded from following onError.
        return;
      }
      layouts[name] = std::shared_ptr<const Engine::GameObject>(std::move(r.root));
    }
    if (onLoaded) onLoaded(layouts);
  };
  if (Engine::Runtime::HasCurrent())
    Engine::Runtime::Current().CallAtEndOfFrame(std::move(finish));
  else
    finish();
}

}  // namespace Velmo::UI
