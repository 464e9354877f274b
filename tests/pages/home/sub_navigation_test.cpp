// The home banners' transition texts: the kind, the query and the
// segments as the parser reads them, every kind's tap through the
// navigator (page and parameter), the event button found in the scene,
// and the picture names and texts that may not become bundle names.
#include <gtest/gtest.h>

#include "app/navigation/campaign_page_params.h"
#include "app/navigation/gacha_top_param.h"
#include "app/popups/information_popup.h"
#include "app/popups/shell_widgets.h"
#include "engine/core/runtime.h"
#include "pages/home/navigation/home_event_button_link.h"
#include "pages/home/navigation/my_page_sub_navigation.h"
#include "pages/home/navigation/navigation_logic_factory.h"
#include "tests/app/navigation/navigator_fixture.h"

namespace Velmo::Pages::Home {
namespace {

using SubNavigationUtils::GetParamDictFromTransition;
using SubNavigationUtils::GetTypeOfBanner;

// The first piece has to equal a kind's name as a whole, with only its case ignored: "gachas/" is
// DEFAULT although it begins with "gacha". Empty text and unknown names end as DEFAULT too, not as
// an error.
TEST(TransitionTextTest, KindIsTheFirstPieceInAnyCase) {
  struct Case {
    const char* text;
    BannerType kind;
  };
  const Case cases[] = {
      {"", BannerType::DEFAULT},
      {"notTransition", BannerType::DEFAULT},
      {"gacha/?gacha_id=3", BannerType::GACHA},
      {"GACHA/?gacha_id=3", BannerType::GACHA},
      {"Group_Gacha/?gacha_id=3", BannerType::GROUP_GACHA},
      // The "?" before any "/" leaves the query in the first piece.
      {"gacha?gacha_id=3", BannerType::DEFAULT},
      {"lesson", BannerType::LESSON},
      {"shopitem", BannerType::SHOP_ITEM},
      {"event/?event_type=pvr", BannerType::EVENT},
      {"campaign/x/information", BannerType::CAMPAIGN},
      {"event_lottery_result/?lottery_id=1", BannerType::EVENT_REAL_LOTTERY_RESULT},
      {"sns_campaign/?sns_folder_id=1", BannerType::SNS_CAMPAIGN},
      {"voting/?campaign_manager_id=1", BannerType::VOTING},
      {"freebie/?campaign_manager_id=1", BannerType::FREEBIE},
      {"challenge_board/?campaign_manager_id=1", BannerType::CHALLENGE_BOARD},
      {"information/?info_page_id=4", BannerType::INFORMATION},
      {"summary_info/?asset_path=a", BannerType::SUMMARY_BANNER},
      {"gachas/?gacha_id=3", BannerType::DEFAULT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GetTypeOfBanner(c.text), c.kind);
  }
}

TEST(TransitionTextTest, QueryPairsAndSegments) {
  struct Case {
    const char* text;
    SubNavigationUtils::ParamDict params;
  };
  // A repeated key keeps its last value, so "a=1&a=2" gives a = 2. A value ends at a second "="
  // and the query at a second "?", a piece without "=" is dropped, and an empty key or value is
  // kept.
  const Case cases[] = {
      {"lesson", {}},
      {"gacha/?a=1&a=2", {{"a", "2"}}},
      {"gacha/?k=v=w", {{"k", "v"}}},
      {"gacha/?a=1?b=2", {{"a", "1"}}},
      {"gacha/?a=1&broken&b=", {{"a", "1"}, {"b", ""}}},
      {"gacha/?=x", {{"", "x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GetParamDictFromTransition(c.text), c.params);
  }
  // Segments count from 0 and include the kind: "information" is segment 2 and "15" segment 4, the
  // positions that the campaign kind reads.
  EXPECT_EQ(SubNavigationUtils::Segments("campaign/a/information/b/15"),
            (std::vector<std::string>{"campaign", "a", "information", "b", "15"}));
  EXPECT_EQ(SubNavigationUtils::Segments("lesson"), std::vector<std::string>{"lesson"});
}

TEST(TransitionTextTest, OnlyCatalogKeysBecomeBundleNames) {
  struct Case {
    const char* text;
    bool key;
  };
  // A slash may only stand between two non-empty pieces, and no piece may be "." or "..", so a key
  // cannot climb out of its folder. Dots inside a name, as in "a.b-c", are allowed.
  const Case cases[] = {
      {"banner_01", true}, {"2024/spring", true}, {"a.b-c", true},   {"", false},     {"..", false},
      {".", false},        {"../master", false},  {"a/../b", false}, {"/etc", false}, {"a/", false},
      {"a//b", false},     {"a\\b", false},       {"a\nb", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SubNavigationUtils::IsCatalogKey(c.text), c.key);
  }
  // Each placeholder takes the value at its index. One refused value, or a placeholder left
  // without a value, voids the whole path; no partly filled path comes back.
  EXPECT_EQ(SubNavigationUtils::BundlePath("p/{0}/{1}", {"12", "pic"}), "p/12/pic");
  EXPECT_EQ(SubNavigationUtils::BundlePath("p/{0}/{1}", {"..", "pic"}), std::nullopt);
  EXPECT_EQ(SubNavigationUtils::BundlePath("p/{0}/{1}", {"12"}), std::nullopt);
}

// A stand-in for the home page's event button.
class EventButtonStandIn : public Engine::ComponentBase<EventButtonStandIn>, public IHomeEventButton {
 public:
  bool shown = true;
  int clicks = 0;
  bool IsEventButtonShown() const override { return shown; }
  void OnClickedEventButton() override { ++clicks; }
};

class SubNavigationTapTest : public AppTests::NavigatorTest {
 protected:
  // Taps a banner of `text`; false when it has no tap action.
  static bool Tap(const std::string& text) {
    MyPageSubNavigation nav;
    nav.SetTransitionString(text);
    Action tap = nav.GetTransition();
    // An empty action is how a text says that it leads nowhere. A true result only means that an
    // action existed and was run, not that it had an effect; tests check the effect themselves.
    if (!tap) return false;
    tap();
    return true;
  }
  // The parameter of the newest page in the navigator's list, or null when the list is empty or
  // that parameter has another type. The pointer does not own its object, so the tests read it
  // before they navigate on.
  template <class T>
  const T* LastParam() {
    const auto& list = nav().SceneParamList();
    return list.empty() ? nullptr : dynamic_cast<const T*>(list.back().get());
  }
};

TEST_F(SubNavigationTapTest, EveryKindOpensItsPage) {
  struct Case {
    const char* text;
    const char* page;
  };
  // The voting, freebie and challenge_board kinds share one page, so the page name alone cannot
  // tell them apart.
  const Case cases[] = {
      {"shopitem", "shop"},
      {"lesson", "lesson_list"},
      {"LESSON", "lesson_list"},
      {"gacha/?gacha_id=7", "gacha_top"},
      {"group_gacha/?gacha_id=12", "gacha_top"},
      {"voting/?campaign_manager_id=3", "campaign/top/index"},
      {"freebie/?campaign_manager_id=3", "campaign/top/index"},
      {"challenge_board/?campaign_manager_id=3", "campaign/top/index"},
      {"event_lottery_result/?lottery_id=9", "event/lottery_animation/index"},
      {"summary_info/?asset_path=spring", "summary_info/index"},
      {"campaign/x/challenge", "challenge/beginner"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(Tap(c.text));
    EXPECT_EQ(nav().pageName(), c.page);
    // The page is left before the next row. Neighbouring rows expect the same page name, and a tap
    // that did nothing would otherwise pass on the name left by the row before.
    Settle();
    OpenTitle();
  }
}

TEST_F(SubNavigationTapTest, ParametersComeFromTheQuery) {
  ASSERT_TRUE(Tap("group_gacha/?gacha_id=12"));
  const auto* gacha = LastParam<App::GachaTopParam>();
  ASSERT_NE(gacha, nullptr);
  // The group kind does not hand its number on unchanged: 12 arrives as 121, while the plain gacha
  // kind below passes 30 as 30.
  EXPECT_EQ(gacha->initialGachaId, 121);
  Settle();
  OpenTitle();

  ASSERT_TRUE(Tap("gacha/?gacha_id=12&gacha_id=30"));
  ASSERT_NE(LastParam<App::GachaTopParam>(), nullptr);
  EXPECT_EQ(LastParam<App::GachaTopParam>()->initialGachaId, 30);
  Settle();
  OpenTitle();

  ASSERT_TRUE(Tap("challenge_board/?campaign_manager_id=4"));
  const auto* campaign = LastParam<App::CampaignTopSceneParam>();
  ASSERT_NE(campaign, nullptr);
  EXPECT_EQ(campaign->managerId, 4);
  // The type carries the banner's kind to the campaign page that several kinds share.
  EXPECT_EQ(campaign->campaignType, "challenge_board");
  Settle();
  OpenTitle();

  // A summary path the catalog cannot hold opens the page empty.
  ASSERT_TRUE(Tap("summary_info/?asset_path=../../master"));
  const auto* summary = LastParam<App::CommonInfoControllerParam>();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->AssetPath, "");
}

TEST_F(SubNavigationTapTest, KindsWithoutTheirKeyDoNothing) {
  // The rows lack a known kind, a query, the right key ("lottery" is not "lottery_id"), a numeric
  // id, or a known segment 2. The id 9999999999 is all digits but exceeds a 32-bit int, and it is
  // refused, not cut down.
  for (const char* text :
       {"", "notTransition", "gacha?gacha_id=3", "gacha/", "gacha/?gacha_id=x", "group_gacha/?gacha_id=9999999999",
        "voting/", "event_lottery_result/?lottery=1", "campaign/x", "campaign/x/other"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Tap(text));
  }
  // No page was opened before the loop, so the name is still empty unless one of the taps
  // navigated.
  EXPECT_EQ(nav().pageName(), "");
}

TEST_F(SubNavigationTapTest, CampaignInformationOpensTheArticleOfSegmentFour) {
  struct Case {
    const char* text;
    int article;  // 0: the list
  };
  // The campaign kind takes the article from segment 4, the information kind from info_page_id. A
  // missing or non-numeric number falls back to the list and the tap still works, unlike a gacha
  // id that is not a number.
  const Case cases[] = {
      {"campaign/x/information/y", 0},
      {"campaign/x/information/y/15", 15},
      {"campaign/x/information/y/nan", 0},
      {"information/?info_page_id=4", 4},
      {"information", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(Tap(c.text));
    auto* popup = dynamic_cast<App::InformationPopup*>(popups().currentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->detailId(), c.article);
    popups().Clear();
    // The next row reads the popup on top, so the old one has to be gone first; otherwise its
    // article could be taken for the new one.
    ASSERT_TRUE(RunUntil([&] { return popups().OpenedPopupCount() == 0; }));
  }
  // Segment 2 is compared exactly.
  EXPECT_FALSE(Tap("campaign/x/Information/y/15"));
}

TEST_F(SubNavigationTapTest, AnEventBannerTapsTheShownEventButton) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  Engine::GameObject* object = Engine::GameObject::Create("EventButton");
  auto* button = object->AddComponent<EventButtonStandIn>();
  ASSERT_TRUE(Tap("event/?event_type=pvr&event_module_name=m"));
  EXPECT_EQ(button->clicks, 1);
  button->shown = false;
  // The tap still reports true, because the action is handed out whatever the button's state; only
  // the unchanged click count shows that nothing was pressed.
  ASSERT_TRUE(Tap("event"));
  EXPECT_EQ(button->clicks, 1) << "a hidden event button is not tapped";
  // The button is destroyed and a frame passes before the last tap, so that the action runs with
  // no button to find and has to cope with that.
  runtime.Destroy(object);
  StepFrames(1);
  EXPECT_TRUE(Tap("event")) << "the action checks for the button when it runs";
}

TEST(NavigationLogicFactoryTest, EveryKindHasItsLogic) {
  EXPECT_NE(dynamic_cast<GachaNavigation*>(NavigationLogicFactory::GetBannerLogic("group_gacha").get()), nullptr);
  EXPECT_NE(dynamic_cast<FreebieNavigation*>(NavigationLogicFactory::GetBannerLogic("freebie").get()), nullptr);
  EXPECT_NE(dynamic_cast<ChallengeBoardNavigation*>(NavigationLogicFactory::GetBannerLogic("challenge_board").get()),
            nullptr);
  EXPECT_NE(dynamic_cast<SummaryInfoNavigation*>(NavigationLogicFactory::GetBannerLogic("summary_info").get()),
            nullptr);
  auto shop = NavigationLogicFactory::GetBannerLogic("ShopItem");
  // The typeid comparison asks for exactly the base class. A dynamic_cast to the base would also
  // accept every derived logic and prove nothing here.
  EXPECT_EQ(typeid(*shop), typeid(NavigationTypeLogicBase));
  // With no class of its own, the shop kind is told apart only by the banner type its logic holds.
  EXPECT_EQ(shop->bannerType(), BannerType::SHOP_ITEM);
}

}  // namespace
}  // namespace Velmo::Pages::Home
