/*
 * Builds the layouts of the requested popup bundles from files in a folder, or from a minimal
 * layout where a file cannot be read, and hands them over together at the end of the frame. The
 * constructor registers the plain popup type that the minimal layouts refer to by alias. One
 * layout that fails both ways ends the load with onError, and onLoaded is then not called.
 */
#include "cli/stand_in_popup_bundles.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/layout_reader.h"
#include "ui/popup_base.h"
#include "ui/popup_factory.h"

namespace Velmo::Cli {

namespace {

// The using line keeps the base's other Initialize overloads visible, which the override would
// otherwise hide.
class StandInPopup : public Engine::ComponentBase<StandInPopup, UI::PlainPopupBase> {
 public:
  using PlainPopupBase::Initialize;
  void Initialize() override {}
};

}  // namespace

StandInPopupBundles::StandInPopupBundles(std::filesystem::path folder) : folder_(std::move(folder)) {
  Engine::ComponentRegistry::Register<StandInPopup>("StandInBundlePopup");
}

void StandInPopupBundles::LoadLayouts(const std::vector<std::string>& bundleNames,
                                      std::function<void(const Layouts&)> onLoaded,
                                      std::function<void(const std::string&)> onError) {
  Layouts layouts;
  for (const UI::PopupFactory::Entry& e : UI::PopupFactory::Entries()) {
    const std::string name = e.bundleName();
    // Only popups the factory lists are loaded; a requested name without an entry is left out of
    // the result and reports no error.
    if (std::find(bundleNames.begin(), bundleNames.end(), name) == bundleNames.end()) continue;
    Engine::LayoutReadResult r = Engine::LayoutFiles::ReadFile(folder_ / (name + Engine::LayoutFiles::kExtension));
    if (!r) {
      // The alias must exist before the layout below is read, since that names the class as its
      // component. A class already registered keeps its own type.
      if (!Engine::ComponentRegistry::Has(e.className))
        Engine::ComponentRegistry::RegisterAlias(e.className, "StandInBundlePopup");
      r = Engine::LayoutReader::Read(std::string("{\"name\": \"") + e.name + "\", \"components\": [{\"type\": \"" +
                                     e.className + "\"}], \"children\": [{\"name\": \"PopupBody\"}]}");
    }
    if (!r) {
      if (onError) onError("bundle " + name + ": " + r.error);
      return;
    }
    layouts[name] = std::shared_ptr<const Engine::GameObject>(std::move(r.root));
  }
  // The layouts are captured by value, as the local map is gone when the frame ends.
  Engine::Runtime::Current().CallAtEndOfFrame([layouts, onLoaded] {
    if (onLoaded) onLoaded(layouts);
  });
}

}  // namespace Velmo::Cli
