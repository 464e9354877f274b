// The tables that the missions of one kind read, indexed once: the mission
// rows in table order, each with its step rows, the player's progress record
// of it and what its content row gives. A mission list builds one per
// refresh and every record of the list reads it, so a list of n missions
// costs O(n + rows); a record that looked everything up alone would walk,
// and for an event convert, the whole tables once per mission.
//
//   ChallengeTables tables(eventId, EnumList::ChallengeType::Common);
//   for (const ChallengeMission& mission : tables.Missions())
//     Challenge record(tables, mission, mission.progress.receivedStep + 1, mission.progress.value);
//
// It copies what it reads, so it stays valid after a registry clear, but it
// does not see later changes of the tables or of the player's progress: a
// refresh builds a new one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/records/challenge.h"
#include "masterdata/text.h"
#include "player/logic/shared_text.h"

namespace EnumList {

enum class ChallengeType : int { None = 0, Common = 1, Daily = 2, Beginner = 3, Board = 4 };

}  // namespace EnumList

namespace Velmo::Logic {

// A table text as a record text: absent when the cell was empty or the
// column missing. A plain text column is always present.
inline std::optional<std::string> CopyText(const Velmo::DTO::Text& text) {
  return text.IsSet() ? std::optional<std::string>(text) : std::nullopt;
}
inline std::optional<std::string> CopyText(const std::string& text) { return text; }

// One step row of a mission.
struct ChallengeStep {
  std::int32_t missionId = 0;
  std::int32_t id = 0;
  std::int32_t value = 0;  // the step's target
  std::int32_t step = 0;
  std::int32_t rewardGroupId = 0;
};

// What a mission record takes from its content row: the texts, absent when
// the cell was empty, and the category colour text. Every record of the
// content type shares them.
struct ChallengeContent {
  std::optional<SharedText> description;  // message name
  std::optional<SharedText> howTo;
  std::optional<SharedText> transition;
  std::optional<SharedText> categoryText;
  SharedText categoryColor;
};

// The player's record of a mission; all zero when there is none.
struct ChallengeProgress {
  std::int32_t currentStep = 0;
  std::int32_t receivedStep = 0;
  std::int32_t value = 0;
};

// One mission row (its content type and condition, absent when the cell was
// empty) with what its records read: its step rows in table order, the
// player's first record of it and what its content row gives.
struct ChallengeMission {
  std::int32_t id = 0;
  std::optional<std::string> contentType;
  std::optional<std::string> condition;
  std::span<const ChallengeStep> steps;
  ChallengeProgress progress;
  const ChallengeContent* content = nullptr;
};

class ChallengeTables {
 public:
  // The missions of a type: the plain tables and the player record's
  // progress, or, for an event id of 1 or more, the event's own tables and
  // the progress in the module of the event's kind. Beginner missions have
  // no event tables and read the plain ones also for an event; the content
  // rows are the event's whenever an event id is given. `None` and `Board`
  // read no missions.
  ChallengeTables(std::int32_t eventId, EnumList::ChallengeType type);
  // The common missions of a campaign's numbered tables and the campaign
  // progress (matched on the mission alone), with the plain content rows;
  // nothing for campaign 0 or another type.
  static ChallengeTables OfCampaign(std::int32_t campaignId, EnumList::ChallengeType type);
  // Only the content rows of an event (none for an event id below 1), as a
  // campaign board panel reads them.
  static ChallengeTables OfEventContent(std::int32_t eventId);

  // The missions point into the tables: moved, never copied.
  ChallengeTables(ChallengeTables&&) = default;
  ChallengeTables& operator=(ChallengeTables&&) = default;
  ChallengeTables(const ChallengeTables&) = delete;
  ChallengeTables& operator=(const ChallengeTables&) = delete;
  ~ChallengeTables() = default;

  // Whether the records of these tables take their step, mission and
  // progress rows from them; the types that have none leave those fields.
  bool ReadsMissions() const { return readsMissions_; }

  EnumList::ChallengeType Type() const { return type_; }
  std::int32_t EventId() const { return eventId_; }

  // The mission rows in table order.
  const std::vector<ChallengeMission>& Missions() const { return missions_; }
  // The first mission row of that id; for an id without a row, a mission
  // without texts that still has the step rows and progress of the id.
  ChallengeMission Mission(std::int32_t missionId) const;
  // What the first content row of the type gives; the empty row's texts
  // (none, and the grey colour) for no type or a type without a row.
  const ChallengeContent& Content(const std::optional<std::string>& contentType) const;

 private:
  ChallengeTables() = default;
  template <class Rows>
  void TakeMissions(const Rows& rows);
  template <class Rows, class Key>
  void TakeSteps(const Rows& rows, Key key);
  template <class Records, class Key>
  void TakeProgress(const Records& records, Key key);
  template <class Rows>
  void TakeContent(const Rows& rows);
  // Points every mission at its steps, progress and content.
  void Resolve();
  std::span<const ChallengeStep> Steps(std::int32_t missionId) const;
  ChallengeProgress Progress(std::int32_t missionId) const;

  EnumList::ChallengeType type_ = EnumList::ChallengeType::None;
  std::int32_t eventId_ = 0;
  bool readsMissions_ = false;
  std::vector<ChallengeMission> missions_;
  // Positions in missions_ by mission id; equal ids in table order.
  std::vector<std::pair<std::int32_t, std::size_t>> missionById_;
  // The step rows grouped by mission, each mission's in table order.
  std::vector<ChallengeStep> steps_;
  // The first progress record of each mission, by mission id.
  std::vector<std::pair<std::int32_t, ChallengeProgress>> progress_;
  // What the content rows give, in file order with their types, and the
  // position of the first row of each type, by type.
  std::vector<ChallengeContent> content_;
  std::vector<std::string> contentType_;
  std::vector<std::size_t> contentByType_;
};

}  // namespace Velmo::Logic
