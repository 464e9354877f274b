// The menu page in the app against the local servers: the header's menu
// button opens it with history, its header and the bars' extra callbacks,
// the costume badge read once, the buttons' tap loggers, the transfer
// button's method menu, and a page the content set lacks, whose error popup
// returns to a title that starts again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/menu/menu/page_menu_controller.h"
#include "pages/title/top/top_controller.h"
#include "pages/title/transfer/transfer_register_popup.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/analytics/tap_event_loggers.h"
#include "ui/footer.h"
#include "ui/message_popup.h"

namespace Velmo::MenuTests {
namespace {

using Engine::UIDriver;
using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;

constexpr const char* kMenuButton = "Header/Bar/MenuButton";
constexpr const char* kMenuRoot = "AppliSceneManager/MainContent/";

class MenuPageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  // The home page with its entry popups closed, then the menu.
  Pages::Menu::PageMenuController* OpenMenu(bool fixturePlayer) {
    home = HomeTests::PlayToHome(dir.path(), fixturePlayer);
    EXPECT_EQ(home.status, 0) << home.transcript;
    EXPECT_TRUE(home.WaitForForcedInformation());
    EXPECT_TRUE(UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    EXPECT_TRUE(Idle());
    for (int guard = 0; guard < 10 && TopPopup(); ++guard) {
      Engine::GameObject* top = TopPopup();
      bool closed = false;
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/CloseButton", "PopupBody/ButtonRoot/Negative",
                                 "PopupBody/ButtonRoot/Positive"}) {
        Engine::GameObject* target = top->Find(button);
        if (!closed && target && target->activeInHierarchy()) closed = UIDriver::Tap(target);
      }
      EXPECT_TRUE(closed) << top->name();
      EXPECT_TRUE(Idle());
    }
    EXPECT_EQ(home.session->CurrentPage(), "mypage");
    EXPECT_TRUE(UIDriver::Tap(kMenuButton)) << "the header's menu button shows on the home page";
    Pages::Menu::PageMenuController* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<Pages::Menu::PageMenuController>();
      return page && !home.session->IsBusy();
    }));
    EXPECT_EQ(home.session->CurrentPage(), Pages::Menu::PageMenuController::kPageName);
    return page;
  }
  bool TapMenu(const std::string& button) { return UIDriver::Tap(kMenuRoot + button); }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(MenuPageTest, OpensWithItsHeaderAndTheBarsKeepTheirWayBack) {
  Pages::Menu::PageMenuController* page = OpenMenu(false);
  ASSERT_NE(page, nullptr);
  App::Header& header = App::Header::instance();
  ASSERT_TRUE(header._titleText);
  EXPECT_EQ(header._titleText->text, ::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::menu_title));
  EXPECT_TRUE(header.onTapHomeButtonCallBack()) << "an empty extra callback while the menu is open";
  ASSERT_TRUE(UI::Footer::exists());
  EXPECT_TRUE(UI::Footer::instance().backButtonCallBack);
  using Type = UI::TapMenuButtonEventLogger::ButtonType;
  const std::pair<const char*, std::optional<Type>> buttons[] = {
      {"ShowFriend", std::nullopt},
      {"ShowItem", Type::Item},
      {"ShowProfile", Type::Profile},
      {"ShowSetting", Type::Setting},
      {"ShowSupport", Type::Support},
      {"ShowHowToPlay", Type::HowToPlay},
      {"ShowChangeCostume", Type::ChangeCostum},
      {"ShowTransfer", Type::Transfer},
      {"ShowCredit", Type::Credit},
      {"ShowOpeningMovie", Type::OpeningMovie},
      {"ShowTitlePage", Type::ToTitle},
  };
  for (const auto& [button, type] : buttons) {
    SCOPED_TRACE(button);
    const Engine::GameObject* object = UIDriver::Find(std::string(kMenuRoot) + button);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(UIDriver::IsReachable(object));
    // Each button's tap logger, by the menu's button list.
    const auto* logger = object->GetComponent<UI::TapMenuButtonEventLogger>();
    EXPECT_EQ(logger ? std::optional<Type>(logger->type()) : std::nullopt, type);
  }

  // The footer's back goes back in the history, to the home page, and the
  // menu's callbacks leave with it.
  ASSERT_TRUE(UIDriver::Tap("Footer/BackButton")) << Engine::UIDump::Dump();
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
  EXPECT_EQ(LivePage<Pages::Menu::PageMenuController>(), nullptr);
  EXPECT_FALSE(App::Header::instance().onTapHomeButtonCallBack());
  EXPECT_FALSE(UI::Footer::instance().backButtonCallBack);
}

TEST_F(MenuPageTest, TheTransferButtonOpensTheTransferMethodMenu) {
  ASSERT_NE(OpenMenu(false), nullptr);
  ASSERT_TRUE(TapMenu("ShowTransfer"));
  ASSERT_TRUE(home.StepUntil([] {
    return TopIsReady() &&
           dynamic_cast<Pages::Title::TransferRegisterPopup*>(UI::PopupManager::instance().currentPopup());
  })) << Engine::UIDump::Dump();
  EXPECT_EQ(home.session->CurrentPage(), Pages::Menu::PageMenuController::kPageName);
}

// The content set holds no friend page yet: a page no catalog lists is no
// broken file, so the tap leaves the player on the menu, with no popup,
// and the menu's other buttons still work.
TEST_F(MenuPageTest, APageTheContentLacksLeavesThePlayerOnTheMenu) {
  ASSERT_NE(OpenMenu(false), nullptr);
  ASSERT_TRUE(TapMenu("ShowFriend"));
  int frames = 0;
  ASSERT_TRUE(home.StepUntil([&] { return ++frames > 60 && !home.session->IsBusy(); }));
  EXPECT_EQ(UI::PopupManager::instance().currentPopup(), nullptr) << Engine::UIDump::Dump();
  EXPECT_EQ(home.session->CurrentPage(), Pages::Menu::PageMenuController::kPageName);
  ASSERT_TRUE(UIDriver::Tap("Footer/BackButton"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }))
      << Engine::UIDump::Dump();
}

// The fixture player owns costumes the settings record has not seen: the
// badge shows, and stays while the menu is open even once they are seen.
TEST_F(MenuPageTest, TheCostumeBadgeShowsUnseenCostumesAsTheMenuOpened) {
  Pages::Menu::PageMenuController* page = OpenMenu(true);
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(Player::UserData::Costume().empty());
  ASSERT_TRUE(App::AppliSaveData::HaveNewCostume());
  Engine::GameObject* badge = page->gameObject()->Find("ShowChangeCostume/Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->activeSelf());
  std::vector<std::int32_t> seen;
  for (const Player::UserCostume& costume : Player::UserData::Costume()) seen.push_back(costume.masterId);
  App::AppliSaveData::set_userCostomesMasterIds(seen);
  ASSERT_FALSE(App::AppliSaveData::HaveNewCostume());
  home.StepUntil([] { return false; }, 10);
  EXPECT_TRUE(badge->activeSelf()) << "read once, when the menu opened";

  // Opened again, the menu reads the list anew.
  ASSERT_TRUE(UIDriver::Tap("Footer/BackButton"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }));
  ASSERT_TRUE(UIDriver::Tap(kMenuButton));
  ASSERT_TRUE(home.StepUntil([&] {
    page = LivePage<Pages::Menu::PageMenuController>();
    return page && !home.session->IsBusy();
  }));
  badge = page->gameObject()->Find("ShowChangeCostume/Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
}  // namespace Velmo::MenuTests
