/*
 * Turns script rows into steps for the background, screen effects, front picture, sounds and title
 * cards, and plays them. While steps are built, the controllers with assets register what the row
 * needs; PrefareResources must load it before Action looks it up. Action writes the shared
 * StoryScreen and hands control on through onFinish, either at once or after a fade, a tap or auto
 * mode. The front picture and the title card count their runs in _serial, so that an older routine
 * stops when a newer one has started.
 */
#include "story/play/story_stage_controllers.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/bundle_asset.h"
#include "engine/ui/layout_reader.h"
#include "story/play/story_manager.h"
#include "story/play/story_root.h"
#include "story/script/story_resource_path.h"
#include "story/script/story_script_reader.h"

namespace Velmo::Game::Story {

namespace {

using Engine::GameObject;

// Tap-waiting steps go on by themselves in auto mode, like a finished line.
bool AutoTimeUp(double& waited) {
  StoryManager& manager = StoryManager::instance();
  // Time counts only while auto mode is on, and an autoSpeed of 0 or less turns this off. With
  // autoSpeed 2 and frames of 0.5 s, the fourth call reaches 2.0 and still waits; the fifth, at
  // 2.5, returns true.
  if (!manager.isAutoNow || manager.autoSpeed <= 0) return false;
  waited += Engine::Time::deltaTime();
  return waited > manager.autoSpeed;
}

}  // namespace

// ---- background ----

std::unique_ptr<IStoryAction> BackgroundController::generateActionFromCSVRow(const DTODefaultStory& row) {
  if (row.bg.empty()) return nullptr;
  BackgroundParam param;
  // The reader has refused a bgShow that is not a number.
  ParseBgShow(row.bgShow, param._faceActionType);
  std::string bundle;
  StoryUtil::DevidePath(row.bg, bundle, param._sprite, false);
  _spriteHolder.AddNeedAsset(bundle, param._sprite);
  return MakeStep(std::move(param));
}

void BackgroundController::SetBG(const std::string& sprite) {
  StoryScreen& screen = _root->screen();
  if (!sprite.empty()) screen.bgFront = sprite;
  // Set even without a new picture, as a fade lowers this alpha.
  screen.bgFrontAlpha = 1;
}

Engine::Routine BackgroundController::Action(const BackgroundParam& param, FinishCallback onFinish) {
  const std::shared_ptr<Engine::BundleAsset> picture = _spriteHolder.GetAsset(param._sprite);
  _root->screen().NotePicture(picture);
  // An empty name stands for a failed load and makes SetBG keep the current picture.
  const std::string sprite = picture ? param._sprite : std::string();
  auto mode = static_cast<ChangeMode>(param._faceActionType);
  // Other numbers fall back to a cut, so a type of 2 ends up as IMMEDIATELY.
  if (param._faceActionType != 0 && param._faceActionType != 1) mode = ChangeMode::IMMEDIATELY;
  // Going back cuts too, whatever the row asks for.
  if (StoryManager::instance().isBackNow) mode = ChangeMode::IMMEDIATELY;
  // A fade of no length is a cut (the fade would divide by its length).
  if (mode == ChangeMode::CROSSFADE && _root->settings().fadeTime > 0) return CrossFadeBG(sprite, std::move(onFinish));
  SetBG(sprite);
  if (onFinish) onFinish();
  return FinishedRoutine();
}

// The name is taken by value because the routine outlives Action, whose local string is gone once
// Action returns.
Engine::Routine BackgroundController::CrossFadeBG(std::string sprite, FinishCallback onFinish) {
  StoryScreen& screen = _root->screen();
  if (!sprite.empty()) screen.bgBack = sprite;
  const double fadeTime = _root->settings().fadeTime;
  double timer = 0;
  // With a fadeTime of 0.5 and frames of 0.2 s, t runs 0, 0.4, 0.8 and the loop ends at 0.6
  // without reaching 1. The lines after it therefore complete the change by moving the new picture
  // to the front at full alpha.
  while (timer <= fadeTime) {
    const auto t = static_cast<float>(timer / fadeTime);
    screen.bgBackAlpha = t;
    screen.bgFrontAlpha = 1 - t;
    timer += Engine::Time::deltaTime();
    co_await Engine::NextFrame();
  }
  if (!screen.bgBack.empty()) screen.bgFront = screen.bgBack;
  screen.bgFrontAlpha = 1;
  if (onFinish) onFinish();
}

// ---- screen effects ----

void AppEffectController::Initialize(StoryRoot& root) {
  _root = &root;
  HideAll();
}

// Copies are switched off, not destroyed, so that a later row can show them again.
void AppEffectController::HideAll() {
  _root->screen().frontEffects.clear();
  _root->screen().backEffects.clear();
  for (auto* copies : {&_frontEffects, &_backEffects}) {
    for (auto& [index, copy] : *copies) {
      if (GameObject* object = copy.get(); object && object->activeSelf()) object->SetActive(false);
    }
  }
}

// Effect numbers count from 1 and 0 is none; the index is the number - 1,
// -1 for none (also for a negative number, which names no effect).
std::unique_ptr<IStoryAction> AppEffectController::generateActionFromCSVRow(const DTODefaultStory& row) {
  const auto index = [](std::int32_t number) { return number > 0 ? number - 1 : -1; };
  EffectParam param{index(row.bgEffectFront), index(row.bgEffectBack)};
  if (param.frontEffectID >= 0) _frontEffectList.insert(param.frontEffectID);
  if (param.backEffectID >= 0) _backEffectList.insert(param.backEffectID);
  // Front and back share one template: number 3 gives index 2 and the asset name bgEffect3 on
  // either side.
  for (int effect : {param.frontEffectID, param.backEffectID}) {
    if (effect < 0) continue;
    const std::string name = "bgEffect" + std::to_string(effect + 1);
    _holder.AddNeedAsset(kEffectBundle, name);
    assetIndexTable[effect] = name;
  }
  // A row without effects still gets its step, because the HideAll in Action is what ends the
  // effects of the row before.
  return MakeStep(param);
}

Engine::Routine AppEffectController::PrefareResources(ErrorCallback onError) {
  co_await _holder.PrefareResources(onError);
  for (const auto& [index, name] : assetIndexTable) {
    const auto text = std::dynamic_pointer_cast<Engine::TextAsset>(_holder.GetAsset(name));
    // Not loaded or not a text: the index stays out of _ready, and ActiveEff then ignores it.
    if (!text) continue;
    Engine::LayoutReadResult read = Engine::LayoutReader::Read(text->text());
    if (!read) {
      if (onError) onError("[AppEffectController.PrefareResources]" + name + ": " + read.error);
      continue;
    }
    _effects[index] = Engine::Prototype(std::move(read.root));
    _ready.insert(index);
  }
  // Copies come last, since ReadyEff clones from the _effects filled above.
  for (int index : _frontEffectList) ReadyEff(EffType::front, index);
  for (int index : _backEffectList) ReadyEff(EffType::back, index);
}

void AppEffectController::ReadyEff(EffType type, int index) {
  const auto it = _effects.find(index);
  if (it == _effects.end() || !it->second) return;
  GameObject* parent = type == EffType::front ? _root->frontEffectRoot() : _root->backEffectRoot();
  if (!parent) return;
  GameObject* copy = Engine::Runtime::Current().Instantiate(*it->second, parent);
  if (!copy) return;
  copy->SetActive(false);
  (type == EffType::front ? _frontEffects : _backEffects)[index] = Engine::Handle<GameObject>(copy);
}

void AppEffectController::ActiveEff(EffType type, int index) {
  // Also stops -1, the index for no effect, which never enters _ready.
  if (!_ready.contains(index)) return;
  (type == EffType::front ? _root->screen().frontEffects : _root->screen().backEffects).push_back(index);
  auto& copies = type == EffType::front ? _frontEffects : _backEffects;
  if (auto it = copies.find(index); it != copies.end()) {
    if (GameObject* object = it->second.get()) object->SetActive(true);
  }
}

Engine::Routine AppEffectController::Action(const EffectParam& param, FinishCallback onFinish) {
  HideAll();
  ActiveEff(EffType::front, param.frontEffectID);
  ActiveEff(EffType::back, param.backEffectID);
  if (onFinish) onFinish();
  return FinishedRoutine();
}

// ---- front picture ----

void FrontImageController::Initialize(StoryRoot& root) {
  _root = &root;
  root.onClickFrontImageNextHook = [this] { OnTouchNext(); };
  root.screen().frontImage = false;
}

std::unique_ptr<IStoryAction> FrontImageController::generateActionFromCSVRow(const DTODefaultStory& row) {
  FrontImageParam param;
  // A name containing storytobecontinue counts as no picture, leaving spriteName empty so that
  // Action finishes at once.
  if (!row.frontImg.empty() && row.frontImg.find("storytobecontinue") == std::string::npos) {
    std::string bundle;
    StoryUtil::DevidePath(row.frontImg, bundle, param.spriteName, false);
    _holder.AddNeedAsset(bundle, param.spriteName);
    // Without text in the current language there is no line to wait on, so the picture itself
    // waits for a tap.
    param.isStop = row.GetMessageByLanguage(_root ? _root->uiLanguage() : 0).empty();
  }
  return MakeStep(std::move(param));
}

Engine::Routine FrontImageController::Action(const FrontImageParam& param, FinishCallback onFinish) {
  if (param.spriteName.empty()) {
    if (onFinish) onFinish();
    co_return;
  }
  StoryScreen& screen = _root->screen();
  _isStop = param.isStop;
  const std::shared_ptr<Engine::BundleAsset> picture = _holder.GetAsset(param.spriteName);
  if (!picture) {
    // No picture and no default: the one shown before stays.
    if (onFinish) onFinish();
    co_return;
  }
  screen.NotePicture(picture);
  screen.frontImage = true;
  screen.frontPicture = param.spriteName;
  screen.toNextMask = true;
  _onFinish = std::move(onFinish);
  screen.messageArea = false;
  screen.menuArea = false;
  const std::uint64_t serial = ++_serial;
  co_await Engine::WaitForSeconds(_root->settings().frontImageSeconds);
  // A newer picture started during the wait and now owns the shared members.
  if (serial != _serial) co_return;
  ShowFinish();
  double waited = 0;
  // Runs only for a picture that waits: otherwise ShowFinish has already cleared toNextMask
  // through OnTouchNext.
  while (serial == _serial && screen.toNextMask) {
    if (AutoTimeUp(waited)) {
      _root->OnClickFrontImageNext();
      break;
    }
    co_await Engine::NextFrame();
  }
}

void FrontImageController::ShowFinish() {
  if (!_isStop) {
    OnTouchNext();
    return;
  }
  _root->screen().toNextMask = true;
}

void FrontImageController::OnTouchNext() {
  // Called through a copy, since the callback may start a step that assigns _onFinish while it
  // still runs.
  if (auto done = _onFinish) done();
  _root->screen().toNextMask = false;
}

// ---- sound ----

std::unique_ptr<IStoryAction> SEController::generateActionFromCSVRow(const DTODefaultStory& row) {
  std::vector<SoundCue> cues;
  if (!row.se.empty()) cues.push_back({SoundCue::Kind::SE, row.se});
  if (!row.voice.empty()) cues.push_back({SoundCue::Kind::VOICE, row.voice});
  if (!row.bgm.empty()) cues.push_back({SoundCue::Kind::BGM, row.bgm});
  if (cues.empty()) return nullptr;
  return MakeStep(std::move(cues));
}

Engine::Routine SEController::Action(const std::vector<SoundCue>& cues, FinishCallback onFinish) {
  const StoryServices& services = _root->services();
  // Cues are sent in one go in the order SE, voice, BGM; a service that is not set is skipped, and
  // the step ends without waiting for a sound to finish.
  for (const SoundCue& cue : cues) {
    switch (cue.kind) {
      case SoundCue::Kind::SE:
        if (services.playSE) services.playSE(cue.name);
        break;
      case SoundCue::Kind::VOICE:
        if (services.playVoice) services.playVoice(cue.name);
        break;
      case SoundCue::Kind::BGM:
        if (cue.name == "mute") {
          if (services.stopBGM) services.stopBGM();
        } else if (services.playBGM) {
          services.playBGM(cue.name);
        }
        break;
    }
  }
  if (onFinish) onFinish();
  return FinishedRoutine();
}

// ---- title cards ----

void AppTitleController::Initialize(StoryRoot& root) {
  _root = &root;
  root.onClickTitleNextHook = [this] { ClickNext(); };
  root.screen().titleCard = false;
}

std::unique_ptr<IStoryAction> AppTitleController::generateActionFromCSVRow(const DTODefaultStory& row) {
  // Only the first and the last row carry a card, so set_StoryLastId has to run before the steps
  // are built.
  if (row.id != 1 && row.id != _storyLastId) return nullptr;
  const StoryManager& manager = StoryManager::instance();
  // Both cards show the texts of the story as it was when the steps were built.
  if (_root) {
    _root->screen().titleTexts =
        StoryTitleAnimation::Create(std::to_string(manager.StoryId), manager.EpisodeId, manager.chapterId,
                                    manager.CharaId, manager.storyTitle, manager.StoryType);
  }
  return MakeStep(TitleParam{manager.storyTitle, manager.storyTypeID, row.id});
}

Engine::Routine AppTitleController::Action(const TitleParam& param, FinishCallback onFinish) {
  StoryScreen& screen = _root->screen();
  screen.menuArea = false;
  screen.messageArea = false;
  screen.titleCard = true;
  screen.closingCard = param.lastPlayTitleId == _storyLastId;
  screen.titleText = param.title;
  // Points into the step, which must outlive the card because ClickNext reads it.
  _param = &param;
  // No callback means ClickNext returns at once, so taps before the wait in Gate is over do
  // nothing.
  _onclickNext = nullptr;
  const std::uint64_t serial = ++_serial;
  return Gate(serial, std::move(onFinish));
}

Engine::Routine AppTitleController::Gate(std::uint64_t serial, FinishCallback onFinish) {
  co_await Engine::WaitForSecondsRealtime(_root->settings().titleTapGateSeconds);
  if (serial != _serial) co_return;
  _onclickNext = std::move(onFinish);
  double waited = 0;
  while (serial == _serial && _onclickNext && !_sliding) {
    if (AutoTimeUp(waited)) {
      ClickNext();
      break;
    }
    co_await Engine::NextFrame();
  }
}

void AppTitleController::ClickNext() {
  if (!_onclickNext || _sliding || !_param) return;
  _sliding = true;
  FinishCallback next = std::move(_onclickNext);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly for the check
  // above.
  _onclickNext = nullptr;
  // After the closing card the menu stays hidden.
  if (_param->lastPlayTitleId != _storyLastId) _root->screen().menuArea = true;
  StoryManager::instance().StartRoutine(SlideOut(std::move(next)));
}

Engine::Routine AppTitleController::SlideOut(FinishCallback onFinish) {
  co_await Engine::WaitForSecondsRealtime(_root->settings().titleSlideSeconds);
  _root->screen().titleCard = false;
  // Cleared before onFinish, which may start another card whose taps would otherwise be refused.
  _sliding = false;
  if (onFinish) onFinish();
}

}  // namespace Velmo::Game::Story
