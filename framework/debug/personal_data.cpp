/*
 * Blanks personal fields in a JSON tree before it is logged. Redacted copies the tree and
 * RedactInPlace walks the copy, asking IsPersonalField about each object key; RedactedText wraps
 * this with parsing and serializing.
 */
#include "framework/debug/personal_data.h"

#include <boost/json.hpp>

#include <algorithm>
#include <array>

namespace Velmo::Debug::PersonalData {

namespace json = boost::json;

namespace {

// Sorted, for the search below.
constexpr std::array<std::string_view, 51> kFields = {
    "Personal",
    "Repayment",
    "accountName",
    "accountNameEng",
    "accountNameKr",
    "accountNumber",
    "address",
    "address1",
    "address2",
    "addressKana",
    "authenticationKey1",
    "authenticationKey2",
    "authenticationKey3",
    "bankCode",
    "bankName",
    "bankNameJp",
    "bankNameKr",
    "birthday",
    "city",
    "cityKana",
    "code",
    "cryptedPassword",
    "email",
    "firstName",
    "firstNameKana",
    "honorificTitle1",
    "honorificTitle2",
    "idToken",
    "introduction",
    "lastName",
    "lastNameKana",
    "newPassword",
    "nickName",
    "parentFirstName",
    "parentFirstNameKana",
    "parentLastName",
    "parentLastNameKana",
    "password",
    "phoneNumber",
    "prefectures",
    "prefecturesKana",
    "siteManagementNumber",
    "socialId",
    "street",
    "streetAddress1",
    "streetAddress2",
    "streetAddress3",
    "tel",
    "transferCode",
    "userName",
    "zipcode",
};

// Numbers, strings and other scalars match neither branch and stay as they are.
// {"user":{"tel":"1","rank":3}} becomes {"user":{"tel":"(left out)","rank":3}}.
void RedactInPlace(json::value& value) {
  if (json::object* object = value.if_object()) {
    for (auto& [key, member] : *object) {
      if (IsPersonalField(key)) {
        // Replaces the value whatever its type, so a whole object or array under such a key
        // becomes one string.
        member = kLeftOut;
      } else {
        RedactInPlace(member);
      }
    }
  } else if (json::array* array = value.if_array()) {
    for (json::value& element : *array) RedactInPlace(element);
  }
}

}  // namespace

bool IsPersonalField(std::string_view key) {
  // The search needs byte order, in which capitals come before small letters; a name added in the
  // wrong place stops the build.
  static_assert(std::is_sorted(kFields.begin(), kFields.end()));
  return std::binary_search(kFields.begin(), kFields.end(), key);
}

json::value Redacted(const json::value& value) {
  json::value copy = value;
  RedactInPlace(copy);
  return copy;
}

std::string RedactedText(std::string_view text) {
  boost::system::error_code ec;
  // The error-code overload reports malformed text through ec instead of throwing.
  json::value value = json::parse(text, ec);
  if (ec) return "(" + std::to_string(text.size()) + " bytes, not JSON)";
  return json::serialize(Redacted(value));
}

}  // namespace Velmo::Debug::PersonalData
