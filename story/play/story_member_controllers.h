// Up to four members on the story stage. Every row yields one member step
// (the player counts these as lines): it hides every slot, then shows the
// row's members in their slots at the positions of the pattern for that
// many members, and ends when every show has finished. A show finishes when
// its animation ends (after `memberShowSeconds`), when the slot is hidden, or
// at the latest after kMaxShowWaitSeconds, so a member step always ends.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "story/play/story_action.h"
#include "story/play/story_asset_holder.h"

namespace Velmo::Game::Story {

struct MemberParam {
  std::string spriteName;
  int motion = 0;
  int position = 0;  // slot 0-3 (column 1-4)
};

struct MemberEffectParam {
  int storyId = 0;
  int animIdx = 0;
  int position = 0;
};

class AppMemberController : public CustomActionController<std::vector<MemberParam>> {
 public:
  static constexpr double kMaxShowWaitSeconds = 5.0;
  static constexpr int kSlots = 4;
  // Horizontal places of the slots' parents for 1 to 4 members, in order.
  static const std::array<std::vector<float>, 4>& CharaPositionPattern();

  AppMemberController() : _spriteHolder(Engine::AssetType::Sprite) {}

  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override;
  Engine::Routine PrefareResources(ErrorCallback onError) override { return _spriteHolder.PrefareResources(onError); }
  Engine::Routine Action(const std::vector<MemberParam>& members, FinishCallback onFinish) override;

  // Hides every slot; a show still pending finishes.
  void HideAll();
  // True unless the show leaves the message up (0 and 14).
  static bool isHideMessageMotion(int motionIdx) { return motionIdx != 0 && motionIdx != 14; }
  // The effect overlay of a slot.
  void ExecEffect(int slot, int animIndex);

 private:
  struct Slot {
    FinishCallback onFinish;
    double showLeft = 0;
  };
  void ShowFinish(int slot);
  Engine::Routine ViewCoroutine(const std::vector<MemberParam>& members, FinishCallback onFinish);

  StoryRoot* _root = nullptr;
  StoryAssetHolder _spriteHolder;
  std::array<Slot, kSlots> _slots;
  int _drawCounter = 0;
};

class AppMemberEffectController : public CustomActionController<std::vector<MemberEffectParam>> {
 public:
  explicit AppMemberEffectController(AppMemberController* members) : _members(members) {}
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override;
  Engine::Routine Action(const std::vector<MemberEffectParam>& effects, FinishCallback onFinish) override;
  void HideAll();

 private:
  AppMemberController* _members;
};

}  // namespace Velmo::Game::Story
