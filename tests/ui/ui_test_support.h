// A fresh UI per test: a frame harness, the popup kit installed, the
// layout files of the source tree as built-in resources, a small built-in
// message table, and every seam back at its default afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "engine/web/system_opener.h"
#include "engine/web/velmo_web_view.h"
#include "masterdata/dto_cache.h"
#include "masterdata/folder_csv_loader.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "ui/indicator_manager.h"
#include "ui/popup_factory.h"
#include "ui/popup_manager.h"
#include "ui/ui_kit.h"
#include "ui/ui_settings.h"

namespace Velmo::UI::Testing {

inline constexpr const char* kMessages =
    "id,messageId,message,messageKo\n"
    "74,friend_search,を検索,검색\n"
    "468,message_cancel,キャンセル,취소\n"
    "471,message_ok,OK,확인\n"
    "1134,friend_require_input,{0}を入力してください,{0}(을)를 입력하세요\n";

class UITest : public ::testing::Test {
 protected:
  UITest() : harness(0.1) {}

  void SetUp() override {
    MakeRoot();
    std::filesystem::create_directories(root / "builtin" / "master");
    std::ofstream(root / "builtin" / "master" / "message.csv") << kMessages;
    ResetState();
    auto& manager = Game::MasterDataManager::instance();
    manager.UseFolder(root / "package");
    manager.SetBuiltInAssets(std::make_shared<MasterData::FolderTextAssets>(root / "builtin"));
    InstallUIKit();
    Engine::LayoutFiles::RegisterFolder(Engine::LayoutFiles::SourceFolder() / "resources");
  }

  void TearDown() override {
    ResetState();
    std::filesystem::remove_all(root);
  }

  static void ResetState() {
    Game::MasterDataAccessor::Clear();
    Game::MasterDataManager::ResetForTests();
    Game::DTOCache::ResetForTests();
    MasterData::MessageServices::Reset();
    UISettings::Reset();
    Engine::SystemOpener::Reset();
    Engine::UIDriver::Reset();
    PopupFactory::SetLoader(nullptr);
    PopupManager::SetOnClosedAllPopups(nullptr);
    LoadingIndicator::SetPendingDownloadCounter(nullptr);
    Game::VelmoWebView::SetAllowedBridgeAddress("");
    Engine::Resources::Clear();
  }

  // A fresh folder of the test's own.
  void MakeRoot() {
    static std::atomic<int> counter{0};
    root = std::filesystem::temp_directory_path() /
           ("velmo_ui_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }

  PopupManager& Popups() {
    PopupManager& m = PopupManager::instance();
    if (!m.IsLocalReady()) m.InitializeLocal();
    return m;
  }

  // The path of a widget of the popup on top, below its "PopupBody".
  std::string TopPath(const std::string& below) const {
    auto* top = dynamic_cast<PopupBaseCore*>(PopupManager::instance().currentPopup());
    return top ? Engine::UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
  }

  Engine::Testing::FrameHarness harness;
  std::filesystem::path root;
};

}  // namespace Velmo::UI::Testing

namespace Velmo::UI::Testing {

// A popup of the features that are not built yet, standing in for each of
// their classes in the bundle fixture.
class StandInPopup : public Engine::ComponentBase<StandInPopup, PlainPopupBase> {
 public:
  using PlainPopupBase::Initialize;
  void Initialize() override { initialized = true; }
  bool initialized = false;
};

// The fixture store of the popup bundles: a folder with one layout file per
// bundle name. Popups whose layout the repository holds are copied from it
// when the program has their class and the layout reads in it; the others
// get a stand-in layout of their class. `skip` leaves one out.
inline void WriteBundleFixture(const std::filesystem::path& folder, const std::filesystem::path& source,
                               const std::string& skip = "") {
  Engine::ComponentRegistry::Register<StandInPopup>("StandInPopup");
  // Class names this helper made stand-ins of: the program has no class of
  // its own for them, whatever the registry says since.
  static std::set<std::string> standIns;
  for (const PopupFactory::Entry& e : PopupFactory::Entries()) {
    const std::string bundle = e.bundleName();
    if (bundle == skip) continue;
    const std::filesystem::path file = folder / (bundle + ".json");
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path real = source / (bundle + ".json");
    // A layout may also name widgets of a higher layer than the program's
    // (the app shell's): it gets the stand-in too.
    const bool hasClass = Engine::ComponentRegistry::Has(e.className) && standIns.count(e.className) == 0;
    if (std::filesystem::exists(real) && hasClass && Engine::LayoutFiles::ReadFile(real)) {
      std::filesystem::copy_file(real, file, std::filesystem::copy_options::overwrite_existing);
      continue;
    }
    if (!hasClass) {
      Engine::ComponentRegistry::RegisterAlias(e.className, "StandInPopup");
      standIns.insert(e.className);
    }
    std::ofstream(file) << "{\"name\": \"" << e.name << "\", \"components\": [{\"type\": \"" << e.className
                        << "\"}], \"children\": [{\"name\": \"PopupBody\"}]}";
  }
}

class StandInBundles : public FolderBundleLayoutLoader {
 public:
  StandInBundles(const std::filesystem::path& folder, const std::filesystem::path& source, const std::string& skip = "")
      : FolderBundleLayoutLoader(folder) {
    WriteBundleFixture(folder, source, skip);
  }
};

}  // namespace Velmo::UI::Testing
