#include "server/handlers/tutorial_handlers.h"

#include "server/handlers/card_growth.h"
#include "server/handlers/gacha_handlers.h"
#include "server/handlers/handler_json.h"
#include "server/handlers/rewards.h"
#include "server/handlers/wallet.h"
#include "server/result_code.h"

#include <algorithm>
#include <utility>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

constexpr std::int64_t kFirstStep = 1;
constexpr std::int64_t kLastStep = 10;
// The tutorial lesson's end gives what its row of "tutorial/lesson" gives.
constexpr std::int64_t kLessonStep = 3;
constexpr std::int64_t kTutorialLessonId = 2;
// The tutorial work's end grants the first card of "tutorial/card".
constexpr std::int64_t kWorkStep = 5;
constexpr std::int64_t kWorkCardRow = 1;
// The step of the tutorial's draw.
constexpr std::int64_t kGachaStep = 9;
constexpr std::int64_t kStepExperience = 10;
constexpr std::int64_t kReasonTutorial = 0;
constexpr int kLessonDeckSlots = 5;
constexpr int kWorkDeckSlots = 12;
constexpr std::int64_t kStarterDeckNo = 1;
// The steps the memory story, the member choice and the card report.
constexpr std::int64_t kMemoryStep = 6;
constexpr std::int64_t kNominateStep = 7;
constexpr std::int64_t kCardStep = 8;
// The member a player registered past the member choice chose.
constexpr std::int64_t kFirstMember = 1;

// Records the step when it is the one after the player's last: the server
// takes each step once and in order, so each step's grants are paid once.
json::object* Step(const json::value& post, PlayerContext& context) {
  const std::int64_t step = Int(post, "step");
  json::object& user = User(context);
  if (step < kFirstStep || step > kLastStep || step != Int(user, "tutorialProgressedStep") + 1) return nullptr;
  user["tutorialProgressedStep"] = step;
  return &user;
}

HandlerResult NoStep() {
  return HandlerResult::Error(ResultCode::kShowMessage, "the tutorial's steps are taken once and in order");
}

// The first stage of the main lessons' first chapter: the lesson list
// opens a chapter's stages from the player's main-lesson records.
const json::object* FirstMainStage(const MasterTables& masters) {
  const json::object* first = nullptr;
  const auto key = [](const json::object& r) { return std::pair{IntOf(r, "chapterId"), IntOf(r, "id")}; };
  for (const json::object& row : masters.Rows("lesson/main")) {
    if (first == nullptr || key(row) < key(*first)) first = &row;
  }
  return first;
}

// The end of the tutorial: its time, the record of the first main lesson
// and a work team of the first cards, so the player goes on with lessons
// and works.
void CompleteTutorial(const MasterTables& masters, json::object& user, const std::string& now) {
  user["tutorialCompletedAt"] = now;
  json::array& main = ArrayAt(ObjectAt(user, "Lesson"), "Main");
  if (const json::object* stage = FirstMainStage(masters); stage != nullptr && main.empty()) {
    main.push_back(json::object{{"id", NextId(main, 1)},
                                {"masterId", IntOf(*stage, "id")},
                                {"isClear", 0},
                                {"colorPoint", 0},
                                {"colorfulCount", 0}});
  }
  json::array& teams = ArrayAt(ObjectAt(user, "Deck"), "Work");
  if (!teams.empty()) return;
  json::object team{{"id", kStarterDeckNo}, {"deckNo", kStarterDeckNo}, {"name", ""}, {"attribute", 0}};
  const json::array& cards = ArrayAt(user, "Card");
  for (int slot = 1; slot <= kWorkDeckSlots; ++slot) {
    const auto at = static_cast<std::size_t>(slot - 1);
    team["userCardId" + std::to_string(slot)] = at < cards.size() ? Int(cards[at], "id") : 0;
  }
  teams.push_back(std::move(team));
}

json::object FavoriteFields(json::object& user) {
  return json::object{{"mypageFavoriteCardId", Int(user, "mypageFavoriteCardId")},
                      {"mypageFavoriteUserCardId", Int(user, "mypageFavoriteUserCardId")},
                      {"mypageFavoriteCardExceed", Int(user, "mypageFavoriteCardExceed")},
                      {"tutorialProgressedStep", Int(user, "tutorialProgressedStep")}};
}

// The grants of the step just recorded, from the tables the client reads.
void GrantStep(const MasterTables& masters, PlayerContext& context, json::object& answerUser, json::array& cards) {
  json::object& user = User(context);
  const std::int64_t step = Int(user, "tutorialProgressedStep");
  if (step == kLessonStep) {
    if (const json::object* lesson = masters.Find("tutorial/lesson", kTutorialLessonId)) {
      Wallet::AddExperience(masters, user, IntOf(*lesson, "experienceUser"));
      json::array rewards;
      if (IntOf(*lesson, "quantity") > 0) {
        Rewards::Grant(masters, context, Rewards::FromRow(*lesson), kReasonTutorial, answerUser, rewards);
      }
    }
  }
  if (step == kWorkStep) {
    if (const json::object* card = masters.Find("tutorial/card", kWorkCardRow)) {
      json::object granted;
      cards.push_back(Wallet::AddCard(User(context), IntOf(*card, "cardId"), granted));
    }
  }
}

HandlerResult Progress(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  json::object* user = Step(post, context);
  if (user == nullptr) return NoStep();
  Wallet::AddExperience(masters, *user, kStepExperience);
  if (Int(*user, "tutorialProgressedStep") == kLastStep) CompleteTutorial(masters, *user, context.serverTime);
  json::array cards;

  json::object granted;
  GrantStep(masters, context, granted, cards);
  user = &User(context);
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
  answer["Item"] = granted.contains("Item") ? granted.at("Item") : json::array{};
  answer["Currency"] = ArrayAt(*user, "Currency");
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}});
}

// The member's rarest card of the card table (the lowest id among equals);
// 0 when the table has none of the member's.
std::int64_t RarestCardOf(const MasterTables& masters, std::int64_t charaId) {
  std::int64_t best = 0;
  std::int64_t bestRarity = 0;
  for (const json::object& card : masters.Rows("card")) {
    if (IntOf(card, "charaId") != charaId) continue;
    const std::int64_t rarity = IntOf(card, "rarity");
    const std::int64_t id = IntOf(card, "id");
    if (rarity > bestRarity || (rarity == bestRarity && id < best)) {
      best = id;
      bestRarity = rarity;
    }
  }
  return best;
}

// The nomination gives the chosen member's rarest card and makes it the
// home card: the card step that follows names the rarest card the player
// owns, so the home page shows the member the player chose.
HandlerResult Nominate(const MasterTables& masters, const json::value& post, PlayerContext& context) {
  const std::int64_t charaId = Int(post, "charaId");
  if (charaId < 1) return HandlerResult::Error(ResultCode::kShowMessage, "no such character");
  if (Step(post, context) == nullptr) return NoStep();
  json::object answer;
  json::array rewards;
  if (const std::int64_t cardId = RarestCardOf(masters, charaId); cardId > 0) {
    Rewards::Grant(masters, context, Rewards::Reward{Rewards::kCard, cardId, 1}, kReasonTutorial, answer, rewards);
    json::object& user = User(context);
    const json::array& cards = ArrayAt(user, "Card");
    if (!cards.empty()) {
      user["mypageFavoriteCardId"] = cardId;
      user["mypageFavoriteUserCardId"] = Int(cards.back(), "id");
      user["mypageFavoriteCardExceed"] = 0;
    }
  }
  json::object& user = User(context);
  json::object& chara = CardGrowth::CharaRecord(user, charaId);
  chara["experience"] = Int(chara, "experience") + kStepExperience;
  for (auto& [key, value] : FavoriteFields(user)) answer[key] = value;
  answer["Chara"] = json::array{chara};
  return HandlerResult::Ok(json::object{{"User", std::move(answer)}, {"Reward", std::move(rewards)}});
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

// The tutorial's gacha draws its option of the gacha tables for free, at
// its step of the tutorial and only once: a player past that step (or past
// the tutorial) draws from the gachas on offer, paying.
HandlerResult Gacha(const MasterTables& masters, const json::value& post, PlayerContext& context,
                    OutcomeRandom& outcomes) {
  const std::int64_t gachaId = Int(post, "gachaId");
  const std::int64_t detailId = Int(post, "gachaDetailId");
  const json::object* gacha = masters.Find("gacha", gachaId);
  const json::object* detail = FindGachaDetail(masters, gachaId, detailId);
  if (gacha == nullptr || detail == nullptr || GachaKind(*gacha) != "tutorial") {
    return HandlerResult::Error(ResultCode::kShowMessage, "no such gacha");
  }
  if (Int(post, "step") != kGachaStep || Int(User(context), "tutorialProgressedStep") >= kGachaStep) {
    return HandlerResult::Error(ResultCode::kShowMessage, "the tutorial's gacha is drawn at its step only");
  }
  json::object* user = Step(post, context);
  if (user == nullptr) return NoStep();
  json::object answer;
  json::array rewards;
  if (!DrawGachaRewards(masters, outcomes, *detail, false, context, answer, rewards)) {
    return HandlerResult::Error(ResultCode::kInternalError, "the gacha has no cards");
  }
  user = &User(context);
  json::array& counters = ArrayAt(ObjectAt(*user, "Gacha"), "Count");
  json::object* counter = FindBy(counters, "masterId", gachaId);
  if (counter == nullptr) {
    counter = &UpsertById(
        counters,
        json::object{{"id", NextId(counters)}, {"masterId", gachaId}, {"gachaDetailId", detailId}, {"drawCount", 0}});
  }
  (*counter)["drawCount"] = Int(*counter, "drawCount") + 1;
  (*counter)["updatedAt"] = context.serverTime;
  for (auto& [key, value] : FavoriteFields(*user)) answer[key] = value;
  answer["Gacha"] = json::object{{"Count", json::array{*counter}}};
  return HandlerResult::Ok(json::object{
      {"User", std::move(answer)}, {"Reward", std::move(rewards)}, {"DeletedUserTicketIds", json::array{}}});
}

HandlerResult Memory(const json::value& post, PlayerContext& context) {
  if (Step(post, context) == nullptr) return NoStep();
  return HandlerResult::Ok(json::object{{"User", json::object{}}});
}

HandlerResult Nothing(const json::value&, PlayerContext&) { return HandlerResult::Ok(json::object{}); }

}  // namespace

void GrantTutorialStarters(const MasterTables& masters, json::object& user) {
  if (Int(user, "tutorialProgressedStep") >= kLastStep) return;
  json::object deck{{"id", kStarterDeckNo}, {"deckNo", kStarterDeckNo}, {"name", ""}, {"attribute", 0}};
  int slot = 0;
  json::object answered;
  for (const json::object& row : masters.Rows("tutorial/card")) {
    if (slot == kLessonDeckSlots) break;
    const std::int64_t masterId = IntOf(row, "cardId");
    if (masterId <= 0) continue;
    const json::object card = Wallet::AddCard(user, masterId, answered);
    deck["userCardId" + std::to_string(++slot)] = card.at("id");
    if (const json::object* master = masters.Find("card", masterId))
      CardGrowth::CharaRecord(user, IntOf(*master, "charaId"));
  }
  if (slot == 0) return;
  for (int empty = slot + 1; empty <= kLessonDeckSlots; ++empty) deck["userCardId" + std::to_string(empty)] = 0;
  ArrayAt(ObjectAt(user, "Deck"), "Lesson").push_back(std::move(deck));
}

namespace {

// The card the member choice names: the first of the player's cards after a
// stable sort by descending rarity.
std::int64_t RarestOwnedCard(const MasterTables& masters, json::object& user) {
  std::int64_t best = 0;
  std::int64_t bestRarity = -1;
  for (const json::value& card : ArrayAt(user, "Card")) {
    const json::object* master = masters.Find("card", Int(card, "masterId"));
    const std::int64_t rarity = master != nullptr ? IntOf(*master, "rarity") : 0;
    if (rarity > bestRarity) {
      best = Int(card, "id");
      bestRarity = rarity;
    }
  }
  return best;
}

// The tutorial's gacha and its first option, as its page draws it.
json::object TutorialDraw(const MasterTables& masters) {
  for (const json::object& gacha : masters.Rows("gacha")) {
    if (GachaKind(gacha) != "tutorial") continue;
    const std::int64_t id = IntOf(gacha, "id");
    for (const json::object& detail : masters.Rows("gacha/tutorial/" + std::to_string(id))) {
      return json::object{{"step", kGachaStep}, {"gachaId", id}, {"gachaDetailId", IntOf(detail, "id")}};
    }
  }
  return json::object{{"step", kGachaStep}};
}

}  // namespace

void StartNewPlayer(const MasterTables& masters, OutcomeRandom& outcomes, PlayerContext& context,
                    std::int64_t tutorialStep) {
  GrantTutorialStarters(masters, User(context));
  // Each step as the tutorial reports it, so the player holds what one who
  // played that far holds.
  for (std::int64_t step = kFirstStep; step <= std::min(tutorialStep, kLastStep); ++step) {
    const json::object post{{"step", step}};
    switch (step) {
      case kMemoryStep: Memory(post, context); break;
      case kNominateStep: Nominate(masters, json::object{{"step", step}, {"charaId", kFirstMember}}, context); break;
      case kCardStep:
        Card(json::object{{"step", step}, {"userCardId", RarestOwnedCard(masters, User(context))}}, context);
        break;
      case kGachaStep: Gacha(masters, TutorialDraw(masters), context, outcomes); break;
      default: Progress(masters, post, context); break;
    }
    // A step the tables cannot give (no card to name, no gacha) is recorded
    // all the same.
    User(context)["tutorialProgressedStep"] = step;
  }
}

void RegisterTutorialHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters) {
  registry.Register("tutorial/progress", Wallet::WithMasters<Progress>(masters));
  registry.Register("tutorial/memory", Memory);
  registry.Register("tutorial/nominate", Wallet::WithMasters<Nominate>(masters));
  registry.Register("tutorial/card", Card);
  registry.Register("tutorial/gacha", [&outcomes, &masters](const json::value& post, PlayerContext& context) {
    return Gacha(masters, post, context, outcomes);
  });
  registry.Register("tutorial/story/end", Nothing);
  registry.Register("tutorial/test", Nothing);
}

}  // namespace Velmo::Server
