/*
 * Holds the decisions of the guild pages as plain functions over their arguments, with no screen
 * or stored state. The player's role comes first, and both the tab set and the alert build on it.
 * The rest checks and converts form input, policy choices, the stored check time and the refresh
 * cooldown.
 */
#include "pages/event/shared/event_tvr_guild_rules.h"

#include <algorithm>
#include <charconv>

namespace Velmo::Pages::Event::GuildRules {

// A guild id below 1 means no guild, and this is tested first so that an empty record is not
// compared by leader.
Role RoleOf(const Logic::EventGuildInfo& guild, std::string_view selfId) {
  if (guild.id < 1) return Role::NoGuild;
  return guild.leaderPlayerId == selfId ? Role::Leader : Role::Member;
}

// The build flag matters only to a player without a guild; leaders and members return before it is
// read. The second value of each set is the tab opened first, and it is always one of the listed
// tabs.
TabSet TabsFor(Role role, bool isBuildGuild) {
  switch (role) {
    case Role::Leader:
      return {
          {TabType::Home, TabType::Board, TabType::AppliedPlayers, TabType::InvitingPlayers, TabType::SearchPlayers},
          TabType::Home};
    case Role::Member: return {{TabType::Home, TabType::Board}, TabType::Home};
    case Role::NoGuild: break;
  }
  if (isBuildGuild) return {{TabType::BuildGuild}, TabType::BuildGuild};
  return {{TabType::ApplyingGuilds, TabType::InvitedGuilds, TabType::SearchGuilds}, TabType::SearchGuilds};
}

bool IsTabUsable(TabType type, bool inGuildTerm) {
  if (inGuildTerm) return true;
  return type != TabType::InvitingPlayers && type != TabType::AppliedPlayers && type != TabType::SearchPlayers;
}

namespace {

// One day in ticks of 100 nanoseconds: 86,400 seconds times 10,000,000.
constexpr std::int64_t kTicksPerDay = 864'000'000'000LL;

// Whole days of a span, truncated toward zero.
std::int64_t WholeDays(Engine::TimeSpan span) { return span.ticks() / kTicksPerDay; }

}  // namespace

// A player without a guild outside the guild term gets the end notice whatever the last check was,
// and members get nothing. Leaders, and guildless players within the term, go on to the checks of
// the close time, which need at least a full day since the last check. After 23 hours the
// whole-day count is 0, so nothing is shown.
Alert DecideAlert(const AlertInput& input) {
  if (input.role == Role::NoGuild && !input.inGuildTerm) return Alert::EndNotice;
  if (input.role == Role::Member) return Alert::None;
  // Never checked counts as the earliest time: more than a day ago, and
  // before any close time. Compared, never subtracted, so nothing overflows.
  const bool dayPassed = !input.lastCheck || WholeDays(input.now - *input.lastCheck) != 0;
  if (!dayPassed || !input.closeAt) {
    // A close time that does not read is the earliest time too: it closed
    // since the last visit only when that visit is unknown as well.
    return dayPassed && !input.lastCheck ? Alert::ClosedSinceLast : Alert::None;
  }
  const Engine::DateTime close = *input.closeAt;
  // Whole days are truncated, so a close time that is the limit plus 23 hours away still counts as
  // soon.
  if (close >= input.now && WholeDays(close - input.now) <= kDaysToShowAlert) return Alert::CloseSoon;
  // A close is announced only if it came at or after the last check. If the last check was Monday,
  // the close Tuesday and now is Wednesday, it is shown; a check made after the close silences it.
  if (close < input.now && (!input.lastCheck || *input.lastCheck <= close)) return Alert::ClosedSinceLast;
  return Alert::None;
}

std::string CheckTimeText(Engine::DateTime at) {
  std::string text = at.ToString();  // "yyyy-MM-dd HH:mm:ss"
  // Puts a 'T' in place of the space between date and time; the reader below accepts no other
  // separator at that position.
  if (text.size() > 10) text[10] = 'T';
  return text;
}

std::optional<Engine::DateTime> ReadCheckTime(const std::optional<std::string>& text) {
  // The length is tested before the character at index 10 is read, so short texts are refused
  // without reading past their end.
  if (!text || text->size() != 19 || (*text)[10] != 'T') return std::nullopt;
  return Engine::DateTime::ParseGeneral(*text);
}

std::size_t CharacterCount(std::string_view text) {
  // Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. "日本" has
  // six bytes and counts as 2, so the form limits hold for characters, not bytes.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsFormFilled(std::string_view name, std::string_view comment, std::string_view policyText) {
  const std::size_t nameLength = CharacterCount(name);
  const std::size_t commentLength = CharacterCount(comment);
  return nameLength >= 1 && nameLength <= kMaxGuildNameLength && commentLength >= 1 &&
         commentLength <= kMaxCommentLength && !policyText.empty();
}

// Policy id n sets bit n-1, so ids 1 and 3 give 5, and a repeated id changes nothing. An id of 0
// shares bit 0 with id 1. Ids above 63 are dropped, which keeps the sign bit clear.
std::int64_t PolicyMask(const std::vector<std::int32_t>& ids) {
  std::uint64_t mask = 0;
  for (std::int32_t id : ids) {
    const std::int32_t bit = std::max(0, id - 1);
    if (bit < 63) mask |= std::uint64_t{1} << bit;
  }
  return static_cast<std::int64_t>(mask);
}

// The reverse of the mask: 5 gives ids 1 and 3, in ascending order whatever order they were chosen
// in.
std::vector<std::int32_t> PolicyIds(std::int64_t mask) {
  std::vector<std::int32_t> ids;
  for (std::int32_t bit = 0; bit < 63; ++bit) {
    if ((static_cast<std::uint64_t>(mask) >> bit & 1U) != 0) ids.push_back(bit + 1);
  }
  return ids;
}

// The whole text has to be a number: "30" gives 30, but "30s" counts as unreadable. Unreadable,
// zero and negative values all end as one second, so there is always some cooldown.
double RefreshCooldownSeconds(std::string_view constantText) {
  int seconds = 0;
  const auto [end, error] = std::from_chars(constantText.data(), constantText.data() + constantText.size(), seconds);
  if (error != std::errc() || end != constantText.data() + constantText.size()) seconds = 0;
  return std::max(1, seconds);
}

// Counts the breaks, not the lines, so a text of two lines gives 1.
std::int32_t LineSeparatorCount(std::string_view text) {
  return static_cast<std::int32_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace Velmo::Pages::Event::GuildRules
