/*
 * Copies mission, step, progress and content rows out of the master data and the player's record,
 * then joins them through sorted indexes. The Take functions fill the vectors and their indexes,
 * and Resolve runs after them to give each mission a span into steps_ and a pointer to its
 * content. Those vectors must not grow afterwards, since a reallocation would leave the missions
 * pointing at freed memory. Sorting is stable, so a binary search lands on the first row in table
 * order when an id or type occurs twice. Missing rows end in empty or zero values, not in errors.
 */
#include "player/logic/challenge_tables.h"

#include <algorithm>

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/logic/key_order.h"
#include "player/store/user_data.h"

namespace Velmo::Logic {

namespace {

using EnumList::ChallengeType;
using Game::MasterDataAccessor;

// The colour text of a category name; the few colours are shared by every
// content row.
const SharedText& CategoryColor(std::string_view name) {
  static std::vector<std::pair<std::string_view, SharedText>> colours;
  const std::string_view colour = ::DTO::ChallengeCategoryColor(name);
  for (const auto& [text, shared] : colours)
    if (text == colour) return shared;
  // The reference points into the vector, and a later call that adds a colour may move the
  // elements, so callers copy the SharedText before they call again.
  return colours.emplace_back(colour, SharedText(colour)).second;
}

// The player's mission lists of the event's kind; none for an event of no
// kind, whose missions no module holds.
const EventUserChallengeAchieve* EventAchieve(std::int32_t eventId) {
  const EventModule* module = Player::UserData::Event().ModuleOfKind(EventMasterRules::Get().GetType(eventId));
  // On null the constructor skips TakeProgress, and each mission of that event then reads as zero
  // progress.
  return module ? &module->User.Challenge.Achieve : nullptr;
}

}  // namespace

template <class Rows>
void ChallengeTables::TakeMissions(const Rows& rows) {
  missions_.reserve(rows.size());
  for (const auto& row : rows)
    missions_.push_back({row.id, CopyText(row.challengeContentType), CopyText(row.condition)});
  // The index is kept apart from the rows so that missions_ stays in table order while Mission can
  // search by id. Ids 7, 3, 7 give the entries (3, 1), (7, 0), (7, 2), and a search for 7 finds
  // position 0.
  missionById_.reserve(missions_.size());
  for (std::size_t i = 0; i < missions_.size(); ++i) missionById_.emplace_back(missions_[i].id, i);
  StableSortByKey(missionById_);
}

// The key is a pointer to the member that holds the mission id, because the detail tables name
// that column differently.
template <class Rows, class Key>
void ChallengeTables::TakeSteps(const Rows& rows, Key key) {
  steps_.reserve(rows.size());
  for (const auto& row : rows) steps_.push_back({row.*key, row.id, row.value, row.step, row.rewardGroupId});
  // Grouped by mission, each mission's rows keeping their table order.
  auto byMission = [](const ChallengeStep& a, const ChallengeStep& b) { return a.missionId < b.missionId; };
  // A table already grouped by mission skips the sort. Otherwise mission and step pairs (2, 1),
  // (1, 1), (2, 2) become (1, 1), (2, 1), (2, 2); an unstable sort could swap the two rows of
  // mission 2.
  if (!std::is_sorted(steps_.begin(), steps_.end(), byMission))
    std::stable_sort(steps_.begin(), steps_.end(), byMission);
}

template <class Records, class Key>
void ChallengeTables::TakeProgress(const Records& records, Key key) {
  progress_.reserve(records.size());
  // The three values are passed by position into fields of the same integer type, so reordering
  // the fields of ChallengeProgress would mix them up without a compile error.
  for (const auto& record : records)
    progress_.emplace_back(record.*key, ChallengeProgress{record.currentStep, record.receivedStep, record.value});
  // The first record of a mission counts, as a walk over the list finds it.
  StableSortByKey(progress_);
}

template <class Rows>
void ChallengeTables::TakeContent(const Rows& rows) {
  auto shared = [](const Velmo::DTO::Text& text) {
    return text.IsSet() ? std::optional<SharedText>(std::string_view(text)) : std::nullopt;
  };
  content_.reserve(rows.size());
  contentType_.reserve(rows.size());
  for (const ::DTO::DTOChallengeContent& row : rows) {
    // Skipping a row without a type before either push_back keeps contentType_[i] and content_[i]
    // on the same row.
    if (!row.type.IsSet()) continue;
    contentType_.push_back(row.type);
    content_.push_back({shared(row.description), shared(row.howto), shared(row.transition), shared(row.categoryText),
                        CategoryColor(row.categoryColor)});
  }
  contentByType_.resize(content_.size());
  // The positions are sorted in place of the rows. Types b, a, b start as 0, 1, 2, sort to 1, 0, 2
  // and end as 1, 0 once the second b is dropped.
  for (std::size_t i = 0; i < contentByType_.size(); ++i) contentByType_[i] = i;
  auto type = [this](std::size_t at) -> const std::string& { return contentType_[at]; };
  std::stable_sort(contentByType_.begin(), contentByType_.end(),
                   [&](std::size_t a, std::size_t b) { return type(a) < type(b); });
  // Only the first row of a type is ever found.
  contentByType_.erase(std::unique(contentByType_.begin(), contentByType_.end(),
                                   [&](std::size_t a, std::size_t b) { return type(a) == type(b); }),
                       contentByType_.end());
}

ChallengeTables::ChallengeTables(std::int32_t eventId, ChallengeType type) : type_(type), eventId_(eventId) {
  // An id of 0 or below selects the plain tables, though eventId_ keeps the value as given.
  const bool fromEvent = eventId >= 1;
  const IEventMasterRules& events = EventMasterRules::Get();
  const Player::UserChallengeAchieve& achieve = Player::UserData::data().Challenge.Achieve;
  const EventUserChallengeAchieve* eventAchieve = fromEvent ? EventAchieve(eventId) : nullptr;
  // Depends on the type alone, so it is true even when the mission table turns out empty.
  readsMissions_ = type == ChallengeType::Common || type == ChallengeType::Daily || type == ChallengeType::Beginner;
  switch (type) {
    case ChallengeType::Common:
      if (fromEvent) {
        TakeMissions(events.ChallengeCommonAll(eventId));
        TakeSteps(events.ChallengeCommonDetailAll(eventId), &::DTO::DTOChallengeCommonDetail::challengeCommonId);
        if (eventAchieve) TakeProgress(eventAchieve->Common, &Player::UserChallengeCommon::challengeCommonId);
      } else {
        TakeMissions(MasterData::TableRows(MasterDataAccessor::challengeCommon()));
        TakeSteps(MasterData::TableRows(MasterDataAccessor::challengeCommonDetail()),
                  &::DTO::DTOChallengeCommonDetail::challengeCommonId);
        TakeProgress(achieve.Common, &Player::UserChallengeCommon::challengeCommonId);
      }
      break;
    case ChallengeType::Daily:
      if (fromEvent) {
        TakeMissions(events.ChallengeDailyAll(eventId));
        TakeSteps(events.ChallengeDailyDetailAll(eventId), &::DTO::DTOChallengeDailyDetail::challengeDailyId);
        if (eventAchieve) TakeProgress(eventAchieve->Daily, &Player::UserChallengeDaily::challengeDailyId);
      } else {
        TakeMissions(MasterData::TableRows(MasterDataAccessor::challengeDaily()));
        TakeSteps(MasterData::TableRows(MasterDataAccessor::challengeDailyDetail()),
                  &::DTO::DTOChallengeDailyDetail::challengeDailyId);
        TakeProgress(achieve.Daily, &Player::UserChallengeDaily::challengeDailyId);
      }
      break;
    // Progress also comes from the plain player record here; an event id affects only the content
    // rows taken below.
    case ChallengeType::Beginner:
      TakeMissions(MasterData::TableRows(MasterDataAccessor::challengeBeginner()));
      TakeSteps(MasterData::TableRows(MasterDataAccessor::challengeBeginnerDetail()),
                &::DTO::DTOChallengeBeginnerDetail::challengeBeginnerId);
      TakeProgress(achieve.Beginner, &Player::UserChallengeBeginner::challengeBeginnerId);
      break;
    default: break;
  }
  if (fromEvent) {
    TakeContent(events.ChallengeContentAll(eventId));
  } else {
    TakeContent(MasterData::TableRows(MasterDataAccessor::challengeContent()));
  }
  Resolve();
}

// Campaign 0 returns before any content is taken, so Content gives its empty row while Type still
// answers. For a type other than Common the content rows are loaded, but Missions stays empty and
// ReadsMissions false.
ChallengeTables ChallengeTables::OfCampaign(std::int32_t campaignId, ChallengeType type) {
  ChallengeTables tables;
  tables.type_ = type;
  if (campaignId == 0) return tables;
  if (type == ChallengeType::Common) {
    tables.readsMissions_ = true;
    tables.TakeMissions(MasterData::TableRows(MasterDataAccessor::campaignChallengeCommonType(), campaignId));
    tables.TakeSteps(MasterData::TableRows(MasterDataAccessor::campaignChallengeCommonDetail(), campaignId),
                     &::DTO::DTOCampaignChallengeCommonDetail::challengeCommonId);
    // The campaign id of a progress record is not compared: the server
    // sends the records of the running campaigns only.
    tables.TakeProgress(Player::UserData::data().Campaign.Challenge.Common,
                        &Player::UserCampaignChallengeCommon::challengeCommonId);
  }
  tables.TakeContent(MasterData::TableRows(MasterDataAccessor::challengeContent()));
  tables.Resolve();
  // Moving a vector hands over its heap buffer, so the spans and content pointers set by Resolve
  // stay valid in the returned object.
  return tables;
}

ChallengeTables ChallengeTables::OfEventContent(std::int32_t eventId) {
  ChallengeTables tables;
  tables.type_ = ChallengeType::Board;
  tables.eventId_ = eventId;
  tables.TakeContent(EventMasterRules::Get().ChallengeContentAll(eventId));
  // Resolve is left out because there are no missions to point anywhere; Content searches by type
  // without it.
  return tables;
}

// After this no mission has a null content pointer, since Content falls back to a static row.
void ChallengeTables::Resolve() {
  for (ChallengeMission& mission : missions_) {
    mission.steps = Steps(mission.id);
    mission.progress = Progress(mission.id);
    mission.content = &Content(mission.contentType);
  }
}

// The result is a copy, but its step span and content pointer still lead into these tables, so it
// must not outlive them.
ChallengeMission ChallengeTables::Mission(std::int32_t missionId) const {
  auto it = std::lower_bound(missionById_.begin(), missionById_.end(), missionId,
                             [](const auto& entry, std::int32_t id) { return entry.first < id; });
  if (it != missionById_.end() && it->first == missionId) return missions_[it->second];
  ChallengeMission unlisted;
  unlisted.id = missionId;
  unlisted.steps = Steps(missionId);
  unlisted.progress = Progress(missionId);
  unlisted.content = &Content(std::nullopt);
  return unlisted;
}

// The two bounds enclose the rows of one mission. With mission ids 1, 1, 3, asking for 1 gives
// offset 0 and length 2, and asking for 2 gives offset 2 and length 0.
std::span<const ChallengeStep> ChallengeTables::Steps(std::int32_t missionId) const {
  auto first = std::lower_bound(steps_.begin(), steps_.end(), missionId,
                                [](const ChallengeStep& row, std::int32_t id) { return row.missionId < id; });
  auto last = std::upper_bound(first, steps_.end(), missionId,
                               [](std::int32_t id, const ChallengeStep& row) { return id < row.missionId; });
  // Built from data() and an offset because first may be the end iterator, which must not be
  // dereferenced.
  return {steps_.data() + (first - steps_.begin()), static_cast<std::size_t>(last - first)};
}

// Without a record receivedStep is 0, so a list that shows receivedStep + 1 starts at step 1.
ChallengeProgress ChallengeTables::Progress(std::int32_t missionId) const {
  auto it = std::lower_bound(progress_.begin(), progress_.end(), missionId,
                             [](const auto& entry, std::int32_t id) { return entry.first < id; });
  return it != progress_.end() && it->first == missionId ? it->second : ChallengeProgress{};
}

const ChallengeContent& ChallengeTables::Content(const std::optional<std::string>& contentType) const {
  // Static, so that missions can keep its address for as long as they live, even after their
  // tables have been moved.
  static const ChallengeContent kNone{{}, {}, {}, {}, CategoryColor("")};
  if (!contentType) return kNone;
  // This comparison must order types as the sort in TakeContent does, or the search would miss
  // rows that exist.
  auto it = std::lower_bound(contentByType_.begin(), contentByType_.end(), *contentType,
                             [this](std::size_t at, const std::string& type) { return contentType_[at] < type; });
  return it != contentByType_.end() && contentType_[*it] == *contentType ? content_[*it] : kNone;
}

}  // namespace Velmo::Logic
