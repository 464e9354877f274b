/*
 * Answers the prize endpoints on top of the handlers registered earlier, which still serve
 * lotteries the master table lacks and searches made without an address table. Two objects in the
 * player's state carry the flow, both keyed by the lottery id as text: "Lottery" holds the drawn
 * outcome as a bool, "Personal" the stored application. LotteryResult draws and writes the first,
 * Register reads it and writes the second, and a later LotteryResult reports that one as
 * isApplied. An application is therefore accepted only after the result has been asked for and
 * won. Confirm runs the same field check as Register but stores no application.
 */
#include "server/handlers/prize_rules.h"

#include "server/handlers/event_rows.h"
#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

constexpr std::string_view kLotteryTable = "lottery";
// A language outside these two is reported by Check, and the other fields are then judged by the
// Japanese rules, since only kKorean switches them.
constexpr std::int64_t kJapanese = 1;
constexpr std::int64_t kKorean = 2;
constexpr std::size_t kMaxFieldBytes = 256;  // 64 characters of up to four bytes
// The bound is exclusive: an applicant aged 11 must give the parent's names, one aged 12 need not.
constexpr int kChildAgeBelow = 12;

// The kinds whose result module the answer has; a lottery of an event of
// any other kind (the point event's) is answered in the first of them.
constexpr std::string_view kLotteryModules[] = {"Prd", "Dvr", "Ccp"};

// A cell the table reader typed as a number (a post code of digits) read
// back as its text.
std::string CellText(const json::object& row, std::string_view key) {
  const json::value* v = row.if_contains(key);
  // A missing cell and a cell of any other type both read as empty text, so callers need no
  // separate check for absence.
  if (v == nullptr) return {};
  if (v->is_string()) return std::string(v->get_string());
  if (v->is_int64()) return std::to_string(v->get_int64());
  return {};
}

// Lets post codes and phone numbers compare without their punctuation: "123-4567" and "1234567"
// both give "1234567". The lambda takes unsigned char because std::isdigit is undefined for
// negative values, which UTF-8 bytes can be in a plain char.
std::string DigitsOf(const std::string& text) {
  std::string digits;
  std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
               [](unsigned char c) { return std::isdigit(c) != 0; });
  return digits;
}

// Every personal answer starts from this full shape, so the sections a handler does not fill are
// still present as empty lists, and callers can take "Search" as an object without testing for it.
json::object EmptyPersonal() {
  return json::object{{"Info", json::array()},
                      {"Confirm", json::array()},
                      {"Search", json::object{{"Zip", json::array()}, {"Address", json::array()}}}};
}

json::object SearchResult(const json::object& row) {
  json::object result;
  for (std::string_view key : {"prefectures", "prefecturesKana", "city", "cityKana", "address", "addressKana"}) {
    result[key] = CellText(row, key);
  }
  result["zip"] = CellText(row, "zip");
  return result;
}

// Whole years from a "yyyy-MM-dd" birthday to the server's "yyyy-MM-dd
// HH:mm:ss" now; none when the birthday does not read.
std::optional<int> AgeOf(const std::string& birthday, const std::string& now) {
  // The fixed length and dash positions make the substr calls below valid, and the digit check
  // keeps std::stoi from throwing. Of now only the length is tested, so it must arrive in the
  // server's format.
  if (birthday.size() != 10 || birthday[4] != '-' || birthday[7] != '-' || now.size() < 10) return std::nullopt;
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (std::isdigit(static_cast<unsigned char>(birthday[i])) == 0) return std::nullopt;
  }
  const int year = std::stoi(birthday.substr(0, 4));
  const int month = std::stoi(birthday.substr(5, 2));
  const int day = std::stoi(birthday.substr(8, 2));
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1900) return std::nullopt;
  const int nowYear = std::stoi(now.substr(0, 4));
  const std::string nowDay = now.substr(5, 5);  // "MM-dd"
  int age = nowYear - year;
  // Zero-padded "MM-dd" texts sort in calendar order, so a text comparison tells whether this
  // year's birthday is still to come. Born 2010-05-20 and asked on 2022-05-19, the age is 12 less
  // 1, so 11; a day later it is 12.
  if (nowDay < birthday.substr(5, 5)) --age;
  // A birthday in the future comes out negative and is treated like one that does not read.
  if (age < 0) return std::nullopt;
  return age;
}

// Bytes are compared as unsigned so that the bytes of multi-byte UTF-8 characters, 0x80 and above,
// pass; as signed values they would be negative and fall below 0x20.
bool HasControlCharacter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

bool IsMailAddress(const std::string& text) {
  const std::size_t at = text.find('@');
  return at != std::string::npos && at > 0 && text.find('@', at + 1) == std::string::npos &&
         text.find('.', at) != std::string::npos && text.back() != '.' && text.find(' ') == std::string::npos;
}

class PrizeRules {
 public:
  // Must run before this code registers its own handlers, because it looks up the handlers then in
  // place to fall back to. Address rows are copied; entries that are not objects are skipped, and
  // without an "Address" array the table stays empty.
  PrizeRules(OutcomeRandom& outcomes, const MasterTables& masters, HandlerRegistry& registry,
             const std::string& addressFile)
      : outcomes_(outcomes), masters_(masters) {
    const json::object fixture = LoadObjectFile(addressFile);
    if (const json::value* rows = fixture.if_contains("Address"); rows != nullptr && rows->is_array()) {
      for (const json::value& row : rows->get_array()) {
        if (row.is_object()) addresses_.push_back(row.get_object());
      }
    }
    auto previous = [&registry](std::string_view path) {
      std::optional<HandlerRegistry::Endpoint> found = registry.Find(path);
      // An unregistered path yields an empty Handler, so each use tests the handler before calling
      // it.
      return found ? found->handler : Handler();
    };
    fixtureZip_ = previous("personal/search/zip");
    fixtureStreet_ = previous("personal/search/street");
    fixtureConfirm_ = previous("personal/confirm");
    fixtureRegister_ = previous("personal/register");
    fixtureLottery_ = previous("lottery/result/info");
    homeNotice_ = previous("home/notice");
  }

  // The home notice with a banner for each lottery of the table whose
  // application term runs: the way to its result from the home page.
  HandlerResult HomeNotice(const json::value& post, PlayerContext& context) const {
    HandlerResult answer = homeNotice_ ? homeNotice_(post, context) : HandlerResult::Ok(json::object());
    // A failed answer, or one whose record is no object, is passed on untouched, as there is no
    // place to add banners.
    if (answer.code != 0 || !answer.record.is_object()) return answer;
    json::array& banners = ArrayAt(answer.record.get_object(), "Banner");
    for (const json::object& lottery : masters_.Rows(kLotteryTable)) {
      if (!InTerm(lottery, context.serverTime)) continue;
      const std::string id = std::to_string(Int(lottery, "id"));
      // The base offsets the lottery ids within the banner list: lottery 3 becomes banner 100003,
      // with the image "banner/lottery_3_ja".
      banners.push_back(json::object{{"id", kLotteryBannerIdBase + Int(lottery, "id")},
                                     {"imageJa", "banner/lottery_" + id + "_ja"},
                                     {"imageKo", "banner/lottery_" + id + "_ko"},
                                     {"transition", "event_lottery_result/index?lottery_id=" + id},
                                     {"language", 0},
                                     {"osType", 0},
                                     {"priority", 5},
                                     {"startAt", Text(lottery, "startAt")},
                                     {"endAt", Text(lottery, "endAt")}});
    }
    return answer;
  }

  const json::object* Lottery(std::int64_t id) const { return masters_.Find(kLotteryTable, id); }

  HandlerResult SearchZip(const json::value& post, PlayerContext& context) const {
    if (addresses_.empty() && fixtureZip_) return fixtureZip_(post, context);
    const std::string zip = DigitsOf(Text(post, "zipcode"));
    json::array found;
    for (const json::object& row : addresses_) {
      // An empty query must match nothing; without the first test it would equal every row whose
      // zip cell holds no digits.
      if (!zip.empty() && DigitsOf(CellText(row, "zip")) == zip) found.push_back(SearchResult(row));
    }
    json::object personal = EmptyPersonal();
    json::object& search = personal["Search"].get_object();
    // The same rows fill both lists, so the first assignment copies and only the second may move.
    search["Zip"] = found;
    search["Address"] = std::move(found);
    return HandlerResult::Ok(json::object{{"Personal", std::move(personal)}});
  }

  HandlerResult SearchStreet(const json::value& post, PlayerContext& context) const {
    if (addresses_.empty() && fixtureStreet_) return fixtureStreet_(post, context);
    const std::string street = Text(post, "street");
    json::array found;
    for (const json::object& row : addresses_) {
      // City and address are joined before the search, so a query may run across the border
      // between them. An empty query is excluded because find would locate it in every row.
      const std::string place = CellText(row, "city") + CellText(row, "address");
      if (!street.empty() && place.find(street) != std::string::npos) found.push_back(SearchResult(row));
    }
    json::object personal = EmptyPersonal();
    personal["Search"].get_object()["Address"] = std::move(found);
    return HandlerResult::Ok(json::object{{"Personal", std::move(personal)}});
  }

  // The fields found wanting, in form order, each with its code.
  json::array Check(const json::value& post, const std::string& now) const {
    json::array wanting;
    auto report = [&wanting](std::string_view label, std::int32_t code) {
      wanting.push_back(json::object{{"label", label}, {"code", code}});
    };
    const std::int64_t language = Int(post, "language");
    if (language != kJapanese && language != kKorean) report("language", 1925);
    struct Rule {
      std::string_view key;
      std::int32_t emptyCode;
      std::int32_t invalidCode;
      bool required;
    };
    const bool korean = language == kKorean;
    const std::optional<int> age = AgeOf(Text(post, "birthday"), now);
    // An unreadable birthday leaves this false, so the parent fields are not demanded on top of
    // the birthday's own code.
    const bool child = age && *age < kChildAgeBelow;
    const Rule rules[] = {
        {"firstName", 1901, 1901, true},
        {"firstNameKana", 1902, 1902, true},
        {"lastName", 1903, 1903, true},
        {"lastNameKana", 1904, 1904, true},
        {"parentFirstName", 1905, 1905, child},
        {"parentFirstNameKana", 1906, 1906, child},
        {"parentLastName", 1907, 1907, child},
        {"parentLastNameKana", 1908, 1908, child},
        {"birthday", 1909, 1910, true},
        {"zipcode", 1911, 1912, true},
        {"prefectures", 1915, 1915, true},
        {"prefecturesKana", 1916, 1916, korean},
        {"city", 1917, 1917, !korean},
        {"address", 1919, 1919, true},
        {"addressKana", 1920, 1920, korean},
        {"tel", 1921, 1922, true},
        {"email", 1923, 1924, true},
    };
    for (const Rule& rule : rules) {
      const std::string value = Text(post, rule.key);
      if (value.empty()) {
        if (rule.required) report(rule.key, rule.emptyCode);
        // An optional field left empty is fine, but one that is filled in still goes through the
        // length and control character checks below.
        continue;
      }
      if (value.size() > kMaxFieldBytes || HasControlCharacter(value)) {
        report(rule.key, rule.invalidCode);
        continue;
      }
      if (rule.key == "birthday" && !age) report(rule.key, 1910);
      if (rule.key == "zipcode") {
        const std::string digits = DigitsOf(value);
        // The chain goes from form to content: a foreign character gives 1912, a wrong digit count
        // (5 for Korean, otherwise 7) gives 1913, and a code absent from the table gives 1914. The
        // last test is skipped for Korean forms and when no table was loaded, since every code
        // would then be unknown.
        if (value.find_first_not_of("0123456789-") != std::string::npos) {
          report(rule.key, 1912);
        } else if (digits.size() != (korean ? 5u : 7u)) {
          report(rule.key, 1913);
        } else if (!korean && !addresses_.empty() && !KnownZip(digits)) {
          report(rule.key, 1914);
        }
      }
      // Only digits count towards the minimum of ten, so "090-1234-5678" has eleven; hyphens and
      // plus signs are allowed but add nothing.
      if (rule.key == "tel" &&
          (DigitsOf(value).size() < 10 || value.find_first_not_of("0123456789-+") != std::string::npos)) {
        report(rule.key, 1922);
      }
      if (rule.key == "email" && !IsMailAddress(value)) report(rule.key, 1924);
    }
    return wanting;
  }

  HandlerResult Confirm(const json::value& post, PlayerContext& context) const {
    if (!Lottery(Int(post, "lotteryId")) && fixtureConfirm_) return fixtureConfirm_(post, context);
    json::object personal = EmptyPersonal();
    // Wanting fields are not an error result: the answer is Ok and lists them, and an empty list
    // means the form passed.
    personal["Confirm"] = Check(post, context.serverTime);
    return HandlerResult::Ok(json::object{{"Personal", std::move(personal)}});
  }

  HandlerResult Register(const json::value& post, PlayerContext& context) const {
    const std::int64_t lotteryId = Int(post, "lotteryId");
    const json::object* lottery = Lottery(lotteryId);
    if (!lottery && fixtureRegister_) return fixtureRegister_(post, context);
    // The object test also protects the get_object call further down, which does not check the
    // type itself.
    if (!lottery || !post.is_object()) return HandlerResult::Error(ResultCode::kMalformedRequest, "no such lottery");
    if (!InTerm(*lottery, context.serverTime))
      return HandlerResult::Error(kOutsideApplicationTerm, "outside the application term");
    const std::string key = std::to_string(lotteryId);
    const json::object& drawn = ObjectAt(context.player->state, "Lottery");
    // An entry is missing until LotteryResult has drawn this lottery, so a player who never asked
    // for the result is refused like one who lost.
    const json::value* won = drawn.if_contains(key);
    if (won == nullptr || !won->is_bool() || !won->get_bool())
      return HandlerResult::Error(ResultCode::kMalformedRequest, "the player did not win the lottery");
    json::object personal = EmptyPersonal();
    json::array wanting = Check(post, context.serverTime);
    if (!wanting.empty()) {
      personal["Confirm"] = std::move(wanting);
      return HandlerResult::Ok(json::object{{"Personal", std::move(personal)}});
    }
    json::object application = post.get_object();
    json::object& applications = ObjectAt(context.player->state, "Personal");
    // The id is worked out before the entry is inserted. With two applications stored, one for a
    // new lottery gets 3; sending one again for the same lottery replaces it and keeps its id.
    application["id"] = applications.contains(key) ? Int(applications.at(key).as_object(), "id")
                                                   : static_cast<std::int64_t>(applications.size()) + 1;
    application["charaId"] = 1;
    applications[key] = application;
    personal["Info"] = json::array{std::move(application)};
    return HandlerResult::Ok(json::object{{"Personal", std::move(personal)}});
  }

  // Lotteries of the table are drawn here; the rest of the asked ids go to
  // the fixture's handler, and both answers are joined.
  HandlerResult LotteryResult(const json::value& post, PlayerContext& context) {
    json::array others;
    std::vector<std::int64_t> ours;
    for (std::int64_t id : Ints(post, "lotteryIds")) {
      if (Lottery(id)) {
        ours.push_back(id);
      } else {
        others.push_back(id);
      }
    }
    json::object answer;
    if (fixtureLottery_) {
      // An error here returns before anything is drawn, so a failed request leaves no outcome
      // behind.
      HandlerResult fixture = fixtureLottery_(json::object{{"lotteryIds", others}}, context);
      if (fixture.code != 0) return fixture;
      if (fixture.record.is_object()) answer = fixture.record.get_object();
    }
    json::object& event = ObjectAt(answer, "Event");
    // Both objects have to exist before the loop, because Draw and the isApplied look-up reach
    // them with at(), which throws on a missing key.
    ObjectAt(context.player->state, "Lottery");
    ObjectAt(context.player->state, "Personal");
    for (std::int64_t id : ours) {
      const json::object& lottery = *Lottery(id);
      const bool won = Draw(lottery, context);
      // A lost lottery adds no row, so the player sees a loss only as an absent result.
      if (!won) continue;
      EventRows::EventOf owner(masters_, Int(lottery, "eventManagerId"));
      std::string module(kLotteryModules[0]);
      for (std::string_view kind : kLotteryModules) {
        if (owner.moduleKey == kind) module = kind;
      }
      const bool applied = context.player->state.at("Personal").as_object().contains(std::to_string(id));
      json::array& results = ArrayAt(ObjectPath(ObjectAt(event, module), {"Misc", "Lottery"}), "Result");
      // One row per lottery, with an id derived from it: lottery 7 gives 701.
      results.push_back(json::object{{"id", id * 100 + 1},
                                     {"lotteryId", id},
                                     {"rank", 1},
                                     {"charaId", 1},
                                     {"isApplied", applied ? 1 : 0},
                                     {"rewardGroupId", 0},
                                     {"effectType", "A"},
                                     {"detailId", 0}});
    }
    return HandlerResult::Ok(std::move(answer));
  }

 private:
  bool KnownZip(const std::string& digits) const {
    return std::any_of(addresses_.begin(), addresses_.end(),
                       [&digits](const json::object& row) { return DigitsOf(CellText(row, "zip")) == digits; });
  }

  // Looks in the player's general items first, then in those of the event that owns the lottery.
  // An id below 1 means no item is preferred, and an entry whose number has dropped to 0 does not
  // count as held.
  bool HoldsItem(PlayerContext& context, const json::object& lottery, std::int64_t itemId) const {
    if (itemId < 1) return false;
    auto holds = [itemId](const json::array& items) {
      const json::object* item = FindBy(items, "id", itemId);
      return item != nullptr && Int(*item, "number") > 0;
    };
    if (holds(ArrayAt(User(context), "Item"))) return true;
    EventRows::EventOf owner(masters_, Int(lottery, "eventManagerId"));
    if (owner.row == nullptr) return false;
    return holds(ArrayAt(ObjectAt(EventRows::ModuleOf(context, owner), "User"), "Item"));
  }

  // Drawn once per player and kept.
  bool Draw(const json::object& lottery, PlayerContext& context) {
    json::object& drawn = context.player->state.at("Lottery").as_object();
    const std::string key = std::to_string(Int(lottery, "id"));
    // A stored loss is returned just like a win, so asking again never gives a second chance.
    if (const json::value* kept = drawn.if_contains(key); kept != nullptr && kept->is_bool()) return kept->get_bool();
    bool won = false;
    const std::string other = std::to_string(Int(lottery, "notDuplicateLotteryId"));
    const json::value* otherWon = drawn.if_contains(other);
    // Only a win already stored blocks this lottery. A partner not drawn yet does not, so of two
    // lotteries that exclude each other, the one drawn first is decided freely.
    if (otherWon != nullptr && otherWon->is_bool() && otherWon->get_bool()) {
      won = false;
    } else if (HoldsItem(context, lottery, Int(lottery, "preferentialItemId"))) {
      won = true;
    } else {
      // The constant is a percentage and Chance is given a fraction: 25 becomes 0.25. The
      // generator is used only when neither rule above has decided.
      won = outcomes_.Chance(masters_.ConstantDecimal(kLotteryWinChanceConstant) / 100.0);
    }
    // Looked up afresh instead of through drawn, because HoldsItem uses accessors that can add
    // keys to the player's data, and a growing JSON object may move its elements.
    context.player->state.at("Lottery").as_object()[key] = won;
    return won;
  }

  // Both are held by reference and must outlive the registered handlers, which keep this object
  // alive.
  OutcomeRandom& outcomes_;
  const MasterTables& masters_;
  std::vector<json::object> addresses_;
  static constexpr std::int64_t kLotteryBannerIdBase = 100000;

  Handler fixtureZip_, fixtureStreet_, fixtureConfirm_, fixtureRegister_, fixtureLottery_, homeNotice_;
};

}  // namespace

void RegisterPrizeRules(HandlerRegistry& registry, OutcomeRandom& outcomes, const MasterTables& masters,
                        const std::string& addressFile) {
  // Built before the first Register call: afterwards the look-ups in the constructor would find
  // these very handlers, and each fallback would call itself. The lambdas share ownership, so the
  // rules live as long as one of them is registered.
  auto rules = std::make_shared<PrizeRules>(outcomes, masters, registry, addressFile);
  registry.Register("personal/search/zip", [rules](const json::value& post, PlayerContext& context) {
    return rules->SearchZip(post, context);
  });
  registry.Register("personal/search/street", [rules](const json::value& post, PlayerContext& context) {
    return rules->SearchStreet(post, context);
  });
  registry.Register("personal/confirm",
                    [rules](const json::value& post, PlayerContext& context) { return rules->Confirm(post, context); });
  registry.Register("personal/register", [rules](const json::value& post, PlayerContext& context) {
    return rules->Register(post, context);
  });
  registry.Register("home/notice", [rules](const json::value& post, PlayerContext& context) {
    return rules->HomeNotice(post, context);
  });
  registry.Register("lottery/result/info", [rules](const json::value& post, PlayerContext& context) {
    return rules->LotteryResult(post, context);
  });
}

}  // namespace Velmo::Server
