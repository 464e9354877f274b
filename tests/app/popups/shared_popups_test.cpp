// The shared reward result, deck and costume popups opened through their
// openers from their real bundle layouts, over a player filled from the
// user-info fixture, with their pictures from the local asset store; and
// the card overlay from its layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/popups/change_costume_popup.h"
#include "app/popups/deck_skill_popup.h"
#include "app/popups/shared_popups.h"
#include "app/popups/shell_widgets.h"
#include "app/popups/view_card_pop.h"
#include "assets/download_asset_manager.h"
#include "boot/app_boot.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/json/record_mapper.h"
#include "engine/ui/layout_files.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "player/store/user_data.h"
#include "tests/assets/assets_fixture.h"
#include "tests/boot/booted_app.h"
#include "tests/ui/ui_test_support.h"
#include "ui/popup_manager.h"

namespace Velmo::App {
namespace {

using Engine::GameObject;
using Engine::UIDriver;
using Networking::DownloadAsset::DownloadAssetManager;
using UI::PopupManager;

// Mirrors the outermost object of the user-info fixture, of which the test needs the player alone.
struct UserInfo {
  Player::User User;
};
// The JSON reader learns the members from this description, so a member added to the struct has to
// be listed here too. The empty list is for base classes.
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

Tools::FixtureBundle Pictures(const std::string& bundle, const std::vector<std::string>& sprites) {
  // One bundle with a 40 by 60 sprite for each name. The bytes after the PNG signature are filler,
  // so tests can compare sprite names but not pixels.
  Tools::FixtureBundle b;
  b.name = bundle;
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 7, 7, 7};
  for (const std::string& sprite : sprites)
    b.assets.push_back({sprite, Engine::AssetType::Sprite, Engine::SpriteAsset::Encode(40, 60, png), {}});
  return b;
}

// Boots the app, then gives it small master tables, a local asset store, a player and a popup
// manager, in that order. The helpers below wait for a popup and reach into its layout by path.
class SharedPopupsTest : public AssetsTests::AssetsTest {
 protected:
  // Becomes true once BootApp has returned. GoogleTest runs TearDown even when SetUp ends early,
  // and this tells it whether there is an app to stop.
  bool booted = false;

  void SetUp() override {
    AssetsTest::SetUp();
    ::Velmo::Testing::ForgetTheApp();
    ::Velmo::Testing::BootApp();
    booted = true;
    WritePackage();

    Tools::AssetStoreFixture fixture = AssetsTests::SampleStore();
    // A reference into the fixture, so the pictures land in the store that ServeStore is given
    // further down. They have to be added before that call.
    auto& partial = fixture.groups[1].bundles;
    // Members 1 to 4 wear costume 2; the bundle has no picture of member 5.
    partial.push_back(Pictures("partial/textures/zemra/costume_icon/2", {"1", "2", "3", "4"}));
    // Background, frame and name of card 10207 come from separate bundles. The overlay test waits
    // for the background sprite.
    partial.push_back(Pictures("partial/textures/card/l/bg/10207", {"bg10207"}));
    partial.push_back(Pictures("partial/textures/card/l/frame/l_01_03", {"frame"}));
    partial.push_back(Pictures("partial/textures/card/l/name/l_02_03_05", {"name"}));
    ServeStore(fixture);
    DownloadAssetManager::instance().Initialize();
    DownloadAssetManager::instance().SettingConnectParam(store->UrlOf("resources"), written.resourceVersion, "jp");
    bool prepared = false;
    // Prepare reports through its callback, so the flag is polled until it turns true. The popups
    // opened later fetch their pictures through this manager.
    DownloadAssetManager::instance().Prepare([&] { prepared = true; }, nullptr);
    ASSERT_TRUE(RunUntil([&] { return prepared; }));

    UserInfo info;
    std::ifstream in(VELMO_USER_INFO_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(Engine::Json::Read(text.str(), info).IsOk());
    // The record is moved, not copied, so info must not be read after this line.
    Player::UserData::set_data(std::move(info.User));

    // The loader is set before Initialize, so that the manager already works with the layouts of
    // the source folder when it starts.
    UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
        std::filesystem::path(dir.path()) / "popup-bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
    bool ready = false;
    PopupManager::instance().Initialize([&] { ready = true; });
    ASSERT_TRUE(RunUntil([&] { return ready; }));
  }
  void TearDown() override {
    if (booted) AppBoot::Stop();
    ::Velmo::Testing::ForgetTheApp();
    // The player data is static and would otherwise be visible to the next test.
    Player::UserData::set_data({});
    AssetsTest::TearDown();
  }

  // Writes the master tables as CSV files, a table's path being its file name, and then points the
  // manager at the folder. The rows refer to each other: costume 2 names message costume_name_2,
  // which reads "Summer dress".
  void WritePackage() {
    const std::filesystem::path package = std::filesystem::path(dir.path()) / "package";
    std::filesystem::create_directories(package / "card");
    std::ofstream(package / "message.csv")
        << "id,messageId,message,messageKo\n"
           "1,attribute_berry,Berry,Berry\n2,attribute_mint,Mint,Mint\n3,attribute_citrus,Citrus,Citrus\n"
           "284,card_team_labeling_confirm,Label as {0}?,Label as {0}?\n"
           "471,message_ok,OK,OK\n468,message_cancel,Cancel,Cancel\n"
           "749,form_count_2,x{0},x{0}\n985,error_input,Input error,Input error\n"
           "1382,dialog_common_textbox_empty,Enter a name,Enter a name\n"
           "5001,costume_name_2,Summer dress,Summer dress\n"
           "5101,skill_a,Spark,Spark\n5102,skill_b,Glow,Glow\n";
    // The skillId column alternates between 1 and 2 in each of the two groups of cards, so
    // neighbouring rows of the skill list show different names.
    std::ofstream(package / "card.csv")
        << "id,rarity,seriesId,charaId,attribute,imageId,frameTypeId,skillId,hasSpecial,baseParam1,baseParam2,"
           "baseParam3,maxParam1,maxParam2,maxParam3,extraParam\n"
           "10207,3,1,5,1,2,1,1,0,0,0,0,0,0,0,0\n10208,3,1,5,1,2,1,2,0,0,0,0,0,0,0,0\n"
           "10209,3,1,5,1,2,1,1,0,0,0,0,0,0,0,0\n10210,3,1,5,1,2,1,2,0,0,0,0,0,0,0,0\n"
           "10211,3,1,5,1,2,1,1,0,0,0,0,0,0,0,0\n"
           // The masters of the fixture's first lesson deck.
           "209,2,1,9,1,2,1,1,0,0,0,0,0,0,0,0\n301,3,1,1,1,2,1,2,0,0,0,0,0,0,0,0\n"
           "302,3,1,2,1,2,1,1,0,0,0,0,0,0,0,0\n303,3,1,3,1,2,1,2,0,0,0,0,0,0,0,0\n"
           "304,3,1,4,1,2,1,1,0,0,0,0,0,0,0,0\n";
    std::ofstream(package / "card" / "skill.csv")
        << "id,name,message,itemId1,quantity1,rate1,itemId2,quantity2,rate2,itemId3,quantity3,rate3\n"
           "1,skill_a,,0,0,0,0,0,0,0,0,0\n2,skill_b,,0,0,0,0,0,0,0,0,0\n";
    std::ofstream(package / "costume.csv") << "id,sort,name,bgId,startAt\n2,2,costume_name_2,bg,2024-01-01 00:00:00\n";
    // Comes last because the files have to be complete by now. Each ofstream above is a temporary
    // that is flushed and closed at the end of its statement.
    Game::MasterDataManager::instance().UseFolder(package);
  }

  // The popup on top once it has finished opening.
  template <class T>
  T* TopPopup() {
    T* popup = nullptr;
    // Runs again on each poll, so a popup of another type on top, or one still animating, simply
    // means waiting longer. When the wait gives up, popup may still hold one that has not finished
    // opening, which is why the return looks at opened.
    const bool opened = RunUntil([&] {
      popup = dynamic_cast<T*>(PopupManager::instance().currentPopup());
      return popup && !popup->isDoingAnimation() && popup->gameObject()->activeInHierarchy();
    });
    return opened ? popup : nullptr;
  }
  static std::string Path(const UI::PopupBaseCore* popup, const std::string& below) {
    // The driver takes full paths from the root, while callers name a part relative to PopupBody.
    return UIDriver::PathOf(popup->gameObject()) + "/PopupBody/" + below;
  }
  // The path must lead to an object that carries a Text.
  static std::string TextAt(const UI::PopupBaseCore* popup, const std::string& below) {
    return UIDriver::Find(Path(popup, below))->GetComponent<Engine::Text>()->text;
  }
  // The player clears the name field, then types.
  static bool Retype(const UI::PopupBaseCore* popup, const std::string& text) {
    GameObject* input = UIDriver::Find(Path(popup, "NameInput"));
    if (!input) return false;
    // Emptied without a change notice, so that the popup reacts to the typing alone. With an empty
    // text nothing is typed and the field is left blank, which counts as success.
    input->GetComponent<Engine::InputField>()->SetTextWithoutNotify("");
    return text.empty() || UIDriver::Type(Path(popup, "NameInput"), text);
  }
  // Inactive children are left out, so the count is that of the rows a player would see.
  static std::vector<GameObject*> Rows(const UI::PopupBaseCore* popup) {
    GameObject* content = popup->gameObject()->Find("PopupBody/Scroll/Viewport/Content");
    std::vector<GameObject*> rows;
    for (std::size_t i = 0; i < content->childCount(); ++i)
      if (content->GetChild(i)->activeSelf()) rows.push_back(content->GetChild(i));
    return rows;
  }
};

TEST_F(SharedPopupsTest, TheRewardResultListsOneRowPerRewardAndOpensAtTheTop) {
  UI::ReceiveRewardsResultPopup::Param param;
  param.title = "Rewards";
  param.alert = "Some went to the present box";
  param.description = "You received";
  // The rewards differ in their count n alone. All three are costume 2, hence the same name in
  // each row below.
  for (int n : {1, 2, 3}) param.rewardList.push_back(Logic::Reward{6, 2, n, 0, 0, false});
  int closed = 0;
  // Starts at -1 so that an action that never ran cannot pass for a count of 0.
  int openWhenClosed = -1;
  // The action records how many popups are open at the moment it runs. Reading the count after the
  // wait would not show whether the popup was popped before or after the action.
  PopupManager::instance().OpenReceiveRewardsResultPopup(param, [&] {
    ++closed;
    openWhenClosed = PopupManager::instance().OpenedPopupCount();
  });
  auto* popup = TopPopup<UI::ReceiveRewardsResultPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextAt(popup, "Title"), "Rewards");
  EXPECT_EQ(TextAt(popup, "Alert"), "Some went to the present box");
  EXPECT_EQ(TextAt(popup, "Description"), "You received");
  const auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i]->Find("Name")->GetComponent<Engine::Text>()->text, "Summer dress");
    // The count goes through form_count_2, "x{0}", so row 0 with n = 1 reads "x1".
    EXPECT_EQ(rows[i]->Find("Count")->GetComponent<Engine::Text>()->text, "x" + std::to_string(i + 1));
    EXPECT_EQ(rows[i]->Find("DottedLine")->activeSelf(), i + 1 < rows.size()) << "only the last has no line";
  }
  auto* scroll = popup->gameObject()->Find("PopupBody/Scroll")->GetComponent<Engine::ScrollRect>();
  EXPECT_TRUE(scroll->enabled());
  // A normalised position of 1 is the top of the list and 0 the bottom.
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

  ASSERT_TRUE(UIDriver::Tap(Path(popup, "ButtonRoot/Close")));
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_EQ(openWhenClosed, 0) << "popped before the action runs";
}

TEST_F(SharedPopupsTest, ARewardResultWithoutRewardsShowsItsLayoutWithoutTextsOrRows) {
  // The texts are passed on purpose: the empty title below shows that they are skipped when the
  // reward list is empty.
  PopupManager::instance().OpenReceiveRewardsResultPopup({{}, "alert", "title", "description"});
  auto* popup = TopPopup<UI::ReceiveRewardsResultPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextAt(popup, "Title"), "");
  EXPECT_TRUE(Rows(popup).empty());
  ASSERT_TRUE(UIDriver::Tap(Path(popup, "ButtonRoot/Close")));
  // No close action was given, so the number of open popups tells when the popup is gone.
  ASSERT_TRUE(RunUntil([&] { return PopupManager::instance().OpenedPopupCount() == 0; }));
}

TEST_F(SharedPopupsTest, TheWorkDeckNameIsCutToEightAndHandedOnWithItsAttribute) {
  struct Case {
    const char* typed;
    const char* name;
  };
  // The limit counts characters, not bytes: the ten kana are cut to eight, which still take 24
  // bytes in UTF-8. A name of exactly eight stays whole.
  const Case cases[] = {
      {"ABCDEFGHIJ", "ABCDEFGH"}, {"ABCDEFGH", "ABCDEFGH"}, {"あいうえおかきくけこ", "あいうえおかきく"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string handed;
    int attribute = -1;
    PopupManager::instance().OpenWorkDeckEditPopup("Team", Player::AttributeType::Mint,
                                                   [&](const std::string& name, int a) {
                                                     handed = name;
                                                     attribute = a;
                                                   });
    auto* popup = TopPopup<UI::DeckEditPopup>();
    ASSERT_NE(popup, nullptr);
    // The toggles of this popup count from 0 while the attributes count from 1, so Mint is
    // Toggle1, and Toggle2 below hands on 3, Citrus.
    EXPECT_TRUE(popup->gameObject()->Find("PopupBody/Attributes/Toggle1")->GetComponent<Engine::Toggle>()->isOn);
    EXPECT_EQ(popup->DeckName(), "Team");
    ASSERT_TRUE(Retype(popup, c.typed));
    // The name is checked once the edit has ended, and again as handed to the action, so the shown
    // and the delivered name must agree.
    ASSERT_TRUE(UIDriver::EndEdit(Path(popup, "NameInput")));
    EXPECT_EQ(popup->DeckName(), c.name);
    ASSERT_TRUE(UIDriver::Tap(Path(popup, "Attributes/Toggle2")));
    // The line is card_team_labeling_confirm with the name of the chosen attribute in {0}, and it
    // follows the toggle at once.
    EXPECT_EQ(TextAt(popup, "Labeling"), "Label as Citrus?");
    ASSERT_TRUE(UIDriver::Tap(Path(popup, "ButtonRoot/Positive")));
    ASSERT_TRUE(RunUntil([&] { return !handed.empty(); }));
    EXPECT_EQ(handed, c.name);
    EXPECT_EQ(attribute, 3);
    // The next case opens a popup of the same type. Without this wait TopPopup could find the one
    // that is still closing.
    ASSERT_TRUE(RunUntil([&] { return PopupManager::instance().OpenedPopupCount() == 0; }));
  }
}

TEST_F(SharedPopupsTest, AnEmptyDeckNameIsAnsweredWithAMessageAndTheEditStaysForAnotherTry) {
  int handed = 0;
  PopupManager::instance().OpenLessonDeckEditPopup("Team", [&](const std::string&) { ++handed; });
  auto* popup = TopPopup<UI::DeckEditPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->DeckAttribute(), 0) << "the lesson deck has no attribute toggles";
  ASSERT_TRUE(Retype(popup, ""));
  ASSERT_TRUE(UIDriver::Tap(Path(popup, "ButtonRoot/Positive")));
  auto* message = TopPopup<UI::MessagePopup>();
  ASSERT_NE(message, nullptr);
  // The edit popup stays on the stack beneath the message, so both are counted.
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 2);
  ASSERT_TRUE(UIDriver::Tap(Path(message, "ButtonRoot/Positive")));
  // The pointer comparison shows that the same popup returns, not a new one opened with the old
  // name. The action has not run, so the caller never receives an empty name.
  auto* again = TopPopup<UI::DeckEditPopup>();
  ASSERT_EQ(again, popup) << "the edit popup comes back";
  EXPECT_EQ(handed, 0);
}

TEST_F(SharedPopupsTest, TheRecommendationHandsBothChoicesAndMinusOneForNone) {
  // -1 is a valid answer here, meaning none chosen, so the start value has to be another one for
  // the wait below to notice the action.
  int attribute = -2, status = -2;
  PopupManager::instance().OpenDeckRecommendPopup(Player::AttributeType::Berry, Player::AttributeType::Citrus,
                                                  [&](int a, int s) {
                                                    attribute = a;
                                                    status = s;
                                                  });
  auto* popup = TopPopup<UI::DeckRecommendPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Attribute(), 1);
  EXPECT_EQ(popup->Status(), 3);
  // In this popup Toggle1 is Berry, the attribute that is on, whereas in the work deck popup
  // Toggle1 is Mint. Tapping it again leaves the group with nothing chosen, and the status choice
  // is untouched.
  ASSERT_TRUE(UIDriver::Tap(Path(popup, "Attributes/Toggle1")));  // switched off: none on
  EXPECT_EQ(popup->Attribute(), -1);
  ASSERT_TRUE(UIDriver::Tap(Path(popup, "ButtonRoot/Positive")));
  ASSERT_TRUE(RunUntil([&] { return attribute != -2; }));
  EXPECT_EQ(attribute, -1);
  EXPECT_EQ(status, 3);
}

TEST_F(SharedPopupsTest, TheSkillListHasARowPerCardOfThePlayersDeck) {
  const Player::LessonDeck& deck = Player::UserData::data().Deck.Lesson.at(0);
  App::OpenDeckSkillPopup(deck);
  auto* popup = TopPopup<DeckSkillPopup>();
  ASSERT_NE(popup, nullptr);
  const auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 5u);
  // A row's name is found from the deck's card through its master's skillId to the skill row,
  // whose name is a message key: skill 1 is skill_a, "Spark", and skill 2 is skill_b, "Glow".
  EXPECT_EQ(rows[0]->Find("SkillName")->GetComponent<Engine::Text>()->text, "Spark");
  EXPECT_EQ(rows[1]->Find("SkillName")->GetComponent<Engine::Text>()->text, "Glow");
  ASSERT_TRUE(UIDriver::Tap(Path(popup, "ButtonRoot/Close")));
  ASSERT_TRUE(RunUntil([&] { return PopupManager::instance().OpenedPopupCount() == 0; }));
}

TEST_F(SharedPopupsTest, TheCostumePopupShowsEachMembersPictureAndHidesAMissingOne) {
  for (const bool current : {false, true}) {
    SCOPED_TRACE(current ? "current costume" : "change costume");
    int closed = 0;
    if (current)
      App::OpenCurrentCostumePopup(2, [&] { ++closed; });
    else
      App::OpenChangeCostumePopup(2, [&] { ++closed; });
    auto* popup = TopPopup<ChangeCostumePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextAt(popup, "Contents/Name"), "Summer dress");
    GameObject* icons = popup->gameObject()->Find("PopupBody/Contents/Icons");
    // Pictures arrive some frames after the popup opens. Member 5 has none in the bundle, so its
    // picture being hidden is the sign that the load has been answered, and the other four can be
    // checked.
    ASSERT_TRUE(RunUntil([&] { return !icons->Find("Member5/Picture")->activeSelf(); }));
    for (int member = 1; member <= 4; ++member) {
      SCOPED_TRACE(member);
      auto* picture = icons->Find("Member" + std::to_string(member) + "/Picture")->GetComponent<Engine::Image>();
      EXPECT_TRUE(picture->gameObject()->activeSelf());
      EXPECT_EQ(picture->sprite, std::to_string(member));
    }
    EXPECT_EQ(icons->Find("Member5/Picture")->GetComponent<Engine::Image>()->sprite, "");
    ASSERT_TRUE(UIDriver::Tap(Path(popup, "ButtonRoot/Close")));
    // The counter is declared inside the loop, so each opener must run its own close action
    // exactly once.
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  }
}

TEST_F(SharedPopupsTest, TheCardOverlayTurnsOnceThePictureIsInAndATapRemovesIt) {
  auto layout = Engine::LayoutFiles::ReadFile(Engine::LayoutFiles::SourceFolder() /
                                              "resources/components/widgets/ViewCardPop.json");
  ASSERT_TRUE(layout) << layout.error;
  // The overlay is no popup of the manager: it is instantiated from its layout without a parent,
  // and its component is fetched from the root object.
  GameObject* overlay = Engine::Runtime::Current().Instantiate(*layout.root, nullptr);
  auto* pop = overlay->GetComponent<ViewCardPop>();
  Player::Card card;
  card.id = 1;
  // The master id chooses the card row and so the pictures. The id above is that of the player's
  // own copy.
  card.masterId = 10207;
  pop->SetCard(card);
  GameObject* picture = overlay->Find("Card");
  // The turn starts once the picture is in, so the frames for it are counted from here. Stepping
  // them earlier could end before the animation has begun.
  ASSERT_TRUE(RunUntil([&] { return picture->Find("Bg")->GetComponent<Engine::Image>()->sprite == "bg10207"; }));
  StepFrames(10);  // 0.3 s at most
  EXPECT_NEAR(picture->transform().localScale.x, 1.0f, 1e-4);
  EXPECT_NEAR(picture->GetComponent<Engine::RectTransform>()->localEulerAngles.z, 90.0f, 1e-3);
  // The handle turns false when the object is destroyed. The raw pointer must not be used after
  // the tap, and it could not tell that the object is gone.
  const Engine::Handle<GameObject> handle(overlay);
  ASSERT_TRUE(UIDriver::Tap(UIDriver::PathOf(overlay) + "/TouchArea"));
  StepFrames(1);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace Velmo::App
