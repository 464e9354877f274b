/*
 * Moves diamonds, items, cards and experience in and out of the player's JSON record. A payment
 * first sums what the record holds, then lowers the stored rows and copies each changed row into
 * the caller's answer object, so record and answer agree. Diamond payments also append a history
 * row, built after the deduction because it stores the remaining balances. Experience alone
 * changes the record without touching an answer.
 */
#include "server/handlers/wallet.h"

#include "server/result_code.h"

#include <algorithm>
#include <chrono>

namespace Velmo::Server::Wallet {

using namespace HandlerJson;

namespace {

constexpr std::string_view kHistoryKey = "currencyHistory";

std::int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The free or paid diamonds of every currency row.
std::int64_t DiamondPart(const json::object& user, std::string_view part) {
  std::int64_t total = 0;
  // Without a Currency array the sum is 0; the const record is read without adding one.
  if (const json::value* rows = user.if_contains("Currency"); rows != nullptr && rows->is_array()) {
    for (const json::value& row : rows->get_array()) {
      const json::object* c = row.if_object();
      if (c != nullptr && IntOf(*c, "masterId") == kDiamond) total += IntOf(*c, part);
    }
  }
  return total;
}

}  // namespace

HandlerResult NotEnough(const char* what) {
  return HandlerResult::Error(ResultCode::kNotEnoughToPay, std::string("not enough ") + what);
}

void Answer(json::object& answerUser, std::string_view table, const json::object& row) {
  UpsertById(ArrayAt(answerUser, table), row);
}

std::int64_t Diamonds(const json::object& user) { return DiamondPart(user, "free") + DiamondPart(user, "paid"); }

json::array& CurrencyHistory(PlayerContext& context) { return ArrayAt(context.player->state, kHistoryKey); }

bool PayDiamonds(PlayerContext& context, std::int64_t price, std::int64_t reasonId, json::object& answerUser,
                 bool paidOnly) {
  // A negative price would pass the balance check below, so it is refused first.
  if (price < 0) return false;
  json::object& user = User(context);
  if ((paidOnly ? DiamondPart(user, "paid") : Diamonds(user)) < price) return false;
  // A free purchase succeeds without a history row or an answered row.
  if (price == 0) return true;
  std::int64_t left = price;
  std::int64_t fromFree = 0;
  // Free ones of every row first, then paid ones.
  for (const char* part : {"free", "paid"}) {
    if (paidOnly && std::string_view(part) == "free") continue;
    for (json::value& value : ArrayAt(user, "Currency")) {
      json::object* row = value.if_object();
      if (row == nullptr || IntOf(*row, "masterId") != kDiamond || left == 0) continue;
      // With price 50, 30 free and 100 paid in one row, the free pass takes 30 and the paid pass
      // 20; the history then gets free -30 and paid -20.
      const std::int64_t taken = std::min(left, IntOf(*row, part));
      if (taken <= 0) continue;
      (*row)[part] = IntOf(*row, part) - taken;
      left -= taken;
      if (std::string_view(part) == "free") fromFree += taken;
      // A row lowered in both passes is answered twice, but the second replaces the first by id,
      // leaving the final balances.
      Answer(answerUser, "Currency", *row);
    }
  }
  json::array& history = CurrencyHistory(context);
  history.push_back(json::object{{"id", NextId(history, 1)},
                                 {"masterId", kDiamond},
                                 {"paid", -(price - fromFree)},
                                 {"free", -fromFree},
                                 {"paidBalance", DiamondPart(user, "paid")},
                                 {"freeBalance", DiamondPart(user, "free")},
                                 {"reasonId", reasonId},
                                 {"jsonMessage", "{}"},
                                 {"createdTime", UnixSeconds()}});
  return true;
}

std::int64_t ItemCount(const json::object& user, std::int64_t itemId) {
  const json::value* rows = user.if_contains("Item");
  const json::object* item =
      rows != nullptr && rows->is_array() ? FindBy(rows->get_array(), "itemId", itemId) : nullptr;
  return item != nullptr ? IntOf(*item, "number") : 0;
}

bool PayItem(json::object& user, std::int64_t itemId, std::int64_t number, json::object& answerUser) {
  // A negative number would turn the payment into a gift. Zero succeeds even when the player has
  // no row for the item.
  if (number < 0 || ItemCount(user, itemId) < number) return false;
  if (number > 0) Answer(answerUser, "Item", AddItem(user, itemId, -number));
  return true;
}

void AddExperience(const MasterTables& masters, json::object& user, std::int64_t experience) {
  const std::int64_t total = Int(user, "experience") + experience;
  user["experience"] = total;
  std::int64_t level = 0;
  for (const json::object& row : masters.Rows("level")) {
    // The scan doesn't stop at the first match, so a later row that is also reached overrides an
    // earlier one.
    if (IntOf(row, "totalExperience") <= total) level = IntOf(row, "id");
  }
  // The stored level is never lowered, even when the table gives a smaller one.
  if (level > Int(user, "level")) user["level"] = level;
}

json::object AddCard(json::object& user, std::int64_t masterId, json::object& answerUser) {
  json::array& cards = ArrayAt(user, "Card");
  json::object card{{"id", NextId(cards, 1)}, {"masterId", masterId}, {"experience", 0},   {"exceed", 0},
                    {"flagProtection", 0},    {"flagCharmBoard", 0},  {"extendParam1", 0}, {"extendParam2", 0},
                    {"extendParam3", 0}};
  cards.push_back(card);
  // Record, answer and return value are separate copies: a later change to the stored card must be
  // answered again.
  ArrayAt(answerUser, "Card").push_back(card);
  return card;
}

}  // namespace Velmo::Server::Wallet
