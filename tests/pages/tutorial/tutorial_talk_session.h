// A new player on the home page with a tutorial stage held that counts the
// times the tutorial moves it on, for the tests of the talk window and the
// character choice: the talk is driven by taps on its own widgets.
#pragma once

#include <memory>
#include <string>

#include "app/tutorial/tutorial_manager.h"
#include "engine/ui/ui_driver.h"
#include "masterdata/dto_cache.h"
#include "masterdata/file_key.h"
#include "masterdata/records/tutorial.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::TutorialTests {

// Counts its moves and never ends.
class CountingStage : public Tutorial::ITutorialStep {
 public:
  explicit CountingStage(int* moves) : moves_(moves) {}
  bool NeedUpdateIfSceneChanged() const override { return false; }
  void Start() override {}
  bool MoveNext() override {
    ++*moves_;
    return true;
  }

 private:
  int* moves_;
};

class TalkSession : public ::testing::Test {
 protected:
  static constexpr const char* kScreen = "TutorialTalk/ScreenButton";

  void SetUp() override {
    home = HomeTests::PlayToHome(dir.path(), FixturePlayer());
    ASSERT_EQ(home.status, 0) << home.transcript;
    ASSERT_TRUE(home.WaitForForcedInformation());
    ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/InformationPopup/PopupBody/CloseButton"));
    ASSERT_TRUE(Idle());
    CloseAllPopups();
    HoldCountingStage();
  }
  // A new player by default; the user-info fixture's player, who owns cards, when true.
  virtual bool FixturePlayer() const { return false; }
  void TearDown() override {
    Tutorial::TutorialManager::instance().DestroyComponents();
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  void HoldCountingStage(Tutorial::TutorialStep step = Tutorial::TutorialStep::Prologue) {
    moves = 0;
    int* counter = &moves;
    Tutorial::TutorialManager& tutorial = Tutorial::TutorialManager::instance();
    tutorial.Initialize(step, [counter](Tutorial::TutorialStep) { return std::make_unique<CountingStage>(counter); });
    tutorial.StartTutorial();
  }
  void CloseAllPopups() {
    for (int guard = 0; guard < 10 && HomeTests::TopPopup(); ++guard) {
      Engine::GameObject* top = HomeTests::TopPopup();
      bool closed = false;
      for (const char* button : {"PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative", "PopupBody/CloseButton",
                                 "PopupBody/ButtonRoot/Positive"}) {
        Engine::GameObject* target = top->Find(button);
        if (!closed && target && target->activeInHierarchy()) closed = Engine::UIDriver::Tap(target);
      }
      ASSERT_TRUE(closed) << top->name();
      ASSERT_TRUE(Idle());
    }
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) home.session->Step();
  }
  // Taps and lets the button's guard against double taps (0.2 s) pass.
  bool Tap(const std::string& path) {
    const bool tapped = Engine::UIDriver::Tap(path);
    Frames(8);
    return tapped;
  }
  static Tutorial::TutorialTalk* Talk() { return Tutorial::TutorialManager::instance().talk(); }
  static std::string Shown(const char* path) {
    const Engine::GameObject* object = Engine::UIDriver::Find(path);
    const auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : std::string("<none>");
  }
  static bool Active(const char* path) {
    const Engine::GameObject* object = Engine::UIDriver::Find(path);
    return object && object->activeInHierarchy();
  }
  // A talk table of the test's own under `index`, from CSV rows.
  static void AddTalkTable(int index, const std::string& rows) {
    auto table = std::make_shared<::DTO::DTOTutorialTalkContainer>();
    const std::string csv =
        "id,name,message,charaImg1,charaImg2,charaImg3,charaImg4,charaImg5,focusType,imageType\n" + rows;
    ASSERT_TRUE(static_cast<DTO::IMasterDataContainer&>(*table).Initialize(csv));
    Game::DTOCache::instance().AddContainer(MasterData::FileKey::Make("tutorial/talk", std::to_string(index)), table);
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
  int moves = 0;
};

}  // namespace Velmo::TutorialTests
