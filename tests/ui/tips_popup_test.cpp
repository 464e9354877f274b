// The tips popup opened through its openers from the bundle store that holds
// the content set's real layout: the tips of a page key in table order from
// the common, an event's or a campaign's table, the arrows at each end, the
// pages refilled as the player pages with the arrows and by swiping, the
// picture paths, and the close action after the pop.
#include "ui/tips_popup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_services.h"
#include "masterdata/master_data_accessor.h"
#include "tests/ui/ui_test_support.h"
#include "tools/pinned_clock.h"

namespace Velmo::UI::Testing {
namespace {

using Engine::GameObject;
using Engine::UIDriver;

class TipsPopupTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    const auto package = root / "package";
    std::filesystem::create_directories(package / "event" / "m1");
    std::filesystem::create_directories(package / "campaign" / "voting" / "tips");
    // Ids out of order: the table's order is the order shown.
    std::ofstream(package / "tips.csv") << "id,pageKey,image,description\n"
                                           "5,Lesson,tips_05,tip_a\n"
                                           "2,Work,tips_02,tip_b\n"
                                           "3,Lesson,tips_03,tip_b\n"
                                           "9,Lesson,tips_09,tip_c\n"
                                           "4,lesson,tips_04,tip_a\n"
                                           "6,Single,tips_06,tip_a\n";
    std::ofstream(package / "message.csv") << kMessages << "112,message_close,閉じる,닫기\n"
                                           << "9001,tip_a,First tip,First tip\n"
                                           << "9002,tip_b,Second tip,Second tip\n"
                                           << "9003,tip_c,Third tip,Third tip\n";
    std::ofstream(package / "event" / "manager.csv")
        << "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,rankingBenefitAt,"
           "lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n"
        << "12,pvr,0,m1,,,2020-01-01 00:00:00,2040-01-01 00:00:00,,,,,,,\n";
    std::ofstream(package / "event" / "m1" / "tips.csv") << "id,pageKey,image,description\n"
                                                            "1,Lesson,ev_01,tip_c\n"
                                                            "2,Other,ev_02,tip_a\n";
    std::ofstream(package / "campaign" / "voting" / "tips" / "7.csv") << "id,pageKey,image,description\n"
                                                                         "1,Vote,vote_01,tip_a\n"
                                                                         "2,Vote,vote_02,tip_b\n";
    MasterData::InstallEventModuleResolver();
    UISettings::SetPictureLoader([this](const std::string& path, Engine::Image*, std::function<void()> loaded) {
      pictures.push_back(path);
      loads.push_back(std::move(loaded));
    });
    store = std::make_shared<StandInBundles>(root / "bundles", Engine::LayoutFiles::SourceFolder() / "bundles");
    PopupFactory::SetLoader(store);
    bool ready = false;
    Popups().Initialize([&ready] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&ready] { return ready; }, 20));
  }
  void TearDown() override {
    MasterData::EventServices::Reset();
    UITest::TearDown();
  }

  TipsPopup* Top() { return dynamic_cast<TipsPopup*>(PopupManager::instance().currentPopup()); }
  bool Shown(const std::string& below) {
    GameObject* o = UIDriver::Find(TopPath(below));
    return o && o->activeInHierarchy();
  }
  std::string CurrentText() {
    GameObject* page = Top()->_swapConstroller->currentScrollObj();
    return page->GetComponent<TipsPopupItem>()->_description->text;
  }
  void Open(const std::string& pageKey, int eventId = 0) {
    PopupManager::instance().OpenTipsPopup(eventId, pageKey, [this] { closes.push_back(OpenedCount()); });
    harness.StepSeconds(0.5);
    ASSERT_NE(Top(), nullptr);
  }
  int OpenedCount() { return PopupManager::instance().OpenedPopupCount(); }

  Tools::PinnedClock clock{Engine::DateTime::FromCivil(2030, 1, 1, 0, 0, 0)};
  std::shared_ptr<StandInBundles> store;
  std::vector<std::string> pictures;
  std::vector<std::function<void()>> loads;
  std::vector<int> closes;
};

TEST_F(TipsPopupTest, TheTipsOfAPageKeyInTableOrderPageWithTheArrows) {
  Open("Lesson");
  EXPECT_EQ(Top()->tipsIdList(), (std::vector<int>{5, 3, 9})) << "exact key, table order";
  EXPECT_EQ(CurrentText(), "First tip");
  EXPECT_TRUE(Shown("RightArrow"));
  EXPECT_FALSE(Shown("LeftArrow"));
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.front(), "initial/textures/tips/tips_05");

  ASSERT_TRUE(UIDriver::Tap(TopPath("RightArrow")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(CurrentText(), "Second tip");
  EXPECT_TRUE(Shown("RightArrow"));
  EXPECT_TRUE(Shown("LeftArrow"));
  ASSERT_TRUE(UIDriver::Drag(TopPath("Pages/TouchArea"), {-60, 0}, 3));
  harness.StepSeconds(0.5);
  EXPECT_EQ(CurrentText(), "Third tip");
  EXPECT_FALSE(Shown("RightArrow")) << "the last page offers only the back arrow";
  EXPECT_TRUE(Shown("LeftArrow"));
  // No wrap at the end.
  ASSERT_TRUE(UIDriver::Drag(TopPath("Pages/TouchArea"), {-60, 0}, 3));
  harness.StepSeconds(0.5);
  EXPECT_EQ(CurrentText(), "Third tip");
  ASSERT_TRUE(UIDriver::Tap(TopPath("LeftArrow")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(CurrentText(), "Second tip");

  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Close")));
  harness.StepSeconds(0.5);
  EXPECT_EQ(closes, std::vector<int>{0}) << "the close action runs after the pop";
}

TEST_F(TipsPopupTest, APageStaysTransparentUntilItsPictureHasLoaded) {
  Open("Lesson");
  GameObject* page = Top()->_swapConstroller->currentScrollObj();
  auto* item = page->GetComponent<TipsPopupItem>();
  EXPECT_FLOAT_EQ(item->_canvasGroup->alpha, 0);
  EXPECT_EQ(item->_description->text, "First tip") << "the text does not wait for the picture";
  loads.front()();
  EXPECT_FLOAT_EQ(item->_canvasGroup->alpha, 1);
  // A tip whose row is missing leaves the page transparent with its text.
  item->Initialize(404, 0);
  EXPECT_FLOAT_EQ(item->_canvasGroup->alpha, 0);
  EXPECT_EQ(item->_description->text, "First tip");
}

TEST_F(TipsPopupTest, OneTipShowsNoArrowsAndNoTipStartsNoCarousel) {
  Open("Single");
  EXPECT_FALSE(Shown("RightArrow"));
  EXPECT_FALSE(Shown("LeftArrow"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Close")));
  harness.StepSeconds(0.5);

  pictures.clear();
  Open("Nothing");
  EXPECT_TRUE(Top()->tipsIdList().empty());
  EXPECT_FALSE(Top()->_swapConstroller->isInitialize());
  EXPECT_TRUE(pictures.empty()) << "no page is filled";
  EXPECT_TRUE(Shown("RightArrow")) << "the arrows stay as the layout has them";
  EXPECT_TRUE(Shown("LeftArrow"));
}

TEST_F(TipsPopupTest, AnEventIdShowsOnlyThatEventsTipsFromItsFolder) {
  Open("Lesson", 12);
  EXPECT_EQ(Top()->tipsIdList(), std::vector<int>{1});
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.front(), "partial/textures/zemra/event_tips/m1/ev_01");
  EXPECT_EQ(CurrentText(), Game::MasterDataAccessor::eventManager().GetMessage(12, "tip_c"));
}

TEST_F(TipsPopupTest, AVotingCampaignReadsItsNumberedTableAndFolder) {
  TipsPopup::Param param;
  param.tipsType = TipsPopup::NewTipsType::Voting;
  param.referenceId = 7;
  param.pageKey = "Vote";
  PopupManager::instance().OpenVotingTipsPopup(param);
  harness.StepSeconds(0.5);
  ASSERT_NE(Top(), nullptr);
  EXPECT_EQ(Top()->tipsIdList(), (std::vector<int>{1, 2}));
  ASSERT_GE(pictures.size(), 2u);
  EXPECT_EQ(pictures[0], "partial/textures/zemra/campaign_tips/voting/7/vote_01");
  EXPECT_EQ(pictures[1], "partial/textures/zemra/campaign_tips/voting/7/vote_02") << "the side page";
  EXPECT_EQ(CurrentText(), "First tip");
}

}  // namespace
}  // namespace Velmo::UI::Testing
