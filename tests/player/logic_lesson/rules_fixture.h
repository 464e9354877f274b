// What every rule test stands on: a fresh store holding the test's player
// record, an empty master-data package the test fills, the server clock
// pinned at 2026-03-10 12:00:00, event master data set by hand, and the
// rules' hooks to the app layer reset.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/testing/frame_harness.h"
#include "masterdata/message_services.h"
#include "player/logic/rule_hooks.h"
#include "player/store/user_data.h"
#include "tests/player/fake_event_rules.h"
#include "tools/master_fixture.h"
#include "tools/pinned_clock.h"

namespace Velmo::PlayerTests {

// The fake event rules with playable events and event lesson tables.
class LessonEventRules : public FakeEventRules {
 public:
  std::vector<std::int32_t> playable;
  std::map<std::int32_t, std::vector<::DTO::DTOLessonMain>> lessons;
  std::map<std::int32_t, std::vector<::DTO::DTOLessonMainMission>> missions;
  std::map<std::int32_t, std::vector<::DTO::DTOLessonMainTalkTitle>> talkTitles;  // by stage id

  std::vector<std::int32_t> GetPlayableEventIdList() const override { return playable; }
  std::vector<::DTO::DTOLessonMain> LessonAll(std::int32_t eventId) const override { return Of(lessons, eventId); }
  std::vector<::DTO::DTOLessonMainMission> LessonMissionAll(std::int32_t eventId) const override {
    return Of(missions, eventId);
  }
  std::vector<::DTO::DTOLessonMainTalkTitle> LessonTalkTitleAll(std::int32_t, std::int32_t stageId) const override {
    return Of(talkTitles, stageId);
  }
  std::string GetMessage(std::int32_t eventId, std::string_view name) const override {
    return "event" + std::to_string(eventId) + ":" + std::string(name);
  }

 private:
  template <class T>
  static std::vector<T> Of(const std::map<std::int32_t, std::vector<T>>& map, std::int32_t key) {
    auto it = map.find(key);
    return it == map.end() ? std::vector<T>() : it->second;
  }
};

class RulesTest : public ::testing::Test {
 protected:
  RulesTest() : events(std::make_shared<LessonEventRules>()) {
    Logic::EventMasterRules::Set(events);
    Player::UserData::set_data(Player::User());
    Player::UserData::set_Event(Logic::Event());
  }
  ~RulesTest() override {
    Logic::RuleHooks::Reset();
    MasterData::MessageServices::Reset();
    Logic::EventMasterRules::Set(nullptr);
  }

  static Player::User& user() { return Player::UserData::data(); }
  // The stored module of an event's kind; the kind is set here.
  Logic::EventUser& EventPlayer(std::int32_t eventId, Logic::EventType kind) {
    events->kinds[eventId] = kind;
    Logic::EventModule* module = Player::UserData::Event().ModuleOfKind(kind);
    module->eventId = eventId;
    return module->User;
  }
  static void InTutorial(bool running) {
    Logic::RuleHooks::SetTutorialProbe([running] { return running; });
  }

  // The harness starts from a clean device clock, so the pin comes after it.
  Engine::Testing::FrameHarness harness{0.1};
  Tools::PinnedClock clock{Engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
  std::shared_ptr<LessonEventRules> events;
  Tools::MasterFixture master;
};

}  // namespace Velmo::PlayerTests
