// Event master data for tests: kinds, limits and windows set by hand; the
// shop rows are read from the loaded master data.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "player/event/event_master_rules.h"
#include "player/event/master_data_event_rules.h"

namespace Velmo::PlayerTests {

// Each answer comes from the public fields, which a test may change at any time, even between two
// calls. The defaults describe an event that can be played but whose centre cannot be chosen
// again.
class FakeEventRules : public Logic::IEventMasterRules {
 public:
  std::map<std::int32_t, Logic::EventType> kinds;
  // The key is the event id followed by the shop item id.
  std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> shopLimits;
  std::map<std::int32_t, std::int32_t> currentTerm;
  bool canPlay = true;
  bool canReselect = false;

  // An id that is not listed has kind None, which is how tests get an unknown event.
  Logic::EventType GetType(std::int32_t eventId) const override {
    auto it = kinds.find(eventId);
    return it == kinds.end() ? Logic::EventType::None : it->second;
  }
  bool CanPlay(std::int32_t) const override { return canPlay; }
  bool CanReselectAnyCharas(std::int32_t) const override { return canReselect; }
  std::int32_t GetShopItemUpperLimit(std::int32_t eventId, std::int32_t shopItemId) const override {
    auto it = shopLimits.find({eventId, shopItemId});
    return it == shopLimits.end() ? 0 : it->second;
  }
  Logic::EventScheduleTerm GetSchedule(std::int32_t eventId) const override {
    auto it = currentTerm.find(eventId);
    return {it == currentTerm.end() ? 0 : it->second};
  }
  // Only card master id 10 has a value, and it grows with exceed: 5 + 2 gives 7.
  std::int32_t GetSpecialCardValue(std::int32_t, std::int32_t cardId, std::int32_t exceed) const override {
    return cardId == 10 ? 5 + exceed : 0;
  }
  std::vector<::DTO::DTOWork> WorkAll(std::int32_t, bool isEncore) const override {
    ::DTO::DTOWork row;
    // Different ids show which of the two lists a caller asked for.
    row.id = isEncore ? 900 : 90;
    return {row};
  }
  std::vector<::DTO::DTOItem> ItemAll(std::int32_t) const override { return {}; }
  std::vector<::DTO::DTOWorkStage> WorkStageAll(std::int32_t, std::int32_t workId, bool isEncore) const override {
    ::DTO::DTOWorkStage row;
    row.id = 2;
    // The score encodes the arguments: work 90 gives 900, and encore work 900 gives 9001.
    row.score = workId * 10 + (isEncore ? 1 : 0);
    return {row};
  }
  std::optional<::DTO::DTOShopItem> FindShopItem(std::int32_t eventId, std::int32_t shopItemId) const override {
    // The shop rows come from the real table rules, so a test needs master data loaded to find
    // one.
    return tables.FindShopItem(eventId, shopItemId);
  }
  std::string GetShopItemImageName(std::int32_t eventId, std::int32_t shopItemId) const override {
    return tables.GetShopItemImageName(eventId, shopItemId);
  }

 private:
  Logic::MasterDataEventRules tables;
};

// Installs the fake for one test and puts the plain rules back after it.
class ScopedEventRules {
 public:
  // The installed rules and the public handle are the same object, so changes through the handle
  // take effect at once.
  ScopedEventRules() : rules(std::make_shared<FakeEventRules>()) { Logic::EventMasterRules::Set(rules); }
  // Resetting in the destructor also covers a test that leaves early at a failed ASSERT.
  ~ScopedEventRules() { Logic::EventMasterRules::Set(nullptr); }
  std::shared_ptr<FakeEventRules> rules;
};

}  // namespace Velmo::PlayerTests
