// A work play over scripted views: a fresh app (settings record in the
// test's folder), a small master package (six members, one card each, a
// part skill of member 1 in part 1, the combo and boost constants, a
// campaign of work 1 at rate 1.5), work team 1 holding the six cards, and
// views that hold their callback until the test moves them on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "pages/work/game/work_end_request.h"
#include "pages/work/game/work_state_manager.h"
#include "player/logic/work_logic.h"
#include "player/store/user_data.h"
#include "tests/app/settings/settings_fixture.h"

namespace Velmo::PagesTests {

class ScriptedViews : public Pages::Work::IWorkGameViews {
 public:
  std::vector<std::string> shown;
  Done pending;
  Picked pick;
  std::vector<Logic::AppealCardSet> offered;
  std::vector<Pages::Work::RunningInput> running;
  bool resultOpened = false;

  void ShowReady(std::shared_ptr<Player::WorkDeck>, Done done) override { Hold("Ready", std::move(done)); }
  void ShowPassiveSkill(const Pages::Work::PassiveSkillInput&, Done done) override {
    Hold("PassiveSkill", std::move(done));
  }
  void ShowSpecialEffectCard(const Pages::Work::SpecialEffectInput&, Done done) override {
    Hold("SpecialEffectCard", std::move(done));
  }
  void ShowAppealChance(const std::vector<Player::Card>&, Done done) override { Hold("AppealChance", std::move(done)); }
  void ShowSelectAppealMember(std::int32_t turn, const std::vector<Logic::AppealCardSet>& sets,
                              Picked picked) override {
    shown.push_back("Select" + std::to_string(turn));
    offered = sets;
    pick = std::move(picked);
  }
  void ShowRunning(const Pages::Work::RunningInput& input, Done done) override {
    running.push_back(input);
    Hold("Running", std::move(done));
  }
  void CloseSelectAppealMember() override { shown.emplace_back("CloseSelect"); }
  void ShowActiveSkill(const Pages::Work::ActiveSkillInput&, Done done) override {
    Hold("ActiveSkill", std::move(done));
  }
  void ShowFinish(Done done) override { Hold("Finish", std::move(done)); }
  void OpenResult() override { resultOpened = true; }

  // Moves the shown view on; a selection picks by the auto rule, or the
  // given set positions.
  void Next(std::optional<std::array<int, 3>> positions = std::nullopt) {
    if (pick) {
      Picked picked = std::exchange(pick, nullptr);
      std::vector<Logic::AppealCardSet> sets = Logic::WorkLogic::GetBestCardSetSelectionsIn(offered);
      if (positions) sets = {offered[(*positions)[0]], offered[(*positions)[1]], offered[(*positions)[2]]};
      picked(sets[0], sets[1], sets[2]);
      return;
    }
    if (pending) std::exchange(pending, nullptr)();
  }

 private:
  void Hold(const char* name, Done done) {
    shown.emplace_back(name);
    pending = std::move(done);
  }
};

class WorkGameTest : public AppTests::SettingsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  Pages::Work::WorkStartParam Param() const;
  // A machine over `views`; its end request is recorded and answered at once.
  std::unique_ptr<Pages::Work::WorkStateManager> Machine(ScriptedViews& views,
                                                         const Pages::Work::WorkStartParam& param);
  // The play the detail page would leave: cleared and filled from the
  // parameter, written.
  void StartPlay(const Pages::Work::WorkStartParam& param);
  // The app killed and started again over the same folders: the settings
  // record is read back from its file.
  void Relaunch();
  // Moves the views on until the result opens (at most `steps` moves).
  static void PlayToEnd(ScriptedViews& views, int steps = 60);

  std::vector<std::vector<API::WorkTurn>> endsSent;
};

}  // namespace Velmo::PagesTests
