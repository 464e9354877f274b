/*
 * Keeps refund applications in the player's user object under "Repayment", one list for each kind.
 * The three apply routes share Apply and differ in the kind and the text fields they pass; on
 * success they answer with the whole user object, as repayment/info does.
 */
#include "server/handlers/refund_handlers.h"

#include "server/handlers/handler_json.h"
#include "server/result_code.h"

#include <cctype>
#include <initializer_list>
#include <string>

namespace Velmo::Server {

namespace json = boost::json;
using namespace HandlerJson;

namespace {

json::object UserAnswer(PlayerContext& context) { return json::object{{"User", UserOf(context)}}; }

HandlerResult Refuse(const char* why) { return HandlerResult::Error(ResultCode::kShowMessage, why); }

// Keeps one refund application of a kind; a second is refused.
HandlerResult Apply(std::string_view kind, std::initializer_list<std::string_view> fields, const json::value& post,
                    PlayerContext& context) {
  json::object& user = UserOf(context);
  // Each kind has its own list, so an application of one kind does not block another.
  json::array& applications = ArrayAt(ObjectAt(user, "Repayment"), kind);
  if (!applications.empty()) return Refuse("the refund is applied for already");
  // All checks come before the application is built, so a refusal stores none and the player can
  // try again.
  if (Text(post, "email").find('@') == std::string::npos) return Refuse("the mail address cannot be one");
  if (kind != "Cashpost" && !IsCalendarDate(Text(post, "birthday"))) return Refuse("the birthday is no date");
  if (kind == "Accounttransfer" && Int(post, "bankId") < 1) return Refuse("no bank is chosen");
  // The id can be fixed at 1 because a list never holds more than one application.
  json::object application{{"id", 1}, {"paid", 0}, {"language", Int(post, "language")}};
  for (std::string_view field : fields) application[field] = Text(post, field);
  // The key the player quotes for a refund by post.
  if (kind == "Cashpost") application["authenticationKey1"] = "K" + context.playerIdHeader;
  applications.push_back(std::move(application));
  // Set only after the last use of applications: adding a key to user may move its elements and
  // leave that reference dangling.
  if (kind == "Cashpost") user["userRepaymentCashpost"] = true;
  return HandlerResult::Ok(UserAnswer(context));
}

}  // namespace

bool IsCalendarDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  // With only digits in these places std::stoi cannot throw.
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  const int year = std::stoi(std::string(text.substr(0, 4)));
  const int month = std::stoi(std::string(text.substr(5, 2)));
  const int day = std::stoi(std::string(text.substr(8, 2)));
  // The month is checked here before it serves as an index into kDays.
  if (year < 1900 || month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not. So 2024-02-29
  // passes with 28 + 1 days, while 2023-02-29 fails.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

void RegisterRefundHandlers(HandlerRegistry& registry, const std::shared_ptr<const json::array>& countryCodes) {
  registry.Register("repayment/info",
                    [](const json::value&, PlayerContext& context) { return HandlerResult::Ok(UserAnswer(context)); });
  // The lambda shares ownership of the list, which may be null; the answer then carries an empty
  // array. "Repayment" is an array holding one object here, unlike the plain object in the
  // player's data.
  registry.Register("repayment/countrycode/list", [countryCodes](const json::value&, PlayerContext&) {
    return HandlerResult::Ok(json::object{
        {"Repayment", json::array{json::object{{"Cashpost", json::array()},
                                               {"Accounttransfer", json::array()},
                                               {"Contactus", json::array()},
                                               {"countryCodes", countryCodes ? *countryCodes : json::array()}}}}});
  });
  registry.Register("repayment/cashpost/apply", [](const json::value& post, PlayerContext& context) {
    return Apply("Cashpost", {"email"}, post, context);
  });
  registry.Register("repayment/accounttransfer/apply", [](const json::value& post, PlayerContext& context) {
    return Apply("Accounttransfer", {"accountNumber", "accountNameKr", "accountNameEng", "email"}, post, context);
  });
  registry.Register("repayment/contactus/apply", [](const json::value& post, PlayerContext& context) {
    return Apply("Contactus", {"countryCode", "bankName", "accountNumber", "accountName", "accountNameEng", "email"},
                 post, context);
  });
}

}  // namespace Velmo::Server
