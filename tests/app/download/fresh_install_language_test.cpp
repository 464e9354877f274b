// A fresh install has no language saved: the first text or popup asks for
// it, the settings record stores the device's (Korean on a Korean device,
// Japanese otherwise), and every later choice reads that one value. So a
// download notice whose button keeps its layout's own label shows the
// label of the layout of the same language as its texts, and the bundles
// are asked for in that language too. The app starts as it does on a
// phone (AppBoot), with the shipped built-in texts and the share folder's
// layouts.
#include <gtest/gtest.h>

#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/download/asset_bundle_event_handler.h"
#include "app/download/download_app_services.h"
#include "app/settings/appli_save_data.h"
#include "boot/app_boot.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/io/app_folders.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/dto_cache.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"
#include "net/game/api_manager.h"
#include "tests/boot/booted_app.h"
#include "tests/engine/io/temp_folder.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::AppDownloadTests {
namespace {

using AppDownload::AssetBundleEventHandler;
using ::DTO::Accessor::MessageMasterAccessor;

std::string LabelOf(const Engine::GameObject* root, const std::string& path) {
  const Engine::GameObject* label = root ? root->Find(path) : nullptr;
  const Engine::Text* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : std::string("(none)");
}

TEST(FreshInstallLanguage, TheNoticeLayoutAndItsTextsFollowTheOneStoredLanguage) {
  struct Case {
    Engine::SystemLanguage device;
    int language;
    const char* layout;
  };
  for (const Case& c : {Case{Engine::SystemLanguage::Japanese, 1, "popup/common/MessageSmallPopup"},
                        Case{Engine::SystemLanguage::English, 1, "popup/common/MessageSmallPopup"},
                        Case{Engine::SystemLanguage::Korean, 2, "popup/common/MessageSmallPopupKr"}}) {
    SCOPED_TRACE(c.layout + std::string(" on device language ") + std::string(Engine::SystemLanguageName(c.device)));
    Testing::TempFolder dir;
    Engine::AppFolders::SetRoots(Engine::AppFolders::RootsUnder(dir.path()));
    ::Velmo::Testing::ForgetTheApp();
    {
      Engine::Testing::FrameHarness harness(1.0 / 30.0);
      Engine::Device::state().systemLanguage = c.device;
      ::Velmo::Testing::BootApp();
      ASSERT_EQ(App::AppliSaveData::uiLanguage(), 0) << "a fresh install";

      // The broken-file notice: its one button keeps the layout's label.
      AssetBundleEventHandler handler;
      handler.OnDownloadError(Networking::DownloadAsset::ErrorType::ValidateFailed, "initial/page/p0");
      auto* popup = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(App::AppliSaveData::uiLanguage(), c.language) << "stored by the first text";
      const std::string button = "PopupBody/ButtonRoot/Positive/Label";
      EXPECT_EQ(LabelOf(popup->gameObject(), button), LabelOf(Engine::Resources::Load(c.layout).get(), button));
      EXPECT_EQ(popup->_titleText->text,
                MessageMasterAccessor::GetLocaleMessage(
                    MessageMasterAccessor::GetDTOMessage(AssetBundleEventHandler::kTitle), c.language));
      EXPECT_EQ(AppDownload::DownloadAppServices::Current().uiLanguage(), c.language) << "the bundles' variant";
      EXPECT_EQ(AppDownload::DownloadAppServices::Current().voiceLanguage(), c.language);
      harness.Step(3);
      ::Velmo::Testing::StopApp();
    }
    ::Velmo::Testing::ForgetTheApp();
    Engine::AppFolders::Reset();
  }
}

}  // namespace
}  // namespace Velmo::AppDownloadTests
