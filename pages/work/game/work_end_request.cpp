/*
 * Turns a finished play into a single request and passes the outcome back through callbacks.
 * SendWorkEnd chooses the request: a running tutorial comes before any other choice, then the
 * event id separates the regular end from the event ones, and the encore flag splits those. The
 * three work ends share EndPost for their body and Send for their callbacks, while the tutorial
 * branch posts its own step and copies the answer itself.
 */
#include "pages/work/game/work_end_request.h"

#include <memory>
#include <utility>

#include "app/api/appli_api_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "net/endpoints/work/work_requests.h"

namespace Velmo::Pages::Work {

namespace {

constexpr std::int32_t kTutorialWorkEndStep = 5;

// The post types differ by request but share these fields, so one template fills them all. A turn
// without sets still gets its entry, with an empty skill list, so the turns keep their count and
// order.
template <class Post>
Post EndPost(const WorkStartParam& param, const App::WorkPlayData& data) {
  Post post;
  post.eventId = param.eventId;
  post.workId = param.workId;
  for (const API::WorkTurn& turn : BuildEndTurns(data)) {
    auto& sent = post.turns.emplace_back();
    for (const API::WorkSkill& skill : turn.skill) sent.skill.push_back({skill.userCardId, skill.attribute});
  }
  return post;
}

// A send whose exchange completes without its answer reports the
// failure (the common handling shows the error and may resend).
template <class Request>
void Send(std::shared_ptr<Request> request, typename Request::PostObject post, std::function<void()> onSuccess,
          const WorkEndFailed& onFailed) {
  // Without a request no completion can ever arrive, so the failure is reported at once, with an
  // empty pointer.
  if (!request) {
    if (onFailed) onFailed({});
    return;
  }
  request->SetData(std::move(post));
  // Both callbacks outlive this function, so they share the flag on the heap. The request is
  // captured weakly because it stores this callback itself: a strong pointer would make it keep
  // itself alive.
  auto answered = std::make_shared<bool>(false);
  std::weak_ptr<Networking::API::IAPIRequest> weak = request;
  request->set_onRequestComplete([answered, weak, onFailed] {
    if (!*answered && onFailed) onFailed(weak);
  });
  request->Send(
      [answered, onSuccess = std::move(onSuccess)](const auto&) {
        *answered = true;
        onSuccess();
      },
      nullptr);
}

// The tutorial's answer is no work answer: its user part is copied into
// the saved play by hand.
void KeepTutorialAnswer(App::WorkPlayData& data, const API::TutorialProgressUser& user) {
  // Works on a reference into the saved play, so parts of workResponse not named here keep their
  // values.
  App::WorkResponseUser& kept = data.workResponse;
  kept.Memory = user.Memory;
  kept.Card = user.Card;
  kept.Chara = user.Chara;
  kept.Work = user.Work;
  kept.experience = user.experience;
  kept.lpStock = user.lpStock;
  kept.Currency = user.Currency;
  kept.Item = user.Item;
  kept.lpRecoveryAt = user.lpRecoveryAt;
  kept.apStock = user.apStock;
  kept.apRecoveryAt = user.apRecoveryAt;
}

}  // namespace

// Two turns of history with three sets each give two entries of three skills. The braces fill the
// skill by position: card id first, then the set's type as a number.
std::vector<API::WorkTurn> BuildEndTurns(const App::WorkPlayData& data) {
  std::vector<API::WorkTurn> turns;
  for (const Logic::TurnHistory& history : data.turnHistory) {
    API::WorkTurn& turn = turns.emplace_back();
    for (const Logic::AppealCardSet& set : history.selectedCards) {
      turn.skill.push_back({set.card.id, static_cast<std::int32_t>(set.type)});
    }
  }
  return turns;
}

void SendWorkEnd(const WorkStartParam& param, const std::shared_ptr<App::WorkPlayData>& data,
                 std::function<void()> onSuccess, const WorkEndFailed& onFailed) {
  if (!data) return;
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    auto request = App::AppliAPIManager::CreateRequest<API::TutorialProgressRequest>();
    if (!request) return;
    request->SetData(API::TutorialStepPost{kTutorialWorkEndStep});
    request->Send(
        [data, onSuccess = std::move(onSuccess)](const auto& response) {
          if (response) KeepTutorialAnswer(*data, response->User);
          onSuccess();
        },
        nullptr);
    return;
  }
  // An event id of 0 or less marks a play outside events.
  if (param.eventId < 1) {
    Send(App::AppliAPIManager::CreateRequest<API::WorkEndRequest>(), EndPost<API::WorkEndPost>(param, *data),
         std::move(onSuccess), onFailed);
    return;
  }
  // Event requests come from EventAPIFactory, not from the manager's CreateRequest, so the
  // manager's pre-setting is called by hand before either branch creates one.
  App::AppliAPIManager::PreSettingCreateRequest();
  if (param.isEncore) {
    Send(API::EventAPIFactory::CreateRequest<API::EventEncoreEndRequest>(param.eventId),
         EndPost<API::WorkEndPostObject>(param, *data), std::move(onSuccess), onFailed);
  } else {
    Send(API::EventAPIFactory::CreateRequest<API::EventWorkEndRequest>(param.eventId),
         EndPost<API::WorkEndPostObject>(param, *data), std::move(onSuccess), onFailed);
  }
}

}  // namespace Velmo::Pages::Work
