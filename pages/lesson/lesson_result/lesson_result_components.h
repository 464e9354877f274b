// The parts of the lesson result page, shown one after another: the
// producer panel (player level gauge, training points, candies), the card
// rows, the character rows, the character stories unlocked and the
// missions. Each reports whether it still animates (a tap then skips it)
// and whether the page moves on by itself once it is done.
#pragma once

#include <cstdint>
#include <vector>

#include "app/shell/icon.h"
#include "app/widgets/lesson_result_user_level.h"
#include "app/widgets/mission_list_item.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pages/lesson/lesson_result/lesson_result_data.h"
#include "pages/lesson/lesson_result/lesson_result_rows.h"

namespace Velmo::Pages::Lesson {

// The contract between the page and its parts. A part is asked IsNeedShow when its turn comes;
// then follow Show, IsPlayingAnimation until it is done, and Hide once the next part shows. The
// defaults describe a part that is passed over, so one that is to appear overrides at least
// IsNeedShow and Show.
class LessonResultComponent : public Engine::ComponentBase<LessonResultComponent> {
 public:
  virtual bool IsPlayingAnimation() const { return false; }
  // False means the page stays on the finished part until the player taps.
  virtual bool IsAutoUpdate() const { return false; }
  virtual bool IsNeedShow(LessonResultData& /*data*/) const { return false; }
  virtual void Show(LessonResultData& /*data*/) {}
  // The page also calls this on parts not yet shown, to start with all of them hidden.
  virtual void Hide() { gameObject()->SetActive(false); }
  virtual void SkipAnimation() {}
};

// The candies among the rewards, one icon per candy item.
class LessonResultReward : public Engine::ComponentBase<LessonResultReward> {
 public:
  Engine::Handle<App::Icon> _itemIcon;
  Engine::Handle<Engine::GameObject> _itemArea;

  static void RegisterLayoutType();
  void Initialize(const std::vector<Logic::Reward>& rewards);
  // The candy rewards summed per item, in item table order.
  static std::vector<Logic::Reward> Candies(const std::vector<Logic::Reward>& rewards);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _itemIcon.Remap(map);
    _itemArea.Remap(map);
  }
};

class LessonResultUser : public Engine::ComponentBase<LessonResultUser, LessonResultComponent> {
 public:
  Engine::Handle<LessonResultReward> _reward;
  Engine::Handle<Engine::Text> _trainingPoint;
  Engine::Handle<App::LessonResultUserLevel> _userLevel;
  Engine::Handle<Engine::Image> _sdChara;
  Engine::Handle<UI::CommonCampaignBalloon> _campaignBalloon;
  // Read at character id minus 1, so the order of the layout's list has to follow the ids.
  std::vector<std::string> _sdSpriteList;

  static void RegisterLayoutType();
  bool IsPlayingAnimation() const override;
  bool IsNeedShow(LessonResultData& /*data*/) const override { return true; }
  void Show(LessonResultData& data) override;
  void SkipAnimation() override;
  // total is the experience at which the level starts and next the one at which it ends, both on
  // the same running scale as exp: 150 between 100 and 200 is 50 into the level.
  void StartAnimation(std::int32_t level, std::int32_t exp, std::int32_t total, std::int32_t next);
  void InitializeCampaign(const LessonResultData& data);

  // A new handle has to be added here as well as to RegisterLayoutType. _sdSpriteList holds plain
  // strings and needs no remapping.
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _reward.Remap(map);
    _trainingPoint.Remap(map);
    _userLevel.Remap(map);
    _sdChara.Remap(map);
    _campaignBalloon.Remap(map);
  }

 private:
  std::int32_t _prevLevel = 0;
  // Keeps SkipAnimation, which can run on a tap and again at the gauge's end, from opening the
  // level-up popup twice.
  bool _levelUpShown = false;
};

class LessonResultCardList : public Engine::ComponentBase<LessonResultCardList, LessonResultComponent> {
 public:
  // One row per deck slot; a row whose slot lies beyond the deck or has no card is hidden.
  std::vector<Engine::Handle<LessonResultCardListItem>> _cardItemList;

  static void RegisterLayoutType();
  bool IsPlayingAnimation() const override;
  bool IsNeedShow(LessonResultData& /*data*/) const override { return true; }
  void Show(LessonResultData& data) override;
  void SkipAnimation() override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& item : _cardItemList) item.Remap(map);
  }
};

class LessonResultCharaList : public Engine::ComponentBase<LessonResultCharaList, LessonResultComponent> {
 public:
  std::vector<Engine::Handle<LessonResultCharaListItem>> _charaItemList;

  static void RegisterLayoutType();
  bool IsPlayingAnimation() const override;
  bool IsNeedShow(LessonResultData& /*data*/) const override { return true; }
  void Show(LessonResultData& data) override;
  void SkipAnimation() override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& item : _charaItemList) item.Remap(map);
  }
};

class LessonResultCharaStoryUnlock : public Engine::ComponentBase<LessonResultCharaStoryUnlock, LessonResultComponent> {
 public:
  static constexpr int kStoryImageId = 1;
  static void RegisterLayoutType();
  bool IsPlayingAnimation() const override;
  bool IsAutoUpdate() const override { return true; }
  bool IsNeedShow(LessonResultData& data) const override { return !data.unlockedCharaStories.empty(); }
  void Show(LessonResultData& data) override;
  void SkipAnimation() override;
};

class LessonResultMission : public Engine::ComponentBase<LessonResultMission, LessonResultComponent> {
 public:
  // Show starts the sequence at MissionClearAnimation, EnterMissionRewards takes the first step
  // once the marks are done, and Update takes the later ones in order up to End.
  enum class State {
    None = 0,
    MissionClearAnimation = 1,
    MissionRewards = 2,
    EventPointResult = 3,
    EventPointRewards = 4,
    EventTicketRewards = 5,
    End = 6
  };
  static constexpr float kClearInterval = 0.5F;

  std::vector<Engine::Handle<App::MissionListItem>> _missionItemList;

  static void RegisterLayoutType();
  // True even before Show and up to End. SkipAnimation is not overridden here, so a skip during
  // the marks or between the popups has no effect.
  bool IsPlayingAnimation() const override { return _state != State::End; }
  bool IsAutoUpdate() const override { return true; }
  bool IsNeedShow(LessonResultData& /*data*/) const override { return true; }
  void Show(LessonResultData& data) override;
  void OnEndAnimation();
  bool IsDroppedEventTicket() const;
  State state() const { return _state; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    for (auto& item : _missionItemList) item.Remap(map);
  }

 protected:
  void Update() override;

 private:
  void EnterMissionRewards();

  // Not owned: points at the data the page passes to Show, and is null before that.
  LessonResultData* _data = nullptr;
  // Number of ends to wait for, the smaller of the mission and row counts: 3 missions on 5 rows
  // wait for 3.
  int _maxMissionCount = 0;
  int _endAnimationCount = 0;
  State _state = State::None;
};

}  // namespace Velmo::Pages::Lesson
