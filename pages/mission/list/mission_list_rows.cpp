/*
 * Reads the mission state and turns it into what the list shows. ReadMissionState gathers flags
 * that ChooseFirstTab and Badges then use without further look-ups, while BuildTabRows reads the
 * tables again for one tab and appends its groups through AppendGroup. Event tabs go through
 * AddEventGroups, which also puts a label over each group and picks the balloon time. The
 * remaining functions work out the times shown in the balloons.
 */
#include "pages/mission/list/mission_list_rows.h"

#include <algorithm>

#include "app/shell/date_time_util.h"
#include "framework/game/game_date_time.h"
#include "masterdata/lookups/campaign_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "player/logic/challenge_list.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Mission {

namespace {

using EnumList::ChallengeType;
using Game::MasterDataAccessor;
using Player::UserData;

// The steps are compared for inequality, so any difference counts; no records give false.
template <class Records>
bool AnyUnreceived(const Records& records) {
  return std::any_of(records.begin(), records.end(),
                     [](const auto& record) { return record.currentStep != record.receivedStep; });
}

// The rows of one group, by the tab's order: claimable, in progress, received.
void AppendGroup(Logic::ChallengeGroup group, std::int32_t campaignId, std::vector<ItemParam>& rows) {
  // The order of these pointers is the display order. The group is taken by value, so its missions
  // can be moved out.
  for (auto* part : {&group.claimable, &group.inProgress, &group.received}) {
    for (Logic::Challenge& challenge : *part) {
      ItemParam row;
      row.challenge = std::move(challenge);
      row.campaignId = campaignId;
      rows.push_back(std::move(row));
    }
  }
}

void AddEventGroups(ChallengeType type, TabRows& out) {
  auto& events = MasterDataAccessor::eventManager();
  for (const ::DTO::DTOEventManager& event : events.GetPlayableEventList()) {
    // IsLabel goes by a non-empty title, which is why the fallback below is a blank and not an
    // empty string.
    ItemParam label;
    label.title = events.GetMessage(event.id, std::string(event.title));
    // An event without its name still heads its section.
    if (label.title.empty()) label.title = " ";
    label.endAt = std::string(event.endAt);
    out.rows.push_back(std::move(label));
    if (type == ChallengeType::Daily) {
      const Engine::TimeSpan left = App::DateTimeUtil::GetRemainingTime(std::string(event.endAt));
      // The cast drops the fraction: 1 day 23 hours counts as 1 and sets the balloon, 2 days do
      // not. A later event that passes overwrites an earlier one.
      if (static_cast<std::int64_t>(left.TotalDays()) <= 1) out.balloon = left;
    }
    AppendGroup(Logic::BuildChallengeGroup(Logic::ChallengeTables(event.id, type)), 0, out.rows);
  }
}

}  // namespace

MissionState ReadMissionState() {
  MissionState state;
  state.campaignsInTerm = static_cast<int>(MasterData::Lookups::CampaignChallenge::FetchInTermCampaigns().size());
  auto& events = MasterDataAccessor::eventManager();
  for (const ::DTO::DTOEventManager& event : events.GetPlayableEventList()) {
    if (!events.IsCampaign(event.id)) state.anyPlayableNonCampaignEvent = true;
  }
  const Player::UserChallengeAchieve& achieve = UserData::data().Challenge.Achieve;
  state.common = AnyUnreceived(achieve.Common);
  state.daily = AnyUnreceived(achieve.Daily);
  // One flag covers the records of all event modules; once it is true, the remaining modules are
  // not searched for it.
  for (const Logic::EventModule* module : std::as_const(UserData::Event()).All()) {
    state.eventCommon = state.eventCommon || AnyUnreceived(module->User.Challenge.Achieve.Common);
    state.eventDaily = state.eventDaily || AnyUnreceived(module->User.Challenge.Achieve.Daily);
  }
  // These records are not limited to campaigns in term, so ChooseFirstTab also asks for a running
  // campaign before it opens that tab.
  state.campaign = AnyUnreceived(UserData::data().Campaign.Challenge.Common);
  return state;
}

// Picks the first tab, in a fixed order of preference, that has something unreceived. With no
// campaign, a running event and only `common` and `daily` set, the result is Common. When nothing
// is waiting, a running campaign wins, else a daily tab.
FirstTab ChooseFirstTab(const MissionState& state) {
  FirstTab first;
  const bool campaigns = state.campaignsInTerm >= 1;
  first.showCampaignTab = campaigns;
  if (state.anyPlayableNonCampaignEvent) {
    if (campaigns && state.campaign)
      first.tab = TabType::Campaign;
    else if (state.eventCommon)
      first.tab = TabType::Event;
    else if (state.common)
      first.tab = TabType::Common;
    else if (state.daily)
      first.tab = TabType::Daily;
    else if (state.eventDaily)
      first.tab = TabType::EventDaily;
    else
      first.tab = campaigns ? TabType::Campaign : TabType::EventDaily;
    return first;
  }
  // The event tabs are hidden here, so eventCommon and eventDaily are left out of the choice even
  // when they are set.
  first.showEventTabs = false;
  if (campaigns && state.campaign)
    first.tab = TabType::Campaign;
  else if (state.common)
    first.tab = TabType::Common;
  else if (state.daily)
    first.tab = TabType::Daily;
  else
    first.tab = campaigns ? TabType::Campaign : TabType::Daily;
  return first;
}

std::array<bool, kTabCount> Badges(const MissionState& state) {
  // The order must follow the TabType values: index 2 is Event and takes eventCommon.
  return {state.common, state.daily, state.eventCommon, state.eventDaily, state.campaign};
}

TabRows BuildTabRows(TabType tab) {
  TabRows out;
  switch (tab) {
    case TabType::Common:
      // Event id 0 selects the missions outside events.
      AppendGroup(Logic::BuildChallengeGroup(Logic::ChallengeTables(0, ChallengeType::Common)), 0, out.rows);
      break;
    case TabType::Daily:
      AppendGroup(Logic::BuildChallengeGroup(Logic::ChallengeTables(0, ChallengeType::Daily)), 0, out.rows);
      break;
    case TabType::Event: AddEventGroups(ChallengeType::Common, out); break;
    case TabType::EventDaily: AddEventGroups(ChallengeType::Daily, out); break;
    case TabType::Campaign: {
      // Without labels only the first campaign's group is listed.
      const auto campaigns = MasterData::Lookups::CampaignChallenge::FetchInTermCampaigns();
      if (!campaigns.empty()) {
        const std::int32_t id = campaigns.front().id;
        AppendGroup(Logic::BuildChallengeGroup(Logic::ChallengeTables::OfCampaign(id, ChallengeType::Common)), id,
                    out.rows);
      }
      break;
    }
  }
  // Label rows hold no challenge, so that is tested before the mission is asked.
  out.anyClaimable = std::any_of(out.rows.begin(), out.rows.end(), [](const ItemParam& row) {
    return row.challenge && row.challenge->CanReceiveReward();
  });
  return out;
}

Engine::TimeSpan TimeUntilDailyReset() {
  // A last reset 18 hours ago leaves 6 hours.
  return App::DateTimeUtil::LastResetDateTime() + Engine::TimeSpan::FromDays(1) - Game::GameDateTime::Now();
}

BalloonText BalloonTextOf(Engine::TimeSpan remaining) {
  // A time already past counts as zero and so reads as 0 minutes.
  const double seconds = std::max(0.0, remaining.TotalSeconds());
  const auto days = static_cast<std::int64_t>(seconds / 86400);
  // Each unit is cut to a whole number: 90000 seconds give 1 day, 7199 give 1 hour, 59 give 0
  // minutes.
  if (days >= 1) return {days, MessageDefine::dialog_age_authentication_day};
  const auto hours = static_cast<std::int64_t>(seconds / 3600);
  if (hours >= 1) return {hours, MessageDefine::form_time_hour};
  return {static_cast<std::int64_t>(seconds / 60), MessageDefine::common_minute};
}

}  // namespace Velmo::Pages::Mission
