#include "cli/play/play_session.h"

#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"

namespace Velmo::Cli::Play {

std::string PlaySession::DumpUI() const { return Engine::UIDump::Dump(); }

bool PlaySession::Tap(const std::string& path) { return Engine::UIDriver::Tap(path); }

std::string PlaySession::TapScope() const {
  const Engine::GameObject* root = Engine::UIDriver::ModalRoot();
  return root ? Engine::UIDriver::PathOf(root) : std::string();
}

}  // namespace Velmo::Cli::Play
