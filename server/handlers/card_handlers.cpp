#include "server/handlers/card_handlers.h"

#include "server/handlers/card_growth.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

constexpr std::int64_t kMaxTalentConstant = 3;
// The potential board: four bits per depth, the centre piece of a depth
// sharing its bit with the first piece of the next one.
constexpr std::int64_t kBitsPerDepth = 4;
constexpr std::int64_t kBoardBits = 64;
constexpr std::int64_t kCharmCosts = 3;
constexpr std::int64_t kRateTypeAll = 30;
constexpr std::int64_t kRateTypeAttribute = 31;
constexpr std::int64_t kRateSameAttribute = 32;
constexpr std::int64_t kRateOtherAttribute = 33;

HandlerResult NotOwned() { return HandlerResult::Error(ResultCode::kShowMessage, "the card is not owned"); }

json::object RewardUser(json::array cards) {
  return json::object{{"Card", std::move(cards)}, {"Item", json::array{}}, {"Currency", json::array{}}};
}

// The handlers that change one owned card and answer it in the reward
// tables.
template <class Change>
Handler OneCard(Change change) {
  return [change](const json::value& post, PlayerContext& context) {
    json::object* card = FindById(ArrayAt(User(context), "Card"), Int(post, "userCardId"));
    if (card == nullptr) return NotOwned();
    change(*card, post);
    return HandlerResult::Ok(json::object{{"User", RewardUser(json::array{*card})}});
  };
}

// A limit break by duplicates: the cards are checked and the new count
// worked out before any card is spent (CardGrowth::ExceedBySpending).
HandlerResult ExceedByCards(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  json::array& cards = ArrayAt(user, "Card");
  const std::int64_t target = Int(post, "userCardId");
  const std::vector<std::int64_t> spent = Ints(post, "spendUserCardIds");
  const json::object* found = FindById(cards, target);
  if (found == nullptr) return NotOwned();
  const CardGrowth::ExceedByCards exceed = CardGrowth::ExceedBySpending(masters, user, *found, spent);
  if (!exceed.refusal.empty()) return HandlerResult::Error(ResultCode::kShowMessage, exceed.refusal);
  json::array deleted;
  for (std::int64_t id : spent) {
    if (RemoveById(cards, id)) deleted.push_back(id);
  }
  json::object& card = *FindById(cards, target);
  card["exceed"] = exceed.exceed;
  return HandlerResult::Ok(json::object{{"User", RewardUser(json::array{card})}, {"DeletedUserCardIds", deleted}});
}

const json::object& CardMaster(const MasterTables& masters, const json::object& card) {
  static const json::object kNone;
  const json::object* row = masters.Find("card", Int(card, "masterId"));
  return row != nullptr ? *row : kNone;
}

// The "Flower" item of the card's attribute and rarity: what a sale
// yields and what a limit break costs; 0 when there is none.
std::int64_t FlowerOf(const MasterTables& masters, const json::object& card) {
  const json::object& master = CardMaster(masters, card);
  for (const json::object& item : masters.Rows("item")) {
    if (TextOf(item, "type") == "Flower" && Int(item, "attribute") == Int(master, "attribute") &&
        Int(item, "rarity") == Int(master, "rarity")) {
      return Int(item, "id");
    }
  }
  return 0;
}

std::int64_t ConstantValue(const MasterTables& masters, std::int64_t id) { return masters.ConstantInt(id); }

// Locked cards are not sold; the sale fails whole. Each card yields the
// "card/sell" number of its rarity and limit breaks, in its flower item.
HandlerResult Sell(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  json::array& cards = ArrayAt(user, "Card");
  // A card named twice is sold once and yields once.
  std::vector<std::int64_t> sold;
  for (std::int64_t id : Ints(post, "userCardIds")) {
    if (std::find(sold.begin(), sold.end(), id) == sold.end()) sold.push_back(id);
  }
  std::vector<std::pair<std::int64_t, std::int64_t>> yields;  // item id, number, in order of first card
  for (std::int64_t id : sold) {
    const json::object* card = FindById(cards, id);
    if (card == nullptr) return NotOwned();
    if (Int(*card, "flagProtection") != 0) return HandlerResult::Error(ResultCode::kShowMessage, "the card is locked");
    const json::object& master = CardMaster(masters, *card);
    std::int64_t number = 0;
    for (const json::object& row : masters.Rows("card/sell")) {
      if (Int(row, "rarity") == Int(master, "rarity") && Int(row, "exceed") == Int(*card, "exceed")) {
        number = Int(row, "number");
        break;
      }
    }
    const std::int64_t item = FlowerOf(masters, *card);
    auto entry = std::find_if(yields.begin(), yields.end(), [&](const auto& y) { return y.first == item; });
    if (entry == yields.end()) {
      yields.emplace_back(item, number);
    } else {
      entry->second += number;
    }
  }
  json::array deleted;
  for (std::int64_t id : sold) {
    if (RemoveById(cards, id)) deleted.push_back(id);
  }
  json::object answer = RewardUser(json::array{});
  json::array rewards;
  for (const auto& [item, number] : yields) {
    if (item == 0 || number < 1) continue;
    Rewards::Grant(masters, context, Rewards::Reward{Rewards::kItem, item, number}, Wallet::kReasonCard, answer,
                   rewards);
  }
  return HandlerResult::Ok(json::object{
      {"User", std::move(answer)}, {"DeletedUserCardIds", std::move(deleted)}, {"Reward", std::move(rewards)}});
}

// Level-up: `amount` enhance points, paid in the "Enhance" item, each
// worth the item's effect in experience.
HandlerResult Enhance(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  json::object* card = FindById(ArrayAt(user, "Card"), Int(post, "userCardId"));
  if (card == nullptr) return NotOwned();
  const std::int64_t amount = Int(post, "amount");
  const json::object* item = nullptr;
  for (const json::object& row : masters.Rows("item")) {
    if (TextOf(row, "type") == "Enhance") {
      item = &row;
      break;
    }
  }
  if (amount < 1 || item == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "nothing to enhance with");
  // The points become experience one for one (the item's effect), never
  // past the level cap, as the level-up popup counts them.
  const std::int64_t experience = Int(*card, "experience") + amount * std::max<std::int64_t>(1, Int(*item, "effect"));
  const std::optional<std::int64_t> cap = CardGrowth::CapExperience(masters, *card);
  if (cap && experience > *cap) {
    return HandlerResult::Error(ResultCode::kShowMessage, "past the level cap");
  }
  json::object answer = RewardUser(json::array{});
  if (!Wallet::PayItem(user, Int(*item, "id"), amount, answer)) return Wallet::NotEnough("enhance points");
  (*card)["experience"] = experience;
  answer["Card"] = json::array{*card};
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

// A limit break with items: the "card/exceed" cost of the next count in the
// card's flower item, up to the most limit breaks there are.
HandlerResult ExceedByItem(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  json::object* card = FindById(ArrayAt(user, "Card"), Int(post, "userCardId"));
  if (card == nullptr) return NotOwned();
  const std::int64_t next = Int(*card, "exceed") + 1;
  const json::object* cost = masters.Find("card/exceed", next);
  const std::int64_t most = ConstantValue(masters, kMaxTalentConstant);
  if (cost == nullptr || (most > 0 && next > most)) {
    return HandlerResult::Error(ResultCode::kShowMessage, "no more limit breaks");
  }
  json::object answer = RewardUser(json::array{});
  const std::int64_t flower = FlowerOf(masters, *card);
  if (flower == 0 || !Wallet::PayItem(user, flower, Int(*cost, "cost"), answer)) {
    return Wallet::NotEnough("items for the limit break");
  }
  (*card)["exceed"] = next;
  answer["Card"] = json::array{*card};
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

// The favourite of the home page ("mypage") or the profile.
Handler Favorite(const std::string& prefix) {
  return [prefix](const json::value& post, PlayerContext& context) {
    json::object& user = User(context);
    const json::object* card = FindById(ArrayAt(user, "Card"), Int(post, "userCardId"));
    if (card == nullptr) return NotOwned();
    json::object fields{{prefix + "FavoriteCardId", Int(*card, "masterId")},
                        {prefix + "FavoriteUserCardId", Int(*card, "id")},
                        {prefix + "FavoriteCardExceed", Int(post, "exceed")}};
    for (const auto& field : fields) user[field.key()] = field.value();
    return HandlerResult::Ok(json::object{{"User", std::move(fields)}});
  };
}

// The card's boards of its attribute and rarity, by depth: the
// "card/charm/board" rows name the pieces.
std::map<std::int64_t, const json::object*> Boards(const MasterTables& masters, const json::object& card) {
  const json::object& master = CardMaster(masters, card);
  std::map<std::int64_t, const json::object*> boards;
  for (const json::object& board : masters.Rows("card/charm/board")) {
    if (Int(board, "attribute") == Int(master, "attribute") && Int(board, "rarity") == Int(master, "rarity")) {
      boards.emplace(Int(board, "depth"), &board);
    }
  }
  return boards;
}

bool BitOpen(std::uint64_t flags, std::int64_t depth, std::int64_t position) {
  const std::int64_t bit = position - 1 + kBitsPerDepth * (depth - 1);
  return bit >= 0 && bit < kBoardBits && ((flags >> bit) & 1U) != 0;
}

// The piece that must be open first: LEFT after the previous board's
// RIGHT, TOP and BOTTOM after LEFT, RIGHT after TOP, CENTER after BOTTOM.
std::optional<std::pair<std::int64_t, std::int64_t>> Predecessor(std::int64_t depth, std::int64_t position) {
  switch (position) {
    case 1: return depth > 1 ? std::optional(std::pair(depth - 1, std::int64_t{3})) : std::nullopt;
    case 2:
    case 4: return std::pair(depth, std::int64_t{1});
    case 3: return std::pair(depth, std::int64_t{2});
    default: return std::pair(depth, std::int64_t{4});
  }
}

// A constant's text value as a decimal; 0 when it does not read.
float ConstantNumber(const MasterTables& masters, std::int64_t id) {
  return static_cast<float>(masters.ConstantDecimal(id));
}

// What a piece adds to one attribute's bonus: its rate times the card's
// extra parameter times the factors for the piece's kind and for the
// card's own attribute, in single precision and rounded half away from
// zero, as the board shows it before the opening.
double Increase(const MasterTables& masters, const json::object& piece, const json::object& master,
                std::int64_t attribute) {
  const float kind = ConstantNumber(masters, Int(piece, "attribute") != 0 ? kRateTypeAttribute : kRateTypeAll);
  const float same =
      ConstantNumber(masters, attribute == Int(master, "attribute") ? kRateSameAttribute : kRateOtherAttribute);
  const float value =
      ((static_cast<float>(Real(piece, "extendRate")) * static_cast<float>(Int(master, "extraParam"))) * kind) * same;
  return std::isfinite(value) ? static_cast<double>(std::round(value)) : 0.0;
}

// The memory a centre piece carries: the reward pair of the card's
// "card/charm/reward" row for the depth, a movie or a voice of the card's
// member (entry n is bit n - 1 of the member's unlock set).
struct CentreMemory {
  std::string kind;  // "Movie" or "Voice"
  std::int64_t masterId = 0;
};

std::optional<CentreMemory> CentreMemoryOf(const MasterTables& masters, const json::object& master,
                                           std::int64_t depth) {
  for (const json::object& row : masters.Rows("card/charm/reward")) {
    if (Int(row, "cardId") != Int(master, "id")) continue;
    const std::int64_t masterId = Int(row, "masterId" + std::to_string(depth));
    const std::int64_t type = Int(row, "rewardType" + std::to_string(depth));
    if (masterId < 1 || masterId > 32 || (type != 7 && type != 8)) return std::nullopt;
    return CentreMemory{type == 7 ? "Movie" : "Voice", masterId};
  }
  return std::nullopt;
}

json::object& MemoryRecord(json::object& user, const CentreMemory& memory, std::int64_t charaId) {
  json::array& records = ArrayAt(ObjectAt(user, "Memory"), memory.kind);
  if (json::object* record = FindBy(records, "charaId", charaId)) return *record;
  records.push_back(json::object{
      {"id", NextId(records)}, {"groupNo", 1}, {"unlockedMasterIds", 0}, {"readMasterIds", 0}, {"charaId", charaId}});
  return records.back().as_object();
}

bool MemoryUnlocked(json::object& user, const CentreMemory& memory, std::int64_t charaId) {
  const auto bits = static_cast<std::uint32_t>(Int(MemoryRecord(user, memory, charaId), "unlockedMasterIds"));
  return ((bits >> (memory.masterId - 1)) & 1U) != 0;
}

void UnlockMemory(json::object& user, const CentreMemory& memory, std::int64_t charaId, json::object& answer) {
  json::object& record = MemoryRecord(user, memory, charaId);
  const auto bits = static_cast<std::uint32_t>(Int(record, "unlockedMasterIds"));
  record["unlockedMasterIds"] = static_cast<std::int64_t>(bits | (std::uint32_t{1} << (memory.masterId - 1)));
  ArrayAt(ObjectAt(answer, "Memory"), memory.kind).push_back(record);
}

// Opens one piece of the board, paid with the piece's items or with its
// price in diamonds. The piece must be the next one on its path and its
// board open to the card's limit breaks.
Handler CharmUnlock(const MasterTables& masters, bool withItem) {
  return [&masters, withItem](const json::value& post, PlayerContext& context) {
    json::object& user = User(context);
    json::object* card = FindById(ArrayAt(user, "Card"), Int(post, "userCardId"));
    if (card == nullptr) return NotOwned();
    const std::int64_t depth = Int(post, "depth");
    const std::int64_t position = Int(post, "position");
    const std::int64_t bit = position - 1 + kBitsPerDepth * (depth - 1);
    const auto boards = Boards(masters, *card);
    const auto board = boards.find(depth);
    const json::object* piece =
        depth >= 1 && position >= 1 && position <= 5 && bit < kBoardBits && board != boards.end()
            ? masters.Find("card/charm/piece", Int(*board->second, "pieceId" + std::to_string(position)))
            : nullptr;
    if (piece == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such piece");
    const std::uint64_t flags = static_cast<std::uint64_t>(Int(*card, "flagCharmBoard"));
    const json::object& master = CardMaster(masters, *card);
    // A centre piece is there only with a memory, and its memory tells
    // whether it is open: its bit would be the next board's first piece.
    const bool centre = position == 5;
    const std::optional<CentreMemory> memory = centre ? CentreMemoryOf(masters, master, depth) : std::nullopt;
    if (centre && !memory) return HandlerResult::Error(ResultCode::kShowMessage, "no such piece");
    const bool open = memory ? MemoryUnlocked(user, *memory, Int(master, "charaId")) : BitOpen(flags, depth, position);
    if (open) return HandlerResult::Error(ResultCode::kShowMessage, "the piece is open already");
    const auto before = Predecessor(depth, position);
    if (before && !BitOpen(flags, before->first, before->second)) {
      return HandlerResult::Error(ResultCode::kShowMessage, "the piece before it is not open");
    }
    const std::int64_t locked =
        Int(*card, "exceed") + static_cast<std::int64_t>(boards.size()) - ConstantValue(masters, kMaxTalentConstant);
    if (depth > locked) return HandlerResult::Error(ResultCode::kShowMessage, "the board is locked");
    json::object answer{{"Memory", json::object{}}};
    if (withItem) {
      for (std::int64_t i = 1; i <= kCharmCosts; ++i) {
        const std::int64_t item = Int(*piece, "itemId" + std::to_string(i));
        const std::int64_t amount = Int(*piece, "amount" + std::to_string(i));
        if (amount >= 1 && Wallet::ItemCount(user, item) < amount) return Wallet::NotEnough("items for the piece");
      }
      for (std::int64_t i = 1; i <= kCharmCosts; ++i) {
        const std::int64_t amount = Int(*piece, "amount" + std::to_string(i));
        if (amount >= 1) Wallet::PayItem(user, Int(*piece, "itemId" + std::to_string(i)), amount, answer);
      }
      ArrayAt(answer, "Item");
    } else {
      if (!Wallet::PayDiamonds(context, Int(*piece, "price"), Wallet::kReasonCard, answer)) {
        return Wallet::NotEnough("diamonds");
      }
      ArrayAt(answer, "Currency");
    }
    if (memory) {
      UnlockMemory(user, *memory, Int(master, "charaId"), answer);
    } else {
      (*card)["flagCharmBoard"] = static_cast<std::int64_t>(flags | (std::uint64_t{1} << bit));
      const std::int64_t only = Int(*piece, "attribute");
      for (std::int64_t attribute = 1; attribute <= 3; ++attribute) {
        if (only != 0 && only != attribute) continue;
        const std::string key = "extendParam" + std::to_string(attribute);
        (*card)[key] = Real(*card, key) + Increase(masters, *piece, master, attribute);
      }
    }
    answer["Card"] = json::array{*card};
    return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
  };
}

}  // namespace

void RegisterCardHandlers(HandlerRegistry& registry, const MasterTables& masters) {
  registry.Register("card/enhance", Wallet::WithMasters<Enhance>(masters));
  registry.Register("card/exceed/card", Wallet::WithMasters<ExceedByCards>(masters));
  registry.Register("card/exceed/item", Wallet::WithMasters<ExceedByItem>(masters));
  registry.Register("card/protect", OneCard([](json::object& card, const json::value& post) {
                      card["flagProtection"] = Int(post, "flagProtection") != 0 ? 1 : 0;
                    }));
  registry.Register("card/sell", Wallet::WithMasters<Sell>(masters));
  registry.Register("card/favorite/mypage", Favorite("mypage"));
  registry.Register("card/favorite/profile", Favorite("profile"));
  registry.Register("card/charm/unlock/item", CharmUnlock(masters, true));
  registry.Register("card/charm/unlock/currency", CharmUnlock(masters, false));
  registry.Register("card/potential",
                    [](const json::value&, PlayerContext&) { return HandlerResult::Ok(json::object{}); });
  registry.Register("card/register", [](const json::value& post, PlayerContext&) {
    return HandlerResult::Ok(
        json::object{{"User", json::object{{"cardId", Int(post, "cardId")}, {"sceneId", Int(post, "sceneId")}}}});
  });
}

}  // namespace Velmo::Server
