#include "net/endpoints/work/work_requests.h"

#include <utility>

#include "engine/core/console.h"
#include "framework/util/memory_util.h"
#include "net/endpoints/work/work_play_keeper.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;
namespace Merge = Player::ListExtensions;

namespace {

std::shared_ptr<IWorkPlayKeeper>& InstalledKeeper() {
  static std::shared_ptr<IWorkPlayKeeper> keeper;
  return keeper;
}

std::shared_ptr<IWorkPlayKeeper>& InstalledEventKeeper() {
  static std::shared_ptr<IWorkPlayKeeper> keeper;
  return keeper;
}

// The start's merge, which the skip and the end begin with too: the saved
// play gets a deep copy of the user tables and the extra record, and the
// store the four stamina values.
void KeepAnswerAndStamina(const WorkUserResponse& response) {
  const WorkResponse::User& user = response.User;
  if (IWorkPlayKeeper* keeper = WorkPlayKeeper::Get()) {
    Util::CloneResult<WorkResponse::User> copy = Util::MemoryUtil::Clone(user);
    if (!copy.IsOk()) Engine::Console::Error("work answer: " + copy.error);
    WorkResponse::User kept = copy.IsOk() ? std::move(*copy.value) : WorkResponse::User(user);
    keeper->KeepAnswer(std::move(kept), response.Extra.value_or(Extra{}));
  }
  UserData::set_lpStock(user.lpStock);
  UserData::set_lpRecoveryAt(user.lpRecoveryAt);
  UserData::set_apStock(user.apStock);
  UserData::set_apRecoveryAt(user.apRecoveryAt);
}

// Whether the score of the level just played reached its stage's score;
// when it did, the next work and the next lesson chapter may be released.
// Their answers are not needed: each saves its own notice.
void CheckRelease(std::int32_t workId, const WorkUserResponse& response) {
  const std::int32_t level = UserData::GetNextWorkLevel(workId, 0, false);
  const ::DTO::DTOWorkStage stage = Logic::Work::GetDTOWorkStageMaster(workId, 0, level - 1, false);
  const Extra extra = response.Extra.value_or(Extra{});
  // Summed in 64 bits: two scores near the limit must not wrap below the stage's.
  if (std::int64_t{extra.BeforeWorkScore} + extra.CurrentWorkScore < stage.score) return;
  UserData::CheckNewReleaseWork(workId, level - 1);
  UserData::CheckNewReleaseLesson();
}

// The skip's and the end's merge; the end also takes the stage and status
// records, which a skip leaves in the saved play.
void MergePlayResult(std::int32_t workId, const WorkUserResponse& response, bool mergeWorkLists) {
  KeepAnswerAndStamina(response);
  const WorkResponse::User& user = response.User;
  UserData::UpdateCurrency(user.Currency);
  // A matched item is replaced by a copy; an item of number 0 is kept as
  // it comes, since the result page still shows it.
  Merge::Update(UserData::Item(), user.Item);
  Merge::Update(UserData::Memory().Story.Chara, user.Memory.Story.Chara);
  if (IWorkPlayKeeper* keeper = WorkPlayKeeper::Get())
    keeper->KeepReward(response.Reward.value_or(std::vector<Logic::Reward>{}));
  if (mergeWorkLists) {
    Merge::Update(UserData::Work().Stage, user.Work.Stage);
    Merge::Update(UserData::Work().Status, user.Work.Status);
  }
  CheckRelease(workId, response);
}

template <class Post>
std::int32_t PostedWorkId(const std::shared_ptr<Post>& post) {
  return post ? post->workId : 0;
}

}  // namespace

void WorkPlayKeeper::Set(std::shared_ptr<IWorkPlayKeeper> keeper) { InstalledKeeper() = std::move(keeper); }
IWorkPlayKeeper* WorkPlayKeeper::Get() { return InstalledKeeper().get(); }
void WorkPlayKeeper::SetEventKeeper(std::shared_ptr<IWorkPlayKeeper> keeper) {
  InstalledEventKeeper() = std::move(keeper);
}
IWorkPlayKeeper* WorkPlayKeeper::EventKeeper() { return InstalledEventKeeper().get(); }

void WorkStartRequest::OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<WorkUserResponse>& response) {
  if (response) KeepAnswerAndStamina(*response);
}

void WorkSkipRequest::OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<WorkUserResponse>& response) {
  if (response) MergePlayResult(PostedWorkId(postData()), *response, false);
}

void WorkEndRequest::OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<WorkUserResponse>& response) {
  if (response) MergePlayResult(PostedWorkId(postData()), *response, true);
}

void WorkRetireRequest::OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<WorkUserResponse>& response) {
  if (IWorkPlayKeeper* keeper = WorkPlayKeeper::Get()) keeper->ClearPlay();
  if (response) Merge::Update(UserData::Work().Status, response->User.Work.Status);
}

}  // namespace Velmo::API

VELMO_WORK_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
