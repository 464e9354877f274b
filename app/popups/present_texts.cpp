/*
 * Turns server values and master data into the strings of a present row and keeps no state.
 * ReasonText looks up the reason's message, lets FillMarkers insert the JSON values, each passed
 * through ValueText and EscapeRichText, and hands the result to the format message as an argument,
 * not as the format itself. Dates that cannot be read give an empty result instead of an error.
 */
#include "app/popups/present_texts.h"

#include <boost/json.hpp>
#include <cstdio>

#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::App::PresentTexts {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

constexpr std::string_view kMarkerOpen = "[:";
constexpr std::string_view kMarkerClose = ":]";
// A zero-width space after "<": the tag reader no longer sees a tag, and
// the text looks the same.
constexpr std::string_view kTagBreak = "<\xE2\x80\x8B";

// Strings are taken out directly because serialize would put quotes around them. The number 5
// becomes "5", and null becomes an empty text.
std::string ValueText(const boost::json::value& value) {
  if (const boost::json::string* s = value.if_string()) return std::string(*s);
  if (value.is_null()) return {};
  return boost::json::serialize(value);
}

}  // namespace

std::string EscapeRichText(std::string_view value) {
  std::string out;
  // This is a lower bound, as each "<" grows from one byte to four. Going byte by byte is fine for
  // UTF-8, where "<" never occurs inside a longer character.
  out.reserve(value.size());
  for (const char c : value) {
    if (c == '<')
      out += kTagBreak;
    else
      out += c;
  }
  return out;
}

std::string FillMarkers(std::string_view text, std::string_view jsonMessage) {
  boost::json::error_code ec;
  // The overload with an error code keeps malformed JSON from throwing; the text is then returned
  // unchanged.
  const boost::json::value parsed = boost::json::parse(jsonMessage, ec);
  const boost::json::object* values = ec ? nullptr : parsed.if_object();
  if (!values || values->empty()) return std::string(text);
  std::string out;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t open = text.find(kMarkerOpen, position);
    if (open == std::string_view::npos) break;
    const std::size_t keyStart = open + kMarkerOpen.size();
    const std::size_t close = text.find(kMarkerClose, keyStart);
    if (close == std::string_view::npos) break;
    // For "Hi [:name:]!" and the value "Al", open is 3, keyStart 5 and close 9; "Hi " and "Al" are
    // appended, and the scan resumes at 11 with "!".
    const auto member = values->find(text.substr(keyStart, close - keyStart));
    out.append(text.substr(position, open - position));
    if (member == values->end()) {
      // Not a key of this present: kept, and the scan goes on after "[:".
      out.append(kMarkerOpen);
      // Resuming right after the opening mark and not after the close lets "[:x [:name:]" still
      // fill the inner marker.
      position = keyStart;
      continue;
    }
    out += EscapeRichText(ValueText(member->value()));
    position = close + kMarkerClose.size();
  }
  out.append(text.substr(position));
  return out;
}

std::string ReasonText(const Logic::Present& present) {
  const ::DTO::DTOReason reason = Game::MasterDataAccessor::reason().Find(present.reasonId);
  const std::string text = reason.id != 0 ? MessageMasterAccessor::GetMessage(reason.message) : std::string();
  return MessageMasterAccessor::GetFormatMessage(MessageDefine::present_receive_reason,
                                                 {FillMarkers(text, present.jsonMessage)});
}

std::string DisplayDate(std::string_view serverDate) {
  const std::optional<Engine::DateTime> date = Engine::DateTime::ParseGeneral(serverDate);
  if (!date) return {};
  char buffer[32];
  // Only hour and minute are padded, as in 2024/3/5 09:07.
  std::snprintf(buffer, sizeof buffer, "%d/%d/%d %02d:%02d", date->Year(), date->Month(), date->Day(), date->Hour(),
                date->Minute());
  return buffer;
}

std::optional<int> DaysLeft(std::string_view expiredAt, Engine::DateTime now) {
  const std::optional<Engine::DateTime> expiry = Engine::DateTime::ParseGeneral(expiredAt);
  if (!expiry) return std::nullopt;
  constexpr std::int64_t kTicksPerDay = Engine::TimeSpan::FromDays(1).ticks();
  // Integer division drops the part day: 36 hours left gives 1, 12 hours gives 0, and 30 hours
  // past the expiry gives -1.
  return static_cast<int>((*expiry - now).ticks() / kTicksPerDay);
}

}  // namespace Velmo::App::PresentTexts
