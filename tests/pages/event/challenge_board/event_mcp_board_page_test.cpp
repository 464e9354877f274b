// The board event on the fixture player: its event top content (the
// deadline note, the texts of buttons that are off, the board button) and
// the board page, which opens on the first board not completely received,
// claims panels and centres through the server and turns them received once
// the popups are closed, and goes back when its state does not come.
#include <gtest/gtest.h>

#include <memory>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_mcp_challenge_board_param.h"
#include "app/navigation/event_top_param.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/event/challenge_board/event_mcp_board_rules.h"
#include "pages/event/challenge_board/event_mcp_challenge_board.h"
#include "pages/event/challenge_board/event_mcp_challenge_board_scene.h"
#include "pages/event/shared/event_mcp_top_container.h"
#include "pages/event/top/event_top_scene.h"
#include "server/fault_switches.h"
#include "server/result_code.h"
#include "tests/pages/lesson/pages/lesson_session.h"

namespace Velmo::EventChallengeBoardTests {
namespace {

namespace json = boost::json;
using ::DTO::Accessor::MessageMasterAccessor;
using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;
using LessonPagesTests::TopText;
using Pages::Event::EventMcpTopContainer;
using Pages::Event::EventTopScene;
using Pages::EventChallengeBoard::EventMcpChallengeBoard;
using Pages::EventChallengeBoard::EventMcpChallengeBoardScene;

// Seed stores this id with the records and OpenBoardPage passes it to the page; the two must
// agree, or a seeded case says nothing about the page that opens.
constexpr int kEvent = 801;
constexpr const char* kBoardPage = "event/challenge_board/index";
// Ends in a slash so that a button's name can be appended as it is, as in kContent +
// "BoardButton".
constexpr const char* kContent = "AppliSceneManager/MainContent/Container/mcp01/";

// A null object counts as not shown, so a false result does not tell a hidden child from an absent
// one; a true result also proves that the child exists.
bool Shown(Engine::GameObject* object) { return object && object->activeSelf(); }

std::string TextOf(Engine::GameObject* object) {
  Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<none>";
}

// A mission record of the player: (mission, value, received step).
json::object Mission(int mission, int value, int received) {
  // The current step stays 0 whatever the value is: Mission(1, 2, 0) has a value of 2 at step 0,
  // and the claim test still expects its first panel to show as cleared.
  return json::object{{"id", mission},
                      {"challengeCommonId", mission},
                      {"currentStep", 0},
                      {"receivedStep", received},
                      {"value", value}};
}
// An empty receivedAt marks a centre not received yet; the tests tell the two states apart by
// empty or filled, not by the time itself.
json::object Board(int board, bool received) {
  return json::object{
      {"id", board}, {"boardId", board}, {"receivedAt", received ? "2026-06-01 12:00:00" : ""}, {"value", 0}};
}

// EnterHome has to run before Seed, which expects exactly one player on the server, and Seed
// before OpenBoardPage, because the page asks for its state when it opens.
class McpBoardPage : public LessonPagesTests::LessonSession {
 protected:
  // Replaces the whole "Mcp" entry and leaves the player's other event entries alone. A failed
  // ASSERT in here ends only this helper, not the test that called it.
  void Seed(json::array missions, json::array boards) {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    ASSERT_EQ(ids.size(), 1u);
    std::optional<Server::Player> player = home.server().Players().Find(ids.front());
    ASSERT_TRUE(player);
    json::value& events = player->state["Event"];
    // operator[] inserts a null for a missing key, and as_object() throws on anything that is not
    // an object, so the entry is turned into one first.
    if (!events.is_object()) events = json::object{};
    events.as_object()["Mcp"] = json::object{
        {"eventId", kEvent},
        {"User", json::object{{"Challenge", json::object{{"Achieve", json::object{{"Common", std::move(missions)}}},
                                                         {"Board", json::object{{"Common", std::move(boards)}}}}}}}};
    // The edits so far were made on the local Player; Put is what hands them back to the server.
    home.server().Players().Put(*player);
  }
  // Returns a copy, so a result taken before a claim does not follow the claim. Each at() throws
  // when its level is absent, so the records must have been seeded first.
  json::object StoredChallenge() const {
    const std::vector<std::string> ids = home.server().Players().PlayerIds();
    return home.server()
        .Players()
        .Find(ids.front())
        ->state.at("Event")
        .at("Mcp")
        .at("User")
        .at("Challenge")
        .as_object();
  }
  EventMcpChallengeBoardScene* OpenBoardPage() {
    auto param = std::make_shared<App::EventMcpChallengeBoardParam>();
    param->eventId = kEvent;
    Game::AppliSceneManager::instance().ChangePageSceneHistory(kBoardPage, param);
    return WaitPage<EventMcpChallengeBoardScene>(kBoardPage);
  }
  // Looks the child up on the current board at every call: after a move to the next board,
  // "Panel0" means that board's panel. A null page or board gives null, which Shown and TextOf
  // accept.
  Engine::GameObject* Part(EventMcpChallengeBoardScene* page, const std::string& child) {
    EventMcpChallengeBoard* board = page ? page->currentBoard() : nullptr;
    return board ? board->gameObject()->Find(child) : nullptr;
  }
  // Taps a panel or the centre and claims it through its popup.
  void Claim(EventMcpChallengeBoardScene* page, const std::string& item) {
    // The item is a child of the current board, such as "Panel0" or "Center", and must be
    // claimable now, or the popup's label is not the expected one.
    ASSERT_TRUE(Tap(Part(page, item)));
    ASSERT_TRUE(WaitPopup());
    ASSERT_EQ(TopPopup()->name(), "EventMcpChallengeBoardPopup");
    EXPECT_EQ(TopText("ButtonRoot/Positive/Label"), MessageMasterAccessor::GetMessage(855));
    ASSERT_TRUE(TapTop("Positive"));
    // The received mark is awaited together with the empty popup stack, since the board turns only
    // after the popups are closed; checking straight after the tap would be too early.
    ASSERT_TRUE(home.StepUntil([&] { return TopPopup() == nullptr && Shown(Part(page, item + "/Acquired")); }));
    EXPECT_FALSE(Shown(Part(page, item + "/Cleared")));
  }
};

TEST(McpDeadline, TheDeadlineIsWrittenMonthDayAndTime) {
  struct Case {
    const char* endAt;
    const char* text;
  };
  // Month and day lose their leading zeros while hour and minute keep two digits, so 2026-01-05
  // 09:05:00 becomes "1/5 09:05"; year and seconds are dropped. A text that is no time falls back
  // to "1/1 00:00".
  for (const Case& c : {Case{"2030-12-31 23:59:59", "12/31 23:59"}, Case{"2026-01-05 09:05:00", "1/5 09:05"},
                        Case{"not a time", "1/1 00:00"}}) {
    SCOPED_TRACE(c.endAt);
    EXPECT_EQ(EventMcpTopContainer::DeadlineText(c.endAt), c.text);
  }
}

TEST_F(McpBoardPage, TheTopContentShowsTheDeadlineAndOpensTheBoards) {
  EnterHome();
  // Remembers how many requests EnterHome has already sent, so that the loop below looks only at
  // those sent from the opening of the event page on.
  const std::size_t from = home.Paths().size();
  auto param = std::make_shared<App::EventTopParam>();
  param->eventId = kEvent;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(EventTopScene::kPageName, param);
  auto* top = WaitPage<EventTopScene>(EventTopScene::kPageName);
  ASSERT_NE(top, nullptr);
  // The cast gives null for the top content of another kind of event, so the assertion after it
  // also checks that this event got the board kind's container.
  auto* content = dynamic_cast<EventMcpTopContainer*>(top->topContainer());
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(Shown(content->_challengeAttentionObject.get()));
  EXPECT_EQ(content->_challengeAttentionText->text, MessageMasterAccessor::GetFormatMessage(1913, {"8/20 23:59"}));
  EXPECT_FALSE(Shown(content->_challengeExpiredText.get())) << "the board button is on while the event runs";
  EXPECT_FALSE(Shown(content->_shopExpiredText.get()));
  for (std::size_t i = from; i < home.Paths().size(); ++i) {
    EXPECT_FALSE(home.Paths()[i].starts_with("event/")) << "a board event sends no entry request: " << home.Paths()[i];
  }

  ASSERT_TRUE(TapPath(std::string(kContent) + "BoardButton"));
  auto* page = WaitPage<EventMcpChallengeBoardScene>(kBoardPage);
  ASSERT_NE(page, nullptr);
  // Must be checked before anything else is sent, as it looks at the latest request only.
  EXPECT_EQ(home.Paths().back(), "event/mcp/challenge/info");
  EXPECT_EQ(page->boardIds(), (std::vector<int>{1, 2}));
  ASSERT_NE(page->currentBoard(), nullptr);
  EXPECT_EQ(page->currentBoard()->boardId(), 1);
  EXPECT_EQ(page->_sliderDots->dotCount(), 2u);
  EXPECT_EQ(TextOf(Part(page, "Title")), "はじまりのボード");
  EXPECT_FALSE(Shown(Part(page, "Panel0/Cleared"))) << "nothing played yet";
  EXPECT_EQ(TextOf(Part(page, "Panel0/Max")), "1");

  // The lesson button goes to the lesson list.
  Game::AppliSceneManager::instance().HistoryPopBackScene();
  // The lesson button belongs to the event's top content, so the top page has to be back before
  // its path can be tapped.
  ASSERT_NE(WaitPage<EventTopScene>(EventTopScene::kPageName), nullptr);
  ASSERT_TRUE(TapPath(std::string(kContent) + "LessonButton"));
  ASSERT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "lesson_list"; }));
}

TEST_F(McpBoardPage, ThePageOpensOnTheFirstBoardNotCompletelyReceived) {
  EnterHome();
  struct Case {
    const char* what;
    json::array missions;
    json::array boards;
    // The expected board id. The ids here are 1 and 2, so board - 1 is also the index of the dot
    // that must be lit.
    int board;
  };
  // Every case names both missions and both boards: the client merges the
  // records by id.
  const Case cases[] = {
      {"nothing received", {Mission(1, 0, 0), Mission(2, 0, 0)}, {Board(1, false), Board(2, false)}, 1},
      {"a centre alone received", {Mission(1, 0, 0), Mission(2, 0, 0)}, {Board(1, true), Board(2, false)}, 1},
      {"board 1 panels received, its centre not",
       {Mission(1, 2, 2), Mission(2, 2, 2)},
       {Board(1, false), Board(2, false)},
       1},
      {"board 1 all received", {Mission(1, 2, 2), Mission(2, 2, 2)}, {Board(1, true), Board(2, false)}, 2},
      {"everything received", {Mission(1, 5, 4), Mission(2, 5, 4)}, {Board(1, true), Board(2, true)}, 2},
  };
  // A value and received step of 2 on both missions plus a received centre complete board 1, so
  // board 2 opens. With value 5, step 4 and both centres received no board is left over, and the
  // page stays on the last one, 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Seed(c.missions, c.boards);
    EventMcpChallengeBoardScene* page = OpenBoardPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->currentBoard(), nullptr);
    EXPECT_EQ(page->currentBoard()->boardId(), c.board);
    EXPECT_EQ(page->_sliderDots->dot(c.board - 1)->sprite, page->_sliderDots->activeImage());
  }
  // By position, not by the received board's id: ids that are not 1, 2, 3
  // still open the board after the one completely received.
  Seed({Mission(1, 0, 0), Mission(2, 0, 0)}, {Board(1, false), Board(2, false), Board(10, true)});
  // Opening the page brings the seeded records to the client, where FirstBoardIndex finds them;
  // without this the calls below would judge the records of the last case in the loop.
  ASSERT_NE(OpenBoardPage(), nullptr);
  // Board 10 is received and sits at position 0, so the answer is position 1, board 20. Without
  // board 10 in the list nothing is received and the answer is 0, as it is for an empty list.
  EXPECT_EQ(Pages::EventChallengeBoard::FirstBoardIndex(kEvent, {10, 20, 30}), 1);
  EXPECT_EQ(Pages::EventChallengeBoard::FirstBoardIndex(kEvent, {20, 30}), 0);
  EXPECT_EQ(Pages::EventChallengeBoard::FirstBoardIndex(kEvent, {}), 0);
}

TEST_F(McpBoardPage, APanelAndTheCentreAreClaimedThroughTheServer) {
  EnterHome();
  // A value of 2 achieves the panels of board 1 on both missions but none of board 2, which the
  // end of the test relies on. No board record is seeded, so the one read after the centre's claim
  // was made by that claim.
  Seed({Mission(1, 2, 0), Mission(2, 2, 0)}, {});
  EventMcpChallengeBoardScene* page = OpenBoardPage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown(Part(page, "Panel0/Cleared")));
  EXPECT_TRUE(Shown(Part(page, "Center/Cleared"))) << "achieved panels make the centre claimable";

  Claim(page, "Panel0");
  EXPECT_EQ(home.Paths().back(), "event/mcp/challenge/receive");
  // Seed put mission 1 first, hence index 0. The value reaches two steps, yet claiming the first
  // panel raises the received step only to 1.
  EXPECT_EQ(StoredChallenge().at("Achieve").at("Common").at(0).at("receivedStep"), 1);
  // A received panel opens nothing.
  ASSERT_TRUE(Tap(Part(page, "Panel0")));
  EXPECT_EQ(TopPopup(), nullptr);

  // Panel0 is the only panel claimed so far: the centre asks for achieved panels, not for received
  // ones.
  Claim(page, "Center");
  EXPECT_EQ(home.Paths().back(), "event/mcp/challenge/board/receive");
  // The copy needs a name because the reference below points into it; a reference into the
  // temporary result would dangle after its statement.
  const json::object stored = StoredChallenge();
  const json::value& board = stored.at("Board").at("Common").at(0);
  EXPECT_EQ(board.at("boardId"), 1);
  EXPECT_FALSE(board.at("receivedAt").as_string().empty());

  // The next board's panels are in progress: their popup offers the link.
  ASSERT_TRUE(TapPath("AppliSceneManager/MainContent/Next"));
  // From here on Part searches board 2, so its "Panel0" is not the panel received above.
  ASSERT_TRUE(home.StepUntil([&] { return page->currentBoard() && page->currentBoard()->boardId() == 2; }));
  Idle();
  EXPECT_FALSE(Shown(Part(page, "Panel0/Cleared")));
  ASSERT_TRUE(Tap(Part(page, "Panel0")));
  ASSERT_TRUE(WaitPopup());
  // The label tells the two forms of the popup apart: Claim expects message 855 for a reward that
  // can be taken, a panel in progress has the challenge button's text.
  EXPECT_EQ(TopText("ButtonRoot/Positive/Label"), MessageMasterAccessor::GetMessage(MessageDefine::challenge_button));
  EXPECT_FALSE(Shown(TopPopup()->Find("PopupBody/Attention")));
  CloseAllPopups();
}

TEST_F(McpBoardPage, AStateThatDoesNotComeEndsInTheErrorPolicyAndGoesBack) {
  EnterHome();
  // Has to be in place before the page opens, since opening it sends this request. The path limits
  // the fault to the board state, so other requests are still answered.
  home.server().Faults().Add(
      Server::Fault::Result(Server::ResultCode::kShowMessage, "").ForPath("event/mcp/challenge/info"));
  auto param = std::make_shared<App::EventMcpChallengeBoardParam>();
  param->eventId = kEvent;
  // OpenBoardPage is not used here because it waits for the board page, while this test waits for
  // the error popup.
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kBoardPage, param);
  ASSERT_TRUE(home.StepUntil([] { return TopIsReady(); }, 30 * 60));
  CloseAllPopups();
  // Going back ends on the page EnterHome had reached. The page name alone is not enough; the
  // session must also be idle, so that the change of page is over.
  ASSERT_TRUE(
      home.StepUntil([&] { return home.session->CurrentPage() == "mypage" && !home.session->IsBusy(); }, 30 * 60))
      << home.session->CurrentPage();
}

}  // namespace
}  // namespace Velmo::EventChallengeBoardTests
