/*
 * Carries out the shared set-up and the helpers of the settings tests. The helpers find the
 * record's file through the save layer, decrypt it and parse it, each step passing on an empty
 * result when the one before found nothing. A restart drops the record and the save singletons but
 * keeps the folders, so the next access works from what is on disk.
 */
#include "tests/app/settings/settings_fixture.h"
#include "tests/app/tutorial/idle_stage.h"

#include <filesystem>
#include <fstream>

#include "app/settings/velmo_save_load_event_hander.h"
#include "app/tutorial/tutorial_manager.h"
#include "boot/page_types.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "engine/io/free_space.h"
#include "framework/config/game_config.h"
#include "framework/game/game_save_data.h"
#include "framework/game/velmo_save_data.h"
#include "framework/game/velmo_temporary_save_data.h"
#include "framework/storage/local_file.h"
#include "framework/storage/local_save.h"

namespace Velmo::AppTests {

namespace {

// The save singletons are static, so without this one run's loaded data and unreadable-file marks
// would reach the next.
void ResetSaves() {
  Game::VelmoSaveData::ResetForTests();
  Game::VelmoTemporarySaveData::ResetForTests();
  Game::GameSaveData::ResetForTests();
  Game::GameTemporarySaveData::ResetForTests();
  Storage::LocalSaveDirect::ForgetUnreadableMarksForTests();
}

}  // namespace

void SettingsTest::SetUp() {
  BootedUITest::SetUp();
  UsePackageFolder();
}

void SettingsTest::Restart() {
  App::AppliSaveData::DestroyInstance();
  // The destroyed record goes away with the frame step, so the step has to come before the save
  // layer is reset.
  harness.Step();
  ResetSaves();
}

std::string SettingsTest::StoredPath() {
  const auto fileName = Storage::SaveDataDynamicController::FindFileName(App::AppliSaveData::DataObject::kSaveTypeName);
  return fileName ? Storage::PersistentFile::AppendPersistentPath(*fileName) : std::string();
}

std::string SettingsTest::StoredText() {
  const std::string path = StoredPath();
  if (path.empty()) return {};
  const auto read = Storage::LocalSaveDirect::LoadText(path, Game::GameConfig::Get().AppSettingsSavePassword);
  return read ? read.value : std::string();
}

boost::json::object SettingsTest::StoredJson() {
  const std::string text = StoredText();
  if (text.empty()) return {};
  boost::system::error_code ec;
  boost::json::value value = boost::json::parse(text, ec);
  // A parse error or a value other than an object also gives an empty object, so tests should
  // check for content before calling at(), which throws on a missing key.
  return !ec && value.is_object() ? value.as_object() : boost::json::object();
}

void SettingsTest::WriteTable(std::string_view fileKey, std::string_view csv) {
  const std::filesystem::path file = root / "package" / (std::string(fileKey) + ".csv");
  // A key may contain a folder, as "review/type" does, so the parent is created first.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::trunc) << csv;
  // Tables already read are cached; without the clear a test that rewrites a table would go on
  // seeing the old rows. The temporary stream has closed the file by now.
  Game::MasterDataAccessor::Clear();
}

void SettingsTest::SetTutorialStep(bool running) {
  auto& tutorial = Tutorial::TutorialManager::instance();
  if (running) {
    TutorialTests::HoldIdleStage(Tutorial::TutorialStep::Lesson);
  } else {
    tutorial.DestroyComponents();
  }
}

}  // namespace Velmo::AppTests
