/*
 * Links the settings record to the work endpoints and the player store. Installing registers a
 * keeper that writes work answers into the saved play, and a book of two callbacks that read and
 * write the stored work release notice. Both reach the record through AppliSaveData's static
 * calls.
 */
#include "app/settings/work_play_keeper.h"

#include <memory>
#include <utility>

#include "app/settings/appli_save_data.h"
#include "net/endpoints/work/work_play_keeper.h"
#include "player/store/user_data.h"

namespace Velmo::App {

namespace {

// The regular works' saved play, made when an answer arrives before any
// play was saved.
WorkPlayData& Play() {
  std::shared_ptr<WorkPlayData> play = AppliSaveData::GetWorkPlayData(0);
  if (!play) {
    play = std::make_shared<WorkPlayData>();
    AppliSaveData::set_workPlayData(play);
  }
  // The caller gets a plain reference and no share in the ownership, so it is used at once and not
  // kept.
  return *play;
}

class SavedWorkPlay : public API::IWorkPlayKeeper {
 public:
  void KeepAnswer(API::WorkResponse::User user, const API::Extra& extra) override {
    WorkPlayData& play = Play();
    // Neither this method nor KeepReward calls Save; ClearPlay does.
    play.workResponse = std::move(user);
    play.extra = extra;
  }
  void KeepReward(const std::vector<Logic::Reward>& reward) override { Play().reward = reward; }
  void ClearPlay() override {
    Play().Clear();
    AppliSaveData::Save();
  }
};

}  // namespace

void InstallWorkPlayKeeper() {
  API::WorkPlayKeeper::Set(std::make_shared<SavedWorkPlay>());
  Player::ReleaseNoticeBook book;
  book.work = [] {
    const AppliNotifyObject& notice = AppliSaveData::notifyWork();
    return Player::ReleaseNotice{notice.id, notice.notify};
  };
  book.setWork = [](Player::ReleaseNotice notice) {
    AppliNotifyObject& stored = AppliSaveData::notifyWork();
    stored.id = notice.id;
    stored.notify = notice.notify;
    // Saved after both fields are set, so the id and the flag are written as a pair.
    AppliSaveData::Save();
  };
  Player::UserData::SetReleaseNoticeBook(std::move(book));
}

void UninstallWorkPlayKeeper() {
  API::WorkPlayKeeper::Set(nullptr);
  Player::UserData::SetReleaseNoticeBook({});
}

}  // namespace Velmo::App
