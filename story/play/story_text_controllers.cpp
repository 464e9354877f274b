/*
 * Runs the text side of a story: it counts rows for going back, reveals and ends lines, and
 * answers the menu buttons. AppMessageController::Action sets up a line and then calls Update once
 * a frame; a tap reaches OnClickNext, which completes a running reveal or, once the line is
 * complete, runs the step's callback. A newer Action raises _serial and so stops the loop of the
 * line before. The controllers and the menu share the StoryScreen and the back and auto flags of
 * StoryManager.
 */
#include "story/play/story_text_controllers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "story/play/story_manager.h"
#include "story/play/story_member_controllers.h"
#include "story/play/story_root.h"

namespace Velmo::Game::Story {

// ---- back target ----

std::unique_ptr<IStoryAction> AppliSkipTargetController::generateActionFromCSVRow(const DTODefaultStory& row) {
  const int language = _root ? _root->uiLanguage() : 0;
  if (!row.GetMessageByLanguage(language).empty()) _idHasSerifList.push_back(row.id);
  // A step for each row, with text or not, because Action moves the row counter by one per step.
  return MakeStep(row.id);
}

bool AppliSkipTargetController::HasSerif(int rowId) const {
  return std::find(_idHasSerifList.begin(), _idHasSerifList.end(), rowId) != _idHasSerifList.end();
}

Engine::Routine AppliSkipTargetController::Action(const int& rowId, FinishCallback onFinish) {
  (void)rowId;
  StoryManager& manager = StoryManager::instance();
  // From 5, a step forward gives 6 and a step back gives 4; the back button disappears at 1.
  manager.nowStoryID += manager.isBackNow ? -1 : 1;
  if (_root) _root->screen().backButton = manager.nowStoryID > 1;
  if (onFinish) onFinish();
  return FinishedRoutine();
}

// ---- text ----

void AppMessageController::Initialize(StoryRoot& root) {
  _root = &root;
  root.onClickMessageNextHook = [this] { OnClickNext(); };
}

std::string AppMessageController::Substitute(const std::string& text) const {
  const StoryManager& manager = StoryManager::instance();
  std::string out = ReplaceStoryNames(text, manager.FirstName, manager.LastName);
  // The fix-up comes second so that it works on the text with the names filled in.
  if (_root && _root->uiLanguage() == kLanguageKorean && _root->services().koreanFixUp) {
    out = _root->services().koreanFixUp(out);
  }
  return out;
}

std::unique_ptr<IStoryAction> AppMessageController::generateActionFromCSVRow(const DTODefaultStory& row) {
  const int language = _root ? _root->uiLanguage() : 0;
  const std::string& message = row.GetMessageByLanguage(language);
  if (message.empty()) return nullptr;
  StoryActionSerifParam param;
  const std::string& speaker = row.GetCharacterNameByLanguage(language);
  if (!speaker.empty()) param.name = Substitute(speaker);
  // Names go in before the serif is built, so its lengths count the final text.
  param.serif = StorySerif(Substitute(message));
  // The reader has refused a script whose box effect names no effect.
  MessageBoxEffectStringToInt(row.boxEffect, param.effect);
  return MakeStep(std::move(param));
}

Engine::Routine AppMessageController::Action(const StoryActionSerifParam& param, FinishCallback onFinish) {
  StoryScreen& screen = _root->screen();
  screen.namePlate = !param.name.empty();
  screen.name = param.name;
  // _param and _reveal point into the step, which must therefore outlive the line.
  _param = &param;
  _reveal.Reset(&param.serif);
  screen.line.clear();
  // Tags add time but no visible characters. At an interval of 0.05, a length of 40 with tags and
  // 30 without takes 2 s; after 1 s the fraction is 0.5 and Update reveals 15.
  _timeUntilDisplay = _root->settings().interval * static_cast<double>(param.serif.lengthWithTags());
  _timeLineStart = Engine::Time::time();
  _endCallback = std::move(onFinish);
  screen.messageArea = true;
  _isSerifAnimation = true;
  screen.nextIcon = false;
  // Logged whole at the start, and again whenever the line is replayed.
  screen.log.push_back({param.name, param.serif.serif()});
  if (param.effect == BoxEffect::shake) ++screen.shakes;
  const std::uint64_t serial = ++_serial;
  // The frames of this line, until a later line replaces it or back ends it.
  while (serial == _serial) {
    if (Update()) break;
    co_await Engine::NextFrame();
  }
}

bool AppMessageController::Update() {
  StoryScreen& screen = _root->screen();
  StoryManager& manager = StoryManager::instance();
  if (manager.isBackNow) {
    screen.messageArea = false;
    // The copy keeps the running callback alive if it starts a line that assigns _endCallback.
    if (auto end = _endCallback) end();
    return true;
  }
  screen.autoImage = manager.isAutoNow;
  if (_isSerifAnimation) {
    const double elapsed = Engine::Time::time() - _timeLineStart;
    // A line without display time is complete on its first frame.
    const double fraction = _timeUntilDisplay > 0 ? std::clamp(elapsed / _timeUntilDisplay, 0.0, 1.0) : 1.0;
    const auto target = static_cast<std::size_t>(fraction * static_cast<double>(_param->serif.pureLength()));
    if (_reveal.revealed() < target) screen.line = _reveal.RevealTo(target);
    if (target >= _param->serif.pureLength()) {
      _isSerifAnimation = false;
      screen.nextIcon = true;
      _timeSinceEnd = 0;
    }
    return false;
  }
  if (screen.nextIcon && manager.autoSpeed > 0 && manager.isAutoNow) {
    _timeSinceEnd += Engine::Time::deltaTime();
    if (_timeSinceEnd > manager.autoSpeed) OnClickNext();
  }
  return false;
}

void AppMessageController::OnClickNext() {
  if (!_root) return;
  StoryScreen& screen = _root->screen();
  if (_isSerifAnimation && _param) {
    screen.nextIcon = true;
    _isSerifAnimation = false;
    screen.line = _param->serif.serif();
    return;
  }
  if (auto end = _endCallback) end();
}

// ---- menu ----

void AppMenuHandler::Initialize(StoryRoot& root) {
  _root = &root;
  const auto fill = [](StoryRoot::Hook& hook, std::function<void()> action) {
    // A hook set earlier is kept, so the order of initialization decides who answers.
    if (!hook) hook = std::move(action);
  };
  fill(root.onClickAutoHook, [this] { OnClickAuto(); });
  fill(root.onClickHideHook, [this] { OnClickHide(); });
  fill(root.onClickHideLogHook, [this] { OnClickHideLog(); });
  fill(root.onClickLogHook, [this] { OnClickLog(); });
  fill(root.onClickMenuHook, [this] { OnClickMenu(); });
  fill(root.onClickSettingHook, [this] { OnClickSetting(); });
  fill(root.onClickShowFromHideHook, [this] { OnClickShowFromHide(); });
  fill(root.onClickSkipHook, [this] { OnClickSkip(); });
}

void AppMenuHandler::OnClickAuto() {
  StoryManager& manager = StoryManager::instance();
  manager.isAutoNow = !manager.isAutoNow;
  _root->screen().autoOn = manager.isAutoNow;
}

void AppMenuHandler::OnClickMenu() {
  _isHideMenu = !_isHideMenu;
  _root->screen().menuFolded = _isHideMenu;
}

void AppMenuHandler::OnClickLog() { _root->screen().logArea = true; }

void AppMenuHandler::OnClickHideLog() { _root->screen().logArea = false; }

void AppMenuHandler::OnClickSkip() {
  if (auto skip = OnClickSkipCallBack) skip();
}

void AppMenuHandler::OnClickHide() {
  StoryScreen& screen = _root->screen();
  // A new line opens the message area without touching _isHideMessage, so the stale flag is
  // dropped here or the hide would be ignored.
  if (screen.messageArea) _isHideMessage = false;
  screen.backButton = false;
  if (_isHideMessage) return;
  screen.messageArea = false;
  _isHideMessage = true;
  // The menu folds away; headless, its fade-out has no length.
  _isHideMenu = true;
  screen.menuFolded = true;
  screen.menuArea = false;
  screen.showMessageMask = true;
}

void AppMenuHandler::OnClickShowFromHide() {
  if (!_isHideMessage) return;
  StoryScreen& screen = _root->screen();
  // Worked out anew, since OnClickHide cleared it.
  screen.backButton = StoryManager::instance().nowStoryID > 1;
  screen.messageArea = true;
  screen.showMessageMask = false;
  _isHideMessage = false;
  // Only the area returns; menuFolded stays as OnClickHide set it.
  screen.menuArea = true;
}

}  // namespace Velmo::Game::Story
