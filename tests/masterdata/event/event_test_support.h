// A fresh master-data state per event test: an empty package folder read by
// the manager, the event tables finding their folders through the schedule,
// and the server clock pinned to a moment the test sets.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/console.h"
#include "masterdata/dto_cache.h"
#include "masterdata/event/event_services.h"
#include "masterdata/event/event_term.h"
#include "masterdata/event_table_folder.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"
#include "tests/masterdata/catalogue/round_trip.h"
#include "tools/event_folder_fixture.h"

class EventMasterTest : public ::testing::Test {
 protected:
  using EventType = EnumList::EventType;

  void SetUp() override {
    static std::atomic<int> counter{0};
    _root = std::filesystem::temp_directory_path() /
            ("velmo_event_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    ResetState();
    Velmo::Engine::Console::SetSink([](Velmo::Engine::LogLevel, std::string_view) {});
    Velmo::Game::MasterDataManager::instance().UseFolder(_root);
    Velmo::MasterData::InstallEventModuleResolver();
    Velmo::MasterData::EventServices::SetClock([this] { return _now; });
    SetNow("2030-01-01 00:00:00");
  }

  void TearDown() override {
    ResetState();
    Velmo::Engine::Console::SetSink({});
    std::filesystem::remove_all(_root);
  }

  static void ResetState() {
    Velmo::Game::MasterDataAccessor::Clear();
    Velmo::Game::MasterDataManager::ResetForTests();
    Velmo::Game::DTOCache::ResetForTests();
    Velmo::MasterData::MessageServices::Reset();
    Velmo::MasterData::EventServices::Reset();
    Velmo::MasterData::EventTableFolder::SetModuleResolver({});
  }

  void SetNow(std::string_view text) {
    auto parsed = Velmo::MasterData::EventTerm::ParseDate(text);
    ASSERT_TRUE(parsed) << text;
    _now = *parsed;
  }
  void Shift(int seconds) { _now = _now + Velmo::Engine::TimeSpan::FromSeconds(seconds); }

  // Writes <root>/<key>.csv.
  void WriteTable(std::string_view key, std::string_view text) const {
    std::filesystem::path file = _root / (std::string(key) + ".csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

  // The schedule with one row per event: id, type, module and the dates
  // that the test names (every other column empty).
  static std::string ScheduleHeader() {
    return "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,rankingBenefitAt,"
           "lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n";
  }

  static DTO::Accessor::EventManagerMasterAccessor& Events() {
    return Velmo::Game::MasterDataAccessor::eventManager();
  }

  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
  Velmo::Engine::DateTime _now;
};
