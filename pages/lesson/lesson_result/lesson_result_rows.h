// The result rows of a deck's cards and characters: each shows a picture,
// the level and the experience gained, and a gauge that fills level by
// level from the state before the play to the state after it. The row
// advances a private copy of the state before, one level per fill, so the
// caller's records never change; a skip jumps to the final state. A
// campaign balloon shows when an experience campaign raised the gain.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/widgets/large_card.h"
#include "engine/anim/animator.h"
#include "engine/anim/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/records/card.h"
#include "player/records/chara.h"
#include "ui/decorative_widgets.h"

namespace Velmo::Pages::Lesson {

// The gauge of a character row; the card gauge adds the level and the
// gained experience.
class LessonResultCharaExpGauge : public Engine::ComponentBase<LessonResultCharaExpGauge> {
 public:
  static constexpr double kDelaySeconds = 0.2;
  static constexpr double kDurationSeconds = 0.5;

  Engine::Handle<Engine::Slider> _expGuage;
  Engine::Handle<Engine::Text> _exp;
  Engine::Handle<Engine::Text> _expNext;
  Engine::Handle<Engine::Animator> _expAnimator;
  Engine::Handle<Engine::Animator> _levelAnimator;

  static void RegisterLayoutType();
  void SetData(const Logic::Chara& chara);
  void SetExpText(const std::string& exp, const std::string& next);
  void GuageAnimation(float from, float to, std::function<void()> callback);
  void SkipAnimation();
  bool IsPlayingAnimation() const { return _animation.IsActive(); }
  float fill() const;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  // Both gauges' texts and fill; a span of 0 gives an empty gauge.
  void SetGauge(bool atCap, std::int64_t exp, std::int64_t total, std::int64_t next);

 private:
  Engine::TweenHandle _animation;
};

class LessonResultCardExpGauge : public Engine::ComponentBase<LessonResultCardExpGauge, LessonResultCharaExpGauge> {
 public:
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _giveExpText;

  static void RegisterLayoutType();
  void SetData(const Player::Card& card);
  void SetLevelText(std::int32_t level, std::int64_t giveExp);

  void RemapReferences(const Engine::ReferenceMap& map) override;
};

class LessonResultCardListItem : public Engine::ComponentBase<LessonResultCardListItem> {
 public:
  Engine::Handle<App::LargeCard> _cardImage;
  Engine::Handle<LessonResultCardExpGauge> _expGauge;
  Engine::Handle<UI::CommonCampaignBalloon> _campaignBalloon;

  static void RegisterLayoutType();
  void Show(const Player::Card& card, const Player::Card& prevCard, std::int32_t campaignId);
  void SkipAnimation();
  bool IsPlayingAnimation() const;
  void InitializeCampaign(std::int32_t campaignId);
  void StartGaugeUpAnimation();
  const Player::Card& prevCopy() const { return _prevCard; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _cardImage.Remap(map);
    _expGauge.Remap(map);
    _campaignBalloon.Remap(map);
  }

 private:
  Player::Card _card;
  Player::Card _prevCard;
};

class LessonResultCharaListItem : public Engine::ComponentBase<LessonResultCharaListItem> {
 public:
  Engine::Handle<Engine::Image> _memberImage;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<Engine::Text> _levelText;
  Engine::Handle<Engine::Text> _giveExpText;
  Engine::Handle<LessonResultCharaExpGauge> _expGauge;
  Engine::Handle<UI::CommonCampaignBalloon> _campaignBalloon;

  static void RegisterLayoutType();
  void Show(const Logic::Chara& chara, const Logic::Chara& prevChara, std::int32_t campaignId, bool isLesson,
            const std::string& imageName);
  void SkipAnimation();
  bool IsPlayingAnimation() const;
  void InitializeCampaign(std::int32_t campaignId, bool isLesson);
  void StartGaugeUpAnimation();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _memberImage.Remap(map);
    _nameText.Remap(map);
    _levelText.Remap(map);
    _giveExpText.Remap(map);
    _expGauge.Remap(map);
    _campaignBalloon.Remap(map);
  }

 private:
  Logic::Chara _chara;
  Logic::Chara _prevChara;
};

}  // namespace Velmo::Pages::Lesson
