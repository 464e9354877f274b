// What the priced handlers share: paying with diamonds (free ones first,
// written to the currency history), with items and with tickets. A
// payment checks first and takes nothing when the player cannot pay; the
// caller then answers with NotEnough, and the exchange drops the copy of
// the player it worked on. What they grant is rewards.h's.
#pragma once

#include "server/handler_registry.h"
#include "server/handlers/handler_json.h"
#include "server/master_tables.h"

#include <cstdint>

namespace Velmo::Server::Wallet {

namespace json = boost::json;

inline constexpr std::int64_t kDiamond = 1;
// Reasons of the currency history.
inline constexpr std::int64_t kReasonShop = 8;
inline constexpr std::int64_t kReasonGacha = 7;
inline constexpr std::int64_t kReasonCard = 6;

// The refusal of a request the player cannot pay.
HandlerResult NotEnough(const char* what);

// Free plus paid diamonds.
std::int64_t Diamonds(const json::object& user);
// Takes `price` diamonds, free ones first (paid ones only with
// `paidOnly`); false (nothing taken) when the player holds fewer. The
// changed rows go to the answer's "Currency".
bool PayDiamonds(PlayerContext& context, std::int64_t price, std::int64_t reasonId, json::object& answerUser,
                 bool paidOnly = false);
// Takes `number` of an item; false (nothing taken) when the player holds
// fewer. The changed row goes to the answer's "Item".
bool PayItem(json::object& user, std::int64_t itemId, std::int64_t number, json::object& answerUser);
std::int64_t ItemCount(const json::object& user, std::int64_t itemId);

// The history rows the currency history endpoint answers.
json::array& CurrencyHistory(PlayerContext& context);

// A new owned card of the master id, stored and answered under "Card".
json::object AddCard(json::object& user, std::int64_t masterId, json::object& answerUser);

// Adds to the player's experience and raises the stored level to the row
// of the level table the experience reaches (the last row in file order
// whose total it reaches), as the client reads its level.
void AddExperience(const MasterTables& masters, json::object& user, std::int64_t experience);

// Appends the row to the answer table, replacing a row of the same id.
void Answer(json::object& answerUser, std::string_view table, const json::object& row);

// A handler of the priced kind, bound to the tables.
template <HandlerResult (*F)(const MasterTables&, const json::value&, PlayerContext&)>
Handler WithMasters(const MasterTables& masters) {
  return [&masters](const json::value& post, PlayerContext& context) { return F(masters, post, context); };
}

}  // namespace Velmo::Server::Wallet
