/*
 * Checks layouts by reading them and copies those that read, keeping the split into "resources"
 * and "bundles". Pack registers the component types first, then takes the files one by one; a
 * failure skips that file and the run goes on.
 */
#include "tools/layout_pack.h"

#include "app/popups/shell_widgets.h"
#include "app/tutorial/talk/tutorial_talk_types.h"
#include "app/widgets/form_movie_widgets.h"
#include "app/widgets/header.h"
#include "app/widgets/skill_cut_in_widgets.h"
#include "boot/page_types.h"
#include "engine/ui/layout_files.h"
#include "pages/download/download/download_controller.h"
#include "ui/ui_kit.h"

namespace Velmo::Tools {

void LayoutPack::RegisterLayoutTypes() {
  UI::RegisterUIComponentTypes();
  App::RegisterShellWidgetTypes();
  App::RegisterFormAndMovieWidgetTypes();
  App::RegisterSkillCutInWidgetTypes();
  App::Header::RegisterLayoutType();
  Pages::Download::DownloadController::RegisterLayoutType();
  App::RegisterPageTypes();
  Tutorial::RegisterTutorialTalkTypes();
}

size_t LayoutPack::Pack(const std::filesystem::path& source, const std::filesystem::path& out,
                        std::vector<std::string>* errors) {
  RegisterLayoutTypes();
  size_t packed = 0;
  for (const char* kind : {"resources", "bundles"}) {
    const std::filesystem::path from = source / kind;
    for (const std::string& name : Engine::LayoutFiles::List(from)) {
      const std::filesystem::path file = from / (name + Engine::LayoutFiles::kExtension);
      Engine::LayoutReadResult r = Engine::LayoutFiles::ReadFile(file);
      // The read result serves as a check only: the source file itself is copied, not a new
      // encoding of the tree.
      if (!r) {
        if (errors) errors->push_back(std::string(kind) + "/" + name + ": " + r.error);
        continue;
      }
      const std::filesystem::path target = out / kind / (name + Engine::LayoutFiles::kExtension);
      std::error_code ec;
      std::filesystem::create_directories(target.parent_path(), ec);
      std::filesystem::copy_file(file, target, std::filesystem::copy_options::overwrite_existing, ec);
      // Also catches a folder that could not be created: copy_file sets `ec` anew, and fails when
      // the target's folder is missing.
      if (ec) {
        if (errors) errors->push_back(target.string() + ": " + ec.message());
        continue;
      }
      // Counts a layout only once it is both read and copied, so with null `errors` a failure
      // shows just as a lower count.
      ++packed;
    }
  }
  return packed;
}

}  // namespace Velmo::Tools
