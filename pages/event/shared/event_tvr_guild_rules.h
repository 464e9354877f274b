// The rules of the guild pages that need no page: the tabs a player's role
// offers, which tabs stay usable outside the guild term, the entry alert
// of a guild page visit (its saved check times in ISO 8601, the same on
// every device), a guild form's checks, policy masks and the board's
// cooldown and cell heights.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "player/event/event_records.h"

namespace Velmo::Pages::Event::GuildRules {

enum class TabType : std::int32_t {
  None = 0,
  BuildGuild = 1,
  ApplyingGuilds = 2,
  InvitedGuilds = 3,
  SearchGuilds = 4,
  Home = 5,
  Board = 6,
  InvitingPlayers = 7,
  AppliedPlayers = 8,
  SearchPlayers = 9,
};

struct TabSet {
  std::vector<TabType> tabs;
  TabType initial = TabType::None;
};

enum class Role { NoGuild, Member, Leader };
Role RoleOf(const Logic::EventGuildInfo& guild, std::string_view selfId);

// The tabs offered to the player and the one shown first.
TabSet TabsFor(Role role, bool isBuildGuild);
// The leader's player tabs act on the guild term only.
bool IsTabUsable(TabType type, bool inGuildTerm);

enum class Alert {
  None,
  EndNotice,       // no guild and the guild term is not open: back to the page before
  CloseSoon,       // the guild term ends within three days
  ClosedSinceLast  // the guild term closed since the previous visit
};
inline constexpr std::int64_t kDaysToShowAlert = 3;

struct AlertInput {
  Role role = Role::NoGuild;
  bool inGuildTerm = false;
  Engine::DateTime now;
  std::optional<Engine::DateTime> closeAt;    // none when the row's text does not read
  std::optional<Engine::DateTime> lastCheck;  // none: never checked (the earliest time)
};
Alert DecideAlert(const AlertInput& input);

// The saved check time's text, and its reading back (none when it does not
// read: a missing or foreign text counts as never checked).
std::string CheckTimeText(Engine::DateTime at);
std::optional<Engine::DateTime> ReadCheckTime(const std::optional<std::string>& text);

// Characters, not bytes, of a typed text.
std::size_t CharacterCount(std::string_view text);
inline constexpr std::size_t kMaxGuildNameLength = 10;
inline constexpr std::size_t kMaxCommentLength = 90;
inline constexpr int kMaxPolicy = 3;
// The name and comment within their limits and a policy chosen.
bool IsFormFilled(std::string_view name, std::string_view comment, std::string_view policyText);

// Policy id n is bit n - 1 (ids below 1 count as bit 0); ids beyond the
// mask's 63 bits are left out rather than wrapped onto others.
std::int64_t PolicyMask(const std::vector<std::int32_t>& ids);
std::vector<std::int32_t> PolicyIds(std::int64_t mask);

// The board's refresh cooldown: the constant's seconds, at least 1.
double RefreshCooldownSeconds(std::string_view constantText);
inline constexpr float kMessageLineHeight = 30.0F;
std::int32_t LineSeparatorCount(std::string_view text);

}  // namespace Velmo::Pages::Event::GuildRules
