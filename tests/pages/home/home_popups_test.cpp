// The home page's appeal, birthday and promotion popups opened through
// their openers from their bundle layouts, with the appeal pictures from
// the local asset store, over a player filled from the user-info fixture:
// the single and double layouts, a picture that does not load, a download
// that fails or never ends, the close and back key, a taken link, and the
// offers' buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/gacha_top_param.h"
#include "app/popups/shell_widgets.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "boot/page_types.h"
#include "engine/core/resources.h"
#include "engine/json/record_mapper.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "pages/home/popups/home_popup_openers.h"
#include "pages/home/popups/my_page_appeal_popup.h"
#include "pages/home/popups/mypage_birthday_popup.h"
#include "pages/home/popups/mypage_promotion_popup.h"
#include "player/store/user_data.h"
#include "server/fault_switches.h"
#include "tests/assets/assets_fixture.h"
#include "tests/boot/booted_app.h"
#include "tests/ui/ui_test_support.h"
#include "ui/popup_manager.h"
#include "ui/ui_settings.h"

namespace Velmo::Pages::Home {
namespace {

using Engine::UIDriver;
using Networking::DownloadAsset::DownloadAssetManager;
using UI::PopupManager;

// Opens the home page's popups through their openers in a booted app, then steps frames until a
// condition holds and looks at the popup manager, the layout objects and the page navigator. The
// set-up has to finish its asynchronous parts in order: the asset store is served, the download
// manager prepared, the player filled and the popup bundles loaded before a test opens anything.
// The appeal tests share two counters raised by the parameter's callbacks, and a test that opens
// several appeals sets the closed one back to 0 in between.
struct UserInfo {
  Player::User User;
};
// Lists the member for Boost.Describe, with no base classes, so that code can find it by
// reflection; a member missing from this list would stay invisible to such code.
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

Tools::FixtureBundle Pictures(const std::string& bundle, const std::vector<std::string>& sprites) {
  Tools::FixtureBundle b;
  b.name = bundle;
  // The tests compare sprite names, not pixels, so a few bytes are enough.
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 7, 7, 7};
  for (const std::string& sprite : sprites)
    b.assets.push_back({sprite, Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(40, 60, png), {}});
  // A bundle without sprites still gets one text asset, so it can be downloaded and loaded and yet
  // yield no picture. That is a different case from a download that fails.
  if (sprites.empty()) b.assets.push_back({"note", Engine::AssetType::Text, {'n'}, {}});
  return b;
}

// An appeal names its picture by the short name alone; the bundle's name is this prefix plus that
// name, and the sprite inside has the short name again.
constexpr const char* kForcePopup = "partial/textures/zemra/force_popup/";

class HomePopupsTest : public AssetsTests::AssetsTest {
 protected:
  // GoogleTest runs TearDown even when an assertion here ends the set-up early, so TearDown checks
  // what was reached before it undoes it.
  void SetUp() override {
    AssetsTest::SetUp();
    ::Velmo::Testing::ForgetTheApp();
    ::Velmo::Testing::BootApp();
    booted = true;
    // Appeal() fills only the Ja picture fields, so the language is pinned to match.
    UI::UISettings::SetUILanguage(UI::UISettings::kLanguageJapanese);
    WritePackage();

    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    // A reference, so the bundles added below land in the fixture itself; they must all be in
    // before ServeStore gets it. Index 1 has to be the group the tests address as "partial".
    auto& partial = fixture.groups[1].bundles;
    partial.push_back(Pictures(std::string(kForcePopup) + "appeal_center", {"appeal_center"}));
    partial.push_back(Pictures(std::string(kForcePopup) + "appeal_left", {"appeal_left"}));
    // Loads, but holds no picture.
    partial.push_back(Pictures(std::string(kForcePopup) + "appeal_empty", {}));
    // An ordinary bundle here; the test that needs it slow adds the stall to the store itself.
    partial.push_back(Pictures(std::string(kForcePopup) + "appeal_slow", {"appeal_slow"}));
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));

    UserInfo info;
    std::ifstream in(VELMO_USER_INFO_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(Engine::Json::Read(text.str(), info).IsOk());
    Player::UserData::set_data(std::move(info.User));

    // Set before the manager is initialized, so the popups come from the layout bundles of the
    // source folder.
    UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
        std::filesystem::path(dir.path()) / "popup-bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
    bool ready = false;
    // An opener used before the bundle popups are loaded runs its closing action instead of
    // opening, as the last test shows, so the set-up waits for this callback.
    PopupManager::instance().Initialize([&] { ready = true; });
    ASSERT_TRUE(RunUntil([&] { return ready; }));
  }
  void TearDown() override {
    // A test that stopped at a failed assertion may have left a download held, so stalls are
    // released before the app stops. The store is null if the set-up ended before serving it.
    if (store) store->Faults().ReleaseStalls();
    if (booted) App::AppBoot::Stop();
    ::Velmo::Testing::ForgetTheApp();
    // The player data is static and outlives the fixture; emptied so the next test does not start
    // with this player.
    Player::UserData::set_data({});
    AssetsTest::TearDown();
  }

  bool booted = false;

  void WritePackage() {
    const std::filesystem::path package = std::filesystem::path(dir.path()) / "package";
    std::filesystem::create_directories(package);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the manager is pointed at the folder. The two appeal rows give the button labels
    // their text.
    std::ofstream(package / "message.csv") << "id,messageId,message,messageKo\n"
                                              "471,message_ok,OK,OK\n468,message_cancel,Cancel,Cancel\n"
                                              "9001,appeal_go,Go now,Go now\n9002,appeal_more,More,More\n";
    Game::MasterDataManager::instance().UseFolder(package);
  }

  // Steps frames until the popup on top is a T, is active and has finished its animation, so that
  // a tap straight afterwards meets a popup at rest. Returns null if that does not happen in time.
  template <class T>
  T* TopPopup() {
    T* popup = nullptr;
    const bool opened = RunUntil([&] {
      popup = dynamic_cast<T*>(PopupManager::instance().currentPopup());
      return popup && !popup->isDoingAnimation() && popup->gameObject()->activeInHierarchy();
    });
    // The pointer may already hold a popup that is still animating when the wait runs out, so it
    // is handed back only on success.
    return opened ? popup : nullptr;
  }
  // Looks up the current popup on each call, so a path must be built while its popup is on top;
  // with none open the result is empty.
  std::string PopupPath(const std::string& below) const {
    auto* top = dynamic_cast<UI::PopupBaseCore*>(PopupManager::instance().currentPopup());
    return top ? UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
  }
  const Engine::Image* Picture(const std::string& button) const {
    Engine::GameObject* o = UIDriver::Find(PopupPath(button + "/Picture"));
    return o ? o->GetComponent<Engine::Image>() : nullptr;
  }

  // An appeal parameter that counts its closed and opened actions.
  std::shared_ptr<MyPageAppealPopupParam> Appeal(const std::string& center, const std::string& left,
                                                 const std::string& right) {
    // The centre transition decides the layout, so an empty centre name gives the double one. The
    // right button's transition leads nowhere whatever its picture. The callbacks hold the
    // fixture's address, so the popup must not outlive the test.
    auto param = std::make_shared<MyPageAppealPopupParam>();
    param->Appeal.centerImageUrlJa = center;
    param->Appeal.centerTransition = center.empty() ? "" : "lesson";
    param->Appeal.centerMessageId = "appeal_go";
    param->Appeal.leftImageUrlJa = left;
    param->Appeal.leftTransition = left.empty() ? "" : "shopitem";
    param->Appeal.leftMessageId = "appeal_more";
    param->Appeal.rightImageUrlJa = right;
    param->Appeal.rightTransition = "notTransition";
    param->OnClosedCallback = [this] { ++closed; };
    param->OnOpenedCallback = [this] { ++opened; };
    return param;
  }
  bool Closed() {
    // Asks for exactly one closing call, so a second call before the manager is empty makes the
    // wait fail. The counter has to be 0 when the popup is opened.
    return RunUntil([&] { return closed == 1 && PopupManager::instance().OpenedPopupCount() == 0; });
  }

  int closed = 0;
  int opened = 0;
};

TEST_F(HomePopupsTest, ACentreTransitionShowsTheSingleLayoutAndItsLinkOpensAfterTheClose) {
  auto param = Appeal("appeal_center", "appeal_left", "");
  Pages::Home::OpenMyPageAppealPopup(param);
  auto* popup = TopPopup<MyPageAppealPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isSingle()) << "the centre transition wins over filled sides";
  ASSERT_TRUE(RunUntil([&] { return opened == 1; })) << "the open animation's end runs the opened action";
  ASSERT_TRUE(RunUntil([&] { return Picture("Single/Center")->sprite == "appeal_center"; }));
  EXPECT_EQ(UIDriver::Find(PopupPath("Single/Center/Label"))->GetComponent<Engine::Text>()->text, "Go now");
  EXPECT_FALSE(popup->gameObject()->Find("PopupBody/Double")->activeSelf());

  ASSERT_TRUE(UIDriver::Tap(PopupPath("Single/Center")));
  ASSERT_TRUE(Closed());
  // The test shares ownership of the parameter, so the flag can still be read after the popup has
  // closed. It tells a close by a link from a plain one.
  EXPECT_TRUE(param->IsDoingTransition);
  EXPECT_EQ(Game::AppliSceneManager::instance().pageName(), "lesson_list");
}

TEST_F(HomePopupsTest, ADoubleAppealWithAPictureThatDoesNotLoadStillWorks) {
  auto param = Appeal("", "appeal_left", "appeal_empty");
  Pages::Home::OpenMyPageAppealPopup(param);
  auto* popup = TopPopup<MyPageAppealPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->isSingle());
  ASSERT_TRUE(RunUntil([&] { return Picture("Double/Left")->sprite == "appeal_left"; }));
  // An absence cannot be waited for, so a few frames give a wrong picture the chance to appear
  // before the check.
  StepFrames(10);
  EXPECT_EQ(Picture("Double/Right")->sprite, "") << "a bundle without the picture leaves the image empty";

  // The right button's text does nothing; the popup closes without a link.
  ASSERT_TRUE(UIDriver::Tap(PopupPath("Double/Right")));
  ASSERT_TRUE(Closed());
  EXPECT_FALSE(param->IsDoingTransition);
  EXPECT_EQ(Game::AppliSceneManager::instance().pageName(), "");
}

TEST_F(HomePopupsTest, TheCloseButtonAndTheBackKeyCloseWithoutALink) {
  // The close button goes first because its pass waits for the opened action, and that counter is
  // not set back between passes. The back key pass does not wait for it.
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    closed = 0;
    auto param = Appeal("", "appeal_left", "");
    Pages::Home::OpenMyPageAppealPopup(param);
    auto* popup = TopPopup<MyPageAppealPopup>();
    ASSERT_NE(popup, nullptr);
    if (backKey) {
      EXPECT_TRUE(PopupManager::instance().currentPopup()->InvokeNegativeButton());
    } else {
      ASSERT_TRUE(RunUntil([&] { return opened > 0; }));
      ASSERT_TRUE(UIDriver::Tap(PopupPath("CloseButton")));
    }
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(param->IsDoingTransition);
  }
}

TEST_F(HomePopupsTest, PicturesThatFailOrNeverArriveOpenNothingAndLetTheCallerGoOn) {
  // Not in the catalog: the download fails.
  Pages::Home::OpenMyPageAppealPopup(Appeal("appeal_missing", "", ""));
  // Nothing was opened, yet the closing action must run, because that is how the caller learns it
  // can go on.
  ASSERT_TRUE(Closed());
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);

  // A download that never ends: the wait gives up after its bound.
  closed = 0;
  store->Faults().Add(
      Server::Fault::StallUntilReleased().ForPath(BundlePath("partial", std::string(kForcePopup) + "appeal_slow")));
  Pages::Home::OpenMyPageAppealPopup(Appeal("appeal_slow", "", ""));
  // Waits until the store really holds the request, so the frames counted next are spent on a
  // stalled download and not on one yet to start.
  ASSERT_TRUE(RunUntil([&] { return store->Faults().StalledCount() == 1; }));
  StepFrames(30);
  // Still waiting after 30 frames: the opener does not give up at once. The next wait has its own,
  // explicit limit to reach the opener's bound.
  EXPECT_EQ(closed, 0);
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }, 30 * 12));
  store->Faults().ReleaseStalls();
  StepFrames(30);
  // The count stays at 1, so the released download does not run the closing action a second time
  // either.
  EXPECT_EQ(closed, 1) << "a late download opens nothing";
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);

  // A picture name that is not a catalog key is never asked for.
  closed = 0;
  // Unlike the missing picture above, which opens nothing, a name that is no catalog key lets the
  // popup open with its image left empty.
  Pages::Home::OpenMyPageAppealPopup(Appeal("", "../appeal_left", ""));
  auto* popup = TopPopup<MyPageAppealPopup>();
  ASSERT_NE(popup, nullptr);
  StepFrames(10);
  EXPECT_EQ(Picture("Double/Left")->sprite, "");
}

TEST_F(HomePopupsTest, TheBirthdayOfferLeadsToTheShopUnlessTheCostumeIsOwned) {
  // The owned case goes first because the fixture's player has the costume and the second pass
  // empties the costumes for good.
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "owned" : "not owned");
    if (!owned) Player::UserData::set_Costume({});
    int negative = 0;
    Pages::Home::OpenMypageBirthdayPopup([&] { ++negative; });
    auto* popup = TopPopup<MypageBirthdayPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->isSoldOut(), owned);
    ASSERT_TRUE(UIDriver::Tap(PopupPath("Right")));
    // For an owned costume the tap leads nowhere and the popup stays, so the close button can be
    // tried next.
    EXPECT_EQ(Game::AppliSceneManager::instance().pageName(), owned ? "" : "shop");
    if (!owned) break;  // the page change cleared the popups
    ASSERT_TRUE(UIDriver::Tap(PopupPath("ButtonRoot/Close")));
    ASSERT_TRUE(RunUntil([&] { return negative == 1 && PopupManager::instance().OpenedPopupCount() == 0; }));
  }
}

TEST_F(HomePopupsTest, ThePromotionOffersTheEventAndTheGacha) {
  int events = 0;
  Pages::Home::OpenMypagePromotionPopup([&] { ++events; }, nullptr);
  ASSERT_NE(TopPopup<MypagePromotionPopup>(), nullptr);
  ASSERT_TRUE(UIDriver::Tap(PopupPath("Left")));
  // The event action runs within the tap itself, with no frame stepped, and the popup stays open
  // for the tap on the other offer.
  EXPECT_EQ(events, 1);
  ASSERT_TRUE(UIDriver::Tap(PopupPath("Right")));
  EXPECT_EQ(Game::AppliSceneManager::instance().pageName(), "gacha_top");
  const auto& params = Game::AppliSceneManager::instance().SceneParamList();
  ASSERT_FALSE(params.empty());
  // The newest scene parameter is the last of the list. The navigator owns it, so the test only
  // looks at it, and the cast proves its type before the id is read.
  const auto* gacha = dynamic_cast<const App::GachaTopParam*>(params.back().get());
  ASSERT_NE(gacha, nullptr);
  EXPECT_EQ(gacha->initialGachaId, 1);
}

TEST_F(HomePopupsTest, AnOpenerThatCannotOpenRunsTheClosingAction) {
  PopupManager::instance().RecreateFactory();  // the bundle popups not loaded
  int negative = 0;
  Pages::Home::OpenMyPageAppealPopup(Appeal("appeal_center", "", ""));
  Pages::Home::OpenMypageBirthdayPopup([&] { ++negative; });
  Pages::Home::OpenMypagePromotionPopup(nullptr, [&] { ++negative; });
  // No frame is stepped before these checks, so each closing action must run inside its opener's
  // call. The negative count of 2 is one from the birthday opener and one from the promotion
  // opener.
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(negative, 2);
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
}

}  // namespace
}  // namespace Velmo::Pages::Home
