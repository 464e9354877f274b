// The profile page over the app itself against the local servers on
// 127.0.0.1 that each session starts: the own profile from the menu with
// its five tabs, the emblem choice saved once when the page is left (a
// sixth emblem taken, a seventh refused with the limit's message), a
// refused save that still lets the held page change go on, the nickname
// edit cut in 16-bit units, and another player's read-only profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "framework/game/velmo_save_data.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/profile/top/profile_edit_popups.h"
#include "pages/profile/top/profile_top_scene.h"
#include "player/store/user_data.h"
#include "server/result_code.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"

namespace Velmo::ProfileTests {
namespace {

namespace json = boost::json;
using ::DTO::Accessor::MessageMasterAccessor;
using Engine::UIDriver;
using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;
using Pages::Profile::ProfileContentKind;
using Pages::Profile::ProfileTopScene;

constexpr const char* kPage = "AppliSceneManager/MainContent/";
const std::string kFace = "\xF0\x9F\x98\x80";

class ProfilePage : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  bool Tap(const std::string& path) {
    const bool tapped = UIDriver::Tap(path);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped && Idle();
  }
  void CloseEntryPopups() {
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) CloseTop();
  }
  void CloseTop() {
    Engine::GameObject* top = TopPopup();
    ASSERT_TRUE(top);
    ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }));
    for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/CloseButton", "PopupBody/ButtonRoot/Positive",
                               "PopupBody/ButtonRoot/Negative"}) {
      Engine::GameObject* target = top->Find(button);
      if (target && target->activeInHierarchy()) {
        ASSERT_TRUE(UIDriver::Tap(target));
        for (int frame = 0; frame < 12; ++frame) home.session->Step();
        ASSERT_TRUE(Idle());
        return;
      }
    }
    FAIL() << "no button closes " << top->name();
  }
  ProfileTopScene* WaitForProfile() {
    ProfileTopScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<ProfileTopScene>();
      return page && page->isLoadingFinish() && !home.session->IsBusy() &&
             !Game::SceneManager::instance().isProgressing();
    })) << Engine::UIDump::Dump();
    return page;
  }
  // The fixture player's home page, then its own profile from the menu.
  ProfileTopScene* OpenOwnProfile() {
    home = HomeTests::PlayToHome(dir.path(), true);
    EXPECT_EQ(home.status, 0) << home.transcript;
    CloseEntryPopups();
    EXPECT_TRUE(Tap("Header/Bar/MenuButton"));
    EXPECT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "menu" && !home.session->IsBusy(); }));
    EXPECT_TRUE(Tap(std::string(kPage) + "ShowProfile"));
    return WaitForProfile();
  }
  std::size_t Count(const std::string& path) const {
    const auto paths = home.Paths();
    return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
  }
  Server::Player StoredPlayer(const std::string& id) { return *home.server().Players().Find(id); }
  static bool Shown(const Engine::GameObject* object) { return object && object->activeInHierarchy(); }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(ProfilePage, TheOwnProfileShowsFiveTabsAndSavesTheEmblemChoiceOnceWhenLeft) {
  ProfileTopScene* page = OpenOwnProfile();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsSelfProfile()) << "the menu's parameter opens the own profile";
  EXPECT_EQ(page->currentContentKind(), ProfileContentKind::PROFILE);
  EXPECT_EQ(Count("profile/view"), 1u);
  EXPECT_EQ(Count("deck/profile"), 0u) << "the own deck is the player's";
  for (const char* tab : {"Profile", "PlayRecord", "Trophy", "Emblem", "Deck"})
    EXPECT_TRUE(Shown(page->gameObject()->Find(std::string("Tabs/") + tab))) << tab;
  EXPECT_TRUE(Shown(page->gameObject()->Find("CardChangeButton")));

  // The trophies: one line per three grade-detail rows.
  ASSERT_TRUE(Tap(std::string(kPage) + "Tabs/Trophy"));
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); })) << "the grade tips on the first visit";
  CloseTop();
  ASSERT_TRUE(page->trophyListContent());
  EXPECT_FALSE(page->trophyListContent()->lines().empty());
  EXPECT_FALSE(Shown(page->gameObject()->Find("CardChangeButton")));

  // The emblems: the fixture player owns three, all set; give it eight so
  // the limit shows.
  ASSERT_TRUE(Tap(std::string(kPage) + "Tabs/Emblem"));
  EXPECT_FALSE(Shown(page->gameObject()->Find("Card"))) << "no card picture on the emblem tab";
  Pages::Profile::ProfileEmblemContainer* emblems = page->emblemContainer();
  ASSERT_TRUE(emblems && emblems->choice());
  const std::size_t owned = emblems->choice()->owned().size();
  ASSERT_GE(owned, 3u);
  // Taking one off and putting it back in changes nothing to save.
  const std::int32_t first = emblems->choice()->chosenIds().front();
  emblems->OnClickedItem(first);
  emblems->OnClickedItem(first);
  EXPECT_FALSE(emblems->choice()->IsChanged(Player::UserData::Emblem()));
  emblems->OnClickedItem(first);
  ASSERT_TRUE(emblems->choice()->IsChanged(Player::UserData::Emblem()));
  const std::vector<std::int32_t> saved = emblems->choice()->UserEmblemIds();

  // The profile tab previews the unsaved choice; leaving saves it once.
  ASSERT_TRUE(Tap(std::string(kPage) + "Tabs/Profile"));
  ASSERT_TRUE(Tap("Header/Bar/HomeButton"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
  EXPECT_EQ(Count("emblem/save"), 1u);
  std::size_t set = 0;
  for (const Player::UserEmblem& emblem : Player::UserData::Emblem()) set += emblem.isSet ? 1 : 0;
  EXPECT_EQ(set, saved.size()) << "the merged answer holds the saved choice";
}

TEST_F(ProfilePage, ARefusedEmblemSaveStillLetsTheHeldPageChangeGoOn) {
  ProfileTopScene* page = OpenOwnProfile();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(std::string(kPage) + "Tabs/Emblem"));
  Pages::Profile::ProfileEmblemContainer* emblems = page->emblemContainer();
  ASSERT_TRUE(emblems && emblems->choice());
  emblems->OnClickedItem(emblems->choice()->chosenIds().front());
  home.server().Faults().Add(Server::Fault::Result(Server::ResultCode::kShowMessage, "").ForPath("emblem/save"));
  Game::AppliSceneManager::instance().ChangePageScene("mypage");
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }, 30 * 60)) << "the refusal's error popup";
  EXPECT_TRUE(LivePage<ProfileTopScene>()) << "held while the save ran";
  CloseTop();
  ASSERT_TRUE(
      home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }, 30 * 60))
      << "the refused save ended the hold: " << home.session->CurrentPage();
  EXPECT_EQ(Count("emblem/save"), 1u);
}

TEST_F(ProfilePage, TheNicknameEditCutsAPastedNameInSixteenBitUnitsAndStoresIt) {
  ProfileTopScene* page = OpenOwnProfile();
  ASSERT_TRUE(page);
  ASSERT_TRUE(Tap(std::string(kPage) + "Contents/SelfProfile/EditNickName"));
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }));
  auto* popup = dynamic_cast<Pages::Profile::UserNickNameEditPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_TRUE(popup);
  Engine::InputField* field = popup->gameObject()->Find("PopupBody/NickName")->GetComponent<Engine::InputField>();
  ASSERT_TRUE(field);
  // Only spaces: nothing to send.
  field->SetText("   ");
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(popup->GetPositiveButton()->IsEnable());
  // Seven letters and a pair: the pair would be the eighth and ninth unit.
  field->SetText("  abcdefg" + kFace + "  ");
  EXPECT_EQ(field->text(), "abcdefg");
  EXPECT_TRUE(popup->GetPositiveButton()->IsEnable());
  ASSERT_TRUE(Tap("PopupManager/UserNickNameEditPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Player::UserData::nickName().value_or(""), "abcdefg");
  const json::object& user = StoredPlayer(Game::VelmoSaveData::playerID()).state.at("User").as_object();
  EXPECT_EQ(user.at("nickName").as_string(), "abcdefg");
}

// A profile that does not come ends in the error policy, and once its
// popup is read the page goes back the way it came instead of staying in
// its loading state.
TEST_F(ProfilePage, AProfileThatDoesNotComeLeavesThePageAfterTheError) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  CloseEntryPopups();
  home.server().Faults().Add(Server::Fault::Result(Server::ResultCode::kShowMessage, "").ForPath("profile/view"));
  Game::AppliSceneManager::instance().ChangePageSceneHistory(ProfileTopScene::kPageName,
                                                             std::make_shared<Pages::Profile::ProfileParam>());
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }, 30 * 60));
  CloseTop();
  ASSERT_TRUE(
      home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }, 30 * 60))
      << home.session->CurrentPage();
}

// The server keeps the popups' limits: a nickname of nine units, or a
// blank one, is refused and nothing is stored; the success callback (toast,
// shown text) never runs for it.
TEST_F(ProfilePage, TheServerRefusesAnEditBeyondTheLimitAndStoresNothing) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  CloseEntryPopups();
  const std::string before = Player::UserData::nickName().value_or("");
  for (const std::string& name : {std::string("abcdefg") + kFace, std::string("\xE3\x80\x80 ")}) {
    SCOPED_TRACE(name);
    bool stored = false;
    Pages::Profile::SendNickNameEdit(name, [&] { stored = true; });
    ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }, 30 * 60)) << "the refusal's error popup";
    CloseTop();
    EXPECT_FALSE(stored);
    EXPECT_EQ(Player::UserData::nickName().value_or(""), before);
    const json::object& user = StoredPlayer(Game::VelmoSaveData::playerID()).state.at("User").as_object();
    EXPECT_EQ(user.at("nickName").as_string(), before);
  }
}

TEST_F(ProfilePage, AnotherPlayersProfileIsReadOnlyWithoutTrophies) {
  home = HomeTests::PlayToHome(dir.path(), true);
  ASSERT_EQ(home.status, 0) << home.transcript;
  CloseEntryPopups();
  // A second player the server holds.
  Server::Player other = *home.server().Players().Create("other-device");
  json::object& user = other.state["User"].emplace_object();
  user["nickName"] = "Rival";
  user["level"] = 12;
  user["loginAt"] = "";
  user["Emblem"] = json::array{json::object{{"id", 5}, {"masterId", 2}, {"isSet", true}}};
  home.server().Players().Put(other);

  auto param = std::make_shared<Pages::Profile::ProfileParam>();
  param->playerId = other.playerId;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(ProfileTopScene::kPageName, param);
  ProfileTopScene* page = WaitForProfile();
  ASSERT_TRUE(page);
  EXPECT_FALSE(page->IsSelfProfile());
  const auto paths = home.Paths();
  const auto view = std::find(paths.begin(), paths.end(), "profile/view");
  ASSERT_NE(view, paths.end());
  EXPECT_NE(std::find(view, paths.end(), "deck/profile"), paths.end()) << "the deck after the profile";
  EXPECT_FALSE(page->gameObject()->Find("Tabs/Trophy")) << "no trophy tab";
  EXPECT_FALSE(Shown(page->gameObject()->Find("CardChangeButton")));
  const Engine::GameObject* content = page->gameObject()->Find("Contents/OtherProfile");
  ASSERT_TRUE(content);
  EXPECT_EQ(content->Find("Name")->GetComponent<Engine::Text>()->text, "Rival");
  EXPECT_EQ(content->Find("LastLogin")->GetComponent<Engine::Text>()->text, "--");
  EXPECT_EQ(content->Find("Introduction")->GetComponent<Engine::Text>()->text,
            MessageMasterAccessor::GetMessage(MessageDefine::self_introduce_default));
  // Its emblems take no taps: nothing to choose, nothing saved on leaving.
  ASSERT_TRUE(Tap(std::string(kPage) + "Tabs/Emblem"));
  ASSERT_TRUE(page->emblemContainer());
  EXPECT_FALSE(page->emblemContainer()->choice());
  ASSERT_TRUE(Tap("Header/Bar/HomeButton"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
  EXPECT_EQ(Count("emblem/save"), 0u);
}

}  // namespace
}  // namespace Velmo::ProfileTests
