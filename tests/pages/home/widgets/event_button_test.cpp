// The home page's event button against the local asset store and a pinned
// server clock: the picture from the event's bundle, the remaining time or
// the ended message, a bundle that fails or never arrives ending the wait
// with the button hidden, and the tap: the terms to agree to first, the
// event top page once agreed, and the message of an event that has ended.
#include "pages/home/widgets/mypage_event_button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "app/settings/appli_save_data.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "tests/assets/assets_fixture.h"
#include "tests/boot/booted_app.h"
#include "tools/pinned_clock.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {
namespace {

using Engine::DateTime;
using Engine::UIDriver;
using Networking::DownloadAsset::DownloadAssetManager;

constexpr const char* kPvrBundle = "partial/textures/zemra/event/pvr/pvr001";

Tools::FixtureBundle Picture(const std::string& bundle, const std::string& sprite) {
  Tools::FixtureBundle b;
  b.name = bundle;
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 7, 7, 7};
  b.assets.push_back({sprite, Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(120, 120, png), {}});
  return b;
}

class EventButtonTest : public AssetsTests::AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    ::Velmo::Testing::ForgetTheApp();
    // The harness starts with a clean device clock: pin it again.
    Tools::PinnedClock::Set(kNow);
    ::Velmo::Testing::BootApp();
    booted = true;
    // The tables of a folder in place of a downloaded package: the content
    // set's texts and the events a test writes.
    package = dir.path() + "/package";
    std::filesystem::create_directories(package);
    std::filesystem::copy_file(::Velmo::Testing::ShareFolder() / "master" / "message.csv", package + "/message.csv");
    Game::MasterDataManager::instance().UseFolder(package);
    WriteEvents("101,pvr,1,pvr001,,,2026-05-01 00:00:00,2026-05-20 00:00:00,,,,,2026-05-25 00:00:00,,\n");

    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    fixture.groups[1].bundles.push_back(Picture(kPvrBundle, "event_btn"));
    fixture.groups[1].bundles.push_back(Picture("partial/textures/zemra/event/mcp/mcp001", "event_btn"));
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));

    auto layout = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                                "resources/components/mypage/MypageEventButton.json");
    ASSERT_TRUE(layout) << layout.error;
    button = Engine::Runtime::Current().Instantiate(*layout.root, nullptr)->GetComponent<MypageEventButton>();
    ASSERT_NE(button, nullptr);
  }
  void TearDown() override {
    if (store) store->Faults().ReleaseStalls();
    App::AppliSaveData::set_hasShownTermsEventIdList({});
    if (booted) App::AppBoot::Stop();
    ::Velmo::Testing::ForgetTheApp();
    AssetsTest::TearDown();
  }

  void WriteEvents(const std::string& rows) {
    std::filesystem::create_directories(package + "/event");
    std::ofstream(package + "/event/manager.csv", std::ios::trunc)
        << "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,rankingBenefitAt,"
           "lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n"
        << rows;
    Game::MasterDataAccessor::Clear();
  }
  void ReadyBundlePopups() {
    UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
        dir.path() + "/popups", Engine::LayoutFiles::SourceFolder() / "bundles"));
    bool ready = false;
    UI::PopupManager::instance().Initialize([&ready] { ready = true; });
    ASSERT_TRUE(RunUntil([&ready] { return ready; }));
  }
  // Settles the button and waits for its callback.
  bool Settle() {
    settled = 0;
    button->Initialize([this] { ++settled; });
    return RunUntil([this] { return settled > 0; });
  }
  static std::string TopPath(const std::string& below) {
    auto* top = dynamic_cast<UI::PopupBaseCore*>(UI::PopupManager::instance().currentPopup());
    return top ? UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
  }
  bool Shown() const { return button->gameObject()->Find("Body")->activeSelf(); }
  std::string Text(const char* path) const {
    return button->gameObject()->Find(path)->GetComponent<Engine::Text>()->text;
  }

  static inline const DateTime kNow = DateTime::FromCivil(2026, 5, 10, 12, 0, 0);
  Tools::PinnedClock clock{kNow};
  std::string package;
  bool booted = false;
  MypageEventButton* button = nullptr;
  int settled = 0;
};

TEST_F(EventButtonTest, APlayableEventShowsItsPictureAndRemainingTime) {
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(button->eventData().id, 101);
  EXPECT_EQ(button->gameObject()->Find("Body")->GetComponent<Engine::Image>()->sprite, "event_btn");
  EXPECT_EQ(Text("Body/RemainingTime"), "残り9日");
  EXPECT_TRUE(button->gameObject()->Find("Body/Balloon")->activeSelf());
  EXPECT_FALSE(button->IsCampaign());
  EXPECT_EQ(Pages::Home::FindShownEventButton(), static_cast<Pages::Home::IHomeEventButton*>(button))
      << "the event banners find the shown button";
  StepFrames(3);
  EXPECT_EQ(settled, 1) << "the callback runs once";
}

TEST_F(EventButtonTest, ACampaignPastItsEndShowsTheEndedMessageAndHidesTheBalloon) {
  WriteEvents("201,mcp,0,mcp001,,,2026-05-01 00:00:00,2026-05-09 00:00:00,,,,,2026-05-25 00:00:00,,\n");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(button->IsCampaign());
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Text("Body/RemainingTime"), "キャンペーンは終了しました");
  EXPECT_FALSE(button->gameObject()->Find("Body/Balloon")->activeSelf());
  ASSERT_TRUE(UIDriver::Tap("MypageEventButton/Body"));
  EXPECT_EQ(Game::AppliSceneManager::instance().pageName(), "event/top/index") << "a tap still opens the event";
}

TEST_F(EventButtonTest, WithoutAShowableEventTheCallbackRunsAtOnceAndTheButtonStaysHidden) {
  WriteEvents("101,pvr,0,pvr001,,,2026-06-01 00:00:00,2026-06-20 00:00:00,,,,,2026-06-25 00:00:00,,\n");
  button->Initialize([this] { ++settled; });
  EXPECT_EQ(settled, 1);
  EXPECT_FALSE(Shown());
}

TEST_F(EventButtonTest, ABundleThatFailsOrNeverArrivesEndsTheWaitWithTheButtonHidden) {
  // No catalog lists this module's bundle: the load fails.
  WriteEvents("101,pvr,0,nosuchmodule,,,2026-05-01 00:00:00,2026-05-20 00:00:00,,,,,2026-05-25 00:00:00,,\n");
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Pages::Home::FindShownEventButton(), nullptr);

  WriteEvents("101,pvr,0,pvr001,,,2026-05-01 00:00:00,2026-05-20 00:00:00,,,,,2026-05-25 00:00:00,,\n");
  store->Faults().Add(Server::Fault::StallUntilReleased().ForPath(BundlePath("partial", kPvrBundle)));
  settled = 0;
  button->Initialize([this] { ++settled; });
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  harness->StepSeconds(MypageEventButton::kBundleWaitSeconds - 1);
  EXPECT_EQ(settled, 0);
  harness->StepSeconds(1.5);
  EXPECT_EQ(settled, 1) << "the wait ends within its bound";
  EXPECT_FALSE(Shown());
  store->Faults().ReleaseStalls();
  StepFrames(60);
  EXPECT_EQ(settled, 1) << "whatever the late download does, the callback ran once";
}

TEST_F(EventButtonTest, TheTermsComeFirstAndOnceAgreedTheTapOpensTheEventTop) {
  ReadyBundlePopups();
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(UIDriver::Tap("MypageEventButton/Body"));
  auto& popups = UI::PopupManager::instance();
  ASSERT_TRUE(RunUntil([&] { return popups.OpenedPopupCount() == 1; }));
  StepFrames(20);
  EXPECT_NE(Game::AppliSceneManager::instance().pageName(), "event/top/index");
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  EXPECT_EQ(App::AppliSaveData::hasShownTermsEventIdList(), std::vector<std::int32_t>{101});
  auto& navigator = Game::AppliSceneManager::instance();
  EXPECT_EQ(navigator.pageName(), "event/top/index");
  ASSERT_FALSE(navigator.SceneParamList().empty());
  auto* param = dynamic_cast<App::EventTopParam*>(navigator.SceneParamList().back().get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->eventId, 101);
}

TEST_F(EventButtonTest, AnEventThatEndedSinceTheButtonSettledIsExplainedInsteadOfOpened) {
  ASSERT_TRUE(Settle());
  auto& popups = UI::PopupManager::instance();
  Tools::PinnedClock::Set(DateTime::FromCivil(2026, 5, 26, 0, 0, 0));
  ASSERT_TRUE(UIDriver::Tap("MypageEventButton/Body"));
  ASSERT_TRUE(RunUntil([&] { return popups.OpenedPopupCount() == 1; }));
  StepFrames(20);
  const std::string dump = Engine::UIDump::Dump();
  EXPECT_NE(dump.find("イベントは終了しました"), std::string::npos) << dump;
  EXPECT_NE(Game::AppliSceneManager::instance().pageName(), "event/top/index");
}

}  // namespace
}  // namespace Velmo::Pages::Home
