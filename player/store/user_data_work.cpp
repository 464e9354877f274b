// The store's work look-ups and the work release notice.
#include <optional>
#include <utility>

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/store/user_data.h"

namespace Velmo::Player {

namespace {

// The book outlives store instances: the settings record installs it once
// for the run.
ReleaseNoticeBook& Book() {
  static ReleaseNoticeBook book;
  return book;
}

// An unreadable start counts as reached, as does one at this very second.
bool HasStarted(const std::string& startAt) {
  const std::optional<Engine::DateTime> start = Engine::DateTime::Parse(startAt);
  return !start || !(Game::GameDateTime::Now() < *start);
}

}  // namespace

std::int32_t UserData::GetNextWorkLevel(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  if (eventId == 0) return Work().GetNextLevel(workId);
  const Logic::EventModule module = Event().GetModule(eventId);
  if (isEncore) return module.User.Encore.GetNextLevel(workId);
  return module.User.Work.GetNextLevel(workId);
}

bool UserData::CheckNewReleaseWork(std::int32_t workId, std::int32_t beforeLevel) {
  const ReleaseNoticeBook& book = Book();
  if (!book.work || !book.setWork) return false;
  if (book.work().id != workId) return false;
  const Logic::BaseWorkStage* stage = Work().GetStage(workId);
  if (stage == nullptr) return false;
  const ::DTO::DTOWork next = Game::MasterDataAccessor::work().Find(workId + 1);
  if (next.id == 0 || !HasStarted(next.startAt)) return false;
  const std::int32_t unlockLevel = Game::MasterDataAccessor::work().Find(workId).nextUnlockLevel;
  if (unlockLevel < beforeLevel || unlockLevel > stage->nextLevel) return false;
  book.setWork(ReleaseNotice{workId + 1, true});
  return true;
}

void UserData::SetReleaseNoticeBook(ReleaseNoticeBook book) { Book() = std::move(book); }

}  // namespace Velmo::Player
