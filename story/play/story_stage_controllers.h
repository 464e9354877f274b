// The stage around the members: the background (cut or cross-fade), the
// screen effects of each row, the front picture (which waits for a tap in a
// row without text), the sound cues, and the title cards that open and close
// the story (a tap ends them; taps in their first 0.12 s are ignored).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "story/play/story_action.h"
#include "story/play/story_asset_holder.h"

namespace Velmo::Game::Story {

struct BackgroundParam {
  std::string _sprite;
  int _faceActionType = 0;  // 0 at once, 1 cross-fade
};

class BackgroundController : public CustomActionController<BackgroundParam> {
 public:
  enum class ChangeMode { IMMEDIATELY = 0, CROSSFADE = 1 };

  BackgroundController() : _spriteHolder(Engine::AssetType::Sprite) {}
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override { _root = &root; }
  Engine::Routine PrefareResources(ErrorCallback onError) override { return _spriteHolder.PrefareResources(onError); }
  Engine::Routine Action(const BackgroundParam& param, FinishCallback onFinish) override;

 private:
  Engine::Routine CrossFadeBG(std::string sprite, FinishCallback onFinish);
  // A picture that failed to load leaves the old one.
  void SetBG(const std::string& sprite);

  StoryRoot* _root = nullptr;
  StoryAssetHolder _spriteHolder;
};

struct EffectParam {
  int frontEffectID = -1;
  int backEffectID = -1;
};

class AppEffectController : public CustomActionController<EffectParam> {
 public:
  static constexpr const char* kEffectBundle = "initial/page/story/components";

  AppEffectController() : _holder(Engine::AssetType::Text) {}
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override;
  Engine::Routine PrefareResources(ErrorCallback onError) override;
  Engine::Routine Action(const EffectParam& param, FinishCallback onFinish) override;

  // The effect templates that loaded, by index.
  const std::set<int>& readyEffects() const { return _ready; }

 private:
  enum class EffType { front, back };
  void HideAll();
  // A hidden copy of the template under the front or back root.
  void ReadyEff(EffType type, int index);
  void ActiveEff(EffType type, int index);

  StoryRoot* _root = nullptr;
  StoryAssetHolder _holder;
  std::map<int, std::string> assetIndexTable;
  std::set<int> _frontEffectList;
  std::set<int> _backEffectList;
  std::set<int> _ready;
  std::map<int, Engine::Prototype> _effects;
  std::map<int, Engine::Handle<Engine::GameObject>> _frontEffects;
  std::map<int, Engine::Handle<Engine::GameObject>> _backEffects;
};

struct FrontImageParam {
  std::string spriteName;
  bool isStop = false;
};

class FrontImageController : public CustomActionController<FrontImageParam> {
 public:
  FrontImageController() : _holder(Engine::AssetType::Sprite) {}
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override;
  Engine::Routine PrefareResources(ErrorCallback onError) override { return _holder.PrefareResources(onError); }
  Engine::Routine Action(const FrontImageParam& param, FinishCallback onFinish) override;

  // The end of the picture's animation, and the tap on it.
  void ShowFinish();
  void OnTouchNext();

 private:
  Engine::Routine Animate(std::uint64_t serial);
  StoryRoot* _root = nullptr;
  StoryAssetHolder _holder;
  FinishCallback _onFinish;
  bool _isStop = false;
  std::uint64_t _serial = 0;
};

struct SoundCue {
  enum class Kind { SE, VOICE, BGM } kind;
  std::string name;
};

class SEController : public CustomActionController<std::vector<SoundCue>> {
 public:
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override { _root = &root; }
  Engine::Routine Action(const std::vector<SoundCue>& cues, FinishCallback onFinish) override;

 private:
  StoryRoot* _root = nullptr;
};

struct TitleParam {
  std::string title;
  int id = 0;
  int lastPlayTitleId = 0;
};

class AppTitleController : public CustomActionController<TitleParam> {
 public:
  std::unique_ptr<IStoryAction> generateActionFromCSVRow(const DTODefaultStory& row) override;
  void Initialize(StoryRoot& root) override;
  Engine::Routine Action(const TitleParam& param, FinishCallback onFinish) override;
  void ClickNext();

  void set_StoryLastId(int id) { _storyLastId = id; }
  int StoryLastId() const { return _storyLastId; }

 private:
  Engine::Routine Gate(std::uint64_t serial, FinishCallback onFinish);
  Engine::Routine SlideOut(FinishCallback onFinish);
  StoryRoot* _root = nullptr;
  int _storyLastId = 0;
  const TitleParam* _param = nullptr;
  FinishCallback _onclickNext;
  bool _sliding = false;
  std::uint64_t _serial = 0;
};

}  // namespace Velmo::Game::Story
