/*
 * Carries out what the stage tables ask for: builds page parameters, opens pages, shows talks and
 * progress, and sends requests. Page changes go to the scene manager and the rest mainly to the
 * tutorial manager, so no state is kept here between calls. Work that ends later, a delay or the
 * card request, comes back as a trigger through the manager's UpdateStep, which is how a row
 * waiting for Delay or Report learns of it.
 */
#include "app/tutorial/steps/stage_actions.h"

#include <algorithm>
#include <vector>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/anim/tweens.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "player/logic/deck_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Tutorial::StageActions {

namespace {

TutorialManager& Manager() { return TutorialManager::instance(); }

// Both ways into the tutorial work share these values; the two callers choose the attribute and
// then set the scene mask.
std::shared_ptr<Pages::Work::WorkStartParam> TutorialWork(std::int32_t workId, std::int32_t attribute) {
  auto param = std::make_shared<Pages::Work::WorkStartParam>();
  param->deckNo = kTutorialDeckNo;
  param->workId = workId;
  param->usedAp = 1;
  param->level = 1;
  param->attribute = attribute;
  param->boost = 1;
  param->skip = false;
  return param;
}

}  // namespace

std::shared_ptr<Pages::Story::StoryParam> PrologueStoryParam() {
  auto param = std::make_shared<Pages::Story::StoryParam>();
  param->type = Pages::Story::StoryParam::Tutorial;
  param->storyId = kPrologueStoryId;
  param->fromScene = Pages::Story::StoryParam::FromScene::Tutorial;
  param->isFromMemory = false;
  return param;
}

std::shared_ptr<App::LessonParam> TutorialLessonParam() {
  auto param = std::make_shared<App::LessonParam>();
  param->lessonId = kTutorialLessonId;
  param->deckNo = kTutorialDeckNo;
  param->lessonType = ::EnumList::LessonType::TUTORIAL;
  return param;
}

std::shared_ptr<App::LessonListParam> TutorialLessonListParam() {
  auto param = std::make_shared<App::LessonListParam>();
  param->lessonType = ::EnumList::LessonType::TUTORIAL;
  param->chapterId = 0;
  return param;
}

// The attribute is fixed at 1 here, without a look at the work table; ResumedWorkParam takes it
// from the row instead.
std::shared_ptr<Pages::Work::WorkStartParam> FirstRunWorkParam() {
  auto param = TutorialWork(kTutorialWorkId, 1);
  param->changeSceneMask = "work";
  return param;
}

std::shared_ptr<Pages::Work::WorkStartParam> ResumedWorkParam() {
  const auto& row = Game::MasterDataAccessor::work().Find(kTutorialWorkId);
  auto param = TutorialWork(row.id, row.attribute);
  // The mask of a fresh SceneChangeParam, so the page opens with the default instead of the "work"
  // mask of the first run.
  param->changeSceneMask = UI::SceneChangeParam{}.changeSceneMask;
  return param;
}

void OpenHome() { OpenPage(kHomePage); }

void OpenPage(const char* page, std::shared_ptr<UI::SceneChangeParam> param) {
  Game::AppliSceneManager::instance().ChangePageScene(page, std::move(param));
}

void OpenPageWithHistory(const char* page, std::shared_ptr<UI::SceneChangeParam> param) {
  Game::AppliSceneManager::instance().ChangePageSceneHistory(page, std::move(param));
}

void Talk(std::int32_t talkStep, std::int32_t charaId) { Manager().ShowTalk(talkStep, charaId); }

void Progress(TutorialProgressStep step) { Manager().ShowProgress(step); }

void HideProgress() { Manager().HideProgress(); }

void ProgressToCorner() {
  // The corner row shows, the middle row goes.
  Manager().ShowProgressAtPosition(TutorialProgress::SliderPosition::UpperRight, true);
  Manager().ShowProgressAtPosition(TutorialProgress::SliderPosition::Center, false);
}

void Report(TutorialStep step) { Manager().SendStep(step); }

// The tween serves only as a timer: its value goes to an empty function and its end makes the
// call. Ignoring the time scale keeps `seconds` in real time even when game time is slowed or
// stopped.
void UpdateAfter(double seconds, TutorialTrigger trigger) {
  // Copied now and compared when the time is up, so a delay begun in one step reports nothing once
  // another step is current. The comparison is by step, not by the state inside it.
  const TutorialStep step = Manager().currentStep();
  Engine::Tweens::Value(0, 1, seconds, [](float) {}).SetIgnoreTimeScale(true).OnComplete([step, trigger] {
    // A return to the title or a new login meanwhile has its own stage.
    if (!Manager().isRunning() || Manager().currentStep() != step) return;
    Manager().UpdateStep(trigger);
  });
}

std::int32_t CardForFavourite() {
  // A copy, so that sorting leaves the order of the stored cards alone.
  std::vector<Player::Card> cards = Player::UserData::data().Card;
  // Highest rarity first. The sort is stable, so equal cards keep their stored order: with
  // rarities 3, 5, 5 the second card is chosen, not the third.
  std::stable_sort(cards.begin(), cards.end(),
                   [](const Player::Card& a, const Player::Card& b) { return a.Master().rarity > b.Master().rarity; });
  // 0 means no card; SendCardRequest tests for it before it builds a request.
  return cards.empty() ? 0 : cards.front().id;
}

void SendCardRequest() {
  const std::int32_t userCardId = CardForFavourite();
  // With no card there is nothing to name and the server would refuse the
  // request: the stage goes on at once (on the next frame, the stage being
  // started), and the next login resumes at it again.
  if (userCardId == 0) {
    UpdateAfter(0, TutorialTrigger::Report);
    return;
  }
  auto request = App::AppliAPIManager::CreateRequest<API::TutorialCardRequest>();
  if (!request) return;
  API::TutorialCardPost post;
  post.step = static_cast<std::int32_t>(TutorialStep::Card);
  post.userCardId = userCardId;
  request->SetData(post);
  // The trigger is sent from the success handler alone, so a row waiting for Report is not moved
  // on by a failed request.
  request->Send([](const auto&) { Manager().UpdateStep(TutorialTrigger::Report); }, nullptr);
}

std::int32_t FavouriteCharaId() {
  // The favourite is looked up among the cards by id; when none is found the result is 0, the same
  // value Talk takes by default.
  const std::optional<Player::Card> card = Logic::FindCard(Player::UserData::mypageFavoriteUserCardId());
  return card ? card->Chara().id : 0;
}

}  // namespace Velmo::Tutorial::StageActions
