// The parts of a lesson skill cut-in layout besides the character's
// motion: `SkillAction`, the cut-in's root, which hands the character to
// its `SkillSkeletonMotion` and plays the layout's own time line of steps
// on game time, ending the cut-in by its time limit if the motion's finish
// never comes; `SkillBgAnimation`, the background's triggers (bubbles that
// break up, a duck that attacks); `SkillAnimationSample`, the preview
// stage that colours its background by member and shows the card; and
// `Movie`, a video player drawn full screen on the main camera.
#pragma once

#include <boost/describe.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/widgets/skill_skeleton_motion.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace Velmo::App {

// One step of the cut-in's time line: at `time` seconds after the start the
// motion's step named `method` runs.
struct SkillStep {
  double time = 0;
  std::string method;
};
BOOST_DESCRIBE_STRUCT(SkillStep, (), (time, method))

class SkillAction : public Engine::ComponentBase<SkillAction> {
 public:
  static constexpr float kDefaultTimeLimit = 10;

  // Set by the layout.
  Engine::Handle<SkillSkeletonMotion> _skillSkeleton;
  std::vector<SkillStep> _steps;
  float _timeLimit = kDefaultTimeLimit;

  SkillAction() = default;
  SkillAction(const SkillAction& other)
      : ComponentBase(other),
        _skillSkeleton(other._skillSkeleton),
        _steps(other._steps),
        _timeLimit(other._timeLimit) {}
  SkillAction& operator=(const SkillAction&) = delete;

  // Starts the cut-in with the member's character; `onFinished` runs once:
  // at the motion's finish or when the time limit has passed, and at once
  // without a motion to hand the character to.
  void Initialize(Engine::SkeletonAnimation* skeleton, std::function<void()> onFinished);
  bool isPlaying() const { return playing_; }
  double elapsed() const { return elapsed_; }

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override { _skillSkeleton.Remap(map); }

 protected:
  void Update() override;

 private:
  void Finish();

  std::function<void()> onFinished_;
  bool playing_ = false;
  double elapsed_ = 0;
  size_t nextStep_ = 0;
};

class SkillBgAnimation : public Engine::ComponentBase<SkillBgAnimation> {
 public:
  // Set by the layout.
  std::vector<Engine::Handle<Engine::GameObject>> Bubbles;
  Engine::Handle<Engine::GameObject> duck;

  SkillBgAnimation() = default;
  SkillBgAnimation(const SkillBgAnimation& other) : ComponentBase(other), Bubbles(other.Bubbles), duck(other.duck) {}
  SkillBgAnimation& operator=(const SkillBgAnimation&) = delete;

  // "attack" on the animator of each of the first `cnt` bubbles.
  void BubblesBreakUp();
  // "attack" on the duck's animator.
  void DuckAttack();
  Engine::Animator* lastTriggered() const { return anim.get(); }
  int bubbleCount() const { return cnt; }

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Start() override { cnt = static_cast<int>(Bubbles.size()); }

 private:
  void Attack(const Engine::Handle<Engine::GameObject>& object);

  Engine::Handle<Engine::Animator> anim;
  int cnt = 0;
};

class SkillAnimationSample : public Engine::ComponentBase<SkillAnimationSample>,
                             public Engine::IAnimationEventReceiver {
 public:
  static constexpr size_t kSpots = 11;

  // Set by the layout.
  int _memberId = 1;
  std::vector<Engine::Color> _colors;
  std::vector<Engine::Handle<Engine::Image>> _spot_group;
  Engine::Handle<Engine::Image> _bg_color;
  Engine::Handle<Engine::GameObject> _cutin;
  Engine::Handle<Engine::GameObject> _bg_once;
  // Shows the card in the cut-in; the lesson's cut-in view sets it.
  std::function<void(int cardId)> showCard;

  SkillAnimationSample() = default;
  SkillAnimationSample(const SkillAnimationSample& other);
  SkillAnimationSample& operator=(const SkillAnimationSample&) = delete;

  // Shows the stage in the member's colour (a member without a colour
  // keeps the layout's) and the card in the cut-in.
  void StartAnimation(int cardId);
  // The animation event that shows the one-time background.
  void bganim();
  bool OnAnimationEvent(std::string_view method, std::string_view argument) override;

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
};

class Movie : public Engine::ComponentBase<Movie> {
 public:
  static void RegisterLayoutType();

 protected:
  void Awake() override;
};

// Registers the skill cut-in widgets with the layout registry and the
// effects' animator controller with the built-in resources, which each
// start-up calls again.
void RegisterSkillCutInWidgetTypes();

}  // namespace Velmo::App
