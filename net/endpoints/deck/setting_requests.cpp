#include "net/endpoints/deck/setting_requests.h"

#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;

// The lesson decks first, then the work decks; the special work decks of
// the answer are not kept. Replacing a list marks nothing.
void MergeDeckSave(const DeckSaveResponse& response) {
  const DeckSaveDecks& decks = response.User.Deck;
  if (decks.Lesson) UserData::Deck().Lesson = *decks.Lesson;
  if (decks.Work) UserData::Deck().Work = *decks.Work;
}

void MergeCostumeChange(const CostumeChangeResponse& response) { UserData::set_costumeId(response.User.costumeId); }

void MergeEmblemSave(const EmblemSaveResponse& response) {
  if (response.User.Emblem) UserData::set_Emblem(*response.User.Emblem);
}

}  // namespace Velmo::API

VELMO_SETTING_RECORDS(VELMO_REQUEST_RECORDS_INSTANTIATE)
