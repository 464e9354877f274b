/*
 * Runs the result page as a chain of steps: ChangeState enters a step, and Enter either shows a
 * view, opens a popup or moves straight on. Views and popups get a callback that names the
 * following step, so the chain advances when the player finishes with them, and a step with
 * nothing to show passes control on at once. The steps share _param, the current _view and the
 * encore answer kept in _encoreWorkId and _isRetireEncore. The last step writes the result into
 * the player record and picks the next page.
 */
#include "pages/work/result/work_result_scene.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/work_param.h"
#include "app/popups/event_encore_popup.h"
#include "app/popups/event_result_popups.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/work/result/work_result_rules.h"
#include "pages/work/shared/work_bundle.h"
#include "player/records/work.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

std::string Message(int id) { return MessageMasterAccessor::GetMessage(id); }

}  // namespace

// The table is indexed by the enumerator's value, so its order must match the enum; a value beyond
// its end reads "None".
const char* WorkResultStateName(WorkResultState state) {
  static constexpr const char* kNames[] = {
      "None",   "Create",          "User",   "Card",   "Member", "PointResult", "CenterPointResult", "PointReward",
      "Reward", "ChallengeEncore", "Encore", "Destroy"};
  const auto index = static_cast<std::size_t>(state);
  return index < std::size(kNames) ? kNames[index] : "None";
}

void WorkResultScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkResultScene>("WorkResultScene")
      .Field("_backGround", &WorkResultScene::_backGround)
      .Field("_body", &WorkResultScene::_body)
      .Field("_user", &WorkResultScene::_user)
      .Field("_card", &WorkResultScene::_card)
      .Field("_specialCard", &WorkResultScene::_specialCard)
      .Field("_member", &WorkResultScene::_member);
}

// Starts the chain. The parameter must be stored before ChangeState, because Enter dereferences it
// for every state; a null one leaves the page without starting any step.
void WorkResultScene::Create(std::shared_ptr<WorkResultParam> param) {
  if (!param) return;
  _param = std::move(param);
  if (App::Header::exists()) App::Header::instance().SetVisible(false, false);
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  const ::DTO::DTOWork row = Logic::Work::GetDTOWorkMaster(_param->workId, _param->eventId, _param->isEncore);
  ShowWorkSprite(App::PathUtils::GetWorkBackgroundPath(row.bg), row.bg, _backGround);
  // Plays made during a tutorial step do not count toward the review score.
  if (!Velmo::Tutorial::TutorialManager::HasAnyStep())
    App::AppliSaveData::CountReviewScore(App::ReviewType::CompleteWork);
  ChangeState(WorkResultState::Create);
}

// Can be re-entered from Enter when a step is skipped. The handle is cleared first, so a nested
// call finds no view to remove and only the outer call destroys the old one, after the whole run
// of skipped steps has settled on something to show.
void WorkResultScene::ChangeState(WorkResultState next) {
  // The view of the step before goes once the next step has been entered.
  Engine::GameObject* previous = _view.get();
  _view = Engine::Handle<Engine::GameObject>();
  _state = next;
  Enter(next);
  if (previous) Engine::Runtime::Current().Destroy(previous);
}

// Copies a view from the layout into the body, or into the page's own object when no body is set,
// and hands it the parameter together with the step that follows it.
template <class View>
void WorkResultScene::ShowView(const Engine::Handle<View>& layout, WorkResultState next) {
  const View* prototype = layout.get();
  Engine::GameObject* body = _body.get() ? _body.get() : gameObject();
  Engine::GameObject* copy =
      prototype ? Engine::Runtime::Current().Instantiate(*prototype->gameObject(), body) : nullptr;
  View* view = copy ? copy->GetComponent<View>() : nullptr;
  if (!view) {
    // A layout without this view goes on to the next step.
    if (copy) Engine::Runtime::Current().Destroy(copy);
    ChangeState(next);
    return;
  }
  copy->SetActive(true);
  // Stored before Initialize, so that a view which finishes at once is already known to
  // ChangeState and gets removed.
  _view = Engine::Handle<Engine::GameObject>(copy);
  const Engine::Handle<WorkResultScene> self(this);
  // The callback holds a handle instead of `this`, so it does nothing when the page is gone by the
  // time the view finishes.
  view->Initialize(_param, [self, next] {
    if (WorkResultScene* page = self.get()) page->ChangeState(next);
  });
}

// The order of the chain is fixed here: user, card, member, event points, center points, point
// rewards, mission rewards, the challenge encore notice, the encore offer and the exit. A new step
// needs its own case and must be named as the successor of the one before it.
void WorkResultScene::Enter(WorkResultState state) {
  const WorkResultParam& p = *_param;
  switch (state) {
    case WorkResultState::None: break;
    // Nothing is shown here, so the user step is entered from inside this call.
    case WorkResultState::Create: ChangeState(WorkResultState::User); break;
    case WorkResultState::User: ShowView(_user, WorkResultState::Card); break;
    case WorkResultState::Card:
      // Special works use a different card layout; both lead on to the member view.
      ShowView(Game::MasterDataAccessor::eventManager().IsSpecialWork(p.eventId) ? _specialCard : _card,
               WorkResultState::Member);
      break;
    case WorkResultState::Member: ShowView(_member, WorkResultState::PointResult); break;
    case WorkResultState::PointResult:
      // A gain below 1 opens no popup, and the center points below follow the same rule.
      if (p.addedEventPoint < 1) {
        ChangeState(WorkResultState::CenterPointResult);
      } else {
        OpenPointPopup(p.addedEventPoint, p.totalEventPoint, WorkResultState::CenterPointResult);
      }
      break;
    case WorkResultState::CenterPointResult:
      if (p.addedCenterPoint < 1) {
        ChangeState(WorkResultState::PointReward);
      } else {
        OpenPointPopup(p.addedCenterPoint, p.totalCenterPoint, WorkResultState::PointReward);
      }
      break;
    case WorkResultState::PointReward:
      OpenRewards(&Logic::Reward::IsEventPointReason, MessageDefine::reason_message_type26, WorkResultState::Reward);
      break;
    case WorkResultState::Reward:
      OpenRewards(&Logic::Reward::IsWorkMissionReason, MessageDefine::work_reward, WorkResultState::ChallengeEncore);
      break;
    case WorkResultState::ChallengeEncore: EnterChallengeEncore(); break;
    case WorkResultState::Encore: EnterEncore(); break;
    case WorkResultState::Destroy: EnterDestroy(); break;
  }
}

// Shows the gain split into its plain and special parts: 120 added with 20 special is passed on as
// 100, 20 and 120, followed by the new total.
void WorkResultScene::OpenPointPopup(std::int64_t added, std::int64_t total, WorkResultState next) {
  const Engine::Handle<WorkResultScene> self(this);
  const std::int64_t special = _param->extendSpecialPoint;
  const auto goOn = [self, next] {
    if (WorkResultScene* page = self.get()) page->ChangeState(next);
  };
  // Without the popup templates the step goes on rather than wait for a
  // popup that never opens.
  if (!App::OpenEventPvrPointResultPopup(added - special, special, added, total, goOn)) goOn();
}

// Serves both reward steps: `reason` is a member function of Reward that picks which of the play's
// rewards belong to this popup, and their order is kept.
void WorkResultScene::OpenRewards(bool (Logic::Reward::*reason)() const, int title, WorkResultState next) {
  UI::ReceiveRewardsResultPopup::Param popup;
  for (const Logic::Reward& reward : _param->rewards) {
    if ((reward.*reason)()) popup.rewardList.push_back(reward);
  }
  UI::PopupManager& popups = UI::PopupManager::instance();
  // Without rewards, or without the popup templates to show them, the step
  // goes on rather than wait for a popup that never opens.
  if (popup.rewardList.empty() || !popups.IsReady()) {
    ChangeState(next);
    return;
  }
  popup.title = Message(title);
  popup.alert = Message(MessageDefine::over_capacity_sent_to_presentbox);
  popup.description = Message(MessageDefine::challenge_reward_status_receive);
  const Engine::Handle<WorkResultScene> self(this);
  popups.OpenReceiveRewardsResultPopup(std::move(popup), [self, next] {
    if (WorkResultScene* page = self.get()) page->ChangeState(next);
  });
}

// Tells the player that a looping encore is finished, then goes on to the encore step either way.
void WorkResultScene::EnterChallengeEncore() {
  const WorkResultParam& p = *_param;
  auto& events = Game::MasterDataAccessor::eventManager();
  ::DTO::DTOWork row;
  // Without a matching work the row keeps its default values.
  for (const ::DTO::DTOWork& work : events.WorkAll(p.eventId, p.isEncore)) {
    if (work.id == p.workId) row = work;
  }
  const ::DTO::DTOWorkStage stage = Logic::Work::GetDTOWorkStageMaster(p.workId, p.eventId, p.level, p.isEncore);
  const std::size_t stages = events.WorkStageAll(p.eventId, p.workId, p.isEncore).size();
  // All of these must hold: an encore play of type "loop", a score that reaches the stage's goal,
  // and a level at or past the number of stages. With 300 before, 250 now, a goal of 500 and level
  // 5 of 5, the notice appears. The sum is made in 64 bits so that two large scores cannot
  // overflow.
  const bool cleared = p.isEncore && std::string_view(row.encoreType) == "loop" &&
                       static_cast<std::int64_t>(p.beforeWorkScore) + p.currentWorkScore >= stage.score &&
                       p.level >= static_cast<std::int32_t>(stages);
  if (!cleared) {
    ChangeState(WorkResultState::Encore);
    return;
  }
  const Engine::Handle<WorkResultScene> self(this);
  UI::MessagePopup::Param popup;
  popup.message = MessageMasterAccessor::GetMessage("never_ending_encore_clear_popup_txt");
  popup.positiveButtonTitle = Message(MessageDefine::message_ok);
  UI::PopupManager::instance().OpenMessagePopup(popup, [self] {
    // The popup is closed even when the page is gone; only the step change depends on the page.
    UI::PopupManager::instance().Pop();
    if (WorkResultScene* page = self.get()) page->ChangeState(WorkResultState::Encore);
  });
}

// Offers an encore after a normal event work. An encore play, a plain work (event id below 1) or
// an event without an encore goes straight to the exit, leaving _encoreWorkId untouched.
void WorkResultScene::EnterEncore() {
  const WorkResultParam& p = *_param;
  const Logic::Encore encore = Player::UserData::Event().GetModule(p.eventId).User.Encore;
  if (p.isEncore || p.eventId < 1 || !encore.HasAnyEncore()) {
    ChangeState(WorkResultState::Destroy);
    return;
  }
  // Kept for both answers: NextPage reads an id of 1 or more as "an encore was offered" and tells
  // the answers apart by _isRetireEncore.
  _encoreWorkId = encore.EncoreWorkId();
  const Engine::Handle<WorkResultScene> self(this);
  const auto giveUp = [self] {
    UI::PopupManager::instance().Clear();
    if (WorkResultScene* page = self.get()) {
      // Must be set before ChangeState, which runs EnterDestroy and its choice of page within the
      // same call.
      page->_isRetireEncore = true;
      page->ChangeState(WorkResultState::Destroy);
    }
  };
  // Taking the encore leaves _isRetireEncore alone, so the exit leads to the encore work's detail
  // page.
  const auto take = [self] {
    UI::PopupManager::instance().Clear();
    if (WorkResultScene* page = self.get()) page->ChangeState(WorkResultState::Destroy);
  };
  // The offer's character and type come from the encore work's own row, hence the lookup by
  // _encoreWorkId with the encore flag set.
  const ::DTO::DTOWork row = Logic::Work::GetDTOWorkMaster(_encoreWorkId, p.eventId, true);
  App::EventPvrEncorePopup::Param offer;
  offer.cutInCharaId = row.encoreCharaId;
  offer.cutInCharImage = row.encoreCharaImage;
  offer.encoreType = row.encoreType;
  if (App::OpenEventPvrEncorePopup(std::move(offer), giveUp, take)) return;
  // Without the bundle popup the built-in question asks the same, so the
  // page never waits for an answer that cannot come.
  UI::PopupManager::instance().OpenMessagePopup(UI::MessagePopup::Size::Small, Message(kEncoreTitle),
                                                Message(kEncoreTitle + 1), giveUp, take);
}

// The exit step: stores the result, then leaves for the page NextPage chooses.
void WorkResultScene::EnterDestroy() {
  const WorkResultParam p = *_param;
  const bool eventHasEncore = Player::UserData::Event().GetModule(p.eventId).User.Encore.HasAnyEncore();
  // Done ahead of the choice and on every route, so the next page meets the updated player record
  // and no saved play is left over, whatever becomes of a retire request.
  WriteBackWorkResult(p.eventId);
  Game::AppliSceneManager& scenes = Game::AppliSceneManager::instance();
  // Builds the detail page's parameter, keeping the event and the deck of this play; only the work
  // and its encore flag differ between the routes.
  const auto detail = [&](std::int32_t workId, bool isEncore) {
    auto param = std::make_shared<WorkParam>();
    param->eventId = p.eventId;
    param->workId = workId;
    param->isEncore = isEncore;
    param->deckNo = p.deckNo;
    return param;
  };
  switch (NextPage(Velmo::Tutorial::TutorialManager::HasAnyStep(), _encoreWorkId, p.isEncore, eventHasEncore,
                   _isRetireEncore)) {
    case ResultNextPage::Home: scenes.ChangePageScene(kHomePageName); break;
    case ResultNextPage::EventTop: {
      auto param = std::make_shared<UI::SceneChangeParam>();
      scenes.ChangePageSceneHistory(kEventTopPageName, param);
      break;
    }
    // Returns to the work just played, as an encore if it was one.
    case ResultNextPage::Detail: scenes.ChangePageSceneHistory(kDetailPageName, detail(p.workId, p.isEncore)); break;
    case ResultNextPage::EncoreDetail:
      scenes.ChangePageSceneHistory(kDetailPageName, detail(_encoreWorkId, true));
      break;
    // Giving up needs the server first: the page changes when the request's success callback runs,
    // and it leads to the normal work that was just played.
    case ResultNextPage::RetireThenDetail: {
      auto request = API::EventAPIFactory::CreateRequest<API::EventEncoreRetireRequest>(p.eventId);
      // Without a session to send it the page would stay with nothing to
      // do: the played work's detail page opens, where the encore can still
      // be given up.
      if (!request) {
        scenes.ChangePageSceneHistory(kDetailPageName, detail(p.workId, false));
        break;
      }
      API::EventEncoreRetireRequest::PostObject post;
      post.eventId = p.eventId;
      request->SetData(post);
      // Built now and captured by value, so the callback needs nothing from this page when the
      // reply arrives.
      auto next = detail(p.workId, false);
      request->Send(
          [next](const auto&) { Game::AppliSceneManager::instance().ChangePageSceneHistory(kDetailPageName, next); },
          nullptr);
      break;
    }
  }
}

}  // namespace Velmo::Pages::Work
