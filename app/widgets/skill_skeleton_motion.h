// Drives the skeletal character of a lesson skill cut-in. The cut-in layout
// (one per member) carries this component with its member, its start
// motion and its anchors and effect objects; the layout's own animation
// calls the steps by name (walk in, start the skill motion, the special
// wait, background first), and the character's animation events switch the
// effect objects per member, play sound effects and end the cut-in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Velmo::App {

class SkillBgAnimation;

class SkillSkeletonMotion : public Engine::ComponentBase<SkillSkeletonMotion>, public Engine::IAnimationEventReceiver {
 public:
  enum class StartMotion {
    wait = 0,
    l_in_walk = 1,
    r_in_walk = 2,
    model_walk = 3,
    shitdown = 4,
    ice_walk = 5,
    wedding_walk = 6,
    none_item = 7,
  };
  // The start motion by its name in the layout; an unknown name is none of them.
  static StartMotion StartMotionNamed(std::string_view name);

  // Set by the layout.
  std::string _start_motion = "wait";
  Engine::Handle<Engine::GameObject> centerPosition;
  Engine::Handle<Engine::GameObject> leftPosition;
  Engine::Handle<Engine::GameObject> rightPosition;
  Engine::Handle<Engine::GameObject> bgObj;
  Engine::Handle<Engine::GameObject> event0Obj;
  Engine::Handle<Engine::GameObject> event1Obj;
  Engine::Handle<Engine::GameObject> event2Obj;
  Engine::Handle<Engine::GameObject> event3Obj;
  int memberId = 0;

  SkillSkeletonMotion() = default;
  // A copy takes the layout's settings, not a character.
  SkillSkeletonMotion(const SkillSkeletonMotion& other);
  SkillSkeletonMotion& operator=(const SkillSkeletonMotion&) = delete;

  // Takes the character built for the cut-in (hidden and placed at the start
  // anchor, scaled back from its build scale) and what to run at the end.
  void Initialize(Engine::SkeletonAnimation* skeleton, std::function<void()> onFinished);

  void ChangeStartMotion();
  void SkillMotionStart();
  void specialWait();
  void BgObjFirst();
  void OnEvent(Engine::TrackEntry& entry, const Engine::SkeletonEvent& event);

  // The steps by name, as the layout's animation calls them.
  bool OnAnimationEvent(std::string_view method, std::string_view argument) override;

  Engine::SkeletonAnimation* skeleton() const { return _skeleton.get(); }
  Engine::Vector3 startPosition() const { return pos; }

  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::GameObject* StartAnchor() const;
  Engine::GameObject* Character() const;
  void PlayOnce(std::string_view name);
  void PlayLoop(std::string_view name);
  static void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active);

  Engine::Handle<Engine::SkeletonAnimation> _skeleton;
  Engine::Vector3 pos{};
  Engine::Handle<SkillBgAnimation> _skillbganimation;
  std::function<void()> _onFinished;
  int _eventListener = 0;
};

}  // namespace Velmo::App
