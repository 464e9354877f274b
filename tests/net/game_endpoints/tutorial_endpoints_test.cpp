// The tutorial endpoints: the step rules of the progress merge, the
// character and draw-counter merges, and the steps 3 and 5 against the
// local server.
#include <gtest/gtest.h>

#include "net/endpoints/tutorial/tutorial_requests.h"
#include "tests/net/game_endpoints/game_endpoint_test_support.h"

namespace Velmo::EndpointTests {
namespace {

using namespace API;
using Player::UserData;

// Seeds one card, one character and one item whose ids match the first rows of ProgressAnswer. The
// second rows there carry new ids, so one merge shows both an update and an append.
class TutorialMergeTest : public MergeTest {
 protected:
  void SetUp() override {
    MergeTest::SetUp();
    UserData::set_Card({Player::Card{11, 1}});
    // Master id, experience and gender all differ from the incoming character with id 3, which
    // makes visible which of them the merge copies.
    Logic::Chara held;
    held.id = 3;
    held.masterId = 30;
    held.experience = 5;
    held.gender = 2;
    UserData::set_Chara({held});
    UserData::set_Item({Player::UserItem{1, 100, 5}});
  }

  // The answers differ in nothing but the step, so a different result can come only from the step
  // rule. They also carry main stories, lessons and work stages, which the merge has to ignore.
  static std::string ProgressAnswer(int step) {
    return R"({"User": {"experience": 77, "training": 4, "mypageFavoriteCardId": 1, "mypageFavoriteUserCardId": 11,
        "mypageFavoriteCardExceed": 0, "lpStock": 10, "lpRecoveryAt": "a", "apStock": 20, "apRecoveryAt": "b",
        "tutorialProgressedStep": )" +
           std::to_string(step) + R"(,
        "Card": [{"id": 11, "masterId": 1, "experience": 300}, {"id": 12, "masterId": 2}],
        "Chara": [{"id": 3, "masterId": 99, "experience": 40, "gender": 1}, {"id": 4, "masterId": 40}],
        "Item": [{"id": 1, "itemId": 100, "number": 6}, {"id": 2, "itemId": 200, "number": 0}],
        "Currency": [{"id": 1, "masterId": 1, "free": 3}],
        "Memory": {"Story": {"Card": [{"id": 5}], "Chara": [{"id": 6}], "Main": [{"id": 7}]}},
        "Lesson": {"Main": [{"id": 1}]}, "Work": {"Stage": [{"id": 1, "workId": 1}]}}})";
  }
};

// Step 5 ends the tutorial work: its cards and characters wait for the
// result page; everything else merges as at any step.
TEST_F(TutorialMergeTest, ProgressMergesCardsAndCharactersExceptAtTheWorksEnd) {
  struct Case {
    int step;
    std::size_t cards;
    int heldExperience;
    std::size_t charas;
  };
  // At step 4 card 12 and character 4 are appended, giving 2 and 2, and the held character goes
  // from experience 5 to 40. At step 5 the seeded 1, 5 and 1 stay.
  for (const Case& c : {Case{4, 2, 40, 2}, Case{5, 1, 5, 1}}) {
    SCOPED_TRACE(c.step);
    // Without a fresh start step 5 would begin with the two cards and two characters that step 4
    // left.
    SetUp();
    notifications = 0;
    MergeAnswer<TutorialProgressRequest>(ProgressAnswer(c.step));
    Settle();
    EXPECT_EQ(UserData::Card().size(), c.cards);
    ASSERT_EQ(UserData::Chara().size(), c.charas);
    EXPECT_EQ(UserData::Chara()[0].experience, c.heldExperience);
    EXPECT_EQ(UserData::Chara()[0].masterId, 30);  // only the experience moves
    EXPECT_EQ(UserData::Chara()[0].gender, 2);
    // The incoming item with number 0 is stored like any other row, and the held one goes from 5
    // to 6.
    ASSERT_EQ(UserData::Item().size(), 2u);
    EXPECT_EQ(UserData::Item()[0].number, 6);
    EXPECT_EQ(UserData::Memory().Story.Card.size(), 1u);
    EXPECT_EQ(UserData::Memory().Story.Chara.size(), 1u);
    // Of the story memories, the card and character ones are taken and the main ones are not.
    EXPECT_TRUE(UserData::Memory().Story.Main.empty());
    EXPECT_EQ(UserData::experience(), 77);
    EXPECT_EQ(UserData::apRecoveryAt(), "b");
    EXPECT_EQ(UserData::tutorialProgressedStep(), c.step);
    EXPECT_EQ(UserData::Currency()[0].free, 3);
    EXPECT_TRUE(UserData::Lesson().Main.empty());  // the lesson and work tables are not merged
    EXPECT_TRUE(UserData::Work().Stage.empty());
    // Neither step 4 nor step 5 adds a tutorial lesson; an answer with step 3 does, as the next
    // test shows.
    EXPECT_TRUE(UserData::Lesson().Tutorial.empty());
    // The many fields and lists changed by one answer still make a single notification once
    // settled.
    EXPECT_EQ(notifications, 1);
  }
}

// The answer carries nothing but the step, so the client makes the lesson row itself, with master
// id 2, the clear flag set and id 0. It does not look for one already held: the same answer twice
// leaves two rows.
TEST_F(TutorialMergeTest, EveryStepThreeAnswerAppendsAClearedTutorialLesson) {
  MergeAnswer<TutorialProgressRequest>(R"({"User": {"tutorialProgressedStep": 3}})");
  MergeAnswer<TutorialProgressRequest>(R"({"User": {"tutorialProgressedStep": 3}})");
  const auto& lessons = UserData::Lesson().Tutorial;
  ASSERT_EQ(lessons.size(), 2u);
  for (const Logic::TutorialLesson& lesson : lessons) {
    EXPECT_EQ(lesson.masterId, 2);
    EXPECT_EQ(lesson.isClear, 1);
    EXPECT_EQ(lesson.id, 0);
  }
}

// Characters merge here at once, by the same rule as in the progress merge: the held one takes
// experience 9 but keeps master id 30, and the unknown id 8 is appended with its own master id.
TEST_F(TutorialMergeTest, ANominationMergesRewardsThenTheCharacterThenTheFavourite) {
  MergeAnswer<TutorialNominateRequest>(R"({"User": {"Item": [{"id": 2, "itemId": 200, "number": 1}],
      "Chara": [{"id": 3, "masterId": 1, "experience": 9}, {"id": 8, "masterId": 80, "gender": 1}],
      "mypageFavoriteUserCardId": 11, "tutorialProgressedStep": 7}})");
  EXPECT_EQ(UserData::Item().size(), 2u);
  ASSERT_EQ(UserData::Chara().size(), 2u);
  EXPECT_EQ(UserData::Chara()[0].experience, 9);
  EXPECT_EQ(UserData::Chara()[0].masterId, 30);
  EXPECT_EQ(UserData::Chara()[1].masterId, 80);
  EXPECT_EQ(UserData::mypageFavoriteUserCardId(), 11);
  EXPECT_EQ(UserData::tutorialProgressedStep(), 7);
}

TEST_F(TutorialMergeTest, TheGachaStepTakesEveryCounterIntoAnEmptyListAndMergesByIdOtherwise) {
  // Counters as {id, drawCount}.
  using Counters = std::vector<std::pair<std::int32_t, std::int32_t>>;
  struct Case {
    const char* name;
    Counters stored;
    const char* incoming;
    Counters after;
  };
  // With nothing stored, the incoming list is taken as it stands, duplicates included. With even
  // one counter stored, rows merge by id and the later wins: {9, 1} with two rows of id 1 ends as
  // {9, 1} and {1, 2}.
  const Case cases[] = {
      {"empty: two of one id are two records",
       {},
       R"([{"id": 1, "drawCount": 1}, {"id": 1, "drawCount": 2}])",
       {{1, 1}, {1, 2}}},
      {"empty: all in their order", {}, R"([{"id": 5, "drawCount": 1}, {"id": 4, "drawCount": 3}])", {{5, 1}, {4, 3}}},
      {"held: replaced by id, the new appended",
       {{1, 1}, {2, 1}},
       R"([{"id": 2, "drawCount": 7}, {"id": 3, "drawCount": 1}])",
       {{1, 1}, {2, 7}, {3, 1}}},
      {"held: two new of one id are one record, the last",
       {{9, 1}},
       R"([{"id": 1, "drawCount": 1}, {"id": 1, "drawCount": 2}])",
       {{9, 1}, {1, 2}}},
      {"nothing incoming", {{9, 1}}, "[]", {{9, 1}}},
      {"nothing incoming, nothing held", {}, "[]", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::UserGacha held;
    // Only the id and the draw count vary between cases; the other fields are filler that the
    // comparison leaves out.
    for (const auto& [id, draws] : c.stored) held.Count.push_back(Player::UserGachaCount{id, 1, 0, draws, ""});
    // Replaces the whole record, so the cases do not build on each other although SetUp is not run
    // between them.
    UserData::set_Gacha(held);
    MergeAnswer<TutorialGachaRequest>(std::string(R"({"User": {"tutorialProgressedStep": 9, "Gacha": {"Count": )") +
                                      c.incoming + "}}}");
    // Reduced to pairs in list order, so the comparison checks the order of the counters as well
    // as their values.
    Counters after;
    for (const Player::UserGachaCount& counter : UserData::Gacha().Count)
      after.emplace_back(counter.id, counter.drawCount);
    EXPECT_EQ(after, c.after);
  }
}

TEST_F(TutorialMergeTest, TheGachaStepMergesTicketsButNotTheFavourite) {
  UserData::set_Ticket({Player::UserTicket{1, 10, ""}, Player::UserTicket{2, 20, ""}});
  // The deleted ids stand beside User, not inside it. Id 2 removes its ticket, while 77 matches
  // none and is passed over.
  MergeAnswer<TutorialGachaRequest>(R"({"User": {"mypageFavoriteUserCardId": 99, "tutorialProgressedStep": 9,
      "Gacha": {"Count": [{"id": 4, "masterId": 1, "drawCount": 1}]},
      "Card": [{"id": 20, "masterId": 7}]}, "DeletedUserTicketIds": [2, 77]})");
  EXPECT_EQ(UserData::Gacha().Count.size(), 1u);
  ASSERT_EQ(UserData::Ticket().size(), 1u);
  EXPECT_EQ(UserData::Ticket()[0].id, 1);
  // Card 20 joins the seeded card 11; this step does not hold cards back as step 5 of the progress
  // merge does.
  EXPECT_EQ(UserData::Card().size(), 2u);
  // The 99 in the answer is not taken, so the favourite is still unset.
  EXPECT_EQ(UserData::mypageFavoriteUserCardId(), 0);
  EXPECT_EQ(UserData::tutorialProgressedStep(), 9);

  // An answer without Gacha, and with a deleted id that nobody holds, leaves the remaining ticket
  // alone.
  MergeAnswer<TutorialGachaRequest>(R"({"User": {"tutorialProgressedStep": 9}, "DeletedUserTicketIds": [55]})");
  EXPECT_EQ(UserData::Ticket().size(), 1u);
}

// Here the favourite fields of the answer are stored, in contrast to the gacha step.
TEST_F(TutorialMergeTest, TheCardStepSetsTheFavouriteAndTheStep) {
  MergeAnswer<TutorialCardRequest>(R"({"User": {"mypageFavoriteCardId": 1, "mypageFavoriteUserCardId": 11,
      "mypageFavoriteCardExceed": 2, "tutorialProgressedStep": 8}})");
  EXPECT_EQ(UserData::mypageFavoriteCardId(), 1);
  EXPECT_EQ(UserData::mypageFavoriteCardExceed(), 2);
  EXPECT_EQ(UserData::tutorialProgressedStep(), 8);
}

// The server takes the tutorial's steps once and in order: each test puts
// the player's record at the step before the one it sends.
class TutorialExchangeTest : public ExchangeTest {
 protected:
  // On the server only: the client's store stays as the login left it.
  void AtStep(std::int64_t step) {
    // The last id listed is taken as the test's player, so registration has to come before this
    // call. A failed ASSERT returns from this helper only, and the calling test goes on.
    const auto ids = server->Players().PlayerIds();
    ASSERT_FALSE(ids.empty());
    // The optional holds a player of its own, so the edited step takes effect on the server only
    // when Put writes the player back.
    std::optional<Server::Player> player = server->Players().Find(ids.back());
    ASSERT_TRUE(player);
    player->state["User"].as_object()["tutorialProgressedStep"] = step;
    server->Players().Put(*player);
  }
};

TEST_F(TutorialExchangeTest, StepsThreeAndFiveAgainstTheServer) {
  RegisterAndLogin();
  // A new player holds the tutorial's starting cards.
  const std::size_t starting = ServerUser().at("Card").as_array().size();
  EXPECT_EQ(starting, 5u);
  auto& api = Game::APIManager::instance();
  // Step 3 is accepted from step 2, so the record is moved there first.
  AtStep(2);
  auto lesson = api.CreateRequest<TutorialProgressRequest>();
  ASSERT_TRUE(lesson);
  lesson->SetData(TutorialStepPost{3});
  ASSERT_TRUE(SendAndWait(*lesson));
  EXPECT_EQ(LastPost("tutorial/progress"), (boost::json::object{{"step", 3}}));
  EXPECT_EQ(UserData::tutorialProgressedStep(), 3);
  // The client appended this row itself on seeing step 3, as in the merge tests.
  ASSERT_EQ(UserData::Lesson().Tutorial.size(), 1u);
  EXPECT_EQ(UserData::Lesson().Tutorial[0].masterId, 2);
  // The lesson's grants are those of its row of the tutorial lesson table.
  EXPECT_EQ(ServerUser().at("experience").as_int64(), 10 + 50);
  ASSERT_EQ(ServerUser().at("Currency").as_array().size(), 1u);

  // The tutorial work's end grants the tutorial's first card, which the
  // server keeps and the store leaves to the result page.
  AtStep(4);
  // A new request for the second step; the server's record now stands at 4, so 5 is next in order.
  auto work = api.CreateRequest<TutorialProgressRequest>();
  ASSERT_TRUE(work);
  work->SetData(TutorialStepPost{5});
  ASSERT_TRUE(SendAndWait(*work));
  EXPECT_EQ(UserData::tutorialProgressedStep(), 5);
  // The answer does carry the granted card, so a result page can read it from the response
  // although the store skips it.
  ASSERT_EQ(work->Response()->User.Card.size(), 1u);
  EXPECT_EQ(work->Response()->User.Card[0].masterId, 101);
  EXPECT_TRUE(UserData::Card().empty()) << "left to the result page";
  // Five starting cards and the granted one make six on the server, while the store holds none.
  EXPECT_EQ(ServerUser().at("Card").as_array().size(), starting + 1);
  EXPECT_EQ(ServerUser().at("tutorialProgressedStep"), 5);
  // Still the one row from step 3: step 5 adds no lesson.
  EXPECT_EQ(UserData::Lesson().Tutorial.size(), 1u);
}

TEST_F(TutorialExchangeTest, TheTutorialGachaDrawsItsOptionOfTheGachaTables) {
  RegisterAndLogin();
  // The draw is sent as step 9, so the record must stand at 8.
  AtStep(8);
  // Counted before the draw, so the checks below measure what the draw added and not the starting
  // cards.
  const std::size_t starting = ServerUser().at("Card").as_array().size();
  auto draw = Game::APIManager::instance().CreateRequest<TutorialGachaRequest>();
  ASSERT_TRUE(draw);
  TutorialGachaPost post;
  post.step = 9;
  post.gachaId = 1;
  post.gachaDetailId = 1;
  draw->SetData(post);
  ASSERT_TRUE(SendAndWait(*draw));
  EXPECT_EQ(UserData::tutorialProgressedStep(), 9);
  // The option's ten draws, every card one of the card table's.
  ASSERT_TRUE(draw->Response()->Reward.has_value());
  EXPECT_EQ(draw->Response()->Reward->size(), 10u);
  EXPECT_EQ(ServerUser().at("Card").as_array().size(), starting + 10);
  // Held in a named value so that the rows outlive the loop's setup: before C++23 a temporary in
  // the range expression is destroyed before the first row is read.
  const boost::json::value user = ServerUser();
  for (const auto& card : user.at("Card").as_array()) EXPECT_GE(card.at("masterId").as_int64(), 101);

  // An option the tables do not hold is refused, the step stays.
  auto wrong = Game::APIManager::instance().CreateRequest<TutorialGachaRequest>();
  post.gachaDetailId = 99;
  wrong->SetData(post);
  SendAndWait(*wrong);
  EXPECT_EQ(ServerUser().at("Card").as_array().size(), starting + 10);
}

TEST_F(TutorialExchangeTest, TheStoryEndAndTheMemoryStepPostTheStoryRecord) {
  RegisterAndLogin();
  auto& api = Game::APIManager::instance();
  auto end = api.CreateRequest<TutorialStoryEndRequest>();
  ASSERT_TRUE(end);
  // This post carries no step, so it can be sent straight after registration without moving the
  // record. The event id, play time and collection flag are left unset and go out as 0, which the
  // comparison of the whole body checks.
  TutorialStoryEndPost story;
  story.id = 4;
  story.storyClosedBy = "skip";
  story.storySkippedAt = 12;
  end->SetData(story);
  ASSERT_TRUE(SendAndWait(*end));
  EXPECT_EQ(LastPost("tutorial/story/end"), (boost::json::object{{"eventId", 0},
                                                                 {"id", 4},
                                                                 {"storyClosedBy", "skip"},
                                                                 {"storySkippedAt", 12},
                                                                 {"playTime", 0},
                                                                 {"isCollection", 0}}));
  // Unlike the story end, the memory post carries a step, and 6 is accepted only from 5.
  AtStep(5);
  auto memory = api.CreateRequest<TutorialMemoryRequest>();
  ASSERT_TRUE(memory);
  TutorialMemoryPost post;
  post.id = 5;
  post.charaId = 3;
  post.step = 6;
  memory->SetData(post);
  ASSERT_TRUE(SendAndWait(*memory));
  EXPECT_EQ(LastPost("tutorial/memory").at("charaId"), 3);
  EXPECT_EQ(LastPost("tutorial/memory").at("step"), 6);
  // Read from the server's record, which shows that the memory step itself moved the progress from
  // 5 to 6.
  EXPECT_EQ(ServerUser().at("tutorialProgressedStep"), 6);
}

}  // namespace
}  // namespace Velmo::EndpointTests
