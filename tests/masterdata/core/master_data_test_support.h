// A fresh master-data state per test: an empty temporary folder for the
// downloaded package and one for the app's built-in resources, the manager
// reading from them, and every hook back at its default afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/console.h"
#include "engine/core/date_time.h"
#include "framework/game/game_date_time.h"
#include "masterdata/dto_cache.h"
#include "masterdata/event_table_folder.h"
#include "masterdata/folder_csv_loader.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "masterdata/message_services.h"

class MasterDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    _root = std::filesystem::temp_directory_path() /
            ("velmo_md_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    ResetState();
    // Load failures are logged; the tests read them from the manager instead.
    Velmo::Engine::Console::SetSink([](Velmo::Engine::LogLevel, std::string_view) {});
    auto& manager = Velmo::Game::MasterDataManager::instance();
    manager.UseFolder(PackageFolder());
    manager.SetBuiltInAssets(std::make_shared<Velmo::MasterData::FolderTextAssets>(BuiltInFolder()));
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
    Velmo::MasterData::EventTableFolder::SetModuleResolver({});
    Velmo::Game::GameDateTime::ResetForTests();
    Velmo::Engine::WallClock::Reset();
  }

  std::filesystem::path PackageFolder() const { return _root / "package"; }
  std::filesystem::path BuiltInFolder() const { return _root / "builtin"; }

  // Writes <package>/<key>.csv; creating the folder makes the package ready.
  void WriteTable(std::string_view key, std::string_view text) const { WriteFile(PackageFolder(), key, text); }
  void WriteBuiltIn(std::string_view name, std::string_view text) const { WriteFile(BuiltInFolder(), name, text); }

  static void WriteFile(const std::filesystem::path& folder, std::string_view key, std::string_view text) {
    std::filesystem::path file = folder / (std::string(key) + ".csv");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

 private:
  std::filesystem::path _root;
};
