// The encore popup's member cut-in loaded from the local asset store: the
// member's picture and name picture arrive while the popup shows, and the
// question becomes the extra one whatever the encore's kind; a member
// without pictures in the store keeps the layout's pictures and the first
// question.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/popups/event_encore_popup.h"
#include "app/popups/shell_widgets.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/layout_files.h"
#include "masterdata/master_data_manager.h"
#include "tests/assets/assets_fixture.h"
#include "tests/boot/booted_app.h"
#include "tests/ui/ui_test_support.h"
#include "ui/popup_manager.h"

namespace Velmo::App {
namespace {

using Networking::DownloadAsset::DownloadAssetManager;
using UI::PopupManager;

class EventEncoreCutInTest : public AssetsTests::AssetsTest {
 protected:
  // googletest runs TearDown even after SetUp ended early, so this tells whether there is an app
  // to stop.
  bool booted = false;

  void SetUp() override {
    AssetsTest::SetUp();
    ::Velmo::Testing::ForgetTheApp();
    ::Velmo::Testing::BootApp();
    booted = true;
    ::Velmo::Testing::UseContentMasterTables();

    // The sample store gains the two bundles the cut-in asks for: the shared one with the name
    // pictures, here holding member 3's only, and member 3's own. Their names must match what the
    // popup builds from the member and the picture name.
    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    fixture.groups[0].bundles.push_back(
        AssetsTests::SpriteBundle("initial/textures/page/zemra/event/universal", {"event_img_member_02_03"}));
    fixture.groups[1].bundles.push_back(
        AssetsTests::SpriteBundle("partial/textures/zemra/member/3/3_encore", {"3_encore"}));
    // Served before the connection settings below, which take the store's URL and resource
    // version.
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));

    // Both Prepare above and this Initialize report through callbacks, hence the waits: a popup
    // opened earlier would find no catalog or no layout.
    UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
        std::filesystem::path(dir.path()) / "popup-bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
    bool ready = false;
    PopupManager::instance().Initialize([&] { ready = true; });
    ASSERT_TRUE(RunUntil([&] { return ready; }));
  }
  void TearDown() override {
    // The app stops before its state is forgotten, and both go before the store that the base
    // class set up.
    if (booted) AppBoot::Stop();
    ::Velmo::Testing::ForgetTheApp();
    AssetsTest::TearDown();
  }

  // Null when the opener refuses or another popup is on top. The wait ends once the opening
  // animation is over and no picture is loading, which holds after a failed load as well, so both
  // tests can use it.
  EventPvrEncorePopup* Open(EventPvrEncorePopup::Param param) {
    if (!OpenEventPvrEncorePopup(std::move(param), nullptr, nullptr)) return nullptr;
    EventPvrEncorePopup* popup = nullptr;
    RunUntil([&] {
      popup = dynamic_cast<EventPvrEncorePopup*>(PopupManager::instance().currentPopup());
      return popup && !popup->isDoingAnimation() && !popup->isCutInLoading();
    });
    return popup;
  }
  // The callers use the result unchecked, so a path has to exist in the layout.
  static Engine::GameObject* Part(const EventPvrEncorePopup* popup, const std::string& below) {
    // Hidden parts too.
    return popup->gameObject()->Find("PopupBody/" + below);
  }
  static std::string Message(const EventPvrEncorePopup* popup) {
    return Part(popup, "Message")->GetComponent<Engine::Text>()->text;
  }
  // The sprite's name tells a loaded picture from the one the layout came with.
  static std::string Sprite(const EventPvrEncorePopup* popup, const std::string& below) {
    return Part(popup, below)->GetComponent<Engine::Image>()->sprite;
  }
};

TEST_F(EventEncoreCutInTest, AMembersPicturesArriveAndTheQuestionBecomesTheExtraOne) {
  // A normal encore keeps its cut-in hidden; the pictures still load.
  EventPvrEncorePopup* popup = Open({"3_encore", 3, "normal"});
  ASSERT_NE(popup, nullptr);
  // This question replaces the first one because the pictures arrived, not because of the kind:
  // the encore here is a normal one.
  EXPECT_EQ(Message(popup), "メンバーがアンコールを待っています！挑戦しますか？");
  EXPECT_EQ(Sprite(popup, "CharaCutIn"), "3_encore");
  EXPECT_EQ(Sprite(popup, "CharaNameCutIn"), "event_img_member_02_03");
  // The sprite is set although the object is inactive, so loading and showing are separate steps.
  EXPECT_FALSE(Part(popup, "CharaCutIn")->activeInHierarchy());
  EXPECT_TRUE(Part(popup, "NormalTitle")->activeInHierarchy());
  PopupManager::instance().Clear();
  // Some frames for the cleared popup to go before the next one opens.
  StepFrames(10);

  popup = Open({"3_encore", 3, "extra"});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Part(popup, "CharaCutIn")->activeInHierarchy());
  EXPECT_EQ(Sprite(popup, "CharaCutIn"), "3_encore");
}

TEST_F(EventEncoreCutInTest, PicturesTheStoreLacksKeepTheLayoutsPicturesAndTheFirstQuestion) {
  // Member 4 has no bundle of its own here, and the shared bundle was added with member 3's name
  // picture alone. Open returning at all shows that the failed load ends instead of leaving the
  // popup loading.
  EventPvrEncorePopup* popup = Open({"4_encore", 4, "extra"});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Message(popup), "アンコールに挑戦しますか？");
  // Both pictures are still the layout's own: neither is blanked by the failed load.
  EXPECT_EQ(Sprite(popup, "CharaCutIn"), "event_encore_cut_in");
  EXPECT_EQ(Sprite(popup, "CharaNameCutIn"), "event_encore_name");
}

}  // namespace
}  // namespace Velmo::App
