#include "pages/home/mypage/popup_waits.h"

#include "engine/core/time.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

namespace {
int OpenedPopups() { return UI::PopupManager::instance().OpenedPopupCount(); }
}  // namespace

// The conditions capture by reference: GCC 12 destroys the lambda temporary
// of a co_await twice, which a shared_ptr capture does not survive.
Engine::Routine WaitPopupClosed(std::shared_ptr<bool> closed, double boundSeconds) {
  // First the popup must come (a bundle popup may open some frames later).
  double waited = 0;
  co_await Engine::WaitUntil([&] {
    waited += Engine::Time::unscaledDeltaTime();
    return *closed || OpenedPopups() > 0 || waited > boundSeconds;
  });
  co_await Engine::WaitUntil([&closed] { return *closed || OpenedPopups() < 1; });
}

Engine::Routine WaitNoPopupOpen() {
  co_await Engine::WaitUntil([] { return OpenedPopups() < 1; });
}

}  // namespace Velmo::Pages::Home
