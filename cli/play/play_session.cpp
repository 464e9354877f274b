/*
 * Gives a session its default behaviour on top of the engine's UI driver, input, runtime and media
 * objects, so a concrete session must supply only booting, stepping, frame length, busy state and
 * page name. Gestures find a widget by its path and hand back the driver's verdict. Hold differs
 * in that it runs the client's frames itself through the subclass's Step. Changing the date, the
 * install or the running app is refused here with `error` set, until a subclass overrides it.
 */
#include "cli/play/play_session.h"

#include <cmath>

#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/runtime.h"
#include "engine/media/audio_source.h"
#include "engine/media/video_player.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"

namespace Velmo::Cli::Play {

std::string PlaySession::DumpUI() const { return Engine::UIDump::Dump(); }

bool PlaySession::Tap(const std::string& path) { return Engine::UIDriver::Tap(path); }

bool PlaySession::Type(const std::string& path, const std::string& text) {
  // Editing is ended only after the text went in; when TypeOver fails, EndEdit is not called and
  // the caller gets false.
  return Engine::UIDriver::TypeOver(path, text) && Engine::UIDriver::EndEdit(path);
}

bool PlaySession::Clear(const std::string& path) { return Type(path, ""); }

bool PlaySession::Hold(const std::string& path) {
  if (!Engine::UIDriver::PointerDown(path)) return false;
  // A session that reports no frame length is counted at 30 frames a second, which keeps the
  // division below finite. The count is rounded up to cover the whole hold: frames of 0.3 s give
  // ceil(3.33) = 4 steps.
  const double frame = FrameSeconds() > 0 ? FrameSeconds() : 1.0 / 30.0;
  for (int i = 0, frames = static_cast<int>(std::ceil(kHoldSeconds / frame)); i < frames; ++i) Step();
  // The widget may have gone meanwhile (the press opened a page): the
  // finger lifts wherever it is.
  if (!Engine::UIDriver::PointerUp(path)) Engine::UIDriver::Release();
  return true;
}

bool PlaySession::Scroll(const std::string& path, int cells) { return Engine::UIDriver::Scroll(path, cells); }

bool PlaySession::Drag(const std::string& path, float dx, float dy) {
  return Engine::UIDriver::Drag(path, {dx, dy}, kDragSteps);
}

bool PlaySession::Choose(const std::string& path, const std::string& option) {
  return Engine::UIDriver::Choose(path, option);
}

void PlaySession::Back() { Engine::Input::PressKey(Engine::KeyCode::Escape); }

void PlaySession::Pause(bool background) {
  if (Engine::Runtime::HasCurrent()) Engine::Runtime::Current().NotifyPause(background);
}

bool PlaySession::MoveGameDate(const DateMove& /*move*/, std::string& error) {
  error = "this session has no clock of its own";
  return false;
}

bool PlaySession::QuitRequested() const { return Engine::Device::quitRequested(); }

std::vector<std::string> PlaySession::PlayingMedia() const {
  std::vector<std::string> playing;
  constexpr std::string_view kPlaying = ", playing";
  // Only lines with the playing ending are kept, and they lose it: "se: se_ok, playing" becomes
  // "se: se_ok".
  for (const std::string& line : Engine::AudioSource::DescribeAll())
    if (line.ends_with(kPlaying)) playing.push_back(line.substr(0, line.size() - kPlaying.size()));
  // Sounds are listed even without a runtime; movies can only be found through one.
  if (!Engine::Runtime::HasCurrent()) return playing;
  for (const Engine::VideoPlayer* video : Engine::Runtime::Current().FindObjectsOfType<Engine::VideoPlayer>())
    if (video->isPlaying() && video->clip()) playing.push_back("video: " + video->clip()->name);
  return playing;
}

bool PlaySession::Install(const std::string& /*name*/, std::string& error) {
  error = "this session runs one install only";
  return false;
}

bool PlaySession::Restart(std::string& error) {
  error = "this session cannot restart its app";
  return false;
}

std::string PlaySession::TapScope() const {
  // No modal layer gives an empty string, which ReadScreen takes as no limit on what can be
  // tapped.
  const Engine::GameObject* root = Engine::UIDriver::ModalRoot();
  return root ? Engine::UIDriver::PathOf(root) : std::string();
}

}  // namespace Velmo::Cli::Play
