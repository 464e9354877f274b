#include "server/handlers/tutorial_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

constexpr std::int64_t kFirstStep = 1;
constexpr std::int64_t kLastStep = 10;
// The tutorial work's end grants a card and experience to its character.
constexpr std::int64_t kWorkStep = 5;
constexpr std::int64_t kWorkCardMasterId = 1;
constexpr std::int64_t kStepExperience = 10;
// The tutorial gacha draws among the first cards of the card master.
constexpr std::int64_t kDrawnCardsHighestMasterId = 50;

// Records the step; a step outside the tutorial is refused.
json::object* Step(const json::value& post, PlayerContext& context) {
  const std::int64_t step = Int(post, "step");
  if (step < kFirstStep || step > kLastStep) return nullptr;
  json::object& user = User(context);
  user["tutorialProgressedStep"] = step;
  return &user;
}

HandlerResult NoStep() { return HandlerResult::Error(ResultCode::kShowMessage, "no such tutorial step"); }

json::object FavoriteFields(json::object& user) {
  return json::object{{"mypageFavoriteCardId", Int(user, "mypageFavoriteCardId")},
                      {"mypageFavoriteUserCardId", Int(user, "mypageFavoriteUserCardId")},
                      {"mypageFavoriteCardExceed", Int(user, "mypageFavoriteCardExceed")},
                      {"tutorialProgressedStep", Int(user, "tutorialProgressedStep")}};
}

json::object& NewCard(json::object& user, std::int64_t masterId) {
  json::array& cards = ArrayAt(user, "Card");
  return UpsertById(cards, json::object{{"id", NextId(cards)},
                                        {"masterId", masterId},
                                        {"experience", 0},
                                        {"exceed", 0},
                                        {"flagProtection", 0},
                                        {"flagCharmBoard", 0}});
}

HandlerResult Progress(const json::value& post, PlayerContext& context) {
  json::object* user = Step(post, context);
  if (user == nullptr) return NoStep();
  user->operator[]("experience") = Int(*user, "experience") + kStepExperience;
  json::array cards;
  if (Int(*user, "tutorialProgressedStep") == kWorkStep) cards.push_back(NewCard(*user, kWorkCardMasterId));
  json::object answer = FavoriteFields(*user);
  auto text = [&](const char* key) { return user->contains(key) ? user->at(key) : json::value(""); };
  answer["experience"] = Int(*user, "experience");
  answer["training"] = 0;
  answer["lpStock"] = Int(*user, "lpStock");
  answer["lpRecoveryAt"] = text("lpRecoveryAt");
  answer["apStock"] = Int(*user, "apStock");
  answer["apRecoveryAt"] = text("apRecoveryAt");
  answer["Card"] = std::move(cards);
  answer["Chara"] = json::array{};
  answer["Item"] = json::array{};
  answer["Currency"] = ArrayAt(*user, "Currency");
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

HandlerResult Nominate(const json::value& post, PlayerContext& context) {
  const std::int64_t charaId = Int(post, "charaId");
  if (charaId < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such character");
  json::object* user = Step(post, context);
  if (user == nullptr) return NoStep();
  json::array& charas = ArrayAt(*user, "Chara");
  json::object* chara = FindBy(charas, "masterId", charaId);
  if (chara == nullptr) {
    chara = &UpsertById(
        charas,
        json::object{
            {"id", NextId(charas)}, {"masterId", charaId}, {"experience", 0}, {"gender", Int(*user, "gender")}});
  }
  (*chara)["experience"] = Int(*chara, "experience") + kStepExperience;
  json::object answer = FavoriteFields(*user);
  answer["Chara"] = json::array{*chara};
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

HandlerResult Card(const json::value& post, PlayerContext& context) {
  const json::object* card = FindById(ArrayAt(User(context), "Card"), Int(post, "userCardId"));
  if (card == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "the card is not owned");
  const std::int64_t masterId = Int(*card, "masterId");
  json::object* user = Step(post, context);
  if (user == nullptr) return NoStep();
  (*user)["mypageFavoriteCardId"] = masterId;
  (*user)["mypageFavoriteUserCardId"] = Int(post, "userCardId");
  (*user)["mypageFavoriteCardExceed"] = Int(post, "exceed");
  return HandlerResult::Ok(json::object{{"User", FavoriteFields(*user)}});
}

HandlerResult Gacha(const json::value& post, PlayerContext& context, OutcomeRandom& outcomes) {
  const std::int64_t gachaId = Int(post, "gachaId");
  if (gachaId < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such gacha");
  json::object* user = Step(post, context);
  if (user == nullptr) return NoStep();
  const json::object card = NewCard(*user, outcomes.Between(1, kDrawnCardsHighestMasterId));
  json::array& counters = ArrayAt(ObjectAt(*user, "Gacha"), "Count");
  json::object* counter = FindBy(counters, "masterId", gachaId);
  if (counter == nullptr) {
    counter = &UpsertById(counters, json::object{{"id", NextId(counters)},
                                                 {"masterId", gachaId},
                                                 {"gachaDetailId", Int(post, "gachaDetailId")},
                                                 {"drawCount", 0}});
  }
  (*counter)["drawCount"] = Int(*counter, "drawCount") + 1;
  (*counter)["updatedAt"] = context.serverTime;
  json::object answer = FavoriteFields(*user);
  answer["Card"] = json::array{card};
  answer["Gacha"] = json::object{{"Count", json::array{*counter}}};
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"DeletedUserTicketIds", json::array{}}});
}

HandlerResult Memory(const json::value& post, PlayerContext& context) {
  if (Step(post, context) == nullptr) return NoStep();
  return HandlerResult::Ok(json::object{{"User", json::object{}}});
}

HandlerResult Nothing(const json::value&, PlayerContext&) { return HandlerResult::Ok(json::object{}); }

}  // namespace

void RegisterTutorialHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes) {
  registry.Register("tutorial/progress", Progress);
  registry.Register("tutorial/memory", Memory);
  registry.Register("tutorial/nominate", Nominate);
  registry.Register("tutorial/card", Card);
  registry.Register("tutorial/gacha", [&outcomes](const json::value& post, PlayerContext& context) {
    return Gacha(post, context, outcomes);
  });
  registry.Register("tutorial/story/end", Nothing);
  registry.Register("tutorial/test", Nothing);
}

}  // namespace Velmo::Server
