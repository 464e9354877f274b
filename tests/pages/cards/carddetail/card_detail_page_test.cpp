// The card detail page over the app itself against the local servers: a
// player filled from the user-info fixture, given a card of the content set
// with enhance points and flowers, opens the page from the home page; a
// level-up through the popup, a limit break by items with its animation,
// a sale through the sale popups, and a popup answer that reaches the page
// after it went.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/user_info_request.h"
#include "pages/cards/carddetail/card_detail_controller.h"
#include "pages/cards/carddetail/card_popups.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/page_start_animation.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Cards {
namespace {

namespace json = boost::json;

constexpr std::int64_t kTarget = 9000001;
constexpr std::int32_t kCommon = 101;  // rarity 1, member 1: its flower is item of attribute 1, rarity 1
constexpr const char* kPage = "AppliSceneManager/MainContent/";

CardDetailController* Page() { return Engine::Runtime::Current().FindObjectOfType<CardDetailController>(); }

std::string TextAt(const std::string& path) {
  Engine::GameObject* o = Engine::UIDriver::Find(path);
  Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

std::int32_t FlowerOf(std::int32_t attribute, std::int32_t rarity) {
  for (const auto& row : Game::MasterDataAccessor::item().All()) {
    if (row.type == "Flower" && row.attribute == attribute && row.rarity == rarity) return row.id;
  }
  return 0;
}

class CardDetailPage : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  int Count(const std::string& path) const {
    int n = 0;
    for (const std::string& p : home.Paths()) n += p == path ? 1 : 0;
    return n;
  }

  // The fixture player at home, then given the card, 250 enhance points
  // and 10 flowers on the server, which a user info brings to the store.
  void OpenDetail() {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
    const std::int32_t flower = FlowerOf(1, 1);
    ASSERT_NE(flower, 0);
    Server::GameServer& server = home.server();
    const std::vector<std::string> ids = server.Players().PlayerIds();
    ASSERT_EQ(ids.size(), 1u);
    std::optional<Server::Player> player = server.Players().Find(ids.front());
    ASSERT_TRUE(player);
    json::object& user = player->state["User"].as_object();
    user["Card"].as_array().push_back(json::object{{"id", kTarget},
                                                   {"masterId", kCommon},
                                                   {"experience", 0},
                                                   {"exceed", 0},
                                                   {"flagProtection", 0},
                                                   {"flagCharmBoard", 0}});
    // One row per item: the fixture may hold the flower already.
    json::array& items = user["Item"].as_array();
    for (const std::pair<std::int32_t, int>& grant : {std::pair<std::int32_t, int>{1, 250}, {flower, 10}}) {
      const std::int32_t itemId = grant.first;
      const int number = grant.second;
      items.erase(std::remove_if(items.begin(), items.end(),
                                 [itemId](const json::value& row) {
                                   return row.as_object().at("itemId").to_number<std::int64_t>() == itemId;
                                 }),
                  items.end());
      items.push_back(json::object{{"id", 8000000 + itemId}, {"itemId", itemId}, {"number", number}});
    }
    server.Players().Put(*player);
    bool done = false;
    auto info = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(info);
    info->Send([&done](const auto&) { done = true; }, nullptr);
    ASSERT_TRUE(home.StepUntil([&] { return done; }));

    Player::Card card;
    for (const Player::Card& owned : Player::UserData::Card()) {
      if (owned.id == kTarget) card = owned;
    }
    ASSERT_EQ(card.id, kTarget);
    Game::AppliSceneManager::instance().ChangePageSceneHistory(CardDetailParam::kPageName,
                                                               std::make_shared<CardDetailParam>(card));
    ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "carddetail" && !home.session->IsBusy(); }))
        << home.session->CurrentPage();
    ASSERT_NE(Page(), nullptr);
    ASSERT_EQ(Engine::UIDriver::PathOf(Page()->gameObject()) + "/", kPage);
    // The first visit of the page key opens its tips; they are closed here.
    CloseDownloadErrors();
  }

  // Pops the download-error messages the pictures of a popup open over it.
  void CloseDownloadErrorsAbove() {
    for (int i = 0; i < 10; ++i) home.session->Step();
    for (int guard = 0; guard < 20 && !dynamic_cast<CardDetailPopup*>(UI::PopupManager::instance().currentPopup());
         ++guard) {
      UI::PopupManager::instance().Pop();
      for (int i = 0; i < 10; ++i) home.session->Step();
    }
  }

  void CloseDownloadErrors() {
    for (int i = 0; i < 10; ++i) home.session->Step();
    UI::PopupManager::instance().Clear();
    ASSERT_TRUE(home.StepUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
    for (int i = 0; i < 10; ++i) home.session->Step();
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(CardDetailPage, ALevelUpToTheMostPointsAllowCountsTheLevelBlockUp) {
  OpenDetail();
  EXPECT_EQ(TextAt(std::string(kPage) + "Info/Level"), "1");
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Buttons/LevelUp"));
  ASSERT_TRUE(home.StepUntil(
      [&] { return Engine::UIDriver::Find("PopupManager/CardEnhancePopup") != nullptr && !home.session->IsBusy(); }));
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardEnhancePopup/PopupBody/Max"));
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardEnhancePopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return Count("card/enhance") == 1 && !home.session->IsBusy(); }));
  // Level 5 takes 200 of the 250 points; the count-ups run a second.
  ASSERT_TRUE(home.StepUntil([] { return TextAt(std::string(kPage) + "Info/Level") == "5"; }, 120));
  ASSERT_NE(Page(), nullptr);
  EXPECT_EQ(Page()->card().Level(), 5);
  EXPECT_EQ(Engine::UIDriver::Find("PopupManager/CardEnhancePopup"), nullptr) << "the stack was cleared";
}

TEST_F(CardDetailPage, ALimitBreakByFlowersPlaysItsAnimationUntilTwoTaps) {
  OpenDetail();
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Buttons/SkillUp"));
  ASSERT_TRUE(home.StepUntil(
      [&] { return Engine::UIDriver::Find("PopupManager/CardExceedPopup") != nullptr && !home.session->IsBusy(); }));
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardExceedPopup/PopupBody/HeadTab/Item"));
  Engine::GameObject* items = Engine::UIDriver::Find("PopupManager/CardExceedPopup/PopupBody/Items");
  ASSERT_TRUE(items && items->activeInHierarchy()) << "the item tab shows the flowers";
  Engine::GameObject* positive = Engine::UIDriver::Find("PopupManager/CardExceedPopup/PopupBody/ButtonRoot/Positive");
  ASSERT_TRUE(positive && positive->GetComponent<UI::ButtonBase>()->IsEnable());
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardExceedPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil([&] { return Count("card/exceed/item") == 1 && !home.session->IsBusy(); }));
  ASSERT_TRUE(home.StepUntil([] { return Page() && Page()->card().exceed == 1; }))
      << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(TextAt(std::string(kPage) + "Info/LevelMax").find("30") != std::string::npos, true);
  const std::string screen = std::string(kPage) + "AnimationParent/ExceedAnimation/Screen";
  ASSERT_TRUE(Engine::UIDriver::Find(screen));
  CloseDownloadErrors();
  Engine::GameObject* shown = Engine::UIDriver::Find(std::string(kPage) + "AnimationParent/ExceedAnimation");
  ASSERT_TRUE(shown);
  auto* show = shown->GetComponent<CardExceedAnimation>();
  ASSERT_TRUE(show);
  ASSERT_TRUE(Engine::UIDriver::Tap(screen));  // skips
  EXPECT_TRUE(show->isAnimationEnded());
  // A button takes the next tap after its interval.
  for (int i = 0; i < 30; ++i) home.session->Step();
  ASSERT_TRUE(Engine::UIDriver::Tap(screen));  // closes
  EXPECT_TRUE(home.StepUntil([&] { return Engine::UIDriver::Find(screen) == nullptr; }, 10));
}

// Left alone, the limit-break show plays its time line: the card before,
// then the attribute's burst into the card after, and only the end of that
// state marks it ended; one tap then closes it.
TEST_F(CardDetailPage, ALimitBreakShowLeftAloneEndsWithItsAnimation) {
  OpenDetail();
  const UI::PageStartAnimation* start = Page()->gameObject()->GetComponent<UI::PageStartAnimation>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->page, UI::PageStartAnimation::PAGE_TYPE::CARD_Detail);
  ASSERT_TRUE(start->Left && start->Right);
  EXPECT_EQ(start->Left->name(), "Picture");
  EXPECT_EQ(start->Right->name(), "Info");
  // Jumped apart and slid back as the picture loaded: where they started.
  // The picture is read on a worker thread, so on a loaded machine the
  // slide may still be under way for a few frames once the page settled.
  home.StepUntil(
      [&] {
        return std::abs(start->Left->transform().localPosition.x) < 0.5F &&
               std::abs(start->Right->transform().localPosition.x) < 0.5F;
      },
      30);
  EXPECT_NEAR(start->Left->transform().localPosition.x, 0.0F, 0.5F);
  EXPECT_NEAR(start->Right->transform().localPosition.x, 0.0F, 0.5F);

  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Buttons/SkillUp"));
  ASSERT_TRUE(home.StepUntil(
      [&] { return Engine::UIDriver::Find("PopupManager/CardExceedPopup") != nullptr && !home.session->IsBusy(); }));
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardExceedPopup/PopupBody/HeadTab/Item"));
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardExceedPopup/PopupBody/ButtonRoot/Positive"));
  const std::string path = std::string(kPage) + "AnimationParent/ExceedAnimation";
  ASSERT_TRUE(home.StepUntil([&] { return Engine::UIDriver::Find(path) != nullptr; }));
  auto* show = Engine::UIDriver::Find(path)->GetComponent<CardExceedAnimation>();
  const Engine::Animator* animator = Engine::UIDriver::Find(path)->GetComponent<Engine::Animator>();
  ASSERT_TRUE(show && animator && animator->controller) << "the show plays the content's controller";
  EXPECT_FALSE(show->isAnimationEnded());
  const std::string burst = "Attribute" + std::to_string(Page()->card().Master().attribute);
  ASSERT_TRUE(home.StepUntil([&] { return animator->GetCurrentAnimatorStateInfo().IsName(burst); }))
      << "the time line changes to the card's attribute";
  EXPECT_FALSE(show->isAnimationEnded());
  ASSERT_TRUE(home.StepUntil([&] { return show->isAnimationEnded(); })) << "its end marks the show ended";
  EXPECT_EQ(animator->unreceivedEvents(), 0);
  CloseDownloadErrors();
  for (int i = 0; i < 30; ++i) home.session->Step();
  ASSERT_TRUE(Engine::UIDriver::Tap(path + "/Screen"));  // closes
  EXPECT_TRUE(home.StepUntil([&] { return Engine::UIDriver::Find(path) == nullptr; }, 10));
}

// The sale from the page: the sale popup lists the card's flowers, a card
// of rarity 1 sells without a second question, the completed popup lists
// what the server granted and its button leaves for a fresh card list.
TEST_F(CardDetailPage, ASaleListsTheFlowersSellsAndLeavesForTheCardList) {
  OpenDetail();
  const std::int32_t flower = FlowerOf(1, 1);
  std::int32_t number = 0;
  for (const auto& row : Game::MasterDataAccessor::cardSell().All())
    if (row.rarity == 1 && row.exceed == 0) number = row.number;
  ASSERT_GT(number, 0);
  const std::string row = "PopupBody/Scroll/Viewport/Content/RowTemplate#1/";
  const auto topIs = [](const char* name) {
    return [name] {
      auto* top = dynamic_cast<Engine::Component*>(UI::PopupManager::instance().currentPopup());
      return top && top->gameObject()->name() == name && HomeTests::TopIsReady();
    };
  };
  const std::string expectedCount = "×" + std::to_string(number);

  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Buttons/Bye"));
  ASSERT_TRUE(home.StepUntil(topIs("CardSellPopup"))) << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(TextAt("PopupManager/CardSellPopup/" + row + "Count"), expectedCount);
  EXPECT_EQ(TextAt("PopupManager/CardSellPopup/PopupBody/Warning"), "");
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardSellPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil(topIs("CardSellCompletedPopup"))) << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(Count("card/sell"), 1);
  EXPECT_EQ(TextAt("PopupManager/CardSellCompletedPopup/" + row + "Count"), expectedCount);
  for (const Player::Card& owned : Player::UserData::Card()) EXPECT_NE(owned.id, kTarget);
  std::int32_t held = 0;
  for (const Player::UserItem& item : Player::UserData::Item())
    if (item.itemId == flower) held = item.number;
  EXPECT_EQ(held, 10 + number);

  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardSellCompletedPopup/PopupBody/ButtonRoot/Close"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "cardlist" && !home.session->IsBusy(); }))
      << home.session->CurrentPage();
  // The card list's first visit opens its tips, and nothing else stays.
  const std::string stack = UI::PopupManager::instance().DescribeStack();
  EXPECT_TRUE(stack.empty() || stack == "PopupManager/TipsPopup  open\n") << stack;
}

// The popup outlives the page: its answer after the page went sends nothing.
TEST_F(CardDetailPage, APopupAnswerAfterThePageWentDoesNothing) {
  OpenDetail();
  ASSERT_TRUE(Engine::UIDriver::Tap(std::string(kPage) + "Buttons/LevelUp"));
  ASSERT_TRUE(home.StepUntil(
      [&] { return Engine::UIDriver::Find("PopupManager/CardEnhancePopup") != nullptr && !home.session->IsBusy(); }));
  Engine::Runtime::Current().Destroy(Page()->gameObject());
  home.session->Step();
  ASSERT_EQ(Page(), nullptr);
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/CardEnhancePopup/PopupBody/ButtonRoot/Positive"));
  for (int i = 0; i < 30; ++i) home.session->Step();
  EXPECT_EQ(Count("card/enhance"), 0);
}

}  // namespace
}  // namespace Velmo::Pages::Cards

namespace Velmo::Pages::Cards {
namespace {

CardDetailPopup* CardPopup() { return Engine::Runtime::Current().FindObjectOfType<CardDetailPopup>(); }

bool Shown(const std::string& path) {
  Engine::GameObject* o = Engine::UIDriver::Find(path);
  return o && o->activeInHierarchy();
}

// Previews of three masters: Next from the third shows the first, the
// preview has no way to the detail page and pages between its parameter
// and reward pages; an owned card's positive button opens its detail page.
TEST_F(CardDetailPage, TheCardPopupPagesPreviewsAndOpensTheDetailOfAnOwnedCard) {
  OpenDetail();
  const std::string body = "PopupManager/CardDetailPopup/PopupBody/";
  UI::PopupManager::instance().OpenCardDetailPopup(std::vector<std::int32_t>{101, 102, 103}, 2);
  ASSERT_TRUE(home.StepUntil([&] { return CardPopup() != nullptr && !home.session->IsBusy(); }));
  CloseDownloadErrorsAbove();
  ASSERT_EQ(CardPopup()->currentCardIndex(), 2);
  EXPECT_FALSE(Shown(body + "ButtonRoot/Positive"));
  EXPECT_TRUE(Shown(body + "Preview/Params"));
  ASSERT_TRUE(Engine::UIDriver::Tap(body + "Arrows/Next"));
  EXPECT_EQ(CardPopup()->currentCardIndex(), 0);
  CloseDownloadErrorsAbove();  // the new card's picture
  ASSERT_TRUE(Engine::UIDriver::Tap(body + "Preview/Next"));
  EXPECT_TRUE(Shown(body + "Preview/Rewards"));
  EXPECT_FALSE(Shown(body + "Preview/Params"));
  EXPECT_TRUE(Shown(body + "Preview/Rewards/Empty")) << "a rarity-1 card has no potential reward";

  UI::PopupManager::instance().Clear();
  ASSERT_TRUE(home.StepUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
  const Player::Card owned = Page()->card();
  UI::PopupManager::instance().OpenCardDetailPopup(owned);
  ASSERT_TRUE(home.StepUntil([&] { return CardPopup() != nullptr && !home.session->IsBusy(); }));
  CloseDownloadErrorsAbove();
  EXPECT_FALSE(Shown(body + "Arrows")) << "one card has no arrows";
  EXPECT_TRUE(Shown(body + "Owned"));
  EXPECT_EQ(TextAt(body + "Owned/Level"), "Lv.1/25");
  const CardDetailController* before = Page();
  ASSERT_TRUE(Engine::UIDriver::Tap(body + "ButtonRoot/Positive"));
  ASSERT_TRUE(home.StepUntil(
      [&] { return CardPopup() == nullptr && Page() != nullptr && Page() != before && !home.session->IsBusy(); }));
  EXPECT_EQ(home.session->CurrentPage(), "carddetail");
  EXPECT_EQ(Page()->card().id, owned.id);
}

}  // namespace
}  // namespace Velmo::Pages::Cards
