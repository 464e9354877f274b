/*
 * Turns message ids and names into display text. A lookup goes through FindRecord to
 * ServingContainer, which chooses between the downloaded table and the built-in copy; MakeText
 * then picks the language, fills the placeholders and adjusts Korean particles. The container
 * comes from the one accessor held by the registry, so callers share its built-in copy. The texts
 * for attributes, rarities, rates and login dates choose a message id first and then take the same
 * path.
 */
#include "masterdata/message_master_accessor.h"

#include <chrono>
#include <cmath>

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "masterdata/master_data_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_services.h"

namespace DTO::Accessor {

using Velmo::Game::MasterDataManager;
using Velmo::Game::MasterDataRegistry;
using Velmo::MasterData::CompositeFormat;
using Velmo::MasterData::MessageServices;

namespace {

// Ids of the texts built here.
constexpr int32_t kAttributeBerry = Velmo::MessageDefine::attribute_berry;
constexpr int32_t kRateHigh = Velmo::MessageDefine::card_skill_high;
constexpr int32_t kRateMedium = Velmo::MessageDefine::card_skill_medium;
constexpr int32_t kRateSmall = Velmo::MessageDefine::card_skill_small;
constexpr int32_t kHighPossibility = Velmo::MessageDefine::card_skill_high_possibility;
constexpr int32_t kMediumPossibility = Velmo::MessageDefine::card_skill_medium_possibility;
constexpr int32_t kSmallPossibility = Velmo::MessageDefine::card_skill_small_possibility;
constexpr int32_t kCertainty = Velmo::MessageDefine::card_skill_certainty;
constexpr int32_t kFriendBeforeDay = Velmo::MessageDefine::friend_before_day;
constexpr int32_t kFriendBeforeHour = Velmo::MessageDefine::friend_before_hour;
constexpr int32_t kFriendBeforeMin = Velmo::MessageDefine::friend_before_min;
constexpr int32_t kFriendBeforeSec = Velmo::MessageDefine::friend_before_sec;

// A registry clear rebuilds this accessor in place, which also drops the built-in copy it held.
MessageMasterAccessor& Self() { return MasterDataRegistry::Member<MessageMasterAccessor>(); }

// A login date as seconds of civil time, read by the general date reader
// of the engine (the server writes "yyyy-MM-dd HH:mm:ss"); nothing when it
// does not read as a date.
std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text) {
  const std::optional<Velmo::Engine::DateTime> read = Velmo::Engine::DateTime::ParseGeneral(text);
  if (!read) return std::nullopt;
  // Login dates and MessageServices::Now both pass through ToUnixSeconds, so subtracting one from
  // the other gives plain elapsed seconds.
  return std::chrono::sys_seconds(std::chrono::seconds(read->ToUnixSeconds()));
}

}  // namespace

}  // namespace DTO::Accessor

namespace Velmo::MasterData {

std::chrono::sys_seconds MessageServices::Now() {
  return std::chrono::sys_seconds(std::chrono::seconds(Game::GameDateTime::Now().ToUnixSeconds()));
}

}  // namespace Velmo::MasterData

namespace DTO::Accessor {

std::shared_ptr<DTOMessageContainer> MessageMasterAccessor::CreateOrGetBuiltInContainer() {
  // LoadBuiltIn parses on every call, so the result is kept here. A failed load leaves the pointer
  // null and the next call tries again.
  if (!_built_in_container)
    _built_in_container = MasterDataManager::instance().LoadBuiltIn<DTOMessageContainer>("message");
  return _built_in_container;
}

// Readiness is asked on every lookup, so texts switch to the downloaded table as soon as the
// package is there. From then on the built-in copy is released and is not used as a fallback, even
// if the downloaded table gives nothing.
std::shared_ptr<DTOMessageContainer> MessageMasterAccessor::ServingContainer() {
  MessageMasterAccessor& self = Self();
  if (MasterDataManager::instance().IsReady()) {
    self._built_in_container.reset();
    return self.Container();
  }
  return self.CreateOrGetBuiltInContainer();
}

// Use the record at once and do not store the pointer: the local container reference ends with
// this call, and a registry clear drops the accessor's own.
const DTOMessage* MessageMasterAccessor::FindRecord(int32_t id) {
  std::shared_ptr<DTOMessageContainer> container = ServingContainer();
  return container ? container->Item(id) : nullptr;
}

const DTOMessage* MessageMasterAccessor::FindRecord(std::string_view name) {
  std::shared_ptr<DTOMessageContainer> container = ServingContainer();
  return container ? container->FindByName(name) : nullptr;
}

// Gives a copy, which stays usable after the table is gone; an unknown id gives a default record
// rather than an error.
DTOMessage MessageMasterAccessor::GetDTOMessage(int32_t id) {
  const DTOMessage* record = FindRecord(id);
  return record ? *record : DTOMessage{};
}

DTOMessage MessageMasterAccessor::GetDTOMessage(std::string_view name) {
  const DTOMessage* record = FindRecord(name);
  return record ? *record : DTOMessage{};
}

// Gives the stored text as it is, with placeholders unfilled; every language other than Japanese
// gets the Korean text.
std::string MessageMasterAccessor::GetLocaleMessage(const DTOMessage& record, int language) {
  return language == LANGUAGE_JAPANESE ? record.message : record.messageKo;
}

std::string MessageMasterAccessor::MakeText(const DTOMessage* record, int language,
                                            const std::vector<FormatArg>& args) {
  // A missing record and a default one with an id below 1 both end as empty text, so callers need
  // no null check.
  if (!record || record->id < 1) return std::string();
  const std::string& text = language == LANGUAGE_JAPANESE ? record->message : record->messageKo;
  std::string formatted = CompositeFormat::Format(text, args);
  // Runs after formatting because the right Korean particle depends on the word before it, which
  // may be an inserted argument.
  if (MessageServices::UILanguage() == LANGUAGE_KOREAN) return MessageServices::FixParticles(formatted);
  return formatted;
}

// Empty parts are dropped and later ones move up: "a||b" gives two arguments, so "b" fills {1},
// not {2}.
std::vector<MessageMasterAccessor::FormatArg> MessageMasterAccessor::KeyArguments(std::string_view messageKey) {
  std::vector<FormatArg> args;
  for (auto& part : SplitStringList(messageKey)) args.emplace_back(std::move(part));
  return args;
}

std::string MessageMasterAccessor::GetMessage(int32_t id, std::string_view messageKey) {
  return MakeText(FindRecord(id), MessageServices::UILanguage(), KeyArguments(messageKey));
}

std::string MessageMasterAccessor::GetMessage(std::string_view name, std::string_view messageKey) {
  return MakeText(FindRecord(name), MessageServices::UILanguage(), KeyArguments(messageKey));
}

// Arguments are used as given, so one that contains "|" stays whole, unlike in GetMessage.
std::string MessageMasterAccessor::GetFormatMessage(int32_t id, const std::vector<FormatArg>& args) {
  return MakeText(FindRecord(id), MessageServices::UILanguage(), args);
}

std::string MessageMasterAccessor::GetFormatMessage(std::string_view name, const std::vector<FormatArg>& args) {
  return MakeText(FindRecord(name), MessageServices::UILanguage(), args);
}

std::string MessageMasterAccessor::GetMessageWithLocale(std::string_view name, std::string_view messageKey,
                                                        int language) {
  return MakeText(FindRecord(name), language, KeyArguments(messageKey));
}

std::string MessageMasterAccessor::GetFormatMessageWithLocale(std::string_view name, int language,
                                                              const std::vector<FormatArg>& args) {
  return MakeText(FindRecord(name), language, args);
}

std::vector<std::string> MessageMasterAccessor::SplitStringList(std::string_view messageKey) {
  return SplitStringList(messageKey, {"|"}, SplitOptions::RemoveEmptyEntries);
}

// Cuts the text at each separator in one pass from left to right. With the separator "|", "a||b|"
// gives "a", "", "b", "" when empty parts are kept, and "a", "b" when they are removed. Empty text
// gives no parts under either option.
std::vector<std::string> MessageMasterAccessor::SplitStringList(std::string_view text,
                                                                const std::vector<std::string>& separators,
                                                                SplitOptions options) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  auto add = [&](std::string_view part) {
    if (options == SplitOptions::RemoveEmptyEntries && part.empty()) return;
    parts.emplace_back(part);
  };
  size_t start = 0;
  size_t i = 0;
  while (i < text.size()) {
    size_t matched = 0;
    // At each position the first separator of the list that matches is used.
    for (const auto& separator : separators) {
      // An empty separator is skipped, since a match of length 0 could not move the scan forward.
      // List order matters: with "|" before "||", the longer one is never reached.
      if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        matched = separator.size();
        break;
      }
    }
    if (matched == 0) {
      ++i;
      continue;
    }
    add(text.substr(start, i - start));
    i += matched;
    start = i;
  }
  // Adds what follows the last separator, or the whole text when none matched; it is empty when
  // the text ends in a separator.
  add(text.substr(start));
  return parts;
}

std::string MessageMasterAccessor::GetAttributeName(int attribute) {
  if (attribute < 1 || attribute > 3) return std::string();
  // Relies on the three attribute messages having consecutive ids: attribute 1 reads
  // kAttributeBerry itself, attribute 3 reads the id two above it.
  return GetMessage(kAttributeBerry + (attribute - 1));
}

std::string MessageMasterAccessor::GetItemRaritySizeName(int rarity) {
  switch (rarity) {
    case 1: return GetMessage(kRateSmall);
    case 2: return GetMessage(kRateMedium);
    case 3: return GetMessage(kRateHigh);
    default: return std::string();
  }
}

// Each band excludes its upper limit: 29.9 is small, 30 medium, 60 high, and 99.9 still high, as
// only exactly 100 is a certainty. A rate above 100 matches no band and gives the default colour
// around empty text.
std::string MessageMasterAccessor::GetRateDescription(float rate) {
  int32_t id = 0;
  const char* color = "#58607EFF";
  if (rate < 30) {
    id = kSmallPossibility;
    color = "#00BC92FF";
  } else if (rate < 60) {
    id = kMediumPossibility;
    color = "#FFB606FF";
  } else if (rate < 100) {
    id = kHighPossibility;
    color = "#FF2E7AFF";
  } else if (rate == 100) {
    id = kCertainty;
    color = "#FF2E7AFF";
  }
  // An id of 0 means that no band matched, so no message is looked up.
  std::string text = id ? GetMessage(id) : std::string();
  return CompositeFormat::Format("<color={0}>{1}</color>", {color, std::move(text)});
}

std::string MessageMasterAccessor::GetFriendLoginDate(std::string_view date) {
  if (date.empty()) return std::string();
  std::optional<std::chrono::sys_seconds> then = ParseDateTime(date);
  if (!then) return std::string();
  int64_t elapsed = (MessageServices::Now() - *then).count();
  // A login date ahead of the server clock counts as 0 seconds ago.
  if (elapsed < 0) elapsed = 0;
  // The largest unit is tested first and the division drops the rest: 90000 seconds gives 1 day,
  // 7199 seconds gives 1 hour.
  if (elapsed >= 86400) return GetFormatMessage(kFriendBeforeDay, {elapsed / 86400});
  if (elapsed >= 3600) return GetFormatMessage(kFriendBeforeHour, {elapsed / 3600});
  if (elapsed >= 60) return GetFormatMessage(kFriendBeforeMin, {elapsed / 60});
  return GetFormatMessage(kFriendBeforeSec, {elapsed});
}

}  // namespace DTO::Accessor
