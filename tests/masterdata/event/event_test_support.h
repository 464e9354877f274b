// A fresh master-data state per event test (MasterDataTest) with the event
// tables finding their folders through the schedule and the server clock
// (the device clock, pinned, with the server's offset at zero) at a moment
// the test sets.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "masterdata/event/event_services.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/event_term.h"
#include "tests/masterdata/catalogue/round_trip.h"
#include "tests/masterdata/core/master_data_test_support.h"
#include "tools/event_folder_fixture.h"

class EventMasterTest : public MasterDataTest {
 protected:
  using EventType = EnumList::EventType;

  void SetUp() override {
    MasterDataTest::SetUp();
    Velmo::MasterData::InstallEventModuleResolver();
    SetNow("2030-01-01 00:00:00");
  }

  void TearDown() override {
    Velmo::MasterData::EventServices::Reset();
    Velmo::Engine::WallClock::Reset();
    Velmo::Game::GameDateTime::ResetForTests();
    MasterDataTest::TearDown();
  }

  void SetNow(std::string_view text) {
    auto parsed = Velmo::MasterData::EventTerm::ParseDate(text);
    ASSERT_TRUE(parsed) << text;
    Velmo::Engine::WallClock::Pin(*parsed);
    Velmo::Game::GameDateTime::Reset(*parsed);
  }
  void Shift(int seconds) { Velmo::Engine::WallClock::Advance(Velmo::Engine::TimeSpan::FromSeconds(seconds)); }

  // The schedule with one row per event: id, type, module and the dates
  // that the test names (every other column empty).
  static std::string ScheduleHeader() {
    return "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,rankingBenefitAt,"
           "lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n";
  }

  static DTO::Accessor::EventManagerMasterAccessor& Events() { return Velmo::Game::MasterDataAccessor::eventManager(); }

  std::filesystem::path Root() const { return PackageFolder(); }
};
