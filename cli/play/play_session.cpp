#include "cli/play/play_session.h"

#include "engine/core/input.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"

namespace Velmo::Cli::Play {

std::string PlaySession::DumpUI() const { return Engine::UIDump::Dump(); }

bool PlaySession::Tap(const std::string& path) { return Engine::UIDriver::Tap(path); }

bool PlaySession::Type(const std::string& path, const std::string& text) {
  return Engine::UIDriver::Type(path, text) && Engine::UIDriver::EndEdit(path);
}

bool PlaySession::Choose(const std::string& path, const std::string& option) {
  return Engine::UIDriver::Choose(path, option);
}

void PlaySession::Back() { Engine::Input::PressKey(Engine::KeyCode::Escape); }

bool PlaySession::Install(const std::string& /*name*/, std::string& error) {
  error = "this session runs one install only";
  return false;
}

std::string PlaySession::TapScope() const {
  const Engine::GameObject* root = Engine::UIDriver::ModalRoot();
  return root ? Engine::UIDriver::PathOf(root) : std::string();
}

}  // namespace Velmo::Cli::Play
