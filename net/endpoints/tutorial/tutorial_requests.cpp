#include "net/endpoints/tutorial/tutorial_requests.h"

#include <algorithm>

#include "player/store/list_extensions.h"
#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;
namespace Merge = Player::ListExtensions;

namespace {

// A character already held takes only the experience, keeping its master
// id and gender; a new one is added as it came.
void MergeCharaExperience(const std::vector<Logic::Chara>& incoming) {
  std::vector<Logic::Chara>& stored = UserData::Chara();
  for (const Logic::Chara& chara : incoming) {
    auto held = std::find_if(stored.begin(), stored.end(), [&](const Logic::Chara& c) { return c.id == chara.id; });
    if (held != stored.end()) {
      held->experience = chara.experience;
    } else {
      stored.push_back(chara);
    }
  }
}

// The tutorial's first draw: a player who holds no counter yet takes every
// incoming one as it came, ids not compared (two counters of one id make
// two records); one who holds counters has them replaced by id, or the new
// ones appended.
void MergeDrawCounters(const std::vector<Player::UserGachaCount>& incoming) {
  std::vector<Player::UserGachaCount>& stored = UserData::Gacha().Count;
  if (stored.empty()) {
    stored = incoming;
    return;
  }
  Merge::Update(stored, incoming);
}

void SetFavoriteCardAndStep(const TutorialFavoriteFields& user) {
  UserData::set_mypageFavoriteCardId(user.mypageFavoriteCardId);
  UserData::set_mypageFavoriteUserCardId(user.mypageFavoriteUserCardId);
  UserData::set_mypageFavoriteCardExceed(user.mypageFavoriteCardExceed);
  UserData::set_tutorialProgressedStep(user.tutorialProgressedStep);
}

}  // namespace

void MergeTutorialProgress(const TutorialProgressResponse& response) {
  const TutorialProgressUser& user = response.User;
  Merge::Update(UserData::Item(), user.Item);
  // At the tutorial work's end the result page applies the cards and
  // characters from the saved work play.
  if (user.tutorialProgressedStep != kTutorialWorkStep) {
    Merge::Update(UserData::Card(), user.Card);
    MergeCharaExperience(user.Chara);
  }
  Player::UserMemory& memory = UserData::Memory();
  Merge::Update(memory.Story.Card, user.Memory.Story.Card);
  Merge::Update(memory.Story.Chara, user.Memory.Story.Chara);

  UserData::set_experience(user.experience);
  UserData::set_mypageFavoriteCardId(user.mypageFavoriteCardId);
  UserData::set_mypageFavoriteUserCardId(user.mypageFavoriteUserCardId);
  UserData::set_mypageFavoriteCardExceed(user.mypageFavoriteCardExceed);
  UserData::set_lpStock(user.lpStock);
  UserData::set_lpRecoveryAt(user.lpRecoveryAt);
  UserData::set_apStock(user.apStock);
  UserData::set_apRecoveryAt(user.apRecoveryAt);
  UserData::set_tutorialProgressedStep(user.tutorialProgressedStep);
  UserData::UpdateCurrency(user.Currency);

  // Appended each time, even when a cleared record is already there.
  if (user.tutorialProgressedStep == kTutorialLessonStep) {
    Logic::TutorialLesson cleared;
    cleared.masterId = kTutorialLessonMasterId;
    cleared.isClear = 1;
    UserData::Lesson().Tutorial.push_back(cleared);
  }
}

void MergeTutorialMemory(const TutorialRewardResponse& response) { response.User.UpdateToUserData(); }

void MergeTutorialNominate(const TutorialNominateResponse& response) {
  response.User.UpdateToUserData();
  MergeCharaExperience(response.User.Chara);
  SetFavoriteCardAndStep(response.User);
}

void MergeTutorialCard(const TutorialCardResponse& response) { SetFavoriteCardAndStep(response.User); }

// The favourite card fields of this answer are not applied.
void MergeTutorialGacha(const TutorialGachaResponse& response) {
  const TutorialGachaUser& user = response.User;
  user.UpdateToUserData();
  MergeDrawCounters(user.Gacha.Count);
  if (response.DeletedUserTicketIds) {
    const std::vector<std::int32_t>& gone = *response.DeletedUserTicketIds;
    std::erase_if(UserData::Ticket(), [&](const Player::UserTicket& ticket) {
      return std::find(gone.begin(), gone.end(), ticket.id) != gone.end();
    });
  }
  UserData::set_tutorialProgressedStep(user.tutorialProgressedStep);
}

}  // namespace Velmo::API

VELMO_TUTORIAL_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
