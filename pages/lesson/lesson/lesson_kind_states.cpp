/*
 * Makes the state objects that differ between the main, daily, event and tutorial lessons, and
 * sends the requests behind them. Each Create at the end maps a State to a new object and gives
 * null for a state its kind does not define here. Outside the tutorial, a start state posts the
 * stage, stores the answered turns with SetData and moves the machine to LoadAssets, while an end
 * or skip state lets the result parameter take the answer and calls FinishWithResult. Answers come
 * back through SendOnController, which tests the controller's alive token first. The saved
 * progress record links play to the end request: its turn history becomes the posted turns.
 */
#include "pages/lesson/lesson/lesson_kind_states.h"

#include <algorithm>
#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/navigation/lesson_result_param.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/tutorial_step.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "pages/lesson/lesson/lesson_common_states.h"
#include "pages/lesson/lesson/lesson_controller.h"
#include "pages/lesson/lesson/lesson_talk.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

namespace {

using ParamPtr = std::shared_ptr<LessonResultParam>;
using ::DTO::Accessor::MessageMasterAccessor;

// Sends `request`; its success runs `then` on the controller while the
// controller lives (the page may be gone when the answer comes).
template <class R, class Then>
void SendOnController(const std::shared_ptr<R>& request, LessonController& ctrl, Then then) {
  // Callers may pass a factory's result unchecked: with a null request nothing is sent and `then`
  // never runs.
  if (!request) return;
  std::weak_ptr<int> alive = ctrl.AliveToken();
  LessonController* self = &ctrl;
  request->Send(
      [alive, self, then](const std::shared_ptr<typename R::ResponseObject>& response) {
        // `self` is a raw pointer, so the token must be tested before it is used. An answer
        // without a body is dropped as well.
        if (alive.expired() || !response) return;
        then(*self, *response);
      },
      nullptr);
}

template <class R>
std::shared_ptr<R> Plain() {
  return App::AppliAPIManager::CreateRequest<R>();
}
// The request comes from the event factory and not from AppliAPIManager, so the manager's
// pre-setting step is called by hand first. The factory chooses by the stage's event id, so the
// stage must be set by then. Callers test the result for null.
template <class R>
std::shared_ptr<R> OfEvent(LessonController& ctrl) {
  App::AppliAPIManager::PreSettingCreateRequest();
  return API::EventAPIFactory::CreateRequest<R>(ctrl.Stage().eventId);
}

// Fills the two fields that start and skip posts share, so Post needs deckNo and masterId. Event
// posts add their eventId afterwards.
template <class Post>
Post StagePost(LessonController& ctrl) {
  Post post;
  post.deckNo = ctrl.DeckNo();
  post.masterId = ctrl.Stage().lessonId;
  return post;
}

// Converts the saved history into the turn type an end request posts, in the order of the history.
// The braces rely on the member order of Turn: number, user card id, skill flag, colorful flag. A
// history entry with number 3, card 812, a skill and no colorful mode becomes Turn{3, 812, 1, 0}.
// Without a saved record the list is empty.
template <class Turn>
std::vector<Turn> PlayedTurns() {
  std::vector<Turn> turns;
  // FinishWithResult clears this record, so the turns have to be read while the request is built,
  // before any answer is handled.
  if (const auto& status = App::AppliSaveData::progressingLessonStatus()) {
    for (const auto& played : status->turnHistory) {
      turns.push_back(Turn{played.number, played.userCardId, played.isSkill ? 1 : 0, played.isColorfulMode ? 1 : 0});
    }
  }
  return turns;
}

// Start, skip and end of the main and daily kinds, one template each.
template <class StartRequest>
class PlainStart : public LessonBaseStateStartRequest {
  void SendRequest(LessonController& ctrl) override {
    auto request = Plain<StartRequest>();
    if (request) request->SetData(StagePost<API::Lesson::StagePost>(ctrl));
    SendOnController(request, ctrl, [](LessonController& c, const auto& response) {
      // The turns are stored before the machine moves on, so that the next state finds them in the
      // controller.
      c.SetData(response.Lesson);
      c.SetNextState(State::LoadAssets);
    });
  }
};

// kSkip sets both the mode of the base state and the kind of post: a skip names the deck and
// stage, an end reports the played turns.
template <class Request, bool kSkip>
class PlainResult : public LessonBaseStateResultRequest {
 public:
  PlainResult() : LessonBaseStateResultRequest(kSkip) {}

 private:
  void SendRequest(LessonController& ctrl, ParamPtr param) override {
    auto request = Plain<Request>();
    if (!request) return;
    if constexpr (kSkip) {
      request->SetData(StagePost<API::Lesson::StagePost>(ctrl));
    } else {
      request->SetData(API::Lesson::EndPost{PlayedTurns<API::Lesson::Turn>()});
    }
    // The lambda holds its own shared pointer, which keeps the result parameter alive until the
    // answer comes.
    SendOnController(request, ctrl, [param](LessonController& c, const auto& response) {
      // The answer goes in first, since FinishWithResult opens the result page with this same
      // parameter.
      param->TakeAnswer(response);
      c.FinishWithResult(param, kSkip);
    });
  }
};

// Runs like PlainStart, but takes its request from the event factory and adds the event id to the
// post.
class EventStart : public LessonBaseStateStartRequest {
  void SendRequest(LessonController& ctrl) override {
    auto request = OfEvent<API::EventLessonStartRequest>(ctrl);
    if (!request) return;
    auto post = StagePost<API::EventLessonStartPost>(ctrl);
    post.eventId = ctrl.Stage().eventId;
    request->SetData(post);
    SendOnController(request, ctrl, [](LessonController& c, const auto& response) {
      c.SetData(response.Lesson);
      c.SetNextState(State::LoadAssets);
    });
  }
};

// Skip and end have different request and post types, so each branch builds its own, and only the
// handling of the answer is shared.
template <bool kSkip>
class EventResult : public LessonBaseStateResultRequest {
 public:
  EventResult() : LessonBaseStateResultRequest(kSkip) {}

 private:
  void SendRequest(LessonController& ctrl, ParamPtr param) override {
    // A generic lambda, so that one handler fits the response type of either request.
    const auto done = [param](LessonController& c, const auto& response) {
      param->TakeAnswer(response);
      c.FinishWithResult(param, kSkip);
    };
    if constexpr (kSkip) {
      auto request = OfEvent<API::EventLessonSkipRequest>(ctrl);
      if (!request) return;
      auto post = StagePost<API::EventLessonSkipPost>(ctrl);
      post.eventId = ctrl.Stage().eventId;
      request->SetData(post);
      SendOnController(request, ctrl, done);
    } else {
      auto request = OfEvent<API::EventLessonEndRequest>(ctrl);
      if (!request) return;
      // The end post carries just the event id and the turns, without deck or stage, so StagePost
      // is not used here.
      API::EventLessonEndPost post;
      post.eventId = ctrl.Stage().eventId;
      post.turn = PlayedTurns<API::EventLessonEndTurn>();
      request->SetData(post);
      SendOnController(request, ctrl, done);
    }
  }
};

// The tutorial's turns are built on the device: no start exchange.
class TutorialStart : public LessonBaseStateStartRequest {
  void SendRequest(LessonController& ctrl) override {
    Logic::Lesson turns;
    // The limit comes from the tutorial row of this stage. A limit of 3 builds turns 1, 2 and 3,
    // each with the partner of the detail row of the same number; the other turn fields keep their
    // defaults.
    const int limit = Game::MasterDataAccessor::tutorialLesson().Find(ctrl.Stage().lessonId).turnLimit;
    for (int i = 1; i <= limit; ++i) {
      Logic::LessonTurnInfo turn;
      turn.number = i;
      turn.partnerIndex = Game::MasterDataAccessor::tutorialLessonDetail().Find(i).partnerIndex;
      turns.Turn.push_back(turn);
    }
    // With no answer to wait for, the machine is sent on within this same call.
    ctrl.SetData(std::move(turns));
    ctrl.SetNextState(State::LoadAssets);
  }
};

// Reports the tutorial step Work instead of turns. The answer's content is not used, so the result
// page gets the parameter just as the base state passed it.
class TutorialEnd : public LessonBaseStateResultRequest {
 public:
  TutorialEnd() : LessonBaseStateResultRequest(false) {}

 private:
  void SendRequest(LessonController& ctrl, ParamPtr param) override {
    auto request = Plain<API::TutorialProgressRequest>();
    if (!request) return;
    request->SetData(API::TutorialStepPost{static_cast<std::int32_t>(Velmo::Tutorial::TutorialProgressStep::Work)});
    SendOnController(request, ctrl, [param](LessonController& c, const auto&) { c.FinishWithResult(param, false); });
  }
};

// An event lesson resumed after its event closed (and outside the ranking
// count) is retired, and the player sent to the title page.
class EventRestart : public LessonBaseStateRestartRequest {
 public:
  void Enter(LessonController& ctrl) override {
    auto& events = Game::MasterDataAccessor::eventManager();
    const std::int32_t eventId = ctrl.Stage().eventId;
    // Either condition is enough to resume: an event that can no longer be played still takes the
    // lesson while its ranking is being counted.
    if (events.CanPlay(eventId) || events.IsAggregatingRanking(eventId)) {
      LessonBaseStateRestartRequest::Enter(ctrl);
      return;
    }
    SendOnController(Plain<API::LessonRetireRequest>(), ctrl, [](LessonController& c, const auto&) {
      // The popup's callback runs after this handler has returned, so it needs its own token. The
      // page drops its controller in OnDestroy, so a live token also means that the views still
      // exist.
      LessonViews* views = &c.Views();
      std::weak_ptr<int> alive = c.AliveToken();
      UI::PopupManager::instance().OpenMessagePopup(
          MessageMasterAccessor::GetMessage(MessageDefine::game_error),
          MessageMasterAccessor::GetMessage(MessageDefine::server_error_code_number_2001), [views, alive] {
            if (!alive.expired()) views->BackTopPage();
          });
    });
  }
};

class EventSelectCard : public LessonBaseStateSelectCard {
  bool CanShowEventTicketContainer() const override { return true; }
};
class TutorialSelectCard : public LessonBaseStateSelectCard {
  bool CanShowMenu() const override { return false; }
};

// The event's ticket popups, one per ticket item of the event that the
// turn's lottery won: the turn goes on once none is open.
class EventGetTicket : public ILessonState {
  void Enter(LessonController& ctrl) override {
    const auto tickets = Game::MasterDataAccessor::eventManager().GetEventTicketList(ctrl.Stage().eventId);
    // Rewards that are no tickets, or that have no quantity, open nothing. With tickets 501 and
    // 502 and rewards of two 501, one 777 and zero 502, a single popup opens, for 501.
    for (const auto& reward : ctrl.CurrentLotteryRewards()) {
      const bool isTicket =
          std::any_of(tickets.begin(), tickets.end(), [&](const auto& ticket) { return ticket.id == reward.itemId; });
      if (isTicket && reward.quantity > 0)
        ctrl.Views().OpenGetTicketPopup(reward.itemId, reward.quantity, ctrl.IsAuto());
    }
  }
  // When Enter opened no popup, the first Update already moves on, so a turn without tickets needs
  // no case of its own.
  void Update(LessonController& ctrl) override {
    if (!ctrl.Views().IsAnyPopupOpen()) ChooseAfterTurn(ctrl);
  }
};

// The talk and the synchro title of the kind the stage is of.
class KindPlayTalk : public LessonBaseStatePlayTalk {
 public:
  explicit KindPlayTalk(::EnumList::LessonType kind) : kind_(kind) {}

 private:
  LessonTalkGroups FindTalkData(std::int32_t synchro, std::int32_t stageId, std::int32_t partnerId,
                                std::int32_t charaId, std::int32_t eventId) override {
    return FindKindTalk(kind_, synchro, stageId, partnerId, charaId, eventId);
  }
  ::EnumList::LessonType kind_;
};

// Adds the kind's title lookup to an after-play base, which must have a virtual GetSynchroTitle to
// override.
template <class Base>
class KindTitled : public Base {
 public:
  explicit KindTitled(::EnumList::LessonType kind) : kind_(kind) {}

 private:
  std::string GetSynchroTitle(LessonController& ctrl) override {
    const LessonCharacterData* selected = ctrl.SelectedCharacter();
    // Without a selected character the lookup gets chara id 0.
    return KindSynchroTitle(kind_, ctrl.Stage().Master().stageId, ctrl.CurrentPartnerIndex(),
                            selected != nullptr ? selected->charaId : 0, ctrl.Stage().eventId);
  }
  ::EnumList::LessonType kind_;
};
using KindAfterPlay = KindTitled<LessonBaseStateAfterPlay>;

// The event's after-play: its synchro title from the event's texts, and
// the ticket popups of the turn.
class EventAfterPlay : public KindTitled<LessonBaseStateAfterPlay> {
 public:
  EventAfterPlay() : KindTitled(::EnumList::LessonType::EVENT) {}

 private:
  bool CanShowGetEventTicketPopup() const override { return true; }
};

// The part of the state table that the four kinds share, with their request states as template
// arguments. Null means that the kind has no state of its own for the value asked.
template <class Start, class Skip, class End>
std::unique_ptr<ILessonState> CreateRequestState(State state, ::EnumList::LessonType kind) {
  switch (state) {
    case State::StartRequest: return std::make_unique<Start>();
    case State::SkipRequest:
      // A void Skip marks a kind that cannot be skipped. The test must be made at compile time,
      // since make_unique<void> would not compile.
      if constexpr (std::is_void_v<Skip>) {
        return nullptr;
      } else {
        return std::make_unique<Skip>();
      }
    case State::EndRequest: return std::make_unique<End>();
    case State::PlayTalk: return std::make_unique<KindPlayTalk>(kind);
    default: return nullptr;
  }
}

}  // namespace

// AfterPlay is handled before the shared table, which has no entry for it and would give null.
std::unique_ptr<ILessonState> MainKindStates::Create(State state) {
  if (state == State::AfterPlay) return std::make_unique<KindAfterPlay>(::EnumList::LessonType::MAIN);
  return CreateRequestState<PlainStart<API::LessonMainStartRequest>, PlainResult<API::LessonMainSkipRequest, true>,
                            PlainResult<API::LessonMainEndRequest, false>>(state, ::EnumList::LessonType::MAIN);
}

std::unique_ptr<ILessonState> DailyKindStates::Create(State state) {
  if (state == State::AfterPlay) return std::make_unique<KindAfterPlay>(::EnumList::LessonType::DAILY);
  return CreateRequestState<PlainStart<API::LessonDailyStartRequest>, PlainResult<API::LessonDailySkipRequest, true>,
                            PlainResult<API::LessonDailyEndRequest, false>>(state, ::EnumList::LessonType::DAILY);
}

// The cases listed here are the event's own; the rest go to the shared table, so PlayTalk becomes
// a KindPlayTalk of the EVENT kind.
std::unique_ptr<ILessonState> EventKindStates::Create(State state) {
  switch (state) {
    case State::RestartRequest: return std::make_unique<EventRestart>();
    case State::SelectCard: return std::make_unique<EventSelectCard>();
    case State::AfterPlay: return std::make_unique<EventAfterPlay>();
    case State::GetEventTicket: return std::make_unique<EventGetTicket>();
    default:
      return CreateRequestState<EventStart, EventResult<true>, EventResult<false>>(state,
                                                                                   ::EnumList::LessonType::EVENT);
  }
}

// The void argument makes SkipRequest give null, in line with kSkip being false in
// TutorialKindStates.
std::unique_ptr<ILessonState> TutorialKindStates::Create(State state) {
  switch (state) {
    case State::SelectCard: return std::make_unique<TutorialSelectCard>();
    case State::AfterPlay: return std::make_unique<KindAfterPlay>(::EnumList::LessonType::TUTORIAL);
    default: return CreateRequestState<TutorialStart, void, TutorialEnd>(state, ::EnumList::LessonType::TUTORIAL);
  }
}

}  // namespace Velmo::Pages::Lesson
