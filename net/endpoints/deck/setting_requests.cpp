#include "net/endpoints/deck/setting_requests.h"

#include "player/store/user_data.h"

namespace Velmo::API {

using Player::UserData;

namespace {
using Headers = Engine::HttpHeaderMap;
}  // namespace

// The lesson decks first, then the work decks; the special work decks of
// the answer are not kept. Replacing a list marks nothing.
void DeckSaveRequest::OnReceived(const Headers&, const std::shared_ptr<DeckSaveResponse>& response) {
  if (!response) return;
  DeckSaveDecks& decks = response->User.Deck;
  if (decks.Lesson) UserData::Deck().Lesson = *decks.Lesson;
  if (decks.Work) UserData::Deck().Work = *decks.Work;
}

void CostumeChangeRequest::OnReceived(const Headers&, const std::shared_ptr<CostumeChangeResponse>& response) {
  if (response) UserData::set_costumeId(response->User.costumeId);
}

void EmblemSaveRequest::OnReceived(const Headers&, const std::shared_ptr<EmblemSaveResponse>& response) {
  if (response && response->User.Emblem) UserData::set_Emblem(*response->User.Emblem);
}

}  // namespace Velmo::API
