// The fields of the wire records that carry a person's data (names,
// birthdays, addresses, phone numbers, mail addresses, bank accounts, the
// transfer code, passwords and identity tokens, the refund applications)
// and a body with their values left out, for the logs that show request
// and answer bodies (the client's debug log of request bodies, the local
// server's verbose console). Field names are compared exactly, at every
// depth; a record named like a personal block ("Repayment", "Personal") is
// left out whole.
#pragma once

#include <boost/json/value.hpp>

#include <string>
#include <string_view>

namespace Velmo::Debug::PersonalData {

inline constexpr std::string_view kLeftOut = "(left out)";

bool IsPersonalField(std::string_view key);

// The value with every personal field's value replaced by kLeftOut.
boost::json::value Redacted(const boost::json::value& value);
// The same for a JSON text; a text that is not JSON is not shown at all
// ("(N bytes, not JSON)"), since nothing in it can be told apart.
std::string RedactedText(std::string_view text);

}  // namespace Velmo::Debug::PersonalData
