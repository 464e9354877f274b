// What the mission list shows, apart from its cells: the tab it opens on
// and the tabs it hides, the tab badges, and the rows of a tab, all read
// afresh from the mission tables, the server clock and the player's mission
// records (the plain ones, each event kind's and the campaigns').
//
// A tab's rows are groups: one for `Common` and `Daily`, one per playable
// event (under a label row with the event's name and end) for `Event` and
// `EventDaily`, one per campaign in term for `Campaign` (no labels, so only
// the first campaign's is listed). In a group the claimable rows come first,
// then the rows in progress, then the received ones.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "player/logic/challenge_rules.h"

namespace Velmo::Pages::Mission {

enum class TabType : int { Common = 0, Daily = 1, Event = 2, EventDaily = 3, Campaign = 4 };
inline constexpr int kTabCount = 5;

// One row of the list: a section label (a title, and the end date its
// remaining time counts to, when it has one) or a mission.
struct ItemParam {
  std::string title;
  std::optional<std::string> endAt;
  std::optional<Logic::Challenge> challenge;
  std::int32_t campaignId = 0;  // a campaign mission's campaign

  bool IsLabel() const { return !title.empty(); }
};

// Which records hold a step reached and not received (a record whose
// current step differs from its received step), and which events and
// campaigns are running: the inputs of the first tab and the badges.
struct MissionState {
  int campaignsInTerm = 0;
  bool anyPlayableNonCampaignEvent = false;
  bool common = false;
  bool daily = false;
  bool eventCommon = false;  // of any event kind's records
  bool eventDaily = false;
  bool campaign = false;  // of any campaign, in term or not
};
MissionState ReadMissionState();

struct FirstTab {
  TabType tab = TabType::Common;
  bool showEventTabs = true;  // `Event` and `EventDaily`
  bool showCampaignTab = true;
};
FirstTab ChooseFirstTab(const MissionState& state);

// Per tab, in TabType order: whether its badge shows.
std::array<bool, kTabCount> Badges(const MissionState& state);

struct TabRows {
  std::vector<ItemParam> rows;  // in display order
  bool anyClaimable = false;
  // The `EventDaily` tab's balloon: the time left of the last playable
  // event (in table order) that ends in less than two days; none keeps the
  // balloon's text.
  std::optional<Engine::TimeSpan> balloon;
};
TabRows BuildTabRows(TabType tab);

// The time until the next daily reset on the server clock.
Engine::TimeSpan TimeUntilDailyReset();

// A balloon's number and unit message id: whole days when there is at
// least one, else hours when there is at least one, else minutes.
struct BalloonText {
  std::int64_t value = 0;
  std::int32_t unitMessageId = 0;
};
BalloonText BalloonTextOf(Engine::TimeSpan remaining);

}  // namespace Velmo::Pages::Mission
