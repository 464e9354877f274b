// The present box and the point recovery popups against the local game
// server, through the app's API manager, on a fresh player and on one
// filled from the user-info fixture; both sides read the content set's
// tables. A present the server refuses (over its item cap) brings the
// partial alert and stays listed; a diamond recovery costs the point
// shop's price and the header shows the new total; an item recovery posts
// the item's master id and the count chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/popups/point_recovery_popup.h"
#include "app/popups/point_recovery_rows.h"
#include "app/popups/point_recovery_use_item_popup.h"
#include "app/popups/present_box_openers.h"
#include "app/popups/present_box_popup.h"
#include "app/popups/present_history_popup.h"
#include "app/popups/shell_widgets.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/present/present_requests.h"
#include "player/logic/currency.h"
#include "player/logic/point_recovery.h"
#include "player/store/user_data.h"
#include "tests/app/api/app_api_fixture.h"
#include "tests/boot/booted_app.h"
#include "tests/net/local_server_client.h"
#include "tests/server/held_items.h"
#include "ui/icon_maker.h"
#include "ui/popup_manager.h"

namespace Velmo::AppApiTests {
namespace {

namespace json = boost::json;
using ::DTO::Accessor::MessageMasterAccessor;
using Engine::UIDriver;
using UI::PopupManager;

constexpr int kLessonDrink = 11;  // a "Lesson" item of the content set, capped at 999

class PresentRecoveryExchangeTest : public AppApiTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    AppApiTest::SetUp();
    if (!GetParam()) UseServer(Server::GameServerOptions::PastTutorial());
    // The content set's tables, as a downloaded package holds them.
    ::Velmo::Testing::UseContentMasterTables();
  }
  void TearDown() override {
    PopupManager::instance().Clear();
    AppApiTest::TearDown();
  }

  // The test's server, in place of the fixture's.
  void UseServer(Server::GameServerOptions options) {
    server->Stop();
    if (!options.outcomeSeed) options.outcomeSeed = 1;
    server = std::make_unique<Server::GameServer>(std::move(options));
    std::string error;
    ASSERT_TRUE(server->Start(&error)) << error;
    NetTests::TrustLocalServer(*server);
    Networking::DownloadAsset::Url url = App::AppliSaveData::Url();
    url.apiServerUrl = server->BaseUrl();
    App::AppliSaveData::set_Url(url);
  }

  // Logs a new player in, then lets `edit` change the player's record on
  // the server (what the server answers from then on).
  void LoginWith(const std::function<void(json::object& user)>& edit) {
    LoginToMyPage();
    // The home page may not load in this program: its failure message
    // comes within a few frames and is put away, so the popups tested
    // here are the only ones open.
    StepFrames(30);
    PopupManager::instance().Clear();
    StepFrames(5);
    if (!edit) return;
    std::optional<Server::Player> player = server->Players().Find(Game::VelmoSaveData::playerID());
    ASSERT_TRUE(player.has_value());
    ASSERT_TRUE(player->state["User"].is_object());
    edit(player->state["User"].get_object());
    server->Players().Put(*player);
  }
  // Takes the recovery items of a kind out of the store (the fixture player
  // holds some of every kind), so the recovery popup of the kind opens on
  // its diamond tab.
  static void ForgetRecoveryItems(const std::string& pointType) {
    std::erase_if(Player::UserData::Item(), [&](const Player::UserItem& item) {
      return App::PointRecoveryRows::ItemOf(item.itemId, 0).type == pointType;
    });
    ASSERT_TRUE(App::PointRecoveryRows::UsableStacks(pointType).empty()) << "event items of the kind are held";
  }
  // Taps with a frame after, so the next tap passes the buttons' guard.
  bool TapAndStep(const std::string& path) {
    const bool tapped = UIDriver::Tap(path);
    StepFrames(4);
    return tapped;
  }

  template <class T>
  T* WaitTop() {
    T* popup = nullptr;
    RunUntil([&] {
      popup = dynamic_cast<T*>(PopupManager::instance().currentPopup());
      return popup && popup->gameObject()->activeSelf() && !popup->isDoingAnimation();
    });
    return popup && !popup->isDoingAnimation() ? popup : nullptr;
  }
  static std::string TopBody(const std::string& below) {
    auto* top = dynamic_cast<UI::PopupBaseCore*>(PopupManager::instance().currentPopup());
    return top ? UIDriver::PathOf(top->gameObject()) + "/PopupBody/" + below : std::string();
  }
  static std::string TextAt(const std::string& path) {
    Engine::GameObject* o = UIDriver::Find(path);
    Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : "<none at " + path + ">";
  }
  static std::string Message(int id) { return MessageMasterAccessor::GetMessage(id); }
};

// A present of `number` lesson drinks.
void AddDrinkPresent(json::object& user, int id, int number) {
  json::value& box = user["Present"];
  if (!box.is_array()) box = json::array();
  box.get_array().push_back(json::object{{"id", id},
                                         {"reasonId", 1},
                                         {"rewardTypeId", 4},
                                         {"masterId", kLessonDrink},
                                         {"rewardNumber", number},
                                         {"jsonMessage", ""},
                                         {"receivedAt", ""},
                                         {"expiredAt", ""},
                                         {"rewardAddedAt", "2024-04-01 12:00:00"},
                                         {"eventId", 0}});
}

// One more drink than its cap allows.
void AddRefusedPresent(json::object& user) { AddDrinkPresent(user, 990001, 1000); }

TEST_P(PresentRecoveryExchangeTest, ReceivingAllWithOneRefusedShowsTheAlertAndKeepsIt) {
  LoginWith(AddRefusedPresent);
  int reported = -1;
  App::OpenPresentBoxPopup([&](int count) { reported = count; });
  App::PresentBoxPopup* box = WaitTop<App::PresentBoxPopup>();
  ASSERT_NE(box, nullptr) << Engine::UIDump::Dump() << ::testing::PrintToString(Paths());
  const std::size_t listed = box->presentList().size();
  ASSERT_GT(listed, 1u);
  ASSERT_TRUE(UIDriver::Tap(TopBody("ButtonRoot/Positive")));
  ASSERT_NE(WaitTop<UI::ReceiveRewardsResultPopup>(), nullptr);
  EXPECT_EQ(TextAt(TopBody("Alert")), Message(MessageDefine::over_capacity_receive_unable));
  EXPECT_EQ(TextAt(TopBody("Title")), Message(MessageDefine::dialog_present_received));
  ASSERT_EQ(box->presentList().size(), 1u);
  EXPECT_EQ(box->presentList()[0].id, 990001);

  // Back on the box, the refused present can be asked for alone: no reward.
  ASSERT_TRUE(UIDriver::Tap(TopBody("ButtonRoot/Close")));
  ASSERT_EQ(WaitTop<App::PresentBoxPopup>(), box);
  box->ReceivePresentOne(990001);
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr);
  EXPECT_EQ(TopText(), Message(MessageDefine::over_capacity_receive_unable));
  ASSERT_TRUE(Tap("Positive") || Tap("Middle") || Tap("Negative"));
  ASSERT_EQ(WaitTop<App::PresentBoxPopup>(), box);
  ASSERT_TRUE(UIDriver::Tap(TopBody("ButtonRoot/Negative")));
  ASSERT_TRUE(RunUntil([&] { return reported >= 0; }));
  EXPECT_EQ(reported, 1);
}

TEST_P(PresentRecoveryExchangeTest, AReceivedPresentShowsInTheHistory) {
  LoginWith(nullptr);
  App::OpenPresentBoxPopup(nullptr);
  App::PresentBoxPopup* box = WaitTop<App::PresentBoxPopup>();
  ASSERT_NE(box, nullptr);
  ASSERT_FALSE(box->presentList().empty());
  const Logic::Present first = box->presentList().front();
  // The order flips and flips back.
  ASSERT_TRUE(TapAndStep(TopBody("OrderButton")));
  EXPECT_TRUE(box->isAsc());
  EXPECT_EQ(TextAt(TopBody("OrderButton/Label")), Message(MessageDefine::present_sort_old));
  ASSERT_TRUE(TapAndStep(TopBody("OrderButton")));
  EXPECT_EQ(TextAt(TopBody("OrderButton/Label")), Message(MessageDefine::present_sort_new));
  EXPECT_EQ(box->presentList().front().id, first.id);
  // The first row's own button receives its present.
  App::PresentBoxListItem* row = nullptr;
  for (App::PresentBoxListItem* r : Engine::Runtime::Current().FindObjectsOfType<App::PresentBoxListItem>())
    if (r->presentId() == first.id) row = r;
  ASSERT_NE(row, nullptr) << "the first present's row is in sight";
  ASSERT_TRUE(UIDriver::Tap(UIDriver::PathOf(row->gameObject()) + "/Receive"));
  ASSERT_NE(WaitTop<UI::ReceiveRewardsResultPopup>(), nullptr);
  EXPECT_EQ(TextAt(TopBody("Alert")), "");
  ASSERT_TRUE(UIDriver::Tap(TopBody("ButtonRoot/Close")));
  ASSERT_EQ(WaitTop<App::PresentBoxPopup>(), box);
  ASSERT_TRUE(UIDriver::Tap(TopBody("HistoryButton")));
  App::PresentHistoryPopup* history = WaitTop<App::PresentHistoryPopup>();
  ASSERT_NE(history, nullptr);
  const std::string dump = Engine::UIDump::Dump();
  const std::string name = UI::IconMaker::GetItemName(static_cast<::EnumList::RewardType>(first.rewardTypeId),
                                                      first.masterId, first.eventId);
  ASSERT_FALSE(name.empty());
  EXPECT_NE(dump.find("\"" + name + "\""), std::string::npos) << dump;
}

TEST_P(PresentRecoveryExchangeTest, ADiamondRecoveryCostsTheShopPriceAndTheHeaderShowsIt) {
  // Enough diamonds on the fresh player too: a present of 500.
  LoginWith([](json::object& user) {
    user["Present"].as_array().push_back(json::object{{"id", 990003},
                                                      {"reasonId", 1},
                                                      {"rewardTypeId", 1},
                                                      {"masterId", 1},
                                                      {"rewardNumber", 500},
                                                      {"jsonMessage", ""},
                                                      {"receivedAt", ""},
                                                      {"expiredAt", ""},
                                                      {"rewardAddedAt", "2024-04-01 12:00:00"},
                                                      {"eventId", 0}});
  });
  bool received = false;
  auto receipt = App::AppliAPIManager::CreateRequest<API::PresentReceiveOneRequest>();
  ASSERT_TRUE(receipt);
  receipt->SetData(API::Presents::ReceiveOnePost{990003});
  receipt->Send([&](const auto&) { received = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return received; }));
  ForgetRecoveryItems("Lesson");
  App::Header* header = App::Header::Install();
  ASSERT_NE(header, nullptr);
  header->ChangeType(App::HeaderType::Home);
  const ::DTO::DTOShopPoint shop = App::PointRecoveryRows::ShopPointOf(App::PointRecoveryRows::PointOf("Lesson").id);
  ASSERT_GT(shop.price, 0) << "the content set prices the recovery";
  const int diamonds = Logic::TotalDiamond();
  const std::int32_t stock = Player::UserData::lpStock();

  ASSERT_TRUE(UIDriver::Tap("Header/Bar/LessonPoint"));
  App::PointRecoveryPopup* recovery = WaitTop<App::PointRecoveryPopup>();
  ASSERT_NE(recovery, nullptr);
  EXPECT_TRUE(recovery->rows().empty());
  ASSERT_NE(UIDriver::Find(TopBody("Views/Diamond")), nullptr) << "no lesson item held: the diamond tab";
  EXPECT_EQ(TextAt(TopBody("Views/Diamond/DiamondAfter")), std::to_string(diamonds - shop.price));
  ASSERT_TRUE(UIDriver::Tap(TopBody("ButtonRoot/Positive")));
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr);
  EXPECT_EQ(TopTitle(), MessageMasterAccessor::GetFormatMessage(MessageDefine::title_text_recovery,
                                                                {App::PointRecovery::PointName("Lesson")}));
  const auto posts = LogFor("shop/point/buy");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(Logic::TotalDiamond(), diamonds - shop.price);
  EXPECT_EQ(Player::UserData::lpStock(), stock + shop.effect);
  StepFrames(2);
  EXPECT_EQ(TextAt("Header/Bar/Diamond/Text"), std::to_string(diamonds - shop.price));
}

TEST_P(PresentRecoveryExchangeTest, TooFewDiamondsDisableThePurchase) {
  LoginWith(nullptr);
  // The diamonds checked come first: a player without any.
  Player::UserData::set_Currency({});
  ForgetRecoveryItems("Activity");
  PopupManager::instance().OpenPointRecoveryPopup("Activity");
  ASSERT_NE(WaitTop<App::PointRecoveryPopup>(), nullptr);
  EXPECT_EQ(TextAt(TopBody("Views/Diamond/Error")), Message(MessageDefine::purchase_not_enough_dia));
  EXPECT_EQ(TextAt(TopBody("Views/Diamond/DiamondAfter")), "0");
  EXPECT_FALSE(UIDriver::Find(TopBody("ButtonRoot/Positive"))->GetComponent<UI::ButtonBase>()->IsEnable());
  TapAndStep(TopBody("ButtonRoot/Positive"));
  StepFrames(5);
  EXPECT_TRUE(LogFor("shop/point/buy").empty()) << "a disabled purchase sends nothing";
}

TEST_P(PresentRecoveryExchangeTest, AnItemRecoveryPostsTheItemAndTheCountChosen) {
  // The drinks arrive as a present, so the player's state holds them as the
  // server does.
  // The three of the present are the only drinks held.
  LoginWith([](json::object& user) {
    ServerTests::ForgetHeldItem(user, kLessonDrink);
    AddDrinkPresent(user, 990002, 3);
  });
  ForgetRecoveryItems("Lesson");
  bool received = false;
  auto receipt = App::AppliAPIManager::CreateRequest<API::PresentReceiveOneRequest>();
  ASSERT_TRUE(receipt);
  receipt->SetData(API::Presents::ReceiveOnePost{990002});
  receipt->Send([&](const auto&) { received = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return received; }));
  const std::int32_t stock = Player::UserData::lpStock();
  PopupManager::instance().OpenPointRecoveryPopup("Lesson");
  App::PointRecoveryPopup* recovery = WaitTop<App::PointRecoveryPopup>();
  ASSERT_NE(recovery, nullptr);
  ASSERT_EQ(recovery->rows().size(), 1u);
  // The driver finds shown objects only.
  EXPECT_NE(UIDriver::Find(TopBody("Views/Items")), nullptr) << "an item held: the item tab";
  EXPECT_EQ(UIDriver::Find(TopBody("Views/Diamond")), nullptr);
  EXPECT_EQ(UIDriver::Find(TopBody("ButtonRoot/Positive")), nullptr) << "no purchase on the item tab";
  ASSERT_TRUE(UIDriver::Tap(recovery->rows()[0]->gameObject()));
  App::PointRecoveryUseItemPopup* use = WaitTop<App::PointRecoveryUseItemPopup>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->UseCount(), 1);
  ASSERT_TRUE(TapAndStep(TopBody("Plus")));
  ASSERT_TRUE(TapAndStep(TopBody("Plus")));
  EXPECT_EQ(use->UseCount(), 3);
  EXPECT_FALSE(UIDriver::Find(TopBody("Plus"))->GetComponent<UI::ButtonBase>()->IsEnable()) << "no more than held";
  use->OnClickedIncrease();
  EXPECT_EQ(use->UseCount(), 3);
  ASSERT_TRUE(TapAndStep(TopBody("Minus")));
  ASSERT_TRUE(UIDriver::Tap(TopBody("ButtonRoot/Positive")));
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr);
  const auto posts = LogFor("recovery/point/item");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].post, (json::value{{"itemId", kLessonDrink}, {"quantity", 2}}));
  const int effect = App::PointRecoveryRows::ItemOf(kLessonDrink, 0).effect;
  EXPECT_EQ(Player::UserData::lpStock(), stock + 2 * effect);
}

// The head tabs carry their texts and switch the view: diamonds with the
// purchase button, items without it, and back.
TEST_P(PresentRecoveryExchangeTest, TheTabsShowTheirLabelsAndSwitchBetweenItemsAndDiamonds) {
  // The three of the present are the only drinks held.
  LoginWith([](json::object& user) {
    ServerTests::ForgetHeldItem(user, kLessonDrink);
    AddDrinkPresent(user, 990002, 3);
  });
  ForgetRecoveryItems("Lesson");
  bool received = false;
  auto receipt = App::AppliAPIManager::CreateRequest<API::PresentReceiveOneRequest>();
  ASSERT_TRUE(receipt);
  receipt->SetData(API::Presents::ReceiveOnePost{990002});
  receipt->Send([&](const auto&) { received = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return received; }));
  PopupManager::instance().OpenPointRecoveryPopup("Lesson");
  ASSERT_NE(WaitTop<App::PointRecoveryPopup>(), nullptr);
  const std::string diamondTab = MessageMasterAccessor::GetMessage(std::string_view("recovery_tab_diamond"));
  const std::string itemTab = MessageMasterAccessor::GetMessage(std::string_view("recovery_tab_item"));
  ASSERT_FALSE(diamondTab.empty());
  ASSERT_FALSE(itemTab.empty());
  // The selected tab shows its selected text, the other its label.
  EXPECT_EQ(TextAt(TopBody("HeadTab/Item/Selected")), itemTab);
  EXPECT_EQ(TextAt(TopBody("HeadTab/Diamond/Label")), diamondTab);
  EXPECT_NE(UIDriver::Find(TopBody("Views/Items")), nullptr);

  ASSERT_TRUE(TapAndStep(TopBody("HeadTab/Diamond")));
  EXPECT_NE(UIDriver::Find(TopBody("Views/Diamond")), nullptr);
  EXPECT_EQ(UIDriver::Find(TopBody("Views/Items")), nullptr);
  EXPECT_NE(UIDriver::Find(TopBody("ButtonRoot/Positive")), nullptr) << "the purchase comes with the diamond tab";
  EXPECT_EQ(TextAt(TopBody("HeadTab/Diamond/Selected")), diamondTab);
  EXPECT_EQ(TextAt(TopBody("HeadTab/Item/Label")), itemTab);

  ASSERT_TRUE(TapAndStep(TopBody("HeadTab/Item")));
  EXPECT_NE(UIDriver::Find(TopBody("Views/Items")), nullptr);
  EXPECT_EQ(UIDriver::Find(TopBody("Views/Diamond")), nullptr);
  EXPECT_EQ(UIDriver::Find(TopBody("ButtonRoot/Positive")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Players, PresentRecoveryExchangeTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Fixture" : "Fresh"; });

}  // namespace
}  // namespace Velmo::AppApiTests
