// The work result page over the app on the fixture player: a play's end
// answer kept in the saved play walks the player, card and member views to
// the write-back and the work detail page, with and without rewards, the
// pickup reward's card, a stage without a required score that still goes
// on, the card view's gauges, the loop from the list through an auto play and its result back
// to the detail page, and the rules of the level gauge, the card gauge,
// the enhance points, the member rows and the next page.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/time.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "pages/work/result/work_result_card_gauge.h"
#include "pages/work/result/work_result_rules.h"
#include "pages/work/result/work_result_scene.h"
#include "pages/work/shared/work_encore_pickup_reward_popup.h"
#include "player/logic/level_rules.h"
#include "player/logic/work_logic.h"
#include "player/logic/work_rules.h"
#include "player/records/work.h"
#include "player/store/user_data.h"
#include "tests/pages/work/pages/work_session.h"
#include "ui/popup_manager.h"

namespace Velmo::WorkTests {
namespace {

using Pages::Work::ResultNextPage;
using Pages::Work::WorkResultParam;
using Pages::Work::WorkResultScene;
using Pages::Work::WorkResultState;

class WorkResultPage : public WorkSession {
 protected:
  // Work 2 at level 2 played on team 1: its end answer raises the first
  // card's experience, adds a card, and brings the player `experience`.
  std::shared_ptr<WorkResultParam> KeepEndAnswer(std::int32_t experience, std::vector<Logic::Reward> rewards) {
    auto saved = std::make_shared<App::WorkPlayData>();
    saved->workId = 2;
    saved->deckNo = 1;
    saved->level = 2;
    saved->turnCount = 3;
    App::WorkResponseUser& answer = saved->workResponse;
    Player::Card changed = Player::UserData::Card().front();
    changed.experience += 500;
    answer.Card.push_back(changed);
    Player::Card added = changed;
    added.id = 99999001;
    answer.Card.push_back(added);
    answer.experience = experience;
    answer.apStock = 7;
    Logic::WorkStage stage;
    stage.id = 88001;
    stage.workId = 2;
    stage.nextLevel = 3;
    answer.Work.Stage.push_back(stage);
    saved->reward = rewards;
    App::AppliSaveData::SetWorkPlayData(0, saved);
    _changed = changed;

    auto param = std::make_shared<WorkResultParam>();
    param->workId = 2;
    param->level = 2;
    param->deckNo = 1;
    param->experience = experience;
    param->currentWorkScore = 5000;
    param->beforeWorkScore = 0;
    param->charaId = 1;
    param->appealCharaIds = {1, 2, 3, 4, 5, 6, 7};
    param->rewards = std::move(rewards);
    return param;
  }

  WorkResultScene* Open(std::shared_ptr<WorkResultParam> param) {
    Game::AppliSceneManager::instance().ChangePageScene(WorkResultScene::kPageName, std::move(param));
    WorkResultScene* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<WorkResultScene>();
      return page && page->state() == WorkResultState::User && !home.session->IsBusy();
    })) << home.session->CurrentPage()
        << " " << (page ? Pages::Work::WorkResultStateName(page->state()) : "none");
    return page;
  }

  // Taps the current view's continue button once it shows; the player
  // view's effect first.
  bool Continue(WorkResultScene& page) {
    Engine::GameObject* view = page.currentView();
    if (!view) return false;
    Engine::GameObject* effect = view->Find("EffectButton");
    if (effect && effect->activeInHierarchy()) {
      for (int frame = 0; frame < 30; ++frame) home.session->Step();
      Engine::UIDriver::Tap(effect);
    }
    Engine::GameObject* button = view->Find("Continue");
    if (!button) return false;
    // The level-up notice closes on the way.
    if (!home.StepUntil([&] {
          if (Engine::GameObject* top = TopPopup()) {
            if (!TapTop("Positive")) Tap(top->Find("PopupBody/Screen"));
          }
          return button->activeInHierarchy();
        })) {
      return false;
    }
    return Tap(button);
  }

  Player::Card _changed;
};

TEST_F(WorkResultPage, TheStepsEndInTheWriteBackAndTheWorkDetailPage) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  const std::int32_t experience = Player::UserData::experience() + 10;
  WorkResultScene* page = Open(KeepEndAnswer(experience, {}));
  ASSERT_NE(page, nullptr);
  const auto* user = page->currentView()->GetComponent<Pages::Work::WorkResultUserComponent>();
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(user->clearStage()) << "5000 passes the stage score of level 2";
  ASSERT_TRUE(Continue(*page));
  EXPECT_EQ(page->state(), WorkResultState::Card);
  ASSERT_TRUE(Continue(*page));
  EXPECT_EQ(page->state(), WorkResultState::Member);
  const auto* member = page->currentView()->GetComponent<Pages::Work::WorkResultMemberComponent>();
  ASSERT_NE(member, nullptr);
  // Seven appeal members, the leading one among them: six left, four rows.
  EXPECT_EQ(member->shownMembers(), (std::vector<std::int32_t>{2, 3, 4, 5}));
  ASSERT_TRUE(Continue(*page));
  WorkDetailScene* detail = nullptr;
  ASSERT_TRUE(
      home.StepUntil([&] { return (detail = LivePage<WorkDetailScene>()) != nullptr && !home.session->IsBusy(); }));
  EXPECT_EQ(detail->param()->workId, 2);
  EXPECT_EQ(detail->param()->deckNo, 1);
  EXPECT_FALSE(detail->param()->isEncore);

  EXPECT_EQ(Player::UserData::experience(), experience);
  EXPECT_EQ(Player::UserData::apStock(), 7);
  const auto& cards = Player::UserData::Card();
  const auto changed = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.id == _changed.id; });
  ASSERT_NE(changed, cards.end());
  EXPECT_EQ(changed->experience, _changed.experience);
  EXPECT_NE(std::find_if(cards.begin(), cards.end(), [](const auto& c) { return c.id == 99999001; }), cards.end());
  EXPECT_EQ(Logic::GetNextWorkLevel(2, 0, false), 3);
  // Nothing of the play stays: no answer, rewards or turns for a later play.
  const std::shared_ptr<App::WorkPlayData>& saved = App::AppliSaveData::GetWorkPlayData(0);
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->workResponse.Card.empty());
  EXPECT_EQ(saved->workResponse.experience, 0);
  EXPECT_TRUE(saved->reward.empty());
  EXPECT_EQ(saved->turnCount, 0);
  EXPECT_EQ(saved->workId, 0);
}

TEST_F(WorkResultPage, AWorkMissionRewardShowsItsPopupAndOtherReasonsNone) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  Logic::Reward mission;
  mission.type = 4;
  mission.masterId = 1;
  mission.number = 3;
  mission.reasonId = 13;
  Logic::Reward other = mission;
  other.reasonId = 1;
  WorkResultScene* page = Open(KeepEndAnswer(Player::UserData::experience(), {mission, other}));
  ASSERT_NE(page, nullptr);
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(Continue(*page)) << step;
  ASSERT_TRUE(home.StepUntil([&] { return page->state() == WorkResultState::Reward && TopPopup(); }));
  EXPECT_EQ(TopPopup()->name().find("ReceiveRewardsResultPopup"), 0u);
  ASSERT_TRUE(TapTop("Close"));
  ASSERT_TRUE(home.StepUntil([&] { return LivePage<WorkDetailScene>() != nullptr; }));
}

// A play that earned an encore's pickup reward: the player view's button
// shows the card it brought, large, once; the next press goes on.
TEST_F(WorkResultPage, APickupRewardShowsItsCardOnceBeforeTheCardView) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  Logic::Reward card;
  card.type = 2;
  card.masterId = 101;
  card.number = 1;
  std::shared_ptr<WorkResultParam> param = KeepEndAnswer(Player::UserData::experience(), {card});
  param->extra.HasPickupEncoreReward = true;
  WorkResultScene* page = Open(param);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Continue(*page));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup() && HomeTests::TopIsReady(); }));
  auto* pickup = TopPopup()->GetComponent<Pages::Work::WorkEncorePickupRewardPopup>();
  ASSERT_NE(pickup, nullptr) << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(pickup->param().card.masterId, 101);
  EXPECT_EQ(page->state(), WorkResultState::User) << "the popup holds the player view";
  ASSERT_TRUE(TapTop("Close"));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup() == nullptr; }));
  ASSERT_TRUE(Continue(*page));
  EXPECT_TRUE(home.StepUntil([&] { return page->state() == WorkResultState::Card; }));
  EXPECT_EQ(TopPopup(), nullptr) << "shown once";
}

TEST_F(WorkResultPage, LevelUpComesFromTheRealExperienceAndTheGaugeCrossesLevels) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  // The fixture's player stands at the top of the level table; from level
  // 10 the gauge has levels to cross.
  auto& table = Game::MasterDataAccessor::level();
  Player::UserData::set_experience(table.Find(10).totalExperience + 1);
  ASSERT_EQ(Logic::Level(), 10);
  const std::int32_t level = Logic::Level();
  const std::int32_t start = Logic::TotalExp();
  const std::int32_t next = Logic::NextLevelExp();
  const std::int32_t before = Player::UserData::experience();
  // Two levels higher, through the real experience.
  const std::int32_t after = Pages::Work::NextExperience(level + 1) + 1;
  EXPECT_TRUE(Pages::Work::IsUserLevelUp(after, next));
  EXPECT_FALSE(Pages::Work::IsUserLevelUp(next - 1, next));
  const auto passes = Pages::Work::LevelGaugePasses(level, before, start, next, after, 0);
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_TRUE(passes[0].levelUp);
  EXPECT_TRUE(passes[1].levelUp);
  EXPECT_FALSE(passes[2].levelUp);
  EXPECT_EQ(passes[2].level, level + 2);
  EXPECT_FLOAT_EQ(passes[0].to, 1.0f);
  EXPECT_LT(passes[2].to, 1.0f);
  // A bonus of 5: the base passes end 5 short, then the bonus pass.
  const auto bonus = Pages::Work::LevelGaugePasses(level, before, start, next, before + 10, 5);
  ASSERT_EQ(bonus.size(), 2u);
  EXPECT_FALSE(bonus[0].bonus);
  EXPECT_TRUE(bonus[1].bonus);
  EXPECT_FLOAT_EQ(bonus[1].from, bonus[0].to);
  // An empty level span never divides by zero and ends.
  const auto empty = Pages::Work::LevelGaugePasses(3, 100, 100, 100, 100, 0);
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_FLOAT_EQ(empty[0].to, 1.0f);
  EXPECT_FALSE(empty[0].levelUp);
  // The top of the table: twice the top level's total minus the one before,
  // and never a level beyond it.
  std::int32_t top = 0;
  for (const auto& row : table.All()) top = std::max(top, row.id);
  EXPECT_EQ(Pages::Work::NextExperience(top),
            2 * table.Find(top).totalExperience - table.Find(top - 1).totalExperience);
  const std::int32_t topStart = table.Find(top).totalExperience;
  const auto atTop =
      Pages::Work::LevelGaugePasses(top, topStart, topStart, Pages::Work::NextExperience(top), topStart * 3, 0);
  ASSERT_EQ(atTop.size(), 1u);
  EXPECT_FALSE(atTop[0].levelUp);
  EXPECT_FLOAT_EQ(atTop[0].to, 1.0f);
}

TEST_F(WorkResultPage, ALevelGainedOpensTheSharedLevelUpPopupBeforeTheButton) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  auto& table = Game::MasterDataAccessor::level();
  Player::UserData::set_experience(table.Find(10).totalExperience + 1);
  ASSERT_EQ(Logic::Level(), 10);
  WorkResultScene* page = Open(KeepEndAnswer(Pages::Work::NextExperience(10) + 1, {}));
  ASSERT_NE(page, nullptr);
  Engine::GameObject* view = page->currentView();
  ASSERT_NE(view, nullptr);
  Engine::GameObject* effect = view->Find("EffectButton");
  ASSERT_TRUE(home.StepUntil([&] { return effect && effect->activeInHierarchy(); }));
  for (int frame = 0; frame < 30; ++frame) home.session->Step();
  ASSERT_TRUE(Engine::UIDriver::Tap(effect));
  ASSERT_TRUE(home.StepUntil([&] { return TopPopup() != nullptr; }));
  ASSERT_EQ(TopPopup()->name().find("UserLevelUpPopup"), 0u) << UI::PopupManager::instance().DescribeStack();
  EXPECT_EQ(TopText("LvFrom"), "10");
  EXPECT_EQ(TopText("LvTo"), "11");
  Engine::GameObject* button = view->Find("Continue");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeInHierarchy()) << "the button waits for the popup";
  // A tap closes it (or gives way to the grade-up popup, closed the same way).
  for (int tap = 0; tap < 2 && TopPopup(); ++tap) {
    ASSERT_TRUE(Tap(TopPopup()->Find("PopupBody/Screen")));
  }
  ASSERT_TRUE(home.StepUntil([&] { return button->activeInHierarchy(); }));
  ASSERT_TRUE(Tap(button));
  EXPECT_EQ(page->state(), WorkResultState::Card);
}

TEST_F(WorkResultPage, AStageWithoutARequiredScoreStillGoesOn) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  auto param = KeepEndAnswer(Player::UserData::experience(), {});
  param->level = 99;  // no stage row: no required score
  WorkResultScene* page = Open(param);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Continue(*page)) << "the player view reaches its button";
  EXPECT_EQ(page->state(), WorkResultState::Card);
}

TEST_F(WorkResultPage, TheLoopFromTheListThroughAPlayAndItsResultComesBackToTheDetail) {
  WorkDetailScene* detail = OpenDetail(1);
  ASSERT_NE(detail, nullptr);
  const FastAutoPlay fast;
  ASSERT_TRUE(Engine::UIDriver::Tap("AppliSceneManager/MainContent/StartButton"));
  // The game plays by itself to its end and opens the result page.
  WorkResultScene* page = nullptr;
  ASSERT_TRUE(home.StepUntil(
      [&] {
        page = LivePage<WorkResultScene>();
        return page && page->state() == WorkResultState::User && !home.session->IsBusy();
      },
      30 * 300))
      << home.session->CurrentPage();
  const auto paths = home.Paths();
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "work/start"), 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "work/end"), 1);

  // The parameter holds the end answer's figures, which the saved play
  // keeps until the result page's end.
  // Copies: the page and the saved play go at the page's end.
  const WorkResultParam param = *page->param();
  const App::WorkPlayData saved = *App::AppliSaveData::GetWorkPlayData(0);
  EXPECT_EQ(param.workId, 1);
  EXPECT_EQ(param.deckNo, saved.deckNo);
  EXPECT_EQ(param.level, saved.level);
  EXPECT_GT(param.experience, 0);
  EXPECT_EQ(param.experience, saved.workResponse.experience);
  EXPECT_GT(param.currentWorkScore, 0);
  EXPECT_EQ(param.currentWorkScore, saved.extra.CurrentWorkScore);
  EXPECT_EQ(param.beforeWorkScore, saved.extra.BeforeWorkScore);
  EXPECT_EQ(param.rewards.size(), saved.reward.size());
  const Player::Card* first = Logic::WorkLogic::GetWorkDeck(saved.deckNo, 0)->GetFirstCard();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(param.charaId, first->Master().charaId);
  std::vector<std::int32_t> members;
  for (const auto& chara : saved.workResponse.Chara) {
    if (chara.masterId >= 1) members.push_back(chara.masterId);
  }
  EXPECT_EQ(param.appealCharaIds, members);
  // The cards the answer holds are merged only at the page's end.
  ASSERT_FALSE(saved.workResponse.Card.empty());
  const Player::Card answered = saved.workResponse.Card.front();
  const auto& owned = Player::UserData::Card();
  const auto held =
      std::find_if(owned.begin(), owned.end(), [&](const Player::Card& card) { return card.id == answered.id; });
  ASSERT_NE(held, owned.end());
  EXPECT_LT(held->experience, answered.experience);

  for (int step = 0; step < 3; ++step) ASSERT_TRUE(Continue(*page)) << step;
  ASSERT_TRUE(home.StepUntil(
      [&] { return (detail = LivePage<WorkDetailScene>()) != nullptr && !home.session->IsBusy(); }, 30 * 60));
  EXPECT_EQ(detail->param()->workId, 1);
  EXPECT_EQ(Player::UserData::experience(), param.experience);
  const auto merged = std::find_if(Player::UserData::Card().begin(), Player::UserData::Card().end(),
                                   [&](const Player::Card& card) { return card.id == answered.id; });
  ASSERT_NE(merged, Player::UserData::Card().end());
  EXPECT_EQ(merged->experience, answered.experience);
  EXPECT_EQ(App::AppliSaveData::GetWorkPlayData(0)->workId, 0) << "the saved play is cleared";
}

TEST_F(WorkResultPage, TheCardViewRunsAGaugeForEachAnsweredTeamCard) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  auto param = KeepEndAnswer(Player::UserData::experience(), {});
  // The answer holds the team's first two cards, the first one two levels
  // up; the other team cards are missing from it and get no gauge.
  const std::shared_ptr<Player::WorkDeck> deck = Logic::WorkLogic::GetWorkDeck(1, 0);
  ASSERT_NE(deck, nullptr);
  std::vector<Player::Card> team;
  for (const Player::Card* card : deck->CardList()) {
    if (card && team.size() < 2) team.push_back(*card);
  }
  ASSERT_EQ(team.size(), 2u);
  Player::Card raised = team[0];
  Player::Card step = raised;
  step.experience = raised.NextLevelExp();
  raised.experience = step.NextLevelExp() + 1;
  std::shared_ptr<App::WorkPlayData> saved = App::AppliSaveData::GetWorkPlayData(0);
  saved->workResponse.Card = {raised, team[1]};
  App::AppliSaveData::SetWorkPlayData(0, saved);

  WorkResultScene* page = Open(param);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Continue(*page));
  ASSERT_EQ(page->state(), WorkResultState::Card);
  const auto* view = page->currentView()->GetComponent<Pages::Work::WorkResultCardComponent>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->gauges().size(), 2u);
  const Pages::Work::WorkResultCardItem* first = view->gauges()[0].get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->cardId(), raised.id);
  if (!team[0].IsLevelMax() && raised.Level() == team[0].Level() + 2) {
    EXPECT_EQ(first->passes().size(), 3u) << "two level-ups, then the new level";
  }
  // The player record is not merged before the page's end.
  EXPECT_EQ(Logic::WorkLogic::GetWorkDeck(1, 0)->CardList()[0]->experience, team[0].experience);
  ASSERT_TRUE(home.StepUntil([&] { return first->done(); }, 30 * 30)) << "every gauge ends";
  ASSERT_TRUE(Continue(*page));
  EXPECT_EQ(page->state(), WorkResultState::Member);
}

TEST_F(WorkResultPage, CardGaugePassesPerLevelGained) {
  EnterHome();
  ASSERT_FALSE(HasFatalFailure());
  Player::Card before;
  before.id = 1;
  before.masterId = Player::UserData::Card().front().masterId;
  before.experience = 0;
  const auto at = [&](std::int32_t experience) {
    Player::Card card = before;
    card.experience = experience;
    return card;
  };
  const std::int32_t level2 = before.NextLevelExp();
  ASSERT_GT(level2, 0);
  const std::int32_t level3 = at(level2).NextLevelExp();
  const std::int32_t level4 = at(level3).NextLevelExp();
  ASSERT_GT(level4, level3);
  struct Case {
    std::int32_t after;
    std::size_t passes;
  };
  for (const Case c : {Case{level2 / 2, 1}, Case{level2, 2}, Case{level4 + 1, 4}}) {
    SCOPED_TRACE(c.after);
    const Player::Card after = at(c.after);
    if (after.IsLevelMax()) continue;
    const auto passes = Pages::Work::CardGaugePasses(before, after);
    ASSERT_EQ(passes.size(), c.passes);
    EXPECT_EQ(passes.front().gained, c.after);
    EXPECT_FLOAT_EQ(passes.front().from, 0.0f);
    for (std::size_t i = 0; i + 1 < passes.size(); ++i) {
      EXPECT_FLOAT_EQ(passes[i].to, 1.0f);
      EXPECT_EQ(passes[i + 1].level, passes[i].level + 1);
      EXPECT_LT(passes[i + 1].gained, passes[i].gained) << "recounted after each level";
    }
    EXPECT_EQ(passes.back().level, after.Level());
    EXPECT_LE(passes.back().to, 1.0f);
  }
  // At the highest level: "-" and a full bar; no pass divides by zero.
  Player::Card top = before;
  for (int guard = 0; guard < 1000 && !top.IsLevelMax() && top.NextLevelExp() > top.experience; ++guard) {
    top.experience = top.NextLevelExp();
  }
  if (top.IsLevelMax()) {
    const auto passes = Pages::Work::CardGaugePasses(top, top);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].current, "-");
    EXPECT_FLOAT_EQ(passes[0].to, 1.0f);
  }
  // A card master the table lacks: one pass, no endless levels.
  Player::Card unknown;
  unknown.masterId = 987654;
  Player::Card grown = unknown;
  grown.experience = 500;
  EXPECT_LE(Pages::Work::CardGaugePasses(unknown, grown).size(), Pages::Work::kMaxCardPasses);
}

TEST(WorkResultRules, EnhancePointsMembersAndNextPage) {
  EXPECT_EQ(Pages::Work::CardEnhancePoints(true, 3, 1.5), 4);
  EXPECT_EQ(Pages::Work::CardEnhancePoints(false, 3, 1.5), 0);
  EXPECT_EQ(Pages::Work::AppealMembers({1, 2, 1, 3}, 1, 5), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(Pages::Work::AppealMembers({2, 3, 4}, 1, 2), (std::vector<std::int32_t>{2, 3}));
  EXPECT_TRUE(Pages::Work::AppealMembers({2, 3}, 1, 0).empty());
  struct Case {
    bool tutorial;
    std::int32_t encore;
    bool isEncore, eventHasEncore, retire;
    ResultNextPage expected;
  };
  const Case cases[] = {
      {true, 5, true, false, true, ResultNextPage::Home},
      {false, 0, false, false, false, ResultNextPage::Detail},
      {false, 0, true, false, false, ResultNextPage::EventTop},
      {false, 0, true, true, false, ResultNextPage::Detail},
      {false, 7, false, true, true, ResultNextPage::RetireThenDetail},
      {false, 7, false, true, false, ResultNextPage::EncoreDetail},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pages::Work::NextPage(c.tutorial, c.encore, c.isEncore, c.eventHasEncore, c.retire), c.expected);
  }
  struct Row {
    int id = 0;
    int value = 0;
  };
  std::vector<Row> held = {{1, 10}, {2, 20}};
  Pages::Work::MergeById(held, std::vector<Row>{{2, 21}, {3, 30}});
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0].value, 10);
  EXPECT_EQ(held[1].value, 21);
  EXPECT_EQ(held[2].value, 30);
}

}  // namespace
}  // namespace Velmo::WorkTests
