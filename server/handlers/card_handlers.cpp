#include "server/handlers/card_handlers.h"

#include "server/handlers/player_tables.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace json = boost::json;
using namespace Tables;

namespace {

// Coins a sold card brings, in the first currency.
constexpr std::int64_t kSaleCoins = 10;
// Pieces per depth of the potential board, for the piece's bit.
constexpr std::int64_t kPiecesPerDepth = 8;
constexpr std::int64_t kBoardBits = 63;

HandlerResult NotOwned() { return HandlerResult::Error(ResultCode::kShowMessage, "the card is not owned"); }

json::object RewardUser(json::array cards) {
  return json::object{{"Card", std::move(cards)}, {"Item", json::array{}}, {"Currency", json::array{}}};
}

// The handlers that change one owned card and answer it in the reward
// tables.
template <class Change>
Handler OneCard(Change change) {
  return [change](const json::value& post, PlayerContext& context) {
    json::object* card = Find(Array(User(context), "Card"), PostInt(post, "userCardId"));
    if (card == nullptr) return NotOwned();
    change(*card, post);
    return HandlerResult::Ok(json::object{{"User", RewardUser(json::array{*card})}});
  };
}

HandlerResult ExceedByCards(const json::value& post, PlayerContext& context) {
  json::array& cards = Array(User(context), "Card");
  const std::int64_t target = PostInt(post, "userCardId");
  const std::vector<std::int64_t> spent = PostInts(post, "spendUserCardIds");
  if (Find(cards, target) == nullptr) return NotOwned();
  json::array deleted;
  for (std::int64_t id : spent) {
    if (id == target) return HandlerResult::Error(ResultCode::kShowMessage, "a card cannot spend itself");
    if (Find(cards, id) == nullptr) return NotOwned();
  }
  for (std::int64_t id : spent) {
    if (Remove(cards, id)) deleted.push_back(id);
  }
  json::object& card = *Find(cards, target);
  card["exceed"] = Int(card, "exceed") + static_cast<std::int64_t>(deleted.size());
  return HandlerResult::Ok(json::object{{"User", RewardUser(json::array{card})}, {"DeletedUserCardIds", deleted}});
}

// Locked cards are not sold; the sale fails whole.
HandlerResult Sell(const json::value& post, PlayerContext& context) {
  json::object& user = User(context);
  json::array& cards = Array(user, "Card");
  const std::vector<std::int64_t> sold = PostInts(post, "userCardIds");
  for (std::int64_t id : sold) {
    const json::object* card = Find(cards, id);
    if (card == nullptr) return NotOwned();
    if (Int(*card, "flagProtection") == 1) return HandlerResult::Error(ResultCode::kShowMessage, "the card is locked");
  }
  json::array deleted;
  for (std::int64_t id : sold) {
    if (Remove(cards, id)) deleted.push_back(id);
  }
  json::array currencies;
  json::array& stored = Array(user, "Currency");
  if (!stored.empty() && stored.front().is_object()) {
    json::object& coins = stored.front().get_object();
    coins["free"] = Int(coins, "free") + kSaleCoins * static_cast<std::int64_t>(deleted.size());
    currencies.push_back(coins);
  }
  json::object reward = RewardUser(json::array{});
  reward["Currency"] = std::move(currencies);
  return HandlerResult::Ok(json::object{{"User", std::move(reward)}, {"DeletedUserCardIds", std::move(deleted)}});
}

// The favourite of the home page ("mypage") or the profile.
Handler Favorite(const std::string& prefix) {
  return [prefix](const json::value& post, PlayerContext& context) {
    json::object& user = User(context);
    const json::object* card = Find(Array(user, "Card"), PostInt(post, "userCardId"));
    if (card == nullptr) return NotOwned();
    json::object fields{{prefix + "FavoriteCardId", Int(*card, "masterId")},
                        {prefix + "FavoriteUserCardId", Int(*card, "id")},
                        {prefix + "FavoriteCardExceed", PostInt(post, "exceed")}};
    for (const auto& field : fields) user[field.key()] = field.value();
    return HandlerResult::Ok(json::object{{"User", std::move(fields)}});
  };
}

// Opens one piece of the board, paid with the first owned item or one
// free unit of the first currency.
Handler CharmUnlock(bool withItem) {
  return [withItem](const json::value& post, PlayerContext& context) {
    json::object& user = User(context);
    json::object* card = Find(Array(user, "Card"), PostInt(post, "userCardId"));
    if (card == nullptr) return NotOwned();
    const std::int64_t bit = PostInt(post, "depth") * kPiecesPerDepth + PostInt(post, "position");
    if (bit < 0 || bit >= kBoardBits) return HandlerResult::Error(ResultCode::kShowMessage, "no such piece");
    json::array& payment = Array(user, withItem ? "Item" : "Currency");
    if (payment.empty() || !payment.front().is_object()) {
      return HandlerResult::Error(ResultCode::kShowMessage, "nothing to pay with");
    }
    json::object& paid = payment.front().get_object();
    const char* countKey = withItem ? "number" : "free";
    if (Int(paid, countKey) < 1) return HandlerResult::Error(ResultCode::kShowMessage, "nothing to pay with");
    paid[countKey] = Int(paid, countKey) - 1;
    (*card)["flagCharmBoard"] = Int(*card, "flagCharmBoard") | (std::int64_t{1} << bit);
    (*card)["extendParam1"] = Real(*card, "extendParam1") + 1.0;
    json::object answer{{"Card", json::array{*card}}, {"Memory", json::object{}}};
    answer[withItem ? "Item" : "Currency"] = json::array{paid};
    if (withItem && Int(paid, "number") < 1) Remove(payment, Int(paid, "id"));
    return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
  };
}

}  // namespace

void RegisterCardHandlers(HandlerRegistry& registry) {
  registry.Register("card/enhance", OneCard([](json::object& card, const json::value& post) {
                      card["experience"] = Int(card, "experience") + std::max<std::int64_t>(0, PostInt(post, "amount"));
                    }));
  registry.Register("card/exceed/card", ExceedByCards);
  registry.Register("card/exceed/item", OneCard([](json::object& card, const json::value& post) {
                      card["exceed"] = Int(card, "exceed") + std::max<std::int64_t>(1, PostInt(post, "exceed"));
                    }));
  registry.Register("card/protect", OneCard([](json::object& card, const json::value& post) {
                      card["flagProtection"] = PostInt(post, "flagProtection") != 0 ? 1 : 0;
                    }));
  registry.Register("card/sell", Sell);
  registry.Register("card/favorite/mypage", Favorite("mypage"));
  registry.Register("card/favorite/profile", Favorite("profile"));
  registry.Register("card/charm/unlock/item", CharmUnlock(true));
  registry.Register("card/charm/unlock/currency", CharmUnlock(false));
  registry.Register("card/potential",
                    [](const json::value&, PlayerContext&) { return HandlerResult::Ok(json::object{}); });
  registry.Register("card/register", [](const json::value& post, PlayerContext&) {
    return HandlerResult::Ok(json::object{
        {"User", json::object{{"cardId", PostInt(post, "cardId")}, {"sceneId", PostInt(post, "sceneId")}}}});
  });
}

}  // namespace Velmo::Server
