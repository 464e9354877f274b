/*
 * Puts a row's members and their effects on the story stage by writing to the screen's member
 * slots. While steps are made from rows, the member controller also registers the sprites it
 * needs, so this has to happen before resources are prepared. On play, it fills the slots and
 * advances each show frame by frame until all have finished or the wait is given up. The effect
 * controller has no screen access of its own and goes through the member controller's ExecEffect.
 */
#include "story/play/story_member_controllers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "story/play/story_manager.h"
#include "story/play/story_root.h"
#include "story/script/story_resource_path.h"

namespace Velmo::Game::Story {

// The outer index is the number of members minus one. Places go by order in the row, not by slot:
// two members in slots 0 and 3 stand at -230 and 230.
const std::array<std::vector<float>, 4>& AppMemberController::CharaPositionPattern() {
  static const std::array<std::vector<float>, 4> pattern = {
      std::vector<float>{0},
      std::vector<float>{-230, 230},
      std::vector<float>{-270, 0, 270},
      std::vector<float>{-450, -150, 150, 450},
  };
  return pattern;
}

void AppMemberController::Initialize(StoryRoot& root) {
  _root = &root;
  HideAll();
}

std::unique_ptr<IStoryAction> AppMemberController::generateActionFromCSVRow(const DTODefaultStory& row) {
  std::vector<MemberParam> members;
  members.reserve(kSlots);
  for (int n = 0; n < kSlots; ++n) {
    const DTODefaultStory::Member member = row.MemberAt(n);
    if (member.img.empty()) continue;
    std::string bundle;
    std::string asset;
    StoryUtil::DevidePath(member.img, bundle, asset, false);
    _spriteHolder.AddNeedAsset(bundle, asset);
    MemberParam param;
    // Must equal the name registered above, because ViewCoroutine looks the picture up by it.
    param.spriteName = asset;
    param.motion = member.show;
    param.position = n;
    members.push_back(std::move(param));
  }
  // A row without members still gets a step, which clears the previous row's members and counts as
  // a line.
  std::unique_ptr<IStoryAction> step = MakeStep(std::move(members));
  step->set_countsAsLine(true);
  return step;
}

void AppMemberController::ShowFinish(int slot) {
  Slot& s = _slots[static_cast<std::size_t>(slot)];
  if (_root) _root->screen().members[static_cast<std::size_t>(slot)].showProgress = 1;
  // The callback is taken out of the slot before it runs, so each show reports its end once; a
  // further call only sets the progress to 1 again.
  FinishCallback done = std::move(s.onFinish);
  s.onFinish = nullptr;
  if (done) done();
}

void AppMemberController::HideAll() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (_root) _root->screen().members[static_cast<std::size_t>(slot)].shown = false;
    ShowFinish(slot);
  }
}

void AppMemberController::ExecEffect(int slot, int animIndex) {
  if (!_root || slot < 0 || slot >= kSlots) return;
  _root->screen().members[static_cast<std::size_t>(slot)].effect = animIndex;
}

Engine::Routine AppMemberController::Action(const std::vector<MemberParam>& members, FinishCallback onFinish) {
  HideAll();
  if (members.empty()) {
    if (onFinish) onFinish();
    return FinishedRoutine();
  }
  return ViewCoroutine(members, std::move(onFinish));
}

Engine::Routine AppMemberController::ViewCoroutine(const std::vector<MemberParam>& members, FinishCallback onFinish) {
  auto remaining = std::make_shared<int>(static_cast<int>(members.size()));
  // Needs at least one member, which Action ensures: an empty list would make the index wrap below
  // zero. Three members give index 2, the places -270, 0 and 270.
  const std::vector<float>& pattern = CharaPositionPattern()[std::min<std::size_t>(members.size(), kSlots) - 1];
  HideAll();
  bool hideMessage = false;
  for (std::size_t i = 0; i < members.size() && i < pattern.size(); ++i) {
    const MemberParam& member = members[i];
    const int slot = std::clamp(member.position, 0, kSlots - 1);
    if (isHideMessageMotion(member.motion)) hideMessage = true;
    StoryMemberSlot& view = _root->screen().members[static_cast<std::size_t>(slot)];
    view.spriteName = member.spriteName;
    const std::shared_ptr<Engine::BundleAsset> picture = _spriteHolder.GetAsset(member.spriteName);
    view.hasPicture = picture != nullptr;
    _root->screen().NotePicture(picture);
    view.showProgress = 0;
    view.shown = true;
    view.motion = member.motion;
    // The counter keeps rising across rows, so a member with a positive motion gets a higher order
    // than those numbered before it; others keep their slot's previous order.
    if (member.motion > 0) view.drawOrder = ++_drawCounter;
    view.x = pattern[i];
    view.y = -5;
    Slot& s = _slots[static_cast<std::size_t>(slot)];
    // The callback shares ownership of this run's count, so a show that is only finished by a
    // later HideAll still has a valid count to lower.
    s.onFinish = [remaining] { --*remaining; };
    s.showLeft = _root->settings().memberShowSeconds;
  }
  if (hideMessage) _root->screen().messageArea = false;
  // Each show ends with its animation; a show that never reports its end is
  // given up after the bound, as is every show once back is in progress.
  double waited = 0;
  StoryManager& manager = StoryManager::instance();
  while (*remaining > 0 && !manager.isBackNow && waited < kMaxShowWaitSeconds) {
    co_await Engine::NextFrame();
    const double dt = Engine::Time::deltaTime();
    waited += dt;
    for (int slot = 0; slot < kSlots; ++slot) {
      Slot& s = _slots[static_cast<std::size_t>(slot)];
      if (!s.onFinish) continue;
      s.showLeft -= dt;
      const double length = _root->settings().memberShowSeconds;
      // With a length of 0.3 and 0.2 seconds left, progress is about 0.33. A length of 0 gives 1
      // and the show finishes on its first frame.
      _root->screen().members[static_cast<std::size_t>(slot)].showProgress =
          length > 0 ? static_cast<float>(std::clamp(1.0 - s.showLeft / length, 0.0, 1.0)) : 1.0f;
      if (s.showLeft <= 0) ShowFinish(slot);
    }
  }
  if (onFinish) onFinish();
}

void AppMemberEffectController::Initialize(StoryRoot& root) {
  (void)root;
  // Takes effect only once the member controller has its root, so that controller comes earlier in
  // the root's order.
  HideAll();
}

void AppMemberEffectController::HideAll() {
  for (int slot = 0; slot < AppMemberController::kSlots; ++slot) _members->ExecEffect(slot, 0);
}

std::unique_ptr<IStoryAction> AppMemberEffectController::generateActionFromCSVRow(const DTODefaultStory& row) {
  std::vector<MemberEffectParam> effects;
  for (int n = 0; n < AppMemberController::kSlots; ++n) {
    const DTODefaultStory::Member member = row.MemberAt(n);
    if (member.img.empty()) continue;
    effects.push_back({row.id, member.action, n});
  }
  // Made even when the list is empty, so that a row without members resets the effects of the row
  // before.
  return MakeStep(std::move(effects));
}

Engine::Routine AppMemberEffectController::Action(const std::vector<MemberEffectParam>& effects,
                                                  FinishCallback onFinish) {
  // Slots this row does not name would otherwise keep their earlier effect. The step then finishes
  // at once, without waiting for the effects.
  HideAll();
  for (const MemberEffectParam& effect : effects) _members->ExecEffect(effect.position, effect.animIdx);
  if (onFinish) onFinish();
  return FinishedRoutine();
}

}  // namespace Velmo::Game::Story
