/*
 * Runs a cut-in's timed steps and drives the scenery around its character. SkillAction counts game
 * time in Update and sends each due step by name to its SkillSkeletonMotion; the motion's finish
 * callback and the time limit both end in Finish, which clears the stored callback before calling
 * it. The background and sample widgets act only when called, by setting animator triggers or by
 * colouring and showing objects.
 */
#include "app/widgets/skill_cut_in_widgets.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/media/video_player.h"
#include "engine/ui/component_registry.h"

namespace Velmo::App {

void SkillAction::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SkillAction>("SkillAction")
      .Field("_skillSkeleton", &SkillAction::_skillSkeleton)
      .Field("_steps", &SkillAction::_steps)
      .Field("_timeLimit", &SkillAction::_timeLimit);
}

void SkillAction::Initialize(Engine::SkeletonAnimation* skeleton, std::function<void()> onFinished) {
  onFinished_ = std::move(onFinished);
  // Update stops at the first step that is not yet due, so the list must be in time order. The
  // sort is stable: times 2, 0, 2 become 0, 2, 2, with the two equal steps in their listed order.
  std::stable_sort(_steps.begin(), _steps.end(),
                   [](const SkillStep& a, const SkillStep& b) { return a.time < b.time; });
  elapsed_ = 0;
  nextStep_ = 0;
  SkillSkeletonMotion* motion = _skillSkeleton.get();
  // Finish still runs the callback here although playing_ was not set, because a stored callback
  // is enough for it.
  if (!motion || !skeleton) {
    Finish();
    return;
  }
  playing_ = true;
  // The motion stores this callback, so it captures a handle that can be tested, not a raw pointer
  // that could outlive the component.
  Engine::Handle<SkillAction> self(this);
  motion->Initialize(skeleton, [self] {
    if (SkillAction* action = self.get()) action->Finish();
  });
}

void SkillAction::Update() {
  if (!playing_) return;
  elapsed_ += Engine::Time::deltaTime();
  Engine::Handle<SkillAction> self(this);
  // A long frame can run several steps: with steps at 0.1 and 0.2 and elapsed_ at 0.25, both run
  // in this call.
  while (nextStep_ < _steps.size() && _steps[nextStep_].time <= elapsed_) {
    // The name is copied and the index moved on before the call, since the step may destroy this
    // component and its list.
    const std::string method = _steps[nextStep_++].method;
    if (SkillSkeletonMotion* motion = _skillSkeleton.get()) motion->OnAnimationEvent(method, {});
    // The handle is tested first, because playing_ may only be read while this component exists.
    if (!self || !playing_) return;
  }
  if (elapsed_ >= _timeLimit) Finish();
}

void SkillAction::Finish() {
  const bool wasRunning = playing_ || onFinished_;
  playing_ = false;
  if (!wasRunning) return;
  // Taken first: the action may destroy this cut-in.
  std::function<void()> finished = std::move(onFinished_);
  // A moved-from std::function has an unspecified value; clearing it makes a repeated or nested
  // Finish return early.
  onFinished_ = nullptr;
  if (finished) finished();
}

void SkillBgAnimation::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SkillBgAnimation>("SkillBgAnimation")
      .Field("Bubbles", &SkillBgAnimation::Bubbles)
      .Field("duck", &SkillBgAnimation::duck);
}

void SkillBgAnimation::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& bubble : Bubbles) bubble.Remap(map);
  duck.Remap(map);
  anim.Remap(map);
}

void SkillBgAnimation::Attack(const Engine::Handle<Engine::GameObject>& object) {
  Engine::GameObject* o = object.get();
  Engine::Animator* animator = o ? o->GetComponent<Engine::Animator>() : nullptr;
  if (!animator) return;
  anim = Engine::Handle<Engine::Animator>(animator);
  animator->SetTrigger("attack");
}

void SkillBgAnimation::BubblesBreakUp() {
  // cnt is 0 until Start counts the list, so an earlier call triggers nothing. Taking the smaller
  // size keeps the index in range if the list has shrunk since.
  const size_t count = std::min(Bubbles.size(), static_cast<size_t>(std::max(cnt, 0)));
  for (size_t i = 0; i < count; ++i) Attack(Bubbles[i]);
}

void SkillBgAnimation::DuckAttack() { Attack(duck); }

// showCard is left out, so a copy shows no card until it is given its own callback.
SkillAnimationSample::SkillAnimationSample(const SkillAnimationSample& other)
    : ComponentBase(other),
      _memberId(other._memberId),
      _colors(other._colors),
      _spot_group(other._spot_group),
      _bg_color(other._bg_color),
      _cutin(other._cutin),
      _bg_once(other._bg_once) {}

void SkillAnimationSample::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<SkillAnimationSample>("SkillAnimationSample")
      .Field("_memberId", &SkillAnimationSample::_memberId)
      .Field("_colors", &SkillAnimationSample::_colors)
      .Field("_spot_group", &SkillAnimationSample::_spot_group)
      .Field("_bg_color", &SkillAnimationSample::_bg_color)
      .Field("_cutin", &SkillAnimationSample::_cutin)
      .Field("_bg_once", &SkillAnimationSample::_bg_once);
}

void SkillAnimationSample::RemapReferences(const Engine::ReferenceMap& map) {
  for (auto& spot : _spot_group) spot.Remap(map);
  _bg_color.Remap(map);
  _cutin.Remap(map);
  _bg_once.Remap(map);
}

void SkillAnimationSample::StartAnimation(int cardId) {
  gameObject()->SetActive(true);
  // A member past the colour list keeps the layout's colours.
  if (_memberId >= 1 && static_cast<size_t>(_memberId) <= _colors.size()) {
    // Member ids count from 1: member 3 takes _colors[2].
    const Engine::Color colour = _colors[static_cast<size_t>(_memberId - 1)];
    if (_bg_color) _bg_color->color = colour;
    for (size_t i = 0; i < std::min(kSpots, _spot_group.size()); ++i) {
      if (Engine::Image* spot = _spot_group[i].get()) spot->color = colour;
    }
  }
  if (showCard) showCard(cardId);
  if (_cutin) _cutin->SetActive(true);
}

void SkillAnimationSample::bganim() {
  if (_bg_once) _bg_once->SetActive(true);
}

bool SkillAnimationSample::OnAnimationEvent(std::string_view method, std::string_view /*argument*/) {
  if (method != "bganim") return false;
  bganim();
  return true;
}

void Movie::RegisterLayoutType() { Engine::ComponentRegistry::Register<Movie>("Movie"); }

// Without a render texture the host's player draws on the main camera.
void Movie::Awake() {
  if (auto* player = gameObject()->GetComponent<Engine::VideoPlayer>()) player->targetTexture.reset();
}

void RegisterSkillCutInWidgetTypes() {
  // The flag turns repeated calls into no-ops, so this function registers its types once.
  static bool done = false;
  if (done) return;
  done = true;
  SkillSkeletonMotion::RegisterLayoutType();
  SkillAction::RegisterLayoutType();
  SkillBgAnimation::RegisterLayoutType();
  SkillAnimationSample::RegisterLayoutType();
  Movie::RegisterLayoutType();
}

}  // namespace Velmo::App
