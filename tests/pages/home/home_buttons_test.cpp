// Where each button of the home page leads, tapped as a player taps it on
// the home page of the app against the local servers, on a fresh player and
// on the fixture player: the page it opens (its name as the navigator shows
// it) and the one popup it opens, if any; a page the content set does not
// carry leaves the player on the home page. Each button and banner carries
// its tap logger, which records nothing: a tap sends no behaviour log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/scene/scene_manager.h"
#include "pages/home/mypage/mypage_controller.h"
#include "pages/home/widgets/event_banner_cell.h"
#include "player/logic/work_rules.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/analytics/tap_event_loggers.h"
#include "ui/popup_manager.h"

namespace Velmo::HomeTests {
namespace {

using Pages::Home::MypageController;

MypageController* Home() {
  MypageController* page = Engine::Runtime::Current().FindObjectOfType<MypageController>();
  return page && page->gameObject()->activeInHierarchy() ? page : nullptr;
}

// The popup on top, by its object's name; "" with none.
std::string TopPopupName() {
  Engine::GameObject* top = TopPopup();
  return top ? top->name() : std::string();
}

struct ButtonCase {
  const char* button;  // below AppliSceneManager/MainContent
  const char* page;    // the page shown afterwards
  const char* popup;   // the popup on top afterwards; "" for none
};

class HomeButtons : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  // The home page with its entry popups closed and its back key armed.
  bool AtRestOnHome() {
    return home.StepUntil([&] {
      if (UI::PopupManager::instance().OpenedPopupCount() > 0 && TopIsReady()) UI::PopupManager::instance().Clear();
      return Home() && Home()->isBackKeyArmed() && UI::PopupManager::instance().OpenedPopupCount() == 0 &&
             !home.session->IsBusy();
    });
  }

  Testing::TempFolder dir;
  HomeSession home;
};

TEST_P(HomeButtons, EachButtonLeadsToItsPageOrPopup) {
  home = PlayToHome(dir.path(), GetParam());
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  ASSERT_TRUE(AtRestOnHome()) << Engine::UIDump::Dump();

  const ButtonCase cases[] = {
      // A page with tips opens them on its first visit.
      {"LessonButton", "lesson_list", "TipsPopup"},
      {"WorkButton", "work/list/index", "TipsPopup"},
      {"CardButton", "cardtop", ""},
      {"GachaButton", "gacha_top", ""},
      {"ShopButton", "shop", ""},
      {"MemoryButton", "memory_member_list", ""},
      {"AlbumButton", "album/top/index", ""},
      {"PresentBoxButton", "mypage", "PresentBoxPopup"},
      {"InfoButton", "mypage", "InformationPopup"},
      // The beginner missions until the series is cleared (the fixture's
      // player has cleared it), then the mission list.
      {"ChallengeButton", GetParam() ? "challenge/list" : "challenge/beginner", ""},
      // Pages the content set does not carry: the player stays home, with
      // no popup (no error, no broken-file notice).
      {"FriendButton", "mypage", ""},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.button);
    const std::string path = std::string("AppliSceneManager/MainContent/") + c.button;
    ASSERT_TRUE(Engine::UIDriver::Tap(path)) << Engine::UIDump::Dump();
    ASSERT_TRUE(home.StepUntil([&] {
      const bool there = home.session->CurrentPage() == c.page && TopPopupName() == c.popup;
      return there && !home.session->IsBusy() && !Game::SceneManager::instance().isProgressing();
    })) << "on "
        << home.session->CurrentPage() << " with popup '" << TopPopupName() << "'\n"
        << Engine::UIDump::Dump();
    EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), *c.popup ? 1 : 0) << Engine::UIDump::Dump();
    // Home again, as the footer's home button does.
    UI::PopupManager::instance().Clear();
    if (home.session->CurrentPage() != MypageController::kPageName)
      Game::AppliSceneManager::instance().ChangePageScene(MypageController::kPageName);
    ASSERT_TRUE(AtRestOnHome()) << Engine::UIDump::Dump();
  }
}

TEST_P(HomeButtons, EachButtonCarriesItsTapLoggerAndATapSendsNothingMore) {
  using Type = UI::TapMypageButtonEventLogger::ButtonType;
  home = PlayToHome(dir.path(), GetParam());
  ASSERT_EQ(home.status, 0) << home.transcript;
  ASSERT_TRUE(home.WaitForForcedInformation());
  ASSERT_TRUE(AtRestOnHome()) << Engine::UIDump::Dump();
  const std::string page = "AppliSceneManager/MainContent/";
  Engine::GameObject* root = Home()->gameObject();
  // Also the arrows, which show only with two banners or more.
  const auto kindAt = [&](const std::string& path) -> std::optional<Type> {
    Engine::GameObject* object = root->Find(path);
    auto* logger = object ? object->GetComponent<UI::TapMypageButtonEventLogger>() : nullptr;
    return logger ? std::optional<Type>(logger->type()) : std::nullopt;
  };
  const std::pair<const char*, Type> buttons[] = {
      {"LessonButton", Type::Lesson},
      {"WorkButton", Type::Work},
      {"CardButton", Type::Card},
      {"GachaButton", Type::Gacha},
      {"ShopButton", Type::Shop},
      {"MemoryButton", Type::Memory},
      {"FriendButton", Type::Friend},
      {"PresentBoxButton", Type::Present},
      {"InfoButton", Type::Information},
      {"BannerSlider/Next", Type::BannerScroll},
      {"BannerSlider/Prev", Type::BannerScroll},
  };
  for (const auto& [path, type] : buttons) EXPECT_EQ(kindAt(path), type) << path;
  EXPECT_EQ(kindAt("ChallengeButton"), Logic::IsClearedBeginnerChallenge() ? Type::Challenge : Type::BeginnerChallenge);

  // Each banner's logger holds its banner's id.
  for (auto* cell : Engine::Runtime::Current().FindObjectsOfType<Pages::Home::EventBannerCell>()) {
    if (!cell->gameObject()->activeInHierarchy()) continue;
    auto* logger = cell->gameObject()->GetComponent<UI::TapBannerEventLogger>();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->bannerID, cell->banner().id);
  }

  // A tap sends no behaviour log of its own: the news button opens its
  // popup and nothing reaches the server's log endpoints.
  const auto logs = [&] {
    std::size_t n = 0;
    for (const auto& record : home.server().Log().Entries()) n += record.path.rfind("log/", 0) == 0 ? 1 : 0;
    return n;
  };
  const std::size_t before = logs();
  ASSERT_TRUE(Engine::UIDriver::Tap(page + "InfoButton")) << Engine::UIDump::Dump();
  ASSERT_TRUE(home.StepUntil([] { return TopPopupName() == "InformationPopup"; })) << Engine::UIDump::Dump();
  ASSERT_TRUE(home.StepUntil([&] { return !home.session->IsBusy(); }));
  EXPECT_EQ(logs(), before);
}

std::string PlayerName(const ::testing::TestParamInfo<bool>& player) { return player.param ? "fixture" : "fresh"; }

INSTANTIATE_TEST_SUITE_P(Players, HomeButtons, ::testing::Values(false, true), PlayerName);

}  // namespace
}  // namespace Velmo::HomeTests
