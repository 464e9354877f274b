/*
 * Answers address searches, checks and keeps prize applications, and draws lotteries, all from one
 * fixture file loaded at registration. Applications and draw outcomes live in the player's state,
 * each under the lottery id as text, which is how a lottery result can tell whether the player has
 * applied. The fixture data is read-only and shared by the handlers. The personal answers start
 * from the same empty frame, in which a handler fills the part it is about.
 */
#include "server/handlers/prize_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/handlers/refund_handlers.h"
#include "server/result_code.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

// The codes of the entry check, one per entry found wanting.
constexpr std::int64_t kEntryMissing = 1;
constexpr std::int64_t kEntryMalformed = 2;

// What the fixture holds. A member that is absent or of another kind stays an empty list or a
// chance of 0.
struct PrizeData {
  json::array addresses;
  json::array lotteries;
  double winChance = 0;
  json::array countryCodes;
};

// The returned pointer is never null, so the handlers can dereference it without a test even when
// the file gave nothing.
std::shared_ptr<const PrizeData> LoadPrizeData(const std::string& file, std::string* error) {
  const json::object root = LoadObjectFile(file, error);
  auto data = std::make_shared<PrizeData>();
  auto list = [&root](std::string_view key) {
    const json::value* v = root.if_contains(key);
    return v != nullptr && v->is_array() ? v->get_array() : json::array();
  };
  data->addresses = list("Address");
  data->lotteries = list("Lottery");
  data->countryCodes = list("CountryCodes");
  if (const json::value* chance = root.if_contains("LotteryWinChance"); chance != nullptr && chance->is_number()) {
    data->winChance = chance->to_number<double>();
  }
  return data;
}

// Keeps the shape of the answer constant: Info, Confirm and both Search lists are present even
// when only one of them is filled.
json::object EmptyPersonal() {
  return json::object{{"Info", json::array()},
                      {"Confirm", json::array()},
                      {"Search", json::object{{"Zip", json::array()}, {"Address", json::array()}}}};
}

json::object PersonalAnswer(json::object personal) { return json::object{{"Personal", std::move(personal)}}; }

// One application per lottery, keyed by the lottery id as text. The reference points into the
// player's state, so adding another key to that state can invalidate it.
json::object& Applications(PlayerContext& context) { return ObjectAt(context.player->state, "Personal"); }

HandlerResult Info(const json::value& post, PlayerContext& context) {
  json::object personal = EmptyPersonal();
  const json::object& applications = Applications(context);
  // A lottery without an application is answered with an empty Info list, not with a failure.
  if (const json::value* stored = applications.if_contains(std::to_string(Int(post, "lotteryId")))) {
    personal["Info"] = json::array{*stored};
  }
  return HandlerResult::Ok(PersonalAnswer(std::move(personal)));
}

std::string DigitsOf(const std::string& text) {
  std::string digits;
  // The character goes through unsigned char because std::isdigit is undefined for negative
  // values, which the bytes of Japanese text can be.
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
               [](unsigned char c) { return std::isdigit(c) != 0; });
  return digits;
}

// Copies just the fields named here, so other members of a fixture row do not reach the client.
json::object SearchResult(const json::value& row) {
  json::object result;
  for (std::string_view key : {"prefectures", "prefecturesKana", "city", "cityKana", "address", "addressKana"}) {
    result[key] = Text(row, key);
  }
  result["zip"] = Text(row, "zip");
  return result;
}

HandlerResult SearchZip(const PrizeData& data, const json::value& post, PlayerContext&) {
  const std::string zip = DigitsOf(Text(post, "zipcode"));
  json::array found;
  for (const json::value& row : data.addresses) {
    // The typed code is reduced to digits but the row's is not, so fixture codes must be plain
    // digits: "123-4567" finds a row with "1234567". The empty test keeps a blank search from
    // matching rows that have no code.
    if (!zip.empty() && Text(row, "zip") == zip) found.push_back(SearchResult(row));
  }
  json::object personal = EmptyPersonal();
  personal["Search"].get_object()["Zip"] = std::move(found);
  return HandlerResult::Ok(PersonalAnswer(std::move(personal)));
}

HandlerResult SearchStreet(const PrizeData& data, const json::value& post, PlayerContext&) {
  const std::string street = Text(post, "street");
  json::array found;
  for (const json::value& row : data.addresses) {
    // City and address are joined without a separator, so a search text may run from the end of
    // one into the start of the other.
    const std::string place = Text(row, "city") + Text(row, "address");
    // An empty text is found in every string, so without the first test a blank search would
    // return the whole address list.
    if (!street.empty() && place.find(street) != std::string::npos) found.push_back(SearchResult(row));
  }
  json::object personal = EmptyPersonal();
  personal["Search"].get_object()["Address"] = std::move(found);
  return HandlerResult::Ok(PersonalAnswer(std::move(personal)));
}

// The entries found wanting, in form order: required entries left empty,
// and a postal code, phone number or mail address that cannot be one.
json::array CheckEntries(const json::value& post) {
  json::array wanting;
  auto report = [&wanting](std::string_view label, std::int64_t code) {
    wanting.push_back(json::object{{"label", label}, {"code", code}});
  };
  // The order of these keys is the order of the report.
  for (std::string_view key : {"firstName", "lastName", "firstNameKana", "lastNameKana", "birthday", "zipcode",
                               "prefectures", "city", "address", "tel", "email"}) {
    const std::string value = Text(post, key);
    // An empty entry is reported as missing and not also as malformed. A postal code needs exactly
    // 7 digits whatever separates them. A phone number needs at least 10 digits with nothing but
    // hyphens between: "03-1234-5678" passes, while a leading plus sign is refused.
    if (value.empty()) {
      report(key, kEntryMissing);
    } else if ((key == "zipcode" && DigitsOf(value).size() != 7) ||
               (key == "tel" &&
                (DigitsOf(value).size() < 10 || value.find_first_not_of("0123456789-") != std::string::npos)) ||
               (key == "email" && value.find('@') == std::string::npos)) {
      report(key, kEntryMalformed);
    }
  }
  return wanting;
}

// Stores nothing. An empty Confirm list tells the client that the entries passed.
HandlerResult Confirm(const json::value& post, PlayerContext&) {
  json::object personal = EmptyPersonal();
  personal["Confirm"] = CheckEntries(post);
  return HandlerResult::Ok(PersonalAnswer(std::move(personal)));
}

// A complete application is kept for its lottery and answered back; an
// incomplete one is answered with the check's report and not kept.
HandlerResult Register(const json::value& post, PlayerContext& context) {
  json::object personal = EmptyPersonal();
  // Checked again here because a client can register without having called the confirm path.
  json::array wanting = CheckEntries(post);
  // The object test guards the get_object call below, which needs a post of that kind.
  if (!wanting.empty() || !post.is_object()) {
    personal["Confirm"] = std::move(wanting);
    return HandlerResult::Ok(PersonalAnswer(std::move(personal)));
  }
  json::object application = post.get_object();
  json::object& applications = Applications(context);
  const std::string key = std::to_string(Int(post, "lotteryId"));
  // Applying again for the same lottery keeps the first id; a new application gets the count plus
  // one, so with 2 stored it becomes 3. The count must be read before the new key is added. An id
  // sent in the post is overwritten.
  application["id"] =
      applications.contains(key) ? Int(applications.at(key), "id") : static_cast<std::int64_t>(applications.size()) + 1;
  // Stored as a copy, since the same object is moved into the answer next.
  applications[key] = application;
  personal["Info"] = json::array{std::move(application)};
  return HandlerResult::Ok(PersonalAnswer(std::move(personal)));
}

// Each asked lottery of the fixture is drawn once per player and the
// outcome kept; a won lottery answers its result row in the module of its
// event kind or campaign, a lost one answers no row.
HandlerResult LotteryResult(const PrizeData& data, OutcomeRandom& outcomes, const json::value& post,
                            PlayerContext& context) {
  // Both keys are made before a reference into the state is held, since
  // adding a key to an object moves its members.
  json::object& state = context.player->state;
  ObjectAt(state, "Personal");
  ObjectAt(state, "Lottery");
  const json::object& applications = state.at("Personal").get_object();
  json::object& drawn = state.at("Lottery").get_object();
  json::object event;
  json::object campaign;
  // Makes the module and its path inside the answer where needed and returns the Result list at
  // their end. The pointer is used at once and not kept, because adding a further module can move
  // the lists.
  auto resultList = [](json::object& parent, std::string_view module, std::initializer_list<std::string_view> path) {
    json::object& holder = ObjectPath(ObjectAt(parent, module), path);
    return &ArrayAt(holder, "Result");
  };
  // Called for the effect alone: the five modules appear with an empty Result list even when
  // nothing was won.
  for (std::string_view module : {"Prd", "Dvr", "Ccp"}) resultList(event, module, {"Misc", "Lottery"});
  for (std::string_view module : {"Voting", "Freebie"}) resultList(campaign, module, {"Lottery"});
  for (std::int64_t lotteryId : Ints(post, "lotteryIds")) {
    const json::object* lottery = FindBy(data.lotteries, "lotteryId", lotteryId);
    // An id the fixture does not know is passed over before the draw, so no outcome is stored for
    // it.
    if (lottery == nullptr) continue;
    const std::string key = std::to_string(lotteryId);
    // The draw happens on the first request only. Later requests read the stored outcome, so
    // asking again cannot turn a loss into a win, and a changed chance does not affect lotteries
    // already drawn.
    if (!drawn.contains(key)) drawn[key] = outcomes.Chance(data.winChance);
    if (!drawn.at(key).as_bool()) continue;
    const std::string module = Text(*lottery, "module");
    json::array* results = nullptr;
    if (module == "Prd" || module == "Dvr" || module == "Ccp") {
      results = resultList(event, module, {"Misc", "Lottery"});
    } else if (module == "Voting" || module == "Freebie") {
      results = resultList(campaign, module, {"Lottery"});
    } else {
      // The outcome of a lottery with another module stays stored, but no row is answered for it.
      continue;
    }
    // The row id is derived from the lottery id, so it is the same on every request: lottery 12
    // gives 1201. isApplied is looked up anew each time and turns to 1 once an application is
    // registered.
    results->push_back(json::object{{"id", lotteryId * 100 + 1},
                                    {"lotteryId", lotteryId},
                                    {"rank", Int(*lottery, "rank")},
                                    {"charaId", Int(*lottery, "charaId")},
                                    {"isApplied", applications.contains(key) ? 1 : 0},
                                    {"rewardGroupId", Int(*lottery, "rewardGroupId")},
                                    {"effectType", Text(*lottery, "effectType")},
                                    {"detailId", Int(*lottery, "detailId")}});
  }
  return HandlerResult::Ok(
      json::object{{"Event", std::move(event)}, {"User", json::object{{"Campaign", std::move(campaign)}}}});
}

}  // namespace

// The handlers share ownership of the fixture data, but `outcomes` is held by reference and must
// outlive the registry.
void RegisterPrizeHandlers(HandlerRegistry& registry, OutcomeRandom& outcomes, const std::string& fixtureFile,
                           std::string* error) {
  std::shared_ptr<const PrizeData> data = LoadPrizeData(fixtureFile, error);
  registry.Register("personal/info", Info);
  registry.Register("personal/search/zip", [data](const json::value& post, PlayerContext& context) {
    return SearchZip(*data, post, context);
  });
  registry.Register("personal/search/street", [data](const json::value& post, PlayerContext& context) {
    return SearchStreet(*data, post, context);
  });
  registry.Register("personal/confirm", Confirm);
  registry.Register("personal/register", Register);
  registry.Register("lottery/result/info", [data, &outcomes](const json::value& post, PlayerContext& context) {
    return LotteryResult(*data, outcomes, post, context);
  });
  // This shared_ptr points at the country codes while owning the whole PrizeData, so the list
  // stays valid for as long as the refund handlers hold it, without a copy.
  RegisterRefundHandlers(registry, std::shared_ptr<const json::array>(data, &data->countryCodes));
}

}  // namespace Velmo::Server
