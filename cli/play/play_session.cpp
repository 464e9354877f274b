#include "cli/play/play_session.h"

#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"

namespace Velmo::Cli::Play {

std::string PlaySession::DumpUI() const { return Engine::UIDump::Dump(); }

bool PlaySession::Tap(const std::string& path) { return Engine::UIDriver::Tap(path); }

}  // namespace Velmo::Cli::Play
