/*
 * Turns the raw fields of a history record into display text. The time is shifted to the device's
 * zone and printed in a fixed format. The reason is built in stages: the master row's message goes
 * into a gain or use frame, and the record's JSON members fill the placeholders last.
 */
#include "pages/shop/shop/currency_history_rules.h"

#include <cstdio>

#include <boost/json.hpp>

#include "engine/core/date_time.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Shop {

namespace {

std::string ValueText(const boost::json::value& value) {
  // Serializing a string would keep its JSON quotes, so strings are taken raw; a number such as 5
  // becomes "5".
  if (value.is_string()) return std::string(value.get_string());
  return boost::json::serialize(value);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a value that contains its own placeholder
  // cannot make the loop endless.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string HistoryDateText(std::int64_t createdTime) {
  const Engine::DateTime utc = Engine::DateTime::FromUnixSeconds(createdTime);
  // The offset is asked for at the record's own time, not at today's.
  const Engine::DateTime local = utc + Engine::WallClock::LocalOffsetAt(utc);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", local.Year(), local.Month(), local.Day(),
                local.Hour(), local.Minute(), local.Second());
  return buffer;
}

std::string FillJsonPlaceholders(std::string text, std::string_view jsonMessage) {
  if (jsonMessage.empty()) return text;
  // With the error code, malformed JSON is reported here instead of thrown.
  boost::system::error_code error;
  const boost::json::value parsed = boost::json::parse(jsonMessage, error);
  if (error || !parsed.is_object()) return text;
  for (const auto& member : parsed.get_object())
    ReplaceAll(text, "[:" + std::string(member.key()) + ":]", ValueText(member.value()));
  return text;
}

std::string GetReasonString(bool used, std::int32_t reasonId, std::string_view jsonMessage) {
  using ::DTO::Accessor::MessageMasterAccessor;
  const std::string reason =
      MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::reason().Find(reasonId).message);
  const std::string framed = MessageMasterAccessor::GetFormatMessage(
      used ? MessageDefine::dialog_dia_history_reason_02 : MessageDefine::dialog_dia_history_reason_01, {reason});
  // Filled after framing, so placeholders of the frame itself are replaced too.
  return FillJsonPlaceholders(framed, jsonMessage);
}

}  // namespace Velmo::Pages::Shop
