// The event popups of works, rankings and guild benefits from their bundle
// layouts over a copy of the content set's master tables, to which a test
// adds the rows its case needs (events of other kinds, a work that needs a
// pass), and the player's event record as the test sets it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ui/text.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/master_data_manager.h"
#include "player/store/user_data.h"
#include "tests/boot/booted_app.h"
#include "tests/ui/ui_test_support.h"
#include "ui/button_base.h"

namespace Velmo::App::Testing {

inline constexpr int kPointEvent = 101;
inline constexpr int kTicketItem = 10101;
inline constexpr const char* kEventManagerHeader =
    "id,type,terms,moduleName,title,bgm,startAt,endAt,centerChoiceAt,rankingAggregatedAt,rankingBenefitAt,"
    "lotteryConfirmAt,completedAt,guildOpenAt,guildCloseAt\n";

class EventPopupsTest : public ::Velmo::Testing::BootedUITest {
 protected:
  void SetUp() override {
    BootedUITest::SetUp();
    std::filesystem::copy(::Velmo::Testing::ShareFolder() / "master", root / "package",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    Game::MasterDataManager::instance().UseFolder(root / "package");
    Game::MasterDataAccessor::Clear();
    Player::UserData::set_Event({});
  }

  // Adds lines to a master table of the package (a new file starts with
  // `header`).
  void AddRows(const std::string& key, const std::string& header, const std::string& lines) {
    const std::filesystem::path file = root / "package" / (key + ".csv");
    const bool fresh = !std::filesystem::exists(file);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::app);
    if (fresh) out << header;
    out << lines;
    Game::MasterDataAccessor::Clear();
  }
  // An event of another kind in its own folder.
  void AddEvent(int id, const std::string& kind, const std::string& module) {
    AddRows("event/manager", kEventManagerHeader,
            std::to_string(id) + "," + kind + ",0," + module + ",,,2026-01-01 00:00:00,2030-12-31 23:59:59,,,,,,,\n");
  }

  // The bundle popups from the repository's layouts.
  void MakeReady() {
    UI::PopupFactory::SetLoader(std::make_shared<UI::Testing::StandInBundles>(
        root / "bundles", Engine::LayoutFiles::SourceFolder() / "bundles"));
    bool ready = false;
    Popups().Initialize([&ready] { ready = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return ready; }, 20));
  }

  template <class T>
  T* Top() {
    return dynamic_cast<T*>(Popups().currentPopup());
  }
  // A widget of the popup on top, below its body; fails the test when the
  // path names none.
  Engine::GameObject* At(const std::string& below) {
    Engine::GameObject* found = nullptr;
    if (auto* top = dynamic_cast<UI::PopupBaseCore*>(Popups().currentPopup()))
      found = top->gameObject()->Find(std::string("PopupBody/") + below);
    EXPECT_NE(found, nullptr) << below;
    return found;
  }
  std::string TextAt(const std::string& below) {
    Engine::GameObject* object = At(below);
    auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : std::string("<no text>");
  }
  bool ShownAt(const std::string& below) {
    Engine::GameObject* object = At(below);
    return object && object->activeSelf();
  }
  bool EnabledAt(const std::string& below) {
    Engine::GameObject* object = At(below);
    auto* button = object ? object->GetComponent<UI::ButtonBase>() : nullptr;
    return button && button->IsEnable();
  }
};

}  // namespace Velmo::App::Testing
