#include "app/settings/saved_work_play_keepers.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "app/settings/appli_save_data.h"
#include "net/endpoints/work/work_play_keeper.h"
#include "player/store/user_data.h"

namespace Velmo::App {

namespace {

// One saved play of the record: the regular works' (event id 0) or the
// event works' (any event id from 1), made when an answer arrives before
// any play was saved. The answer is kept in memory until the work pages
// next write the record.
class SavedWorkPlay : public API::IWorkPlayKeeper {
 public:
  explicit SavedWorkPlay(std::int32_t eventId) : eventId_(eventId) {}

  void KeepAnswer(API::WorkResponse::User user, const API::Extra& extra) override {
    WorkPlayData& play = Play();
    play.workResponse = std::move(user);
    play.extra = extra;
  }
  void KeepReward(const std::vector<Logic::Reward>& reward) override { Play().reward = reward; }
  void ClearPlay() override {
    Play().Clear();
    AppliSaveData::Save();
  }

 private:
  WorkPlayData& Play() const {
    std::shared_ptr<WorkPlayData> play = AppliSaveData::GetWorkPlayData(eventId_);
    if (!play) {
      play = std::make_shared<WorkPlayData>();
      if (eventId_ >= 1) {
        AppliSaveData::set_workPlayEventData(play);
      } else {
        AppliSaveData::set_workPlayData(play);
      }
    }
    return *play;
  }

  std::int32_t eventId_;
};

// The event id that stands for every event's play.
constexpr std::int32_t kAnyEvent = 1;

}  // namespace

void InstallWorkPlayKeeper() {
  API::WorkPlayKeeper::Set(std::make_shared<SavedWorkPlay>(0));
  Player::ReleaseNoticeBook book;
  book.work = [] {
    const AppliNotifyObject& notice = AppliSaveData::notifyWork();
    return Player::ReleaseNotice{notice.id, notice.notify};
  };
  book.setWork = [](Player::ReleaseNotice notice) {
    AppliNotifyObject& stored = AppliSaveData::notifyWork();
    stored.id = notice.id;
    stored.notify = notice.notify;
    AppliSaveData::Save();
  };
  Player::UserData::SetReleaseNoticeBook(std::move(book));
}

void InstallEventWorkPlayKeeper() { API::WorkPlayKeeper::SetEventKeeper(std::make_shared<SavedWorkPlay>(kAnyEvent)); }

void UninstallWorkPlayKeeper() {
  API::WorkPlayKeeper::Set(nullptr);
  API::WorkPlayKeeper::SetEventKeeper(nullptr);
  Player::UserData::SetReleaseNoticeBook({});
}

}  // namespace Velmo::App
