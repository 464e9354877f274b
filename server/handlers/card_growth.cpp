#include "server/handlers/card_growth.h"

#include "server/handlers/wallet.h"

#include <string>

namespace Velmo::Server::CardGrowth {

using namespace HandlerJson;

std::vector<std::int64_t> TeamCards(json::object& user, std::string_view deckKind, std::int64_t deckNo, int slots) {
  std::vector<std::int64_t> ids;
  const json::object* deck = FindBy(ArrayAt(ObjectAt(user, "Deck"), deckKind), "deckNo", deckNo);
  if (deck == nullptr) return ids;
  json::array& owned = ArrayAt(user, "Card");
  for (int i = 1; i <= slots; ++i) {
    const std::int64_t id = IntOf(*deck, "userCardId" + std::to_string(i));
    if (id > 0 && FindById(owned, id) != nullptr) ids.push_back(id);
  }
  return ids;
}

void Grow(const MasterTables& masters, json::object& user, const std::vector<std::int64_t>& cardIds,
          std::int64_t cardExperience, std::int64_t charaExperience, json::object& answerUser) {
  // Made before rows are held: adding a table to the record moves its members.
  ArrayAt(user, "Card");
  ArrayAt(user, "Chara");
  for (std::int64_t id : cardIds) {
    json::object* card = FindById(user.at("Card").get_array(), id);
    if (card == nullptr) continue;
    (*card)["experience"] = IntOf(*card, "experience") + cardExperience;
    Wallet::Answer(answerUser, "Card", *card);
    const json::object* master = masters.Find("card", IntOf(*card, "masterId"));
    const std::int64_t charaId = master != nullptr ? IntOf(*master, "charaId") : 0;
    if (charaId < 1) continue;
    json::array& charas = user.at("Chara").get_array();
    json::object* chara = FindBy(charas, "masterId", charaId);
    if (chara == nullptr) {
      charas.push_back(json::object{{"id", NextId(charas, 1)}, {"masterId", charaId}, {"experience", 0}});
      chara = &charas.back().get_object();
    }
    (*chara)["experience"] = IntOf(*chara, "experience") + charaExperience;
    Wallet::Answer(answerUser, "Chara", *chara);
  }
}

}  // namespace Velmo::Server::CardGrowth
