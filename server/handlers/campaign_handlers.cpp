/*
 * Answers the campaign endpoints: challenge boards and missions, freebie counters, retweet and SNS
 * rewards, and votings. Registration loads one fixture into a CampaignData that the handlers share
 * and never change, while what a player has done lives in the Campaign object of that player's
 * user record. Handlers reach the record through helpers that return references, so an assignment
 * through one changes the record itself. A reward handler finds its row, refuses the call if there
 * is none, updates the row, and then grants free currency. The answer carries copies of the rows
 * concerned, which is why rows are changed before the answer is built.
 */
#include "server/handlers/campaign_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <memory>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// The fixture in memory, read once and then shared as const between players. The arrays stay empty
// when their key is missing or is not an array.
struct CampaignData {
  json::array retweets;  // the common campaigns on offer to everyone
  // Starting counters, copied into a player's record by SnsCounts; the counting happens on that
  // copy.
  json::array sns;
  json::object voting;  // results by campaign manager id
  std::int64_t retweetRewardFree = 0;
  std::int64_t snsRewardFree = 0;
  std::int64_t votingRewardFree = 0;
  // Paid both for a single panel and for a whole board.
  std::int64_t boardRewardFree = 0;
  // Amount for one mission; MissionReceive multiplies it by the number of missions claimed.
  std::int64_t missionRewardFree = 0;
};

// Passed to GrantFreeCurrency by all the reward handlers here, so they pay into the same currency.
constexpr std::int64_t kFreeCurrency = 1;

// Returns a usable object even if the file gave nothing: the error text is left to LoadObjectFile,
// and the caller has to look at it.
std::shared_ptr<const CampaignData> LoadCampaignData(const std::string& file, std::string* error) {
  const json::object root = LoadObjectFile(file, error);
  auto data = std::make_shared<CampaignData>();
  const json::value rootValue = root;
  if (const json::value* v = root.if_contains("Retweet"); v != nullptr && v->is_array())
    data->retweets = v->get_array();
  if (const json::value* v = root.if_contains("Sns"); v != nullptr && v->is_array()) data->sns = v->get_array();
  if (const json::value* v = root.if_contains("Voting"); v != nullptr && v->is_array()) {
    // Reduces the voting list to a lookup by manager id in text form, because object keys are
    // strings: a campaign with managerId 7 has its Result stored under "7". A campaign without a
    // Result is left out, and a later one with the same id replaces the earlier.
    for (const json::value& campaign : v->get_array()) {
      const json::value* results = campaign.is_object() ? campaign.get_object().if_contains("Result") : nullptr;
      if (results != nullptr) data->voting[std::to_string(Int(campaign, "managerId"))] = *results;
    }
  }
  data->retweetRewardFree = Int(rootValue, "RetweetRewardFree");
  data->snsRewardFree = Int(rootValue, "SnsRewardFree");
  data->votingRewardFree = Int(rootValue, "VotingRewardFree");
  data->boardRewardFree = Int(rootValue, "BoardRewardFree");
  data->missionRewardFree = Int(rootValue, "MissionRewardFree");
  return data;
}

json::object& CampaignOf(PlayerContext& context) { return ObjectAt(UserOf(context), "Campaign"); }

// The Board and Panel arrays lie side by side under this object. BoardCampaign builds the same
// path for answers, so the two must change together.
json::object& BoardOf(PlayerContext& context) {
  return ObjectPath(CampaignOf(context), {"Challenge", "Board", "Achieve"});
}

// A user record of a grant answer: the changed currency rows and the
// campaign tables given.
json::object GrantUser(json::array currency, json::object campaign) {
  return json::object{{"Currency", std::move(currency)}, {"Campaign", std::move(campaign)}};
}

json::object BoardCampaign(json::array boards, json::array panels) {
  return json::object{
      {"Challenge", json::object{{"Board", json::object{{"Achieve", json::object{{"Board", std::move(boards)},
                                                                                 {"Panel", std::move(panels)}}}}}}}};
}

// Copies the matching rows in their stored order, so the answer can be moved or edited without
// touching the record. No match gives an empty array.
json::array OfManager(const json::array& list, std::int64_t managerId) {
  json::array out;
  for (const json::value& e : list) {
    if (Int(e, "managerId") == managerId) out.push_back(e);
  }
  return out;
}

// The board and panel lists are filtered separately, so a panel is shown by its own managerId even
// if no board row has that id.
HandlerResult BoardInfo(const json::value& post, PlayerContext& context) {
  json::object& achieve = BoardOf(context);
  const std::int64_t managerId = Int(post, "campaignManagerId");
  return HandlerResult::Ok(json::object{
      {"User", json::object{{"Campaign", BoardCampaign(OfManager(ArrayAt(achieve, "Board"), managerId),
                                                       OfManager(ArrayAt(achieve, "Panel"), managerId))}}}});
}

// The panel of the mission detail reaches its last step and is received;
// the panel's board counts one more cleared panel.
HandlerResult BoardPanelReceive(const CampaignData& data, const json::value& post, PlayerContext& context) {
  json::object& achieve = BoardOf(context);
  json::object* panel = FindBy(ArrayAt(achieve, "Panel"), "missionId", Int(post, "missionDetailId"));
  if (panel == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such panel");
  // A step of 0 is let through because the next lines raise it to 1. With currentStep 2 and
  // receivedStep 1 the claim passes and receivedStep becomes 2; a repeat then finds 2 >= 2 and is
  // refused.
  if (Int(*panel, "receivedStep") >= Int(*panel, "currentStep") && Int(*panel, "currentStep") > 0) {
    return HandlerResult::Error(ResultCode::kShowMessage, "the panel's reward is received already");
  }
  (*panel)["currentStep"] = std::max<std::int64_t>(1, Int(*panel, "currentStep"));
  (*panel)["receivedStep"] = (*panel)["currentStep"];
  json::array boards;
  // A panel without a board row is still received and paid; the answer's Board list is then empty.
  if (json::object* board = FindBy(ArrayAt(achieve, "Board"), "managerId", Int(*panel, "managerId"))) {
    (*board)["clearPanelCount"] = Int(*board, "clearPanelCount") + 1;
    // Copied after the count is raised, so the answer shows the new clearPanelCount.
    boards.push_back(*board);
  }
  json::array currency = GrantFreeCurrency(UserOf(context), kFreeCurrency, data.boardRewardFree);
  return HandlerResult::Ok(
      json::object{{"User", GrantUser(std::move(currency), BoardCampaign(std::move(boards), json::array{*panel}))}});
}

HandlerResult BoardReceive(const CampaignData& data, const json::value& post, PlayerContext& context) {
  json::object& achieve = BoardOf(context);
  json::object* board = nullptr;
  // A board is named by two keys, managerId and boardId, so a search by one key would not do. The
  // loop does not stop at a match: if two rows fit, the last is taken.
  for (json::value& e : ArrayAt(achieve, "Board")) {
    if (Int(e, "managerId") == Int(post, "campaignManagerId") && Int(e, "boardId") == Int(post, "boardId")) {
      board = &e.get_object();
    }
  }
  if (board == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such board");
  // An empty receivedAt means not yet received. Writing the server time below is what makes a
  // second claim fail here.
  if (!Text(*board, "receivedAt").empty())
    return HandlerResult::Error(ResultCode::kShowMessage, "the board is received already");
  (*board)["receivedAt"] = context.serverTime;
  json::array currency = GrantFreeCurrency(UserOf(context), kFreeCurrency, data.boardRewardFree);
  return HandlerResult::Ok(
      json::object{{"User", GrantUser(std::move(currency), BoardCampaign(json::array{*board}, json::array()))}});
}

// Each claimed campaign mission (by its row id) is received up to its
// current step; the answer names them newest list first, in no master order.
HandlerResult MissionReceive(const CampaignData& data, const json::value& post, PlayerContext& context) {
  json::object& challenge = ObjectAt(CampaignOf(context), "Challenge");
  json::object claimed;
  std::int64_t count = 0;
  // The request does not say which list an id belongs to, so the ids are tried against all three.
  // Each list appears in the answer, empty if nothing in it was claimed.
  for (std::string_view list : {"Daily", "Common", "Beginner"}) {
    json::array changed;
    for (std::int64_t id : Ints(post, "challengeDetailIds")) {
      if (json::object* mission = FindBy(ArrayAt(challenge, list), "id", id)) {
        (*mission)["receivedStep"] = (*mission)["currentStep"];
        // Inserting at the front reverses the request's order: ids 3, 5, 8 found in one list are
        // answered as 8, 5, 3. The row is copied after receivedStep is set.
        changed.insert(changed.begin(), *mission);
        ++count;
      }
    }
    claimed[list] = std::move(changed);
  }
  // Reached with nothing changed in the missions, since steps are written only when an id is
  // found.
  if (count == 0) return HandlerResult::Error(ResultCode::kShowMessage, "no such mission");
  // One grant covers the whole claim: with an amount of 50 and three missions found, 150 is given.
  json::array currency = GrantFreeCurrency(UserOf(context), kFreeCurrency, data.missionRewardFree * count);
  return HandlerResult::Ok(
      json::object{{"User", GrantUser(std::move(currency), json::object{{"Challenge", std::move(claimed)}})}});
}

json::object FreebieAnswer(const json::array& counts, std::int64_t managerId) {
  return json::object{
      {"User",
       GrantUser(json::array(), json::object{{"Freebie", json::object{{"Count", OfManager(counts, managerId)}}}})}};
}

// Finds the manager's counter or appends a zeroed one. The reference points into the Count array,
// so it must not be kept across another push to that array.
json::object& FreebieCounter(PlayerContext& context, std::int64_t managerId) {
  json::array& counts = ArrayAt(ObjectAt(CampaignOf(context), "Freebie"), "Count");
  if (json::object* found = FindBy(counts, "managerId", managerId)) return *found;
  counts.push_back(json::object{{"id", NextId(counts)},
                                {"type", "freebie"},
                                {"managerId", managerId},
                                {"times", 0},
                                {"resetAt", ""},
                                {"count", 0},
                                {"charaId", 0}});
  return counts.back().get_object();
}

// Choosing a character before any registration creates the counter, with times and count still 0.
HandlerResult FreebieChara(const json::value& post, PlayerContext& context) {
  const std::int64_t managerId = Int(post, "campaignManagerId");
  FreebieCounter(context, managerId)["charaId"] = Int(post, "charaId");
  return HandlerResult::Ok(FreebieAnswer(ArrayAt(ObjectAt(CampaignOf(context), "Freebie"), "Count"), managerId));
}

// Adds no counter row: a manager the player has not used yet is answered with an empty Count list.
HandlerResult FreebieInfo(const json::value& post, PlayerContext& context) {
  const std::int64_t managerId = Int(post, "campaignManagerId");
  return HandlerResult::Ok(FreebieAnswer(ArrayAt(ObjectAt(CampaignOf(context), "Freebie"), "Count"), managerId));
}

HandlerResult FreebieRegister(const json::value& post, PlayerContext& context) {
  const std::int64_t managerId = Int(post, "campaignManagerId");
  json::object& counter = FreebieCounter(context, managerId);
  // A missing, zero or negative number still counts as one. From count 4 and times 2, a call with
  // number 10 leads to count 14 and times 3: times counts calls, count the amount.
  counter["count"] = Int(counter, "count") + std::max<std::int64_t>(1, Int(post, "number"));
  counter["times"] = Int(counter, "times") + 1;
  return HandlerResult::Ok(FreebieAnswer(ArrayAt(ObjectAt(CampaignOf(context), "Freebie"), "Count"), managerId));
}

// The offers: the player's gacha campaigns of the record and the common
// campaigns of the fixture; the player's own list says which were taken.
HandlerResult RetweetInfo(const CampaignData& data, PlayerContext& context) {
  // A copy, since the player's own offers are appended to it and the fixture's list is shared by
  // all players.
  json::array offers = data.retweets;
  for (const json::value& e : ArrayAt(UserOf(context), "RetweetInfo")) offers.push_back(e);
  return HandlerResult::Ok(json::object{
      {"Retweet", std::move(offers)},
      {"User", json::object{{"Campaign", json::object{{"Retweet", ArrayAt(CampaignOf(context), "Retweet")}}}}}});
}

HandlerResult RetweetReward(const CampaignData& data, const json::value& post, PlayerContext& context) {
  const std::int64_t retweetId = Int(post, "retweetId");
  json::array& taken = ArrayAt(CampaignOf(context), "Retweet");
  // The row added to this list below is the only mark that a reward was taken, so the check must
  // come before the grant.
  if (FindBy(taken, "retweetId", retweetId) != nullptr) {
    return HandlerResult::Error(ResultCode::kShowMessage, "the retweet reward is received already");
  }
  // The fixture is searched first, so a common campaign wins over a player's own offer with the
  // same id.
  const json::object* offer = FindBy(data.retweets, "id", retweetId);
  if (offer == nullptr) offer = FindBy(ArrayAt(UserOf(context), "RetweetInfo"), "id", retweetId);
  if (offer == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such retweet campaign");
  json::object row = *offer;
  // In the taken list, id numbers the row itself and the offer's id moves to retweetId. An offer
  // with id 12 is stored with retweetId 12 and a fresh id, and the check above finds it by
  // retweetId.
  row["id"] = NextId(taken);
  row["retweetId"] = retweetId;
  taken.push_back(row);
  json::array currency = GrantFreeCurrency(UserOf(context), kFreeCurrency, data.retweetRewardFree);
  return HandlerResult::Ok(
      json::object{{"User", GrantUser(std::move(currency), json::object{{"Retweet", json::array{std::move(row)}}})}});
}

// Seeds the player's counters from the fixture at first use. Once Count exists it is left alone,
// so later fixture edits do not reach that player and earned counts are not reset.
json::array& SnsCounts(const CampaignData& data, PlayerContext& context) {
  json::object& sns = ObjectAt(CampaignOf(context), "Sns");
  if (!sns.contains("Count")) sns["Count"] = data.sns;
  return ArrayAt(sns, "Count");
}

HandlerResult SnsInfo(const CampaignData& data, const json::value& post, PlayerContext& context) {
  json::array counts = OfManager(SnsCounts(data, context), Int(post, "campaignManagerId"));
  return HandlerResult::Ok(
      json::object{{"User", json::object{{"Campaign", json::object{{"Sns", json::object{{"Count", counts}}}}}}}});
}

HandlerResult SnsReward(const CampaignData& data, const json::value& post, PlayerContext& context) {
  // The request's campaignTypeId is compared with the counter's managerId, the same field SnsInfo
  // filters by.
  json::object* counter = FindBy(SnsCounts(data, context), "managerId", Int(post, "campaignTypeId"));
  if (counter == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no such SNS campaign");
  (*counter)["count"] = Int(*counter, "count") + 1;
  json::array currency = GrantFreeCurrency(UserOf(context), kFreeCurrency, data.snsRewardFree);
  return HandlerResult::Ok(json::object{
      {"User", GrantUser(std::move(currency), json::object{{"Sns", json::object{{"Count", json::array{*counter}}}}})}});
}

json::object& VotingOf(PlayerContext& context) { return ObjectAt(CampaignOf(context), "Voting"); }

// Combines the player's own rows with the shared results of the fixture. Answer, Count and Reward
// are always arrays here, which VotingInfo relies on when it calls get_array.
json::object VotingCampaign(const CampaignData& data, PlayerContext& context, std::int64_t managerId) {
  json::object& voting = VotingOf(context);
  const json::value* results = data.voting.if_contains(std::to_string(managerId));
  return json::object{{"Answer", OfManager(ArrayAt(voting, "Answer"), managerId)},
                      {"Result", results != nullptr ? *results : json::array()},
                      {"Count", OfManager(ArrayAt(voting, "Count"), managerId)},
                      {"Reward", OfManager(ArrayAt(voting, "Reward"), managerId)}};
}

HandlerResult VotingInfo(const CampaignData& data, const json::value& post, PlayerContext& context) {
  const std::int64_t managerId = Int(post, "campaignManagerId");
  json::object campaign = VotingCampaign(data, context, managerId);
  // Both flags are read before campaign is moved into the answer. They tell whether a row exists,
  // so hasReward stays true after the reward is confirmed.
  const bool hasReward = !campaign.at("Reward").get_array().empty();
  const bool hasCount = !campaign.at("Count").get_array().empty();
  return HandlerResult::Ok(
      json::object{{"User", GrantUser(json::array(), json::object{{"Voting", std::move(campaign)}})},
                   {"userCampaignVotingReward", hasReward},
                   {"userCampaignVotingCount", hasCount}});
}

// Stores the five answers and one vote, and a reward to collect.
HandlerResult VotingRegister(const CampaignData& data, const json::value& post, PlayerContext& context) {
  const std::int64_t managerId = Int(post, "campaignManagerId");
  const json::value* answers = post.is_object() ? post.get_object().if_contains("answers") : nullptr;
  const json::object* chosen = answers != nullptr ? answers->if_object() : nullptr;
  // Checked before the record is touched, so a malformed request stores no partial vote.
  if (chosen == nullptr) return HandlerResult::Error(ResultCode::kMalformedRequest, "no answers");
  json::object& voting = VotingOf(context);
  json::array& stored = ArrayAt(voting, "Answer");
  // The answers arrive as answerId1 to answerId5, and the number becomes the row's detailId.
  // Voting again overwrites these rows, so a manager's answers do not pile up.
  for (int question = 1; question <= 5; ++question) {
    const std::int64_t answerId = Int(*chosen, "answerId" + std::to_string(question));
    json::object row{{"id", NextId(stored)}, {"managerId", managerId}, {"detailId", question}, {"answerId", answerId}};
    bool replaced = false;
    for (json::value& e : stored) {
      if (Int(e, "managerId") == managerId && Int(e, "detailId") == question) {
        // A replaced answer keeps its old row id; the new id made above is used only for an
        // appended row.
        row["id"] = Int(e, "id");
        e = row;
        replaced = true;
      }
    }
    if (!replaced) stored.push_back(std::move(row));
  }
  json::array& counts = ArrayAt(voting, "Count");
  json::object* count = FindBy(counts, "managerId", managerId);
  if (count == nullptr) {
    counts.push_back(json::object{{"id", NextId(counts)}, {"managerId", managerId}, {"count", 0}});
    // Taken after the push, because growing the array can move its elements.
    count = &counts.back().get_object();
  }
  (*count)["count"] = Int(*count, "count") + std::max<std::int64_t>(1, Int(post, "number"));
  json::array& rewards = ArrayAt(voting, "Reward");
  // The reward row is made once per manager. Further votes raise the count but leave confirmedAt
  // as it is, so they do not reopen a reward already received.
  if (FindBy(rewards, "managerId", managerId) == nullptr) {
    rewards.push_back(json::object{{"id", NextId(rewards)}, {"managerId", managerId}, {"confirmedAt", ""}});
  }
  return HandlerResult::Ok(json::object{
      {"User", GrantUser(json::array(), json::object{{"Voting", VotingCampaign(data, context, managerId)}})}});
}

// Needs the row that VotingRegister creates, so a player who has not voted is refused. Only the
// currency rows are answered, without the voting tables.
HandlerResult VotingReward(const CampaignData& data, const json::value& post, PlayerContext& context) {
  json::object* reward = FindBy(ArrayAt(VotingOf(context), "Reward"), "managerId", Int(post, "campaignManagerId"));
  if (reward == nullptr) return HandlerResult::Error(ResultCode::kShowMessage, "no voting reward");
  if (!Text(*reward, "confirmedAt").empty())
    return HandlerResult::Error(ResultCode::kShowMessage, "the reward is received already");
  (*reward)["confirmedAt"] = context.serverTime;
  json::array currency = GrantFreeCurrency(UserOf(context), kFreeCurrency, data.votingRewardFree);
  return HandlerResult::Ok(json::object{{"User", json::object{{"Currency", std::move(currency)}}}});
}

}  // namespace

// The handlers are registered whatever the loading reports through error. The fixture is read only
// here, so an edited file takes effect at the next registration.
void RegisterCampaignHandlers(HandlerRegistry& registry, const std::string& fixtureFile, std::string* error) {
  std::shared_ptr<const CampaignData> data = LoadCampaignData(fixtureFile, error);
  // Adapts a handler that needs the fixture to the registry's two-argument form. The closures hold
  // the shared pointer by value, so the data lives as long as any of them, after this function has
  // returned.
  auto with = [data](HandlerResult (*handler)(const CampaignData&, const json::value&, PlayerContext&)) {
    return [data, handler](const json::value& post, PlayerContext& context) { return handler(*data, post, context); };
  };
  registry.Register("campaign/challenge/board/info", BoardInfo);
  registry.Register("campaign/challenge/board/panel/receive", with(BoardPanelReceive));
  registry.Register("campaign/challenge/board/receive", with(BoardReceive));
  registry.Register("campaign/challenge/receive", with(MissionReceive));
  registry.Register("campaign/freebie/chara", FreebieChara);
  registry.Register("campaign/freebie/info", FreebieInfo);
  registry.Register("campaign/freebie/register", FreebieRegister);
  registry.Register("campaign/privilege/movie/show",
                    [](const json::value&, PlayerContext&) { return HandlerResult::Ok(json::object()); });
  // RetweetInfo takes no post, so it does not fit the signature that the adapter expects and gets
  // its own closure.
  registry.Register("campaign/retweet/info",
                    [data](const json::value&, PlayerContext& context) { return RetweetInfo(*data, context); });
  registry.Register("campaign/retweet/reward", with(RetweetReward));
  registry.Register("campaign/sns/info", with(SnsInfo));
  registry.Register("campaign/sns/reward", with(SnsReward));
  registry.Register("campaign/voting/info", with(VotingInfo));
  registry.Register("campaign/voting/register", with(VotingRegister));
  registry.Register("campaign/voting/reward", with(VotingReward));
}

}  // namespace Velmo::Server
