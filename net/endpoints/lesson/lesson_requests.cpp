/*
 * Writes lesson answers into the player store and holds the hook that clears locally saved
 * progress. Starts go through UpsertCopies, while results and retires go through the shared list
 * merge; main and daily variants differ in the stage and talk lists they touch. Starts and results
 * also overwrite the point stocks through SetStocks. The app has to install the hook before a
 * retire is merged for the local progress to be cleared.
 */
#include "net/endpoints/lesson/lesson_requests.h"

#include <algorithm>
#include <utility>

#include "framework/util/memory_util.h"
#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

namespace {

// A function-local static is built on first use, so the action can be installed even during static
// initialisation of another source file.
std::function<void()>& ClearAndSaveAction() {
  static std::function<void()> action;
  return action;
}

}  // namespace

void SavedLessonProgress::SetClearAndSave(std::function<void()> action) { ClearAndSaveAction() = std::move(action); }

void SavedLessonProgress::ClearAndSave() {
  // An empty std::function tests false; calling it would throw std::bad_function_call.
  if (const std::function<void()>& action = ClearAndSaveAction()) action();
}

namespace Lesson {

namespace {

using Player::UserData;
namespace Merge = Player::ListExtensions;

// A start's stage and running records: one already held is replaced by a
// deep copy, so the response object the page keeps can change without
// reaching the store; a new one is appended.
template <class T>
void UpsertCopies(std::vector<T>& stored, const std::vector<T>& incoming) {
  // Each entry is looked up in the list as it now stands, so if an id comes twice the later entry
  // wins and no second row appears.
  for (const T& entry : incoming) {
    auto held = std::find_if(stored.begin(), stored.end(), [&](const T& s) { return s.id == entry.id; });
    if (held == stored.end()) {
      stored.push_back(entry);
      continue;
    }
    // When the clone yields no value, the entry is assigned directly, so the stored row is still
    // updated.
    Util::CloneResult<T> copy = Util::MemoryUtil::Clone(entry);
    *held = copy.value ? std::move(*copy.value) : entry;
  }
}

// A template because the start and result user records are separate types that share only these
// four field names.
template <class User>
void SetStocks(const User& user) {
  UserData::set_lpStock(user.lpStock);
  UserData::set_lpRecoveryAt(user.lpRecoveryAt);
  UserData::set_apStock(user.apStock);
  UserData::set_apRecoveryAt(user.apRecoveryAt);
}

}  // namespace

void MergeMainStart(const MainStartResponse& response) {
  Player::UserLesson& lesson = UserData::Lesson();
  UpsertCopies(lesson.Main, response.User.Lesson.Main);
  UpsertCopies(lesson.Status, response.User.Lesson.Status);
  SetStocks(response.User);
}

void MergeDailyStart(const DailyStartResponse& response) {
  Player::UserLesson& lesson = UserData::Lesson();
  UpsertCopies(lesson.Daily, response.User.Lesson.Daily);
  UpsertCopies(lesson.Status, response.User.Lesson.Status);
  SetStocks(response.User);
}

void MergeMainResult(const MainResultResponse& response) {
  const auto& user = response.User;
  Player::UserLesson& lesson = UserData::Lesson();
  Merge::Update(lesson.Main, user.Lesson.Main);
  Merge::Update(UserData::Chara(), user.Chara);
  Merge::Update(lesson.Status, user.Lesson.Status);
  Merge::Update(lesson.Talk.Main, user.Lesson.Talk.Main);
  UserData::set_experience(user.experience);
  SetStocks(user);
  user.UpdateToUserData();
}

void MergeDailyResult(const DailyResultResponse& response) {
  const auto& user = response.User;
  Player::UserLesson& lesson = UserData::Lesson();
  Merge::Update(lesson.Daily, user.Lesson.Daily);
  Merge::Update(UserData::Chara(), user.Chara);
  Merge::Update(lesson.Status, user.Lesson.Status);
  Merge::Update(lesson.Talk.Daily, user.Lesson.Talk.Daily);
  SetStocks(user);
  UserData::set_experience(user.experience);
  user.UpdateToUserData();
}

// The hook runs before the running records change, so an action that reads the store still sees
// them as they were before the retire.
void MergeRetire(const RetireResponse& response) {
  SavedLessonProgress::ClearAndSave();
  Merge::Update(UserData::Lesson().Status, response.User.Lesson.Status);
}

}  // namespace Lesson
}  // namespace Velmo::API

VELMO_LESSON_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
