/*
 * Moves and animates the cut-in's character and switches the effect objects in answer to its
 * skeleton events. Initialize must come first: it hides the character, places it at the start
 * anchor and stores the finish callback. The named steps arrive through OnAnimationEvent;
 * ChangeStartMotion shows the character, and SkillMotionStart adds the listener that routes
 * skeleton events to OnEvent. There memberId decides which objects change, and the "finish" event
 * runs the stored callback.
 */
#include "app/widgets/skill_skeleton_motion.h"

#include <array>
#include <cstdio>
#include <utility>

#include "app/sound/appli_sound_manager.h"
#include "app/widgets/skill_cut_in_widgets.h"
#include "engine/anim/ease.h"
#include "engine/anim/tweens.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

namespace {

struct StartMotionRow {
  std::string_view name;
  int anchor;  // 0 centre, 1 left, 2 right
  std::string_view animation;
  double walkSeconds;  // 0: no walk
};

// Indexed by StartMotion, so the rows must keep the order of the enum's values. model_walk is 3
// and picks the fourth row: right anchor, "s03_in", two seconds of walking.
constexpr std::array<StartMotionRow, 8> kStartMotions{{
    {"wait", 0, "c01_r", 0},
    {"l_in_walk", 1, "c03_l", 1},
    {"r_in_walk", 0, "", 0},
    {"model_walk", 2, "s03_in", 2},
    {"shitdown", 0, "s07_in", 0},
    {"ice_walk", 2, "s08_in", 2},
    {"wedding_walk", 2, "s11_in", 2},
    {"none_item", 0, "s10_wait", 0},
}};

const StartMotionRow* RowOf(SkillSkeletonMotion::StartMotion motion) {
  // StartMotionNamed returns -1 for an unknown name, which turns into a huge unsigned index here
  // and so gives no row.
  const auto index = static_cast<size_t>(motion);
  return index < kStartMotions.size() ? &kStartMotions[index] : nullptr;
}

constexpr float kCharacterScale = 100;
constexpr int kSortingOrder = 40;
constexpr const char* kSortingLayer = "UI";
constexpr Engine::Vector3 kMember5Exit{320, 0, 0};
constexpr double kMember5ExitSeconds = 1.5;

}  // namespace

SkillSkeletonMotion::StartMotion SkillSkeletonMotion::StartMotionNamed(std::string_view name) {
  for (size_t i = 0; i < kStartMotions.size(); ++i) {
    if (kStartMotions[i].name == name) return static_cast<StartMotion>(i);
  }
  return static_cast<StartMotion>(-1);
}

SkillSkeletonMotion::SkillSkeletonMotion(const SkillSkeletonMotion& other)
    : ComponentBase(other),
      _start_motion(other._start_motion),
      centerPosition(other.centerPosition),
      leftPosition(other.leftPosition),
      rightPosition(other.rightPosition),
      bgObj(other.bgObj),
      event0Obj(other.event0Obj),
      event1Obj(other.event1Obj),
      event2Obj(other.event2Obj),
      event3Obj(other.event3Obj),
      memberId(other.memberId) {}

void SkillSkeletonMotion::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SkillSkeletonMotion>("SkillSkeletonMotion")
      .Field("_start_motion", &SkillSkeletonMotion::_start_motion)
      .Field("centerPosition", &SkillSkeletonMotion::centerPosition)
      .Field("leftPosition", &SkillSkeletonMotion::leftPosition)
      .Field("rightPosition", &SkillSkeletonMotion::rightPosition)
      .Field("bgObj", &SkillSkeletonMotion::bgObj)
      .Field("event0Obj", &SkillSkeletonMotion::event0Obj)
      .Field("event1Obj", &SkillSkeletonMotion::event1Obj)
      .Field("event2Obj", &SkillSkeletonMotion::event2Obj)
      .Field("event3Obj", &SkillSkeletonMotion::event3Obj)
      .Field("memberId", &SkillSkeletonMotion::memberId);
}

void SkillSkeletonMotion::RemapReferences(const Engine::ReferenceMap& map) {
  centerPosition.Remap(map);
  leftPosition.Remap(map);
  rightPosition.Remap(map);
  bgObj.Remap(map);
  event0Obj.Remap(map);
  event1Obj.Remap(map);
  event2Obj.Remap(map);
  event3Obj.Remap(map);
}

void SkillSkeletonMotion::SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

Engine::GameObject* SkillSkeletonMotion::Character() const {
  const Engine::SkeletonAnimation* skeleton = _skeleton.get();
  return skeleton ? skeleton->gameObject() : nullptr;
}

Engine::GameObject* SkillSkeletonMotion::StartAnchor() const {
  const StartMotionRow* row = RowOf(StartMotionNamed(_start_motion));
  if (row && row->anchor == 1) return leftPosition.get();
  if (row && row->anchor == 2) return rightPosition.get();
  // The centre is also the fallback for an unknown name. ChangeStartMotion does nothing for such a
  // name, so it leaves the character hidden.
  return centerPosition.get();
}

void SkillSkeletonMotion::Initialize(Engine::SkeletonAnimation* skeleton, std::function<void()> onFinished) {
  _skeleton = Engine::Handle<Engine::SkeletonAnimation>(skeleton);
  _onFinished = std::move(onFinished);
  Engine::GameObject* character = Character();
  if (character) character->SetActive(false);
  // Without an anchor pos keeps its earlier value, which is zero on a first call.
  if (const Engine::GameObject* anchor = StartAnchor()) pos = anchor->position();
  // Looked up once here; the "event2" handling for members 3 and 4 depends on this handle.
  if (Engine::GameObject* effect = event1Obj.get()) {
    _skillbganimation = Engine::Handle<SkillBgAnimation>(effect->GetComponent<SkillBgAnimation>());
  }
  if (!character) return;
  character->SetParent(centerPosition.get());
  character->SetPosition(pos);
  character->transform().localScale = {kCharacterScale, kCharacterScale, kCharacterScale};
  skeleton->sortingOrder = kSortingOrder;
  skeleton->sortingLayerName = kSortingLayer;
}

void SkillSkeletonMotion::PlayOnce(std::string_view name) {
  // Both play helpers use track 0, so a new animation takes the place of the one before it.
  // Without a skeleton or its state they do nothing.
  Engine::SkeletonAnimation* skeleton = _skeleton.get();
  if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, name, false);
}

void SkillSkeletonMotion::PlayLoop(std::string_view name) {
  Engine::SkeletonAnimation* skeleton = _skeleton.get();
  if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, name, true);
}

void SkillSkeletonMotion::ChangeStartMotion() {
  Engine::GameObject* character = Character();
  const StartMotionRow* row = RowOf(StartMotionNamed(_start_motion));
  if (!character || !row) return;
  character->SetActive(true);
  // An empty name, as for r_in_walk, shows the character without changing its animation.
  if (!row->animation.empty()) PlayLoop(row->animation);
  if (row->walkSeconds > 0 && centerPosition) {
    // The character sits under the centre anchor: it walks to where that
    // anchor's world position reads as its own local position.
    Engine::Tweens::Move(character, centerPosition->position(), row->walkSeconds);
  }
}

void SkillSkeletonMotion::SkillMotionStart() {
  Engine::SkeletonAnimation* skeleton = _skeleton.get();
  // Zero means no listener yet; the check keeps a repeated step from adding a second one, which
  // would handle each event twice.
  if (skeleton && skeleton->state() && _eventListener == 0) {
    Engine::Handle<SkillSkeletonMotion> self(this);
    _eventListener =
        skeleton->state()->AddEventListener([self](Engine::TrackEntry& entry, const Engine::SkeletonEvent& e) {
          if (SkillSkeletonMotion* motion = self.get()) motion->OnEvent(entry, e);
        });
  }
  PlayOnce("s00");
  char name[16];
  // The number has at least two digits: member 3 gives "s03", member 12 "s12". Even the longest
  // int needs only 13 bytes with prefix and terminator, so it fits.
  std::snprintf(name, sizeof name, "s%02d", memberId);
  PlayOnce(name);
  SetActive(bgObj, true);
  if (memberId == 8) SetActive(event3Obj, false);
}

void SkillSkeletonMotion::specialWait() {
  if (memberId == 2) PlayLoop("s02_wait");
}

void SkillSkeletonMotion::BgObjFirst() { SetActive(event0Obj, true); }

void SkillSkeletonMotion::OnEvent(Engine::TrackEntry& /*entry*/, const Engine::SkeletonEvent& event) {
  const std::string& name = event.name;
  if (name == "event1") {
    if (memberId == 3 || memberId == 4 || memberId == 5 || memberId == 9 || memberId == 11) SetActive(event1Obj, true);
    // Member 8 answers with a trigger on event0Obj, the object that BgObjFirst shows.
    if (memberId == 8 && event0Obj) {
      if (Engine::Animator* animator = event0Obj->GetComponent<Engine::Animator>()) animator->SetTrigger("break");
    }
    if (memberId == 12) {
      SetActive(bgObj, false);
      SetActive(event1Obj, true);
    }
  } else if (name == "event2") {
    if (memberId == 3) {
      // Scaled to nothing rather than deactivated, so the background object itself stays active.
      if (Engine::GameObject* bg = bgObj.get()) bg->transform().localScale = {0, 0, 0};
      SetActive(event2Obj, true);
      SetActive(event3Obj, true);
      // The bubble count is set in SkillBgAnimation's Start, so this triggers nothing if that has
      // not run yet.
      if (SkillBgAnimation* bubbles = _skillbganimation.get()) bubbles->BubblesBreakUp();
    }
    if (memberId == 4) {
      if (SkillBgAnimation* duck = _skillbganimation.get()) duck->DuckAttack();
    }
    if (memberId == 5) {
      // The exit animation loops during the 1.5-second move, then "s05_last" plays once. The
      // quadratic ease starts slowly: from x 0, the character is at 80 of 320 after 0.75 seconds.
      PlayLoop("s05_out");
      if (Engine::GameObject* character = Character()) {
        // The move can still be running when this component goes away, so its completion resolves
        // a handle first.
        Engine::Handle<SkillSkeletonMotion> self(this);
        Engine::Tweens::Move(character, kMember5Exit, kMember5ExitSeconds)
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([self] {
              if (SkillSkeletonMotion* motion = self.get()) motion->PlayOnce("s05_last");
            });
      }
    }
    if (memberId == 12) SetActive(event2Obj, true);
  } else if (name == "event3") {
    if (memberId == 12) SetActive(event3Obj, true);
  } else if (name == "playse") {
    if (AppliSoundManager::exists()) AppliSoundManager::instance().PlaySE(event.stringValue);
  } else if (name == "finish") {
    // The callback stays stored, so a second "finish" event calls it again; SkillAction::Finish
    // ignores the repeat.
    if (_onFinished) {
      // Copied: the finish may destroy this cut-in.
      std::function<void()> finished = _onFinished;
      finished();
    }
  }
}

// True means the name was known, even if the step found nothing to act on; other names return
// false.
bool SkillSkeletonMotion::OnAnimationEvent(std::string_view method, std::string_view /*argument*/) {
  if (method == "ChangeStartMotion") {
    ChangeStartMotion();
  } else if (method == "SkillMotionStart") {
    SkillMotionStart();
  } else if (method == "specialWait") {
    specialWait();
  } else if (method == "BgObjFirst") {
    BgObjFirst();
  } else {
    return false;
  }
  return true;
}

void SkillSkeletonMotion::OnDestroy() {
  // The skeleton may be gone before this component, so the handle is resolved again before the
  // listener is removed from it.
  Engine::SkeletonAnimation* skeleton = _skeleton.get();
  if (skeleton && skeleton->state() && _eventListener != 0) skeleton->state()->RemoveListener(_eventListener);
  _eventListener = 0;
}

}  // namespace Velmo::App
