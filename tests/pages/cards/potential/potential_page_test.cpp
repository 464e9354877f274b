// The potential board over the app itself against the local servers: a
// player filled from the user-info fixture, given a card of the content
// set and the items of its first piece, opens the board from the card
// detail page; a piece opened through its popup is redrawn with its
// successors, an opened piece only shows a toast, and an answer that
// arrives after the board went does nothing. The deck slot widget opens
// the detail popup of its card.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_detail_param.h"
#include "app/widgets/base_deck_item_slot.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/lookups/card_board_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/user_info_request.h"
#include "pages/cards/carddetail/card_detail_controller.h"
#include "pages/cards/carddetail/card_popups.h"
#include "pages/cards/potential/potential_controller.h"
#include "pages/cards/potential/potential_popup_openers.h"
#include "pages/cards/potential/potential_popups.h"
#include "pages/cards/shared/card_voice.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "server/fault_switches.h"
#include "story/play/story_manager.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"
#include "ui/tips_popup.h"

namespace Velmo::Pages::Cards {
namespace {

namespace json = boost::json;
using P = PotentialPosition;

constexpr std::int64_t kTarget = 9000001;
constexpr std::int32_t kCommon = 101;

PotentialController* Board() { return Engine::Runtime::Current().FindObjectOfType<PotentialController>(); }

std::string BoardPath() {
  PotentialController* page = Board();
  return page ? Engine::UIDriver::PathOf(page->gameObject()) + "/" : std::string("<no board>/");
}

std::string PiecePath(int depth, const char* position) {
  return BoardPath() + "Scroll/Viewport/Content/Board" + std::to_string(depth) + "/" + position;
}

std::string TextAt(const std::string& path) {
  Engine::GameObject* o = Engine::UIDriver::Find(path);
  Engine::Text* text = o ? o->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

// Found only while it and its parents are active.
bool Shown(const std::string& path) {
  Engine::GameObject* o = Engine::UIDriver::Find(path);
  return o != nullptr && o->activeInHierarchy();
}

const Player::Card* StoredCard() {
  for (const Player::Card& card : Player::UserData::Card()) {
    if (card.id == kTarget) return &card;
  }
  return nullptr;
}

class PotentialPage : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }

  // The open-piece popup on top, done with its opening.
  bool OpenPiecePopupShown() { return PopupShown<PotentialOpenPiecePopup>(); }
  template <class T>
  bool PopupShown() {
    if (!home.StepUntil([] { return dynamic_cast<T*>(UI::PopupManager::instance().currentPopup()) != nullptr; })) {
      return false;
    }
    return home.StepUntil([&] {
      auto* popup = dynamic_cast<T*>(UI::PopupManager::instance().currentPopup());
      return popup != nullptr && !popup->isDoingAnimation() && !home.session->IsBusy();
    });
  }

  // The fixture player at home with the card and twice the items of its
  // first piece on the server, which a user info brings to the store.
  void ReachHome() {
    home = HomeTests::PlayToHome(dir.path(), true);
    ASSERT_EQ(home.status, 0) << home.transcript;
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
    Player::Card card;
    card.masterId = kCommon;
    for (const auto& cost : ::DTO::CostItemAmountMap(PotentialPieceRules(card, {1, P::LEFT}).Master())) {
      if (cost.second >= 1) costs.push_back(cost);
    }
    json::array& items = user["Item"].as_array();
    for (const auto& [itemId, amount] : costs) {
      const int wanted = itemId;
      items.erase(std::remove_if(items.begin(), items.end(),
                                 [wanted](const json::value& row) {
                                   return row.as_object().at("itemId").to_number<std::int64_t>() == wanted;
                                 }),
                  items.end());
      items.push_back(json::object{{"id", 8000000 + itemId}, {"itemId", itemId}, {"number", 2 * amount}});
    }
    server.Players().Put(*player);
    bool done = false;
    auto info = App::AppliAPIManager::CreateRequest<API::UserInfoRequest>();
    ASSERT_TRUE(info);
    info->Send([&done](const auto&) { done = true; }, nullptr);
    ASSERT_TRUE(home.StepUntil([&] { return done; }));
    ASSERT_TRUE(StoredCard());
  }

  // From the card detail page through its potential button.
  void OpenBoard() {
    ReachHome();
    if (HasFatalFailure()) return;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(App::CardDetailParam::kPageName,
                                                               std::make_shared<App::CardDetailParam>(*StoredCard()));
    ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "carddetail" && !home.session->IsBusy(); }))
        << home.session->CurrentPage();
    CloseAllPopups();
    EXPECT_EQ(errorPopupsSeen, 0) << "the large card pictures are in the content set";
    ASSERT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/Info/Potential"));
    ASSERT_TRUE(home.StepUntil([&] { return Board() != nullptr && !home.session->IsBusy(); }));
    CloseAllPopups();
    ASSERT_EQ(Board()->boardCount(), 4u);
  }

  // Closes the first visit's tips; counts any other popup that was open.
  void CloseAllPopups() {
    for (int i = 0; i < 10; ++i) home.session->Step();
    UI::PopupManager& popups = UI::PopupManager::instance();
    for (int guard = 0; guard < 10 && popups.OpenedPopupCount() > 0; ++guard) {
      if (!dynamic_cast<UI::TipsPopup*>(popups.currentPopup())) ++errorPopupsSeen;
      popups.Pop();
      for (int i = 0; i < 10; ++i) home.session->Step();
    }
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
  std::vector<std::pair<int, int>> costs;
  int errorPopupsSeen = 0;
};

TEST_F(PotentialPage, APieceOpenedThroughItsPopupIsPaidAndRedrawnWithItsSuccessors) {
  OpenBoard();
  ASSERT_FALSE(HasFatalFailure());
  PotentialController* page = Board();
  ASSERT_EQ(TextAt(BoardPath() + "Status/Rate"), "0");
  const PotentialPiece* left = page->GetBoard(1)->GetPiece(P::LEFT);
  const PotentialPiece* top = page->GetBoard(1)->GetPiece(P::TOP);
  ASSERT_TRUE(left->Rules().IsNew());
  ASSERT_FALSE(top->Rules().IsNew());
  const std::int32_t increase = left->Rules().GetIncreaseValue(Player::AttributeType::Berry);
  const std::string mentalityBefore = TextAt(BoardPath() + "Status/Mentality");

  ASSERT_TRUE(Engine::UIDriver::Tap(PiecePath(1, "Left")));
  ASSERT_TRUE(OpenPiecePopupShown());
  const std::string popup = "PopupManager/PotentialOpenPiecePopup/PopupBody/";
  ASSERT_FALSE(costs.empty());
  EXPECT_EQ(TextAt(popup + "Costs/Cost1/Held"), std::to_string(2 * costs.front().second));
  EXPECT_EQ(TextAt(popup + "Error"), "");
  EXPECT_NE(Engine::UIDriver::Find(popup + "Results/Param1"), nullptr) << "a left piece raises its attribute";
  ASSERT_TRUE(Engine::UIDriver::Tap(popup + "ButtonRoot/Positive"));
  // The answer, the opening (2.2 s) and the redraw.
  ASSERT_TRUE(home.StepUntil([&] { return StoredCard()->IsOpenedPotential(1, P::LEFT); })) << [&] {
    std::string all;
    for (const auto& path : home.Paths()) all += path + " ";
    return all;
  }() << " " << UI::PopupManager::instance().DescribeStack();
  ASSERT_TRUE(home.StepUntil([&] { return TextAt(BoardPath() + "Status/Rate") != "0"; }, 600));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0u);
  EXPECT_FALSE(Shown(BoardPath() + "InputMask")) << "the mask went with the opening";
  EXPECT_TRUE(page->card().IsOpenedPotential(1, P::LEFT)) << "the page took the merged card";
  EXPECT_TRUE(page->GetBoard(1)->GetPiece(P::TOP)->Rules().IsNew());
  EXPECT_TRUE(page->GetBoard(1)->GetPiece(P::BOTTOM)->Rules().IsNew());
  EXPECT_TRUE(Shown(PiecePath(1, "Top/New")));
  EXPECT_FALSE(Shown(PiecePath(1, "Left/New")));
  EXPECT_TRUE(Shown(PiecePath(1, "LeftLine/On")));
  EXPECT_EQ(TextAt(BoardPath() + "Status/Mentality"), std::to_string(std::stoi(mentalityBefore) + increase));
  for (const auto& [itemId, amount] : costs) EXPECT_EQ(Logic::GetItemById(itemId).number, amount);

  // Opened now: a tap only shows the toast.
  ASSERT_TRUE(Engine::UIDriver::Tap(PiecePath(1, "Left")));
  for (int i = 0; i < 10; ++i) home.session->Step();
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0u);
  EXPECT_NE(Engine::Runtime::Current().FindObjectOfType<UI::SimpleMessage>(), nullptr);
}

// A locked board's piece and one out of turn show why in the popup, with
// the positive button off; the diamond button is offered only for a piece
// that is next and unlocked.
TEST_F(PotentialPage, APieceThatCannotOpenShowsWhyAndOffersNoOpening) {
  OpenBoard();
  ASSERT_FALSE(HasFatalFailure());
  const std::string popup = "PopupManager/PotentialOpenPiecePopup/PopupBody/";
  struct Case {
    int depth;
    const char* piece;
    std::int32_t message;
    bool diamonds;
  };
  for (const Case& c : {Case{1, "Top", 848, false}, Case{1, "Left", 0, true}}) {
    SCOPED_TRACE(c.piece);
    ASSERT_TRUE(Engine::UIDriver::Tap(PiecePath(c.depth, c.piece)));
    ASSERT_TRUE(OpenPiecePopupShown());
    auto* shown = dynamic_cast<PotentialOpenPiecePopup*>(UI::PopupManager::instance().currentPopup());
    EXPECT_EQ(TextAt(popup + "Error"),
              c.message ? ::DTO::Accessor::MessageMasterAccessor::GetMessage(c.message) : std::string());
    EXPECT_EQ(shown->GetPositiveButton()->IsEnable(), c.message == 0);
    EXPECT_EQ(Shown(popup + "UseCurrency"), c.diamonds);
    UI::PopupManager::instance().Clear();
    ASSERT_TRUE(home.StepUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
  }
}

// The answer is held until the board has gone back to the detail page:
// it merges into the store, and the board, gone, does nothing with it.
TEST_F(PotentialPage, AnAnswerAfterTheBoardWentOnlyReachesTheStore) {
  OpenBoard();
  ASSERT_FALSE(HasFatalFailure());
  home.server().Faults().Add(Server::Fault::StallUntilReleased().ForPath("card/charm/unlock/item"));
  ASSERT_TRUE(Engine::UIDriver::Tap(PiecePath(1, "Left")));
  ASSERT_TRUE(OpenPiecePopupShown());
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/PotentialOpenPiecePopup/PopupBody/ButtonRoot/Positive"));
  for (int i = 0; i < 5; ++i) home.session->Step();
  Engine::Handle<PotentialController> gone(Board());
  Game::AppliSceneManager::instance().HistoryPopBackScene();
  ASSERT_TRUE(home.StepUntil([&] { return gone.get() == nullptr; }, 600));
  home.server().Faults().ReleaseStalls();
  ASSERT_TRUE(home.StepUntil([&] { return StoredCard()->IsOpenedPotential(1, P::LEFT); }));
  for (int i = 0; i < 200; ++i) home.session->Step();
  EXPECT_EQ(Board(), nullptr);
  EXPECT_NE(Engine::Runtime::Current().FindObjectOfType<Pages::Cards::CardDetailController>(), nullptr);
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0u) << UI::PopupManager::instance().DescribeStack();
}

// A top card's last board holds a voice of its member. A voice the
// download catalog does not list is not asked for: its failed download
// would open the broken-file error and end on the title; the board stays
// with nothing over it.
TEST_F(PotentialPage, AVoiceRewardTheCatalogLacksIsNotAskedFor) {
  OpenBoard();
  ASSERT_FALSE(HasFatalFailure());
  Player::Card top;
  top.masterId = 301;
  top.exceed = 3;
  const PotentialPieceRules centre(top, {4, P::CENTER});
  ASSERT_EQ(centre.RewardType(), RewardKind::kVoice);
  const auto row = Game::MasterDataAccessor::memoryVoice().Find(centre.CharaId(), centre.RewardMasterId());
  ASSERT_FALSE(row.voice.empty());
  EXPECT_FALSE(Pages::Cards::VoiceListed(row.voice)) << "the content set carries no member voices";
  Board()->PlayReward(centre);
  for (int i = 0; i < 120; ++i) home.session->Step();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0u) << UI::PopupManager::instance().DescribeStack();
  EXPECT_NE(Board(), nullptr);
}

// A movie reward (a middle card's last board) and a card story reward (a
// top card's third board) clear the popups and add their page over the
// board with the member and the memory; when that page ends the board is
// on top again.
TEST_F(PotentialPage, AMovieOrCardStoryRewardPlaysOnItsPageAndComesBackToTheBoard) {
  OpenBoard();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    std::int32_t masterId;
    int depth;
    std::int32_t kind;
    const char* page;
  };
  for (const Case& c : {Case{201, 4, RewardKind::kMovie, "movie"}, Case{301, 3, RewardKind::kStoryCard, "story"}}) {
    SCOPED_TRACE(c.page);
    Player::Card card;
    card.masterId = c.masterId;
    card.exceed = 3;
    const PotentialPieceRules centre(card, {c.depth, P::CENTER});
    ASSERT_EQ(centre.RewardType(), c.kind);
    ASSERT_GT(centre.RewardMasterId(), 0);
    UI::PopupManager::instance().OpenMessagePopup("", "");
    const Engine::Handle<PotentialController> board(Board());
    ASSERT_NE(board.get(), nullptr);
    board->PlayReward(centre);
    EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0u) << "the popups are cleared";
    // The board is hidden while the page plays (hide type DISABLE) and
    // shown again when it has gone.
    bool reached = false;
    ASSERT_TRUE(home.StepUntil(
        [&] {
          reached = reached ||
                    (home.session->CurrentPage() == c.page && board.get() && !board->gameObject()->activeInHierarchy());
          // The story reads on by itself to its end.
          if (Game::Story::StoryManager::exists()) Game::Story::StoryManager::instance().isAutoNow = true;
          return reached && board.get() && board->gameObject()->activeInHierarchy() &&
                 !Game::SceneManager::instance().isProgressing() && !home.session->IsBusy();
        },
        1800))
        << home.session->CurrentPage() << " reached " << reached;
    EXPECT_EQ(Board(), board.get());
    EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0u) << UI::PopupManager::instance().DescribeStack();
  }
}

// The reward popup tapped through as the player does: a tap anywhere on
// the reward popup replaces it with the play popup, whose play button
// hands the reward (here a movie) to the board, which adds the movie page
// over itself; when it ends the board is on top again with no popup.
TEST_F(PotentialPage, TheRewardPopupsTappedThroughPlayTheReward) {
  OpenBoard();
  ASSERT_FALSE(HasFatalFailure());
  Player::Card card;
  card.masterId = 201;
  card.exceed = 3;
  const PotentialPieceRules centre(card, {4, P::CENTER});
  ASSERT_EQ(centre.RewardType(), RewardKind::kMovie);
  const Engine::Handle<PotentialController> board(Board());
  Pages::Cards::OpenPotentialRewardPopup(centre, [board, centre] {
    if (PotentialController* page = board.get()) page->PlayReward(centre);
  });
  ASSERT_TRUE(PopupShown<PotentialRewardPopup>());
  // The reward comes in first; a tap is taken once its animation ended.
  auto* reward = dynamic_cast<PotentialRewardPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(reward->isAnimationEnded());
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/PotentialRewardPopup/Screen"));
  home.session->Step();
  EXPECT_EQ(UI::PopupManager::instance().currentPopup(), reward) << "a tap during the animation does nothing";
  ASSERT_TRUE(home.StepUntil([&] { return reward->isAnimationEnded(); }));
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/PotentialRewardPopup/Screen"));
  ASSERT_TRUE(PopupShown<PotentialPlayRewardPopup>());
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 1u) << UI::PopupManager::instance().DescribeStack();
  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/PotentialPlayRewardPopup/PopupBody/ButtonRoot/Positive"));
  bool reached = false;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        reached = reached || home.session->CurrentPage() == "movie";
        return reached && board.get() && board->gameObject()->activeInHierarchy() &&
               !Game::SceneManager::instance().isProgressing() && !home.session->IsBusy();
      },
      1800))
      << home.session->CurrentPage() << " reached " << reached;
  EXPECT_EQ(UI::PopupManager::instance().OpenedPopupCount(), 0u) << UI::PopupManager::instance().DescribeStack();
}

TEST_F(PotentialPage, ADeckSlotOpensTheDetailPopupOfItsOwnCardOnALongTap) {
  ReachHome();
  ASSERT_FALSE(HasFatalFailure());
  const Engine::Prototype layout = Engine::Resources::Load("components/widgets/BaseDeckItemSlot");
  ASSERT_TRUE(layout);
  struct Case {
    const char* name;
    bool withCard;
    bool otherDeck;
    bool opens;
  };
  for (const Case& c : {Case{"own card", true, false, true}, Case{"empty slot", false, false, false},
                        Case{"another player's deck", true, true, false}}) {
    SCOPED_TRACE(c.name);
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*layout, nullptr);
    auto* slot = copy ? copy->GetComponent<App::BaseDeckItemSlot>() : nullptr;
    ASSERT_NE(slot, nullptr);
    int clicks = 0;
    slot->Initialize(0, c.withCard ? std::optional<Player::Card>(*StoredCard()) : std::nullopt, c.otherDeck,
                     [&clicks] { ++clicks; });
    home.session->Step();
    copy->GetComponent<UI::ButtonBase>()->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    copy->GetComponent<UI::ButtonBase>()->onLongTap.Invoke();
    ASSERT_TRUE(Idle());
    for (int i = 0; i < 10; ++i) home.session->Step();
    auto* popup = dynamic_cast<Pages::Cards::CardDetailPopup*>(UI::PopupManager::instance().currentPopup());
    EXPECT_EQ(popup != nullptr, c.opens);
    if (popup) {
      ASSERT_NE(popup->SelectionCard(), nullptr);
      EXPECT_EQ(popup->SelectionCard()->id, kTarget);
    }
    UI::PopupManager::instance().Clear();
    ASSERT_TRUE(home.StepUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
    Engine::Runtime::Current().Destroy(copy);
  }
}

}  // namespace
}  // namespace Velmo::Pages::Cards
