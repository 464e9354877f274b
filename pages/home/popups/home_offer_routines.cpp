/*
 * Both routines take the same path: check the conditions, mark the popup as shown in UserData,
 * open it, then wait until its closing action has run and no popup is open. They rely on the
 * openers to run that action even when no popup could be opened; without it the wait would not
 * end.
 */
#include "pages/home/popups/home_offer_routines.h"

#include <memory>

#include "app/shell/date_time_util.h"
#include "app/tutorial/tutorial_manager.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "pages/home/popups/home_popup_openers.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

namespace {

bool IsBirthdayTerm() {
  for (const ::DTO::DTOLoginBonus& row : Game::MasterDataAccessor::loginBonus().All())
    if (row.type == "Birthday" && App::DateTimeUtil::IsInTerm(row.startAt, row.endAt)) return true;
  return false;
}

// A popup manager that does not exist counts as no open popup, so the waits below do not hang on
// it.
bool NoPopupOpen() { return !UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == 0; }

}  // namespace

Engine::Routine ShowBirthdayPopup() {
  if (Velmo::Tutorial::TutorialManager::HasAnyStep() || !IsBirthdayTerm() ||
      Player::UserData::isShowMypageBirthdayPopup())
    co_return;
  // Set before the opening, so a second start while the popup is up leaves at once. A start turned
  // away by the checks above does not set it and may succeed later.
  Player::UserData::set_isShowMypageBirthdayPopup(true);
  auto closed = std::make_shared<bool>(false);
  Pages::Home::OpenMypageBirthdayPopup([closed] { *closed = true; });
  // The closing action alone does not end the wait: if another popup is open by then, the count is
  // above 0 and the routine waits for that one too.
  const auto done = [closed] { return *closed && NoPopupOpen(); };
  co_await Engine::WaitUntil(done);
}

// The action is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle after a suspension.
Engine::Routine ShowPromotionPopup(std::function<void()> eventButtonTap) {
  if (Velmo::Tutorial::TutorialManager::HasAnyStep() || !Game::MasterDataAccessor::eventManager().HasAnyEvent() ||
      Player::UserData::isShowMypagePromotionPopup())
    co_return;
  Player::UserData::set_isShowMypagePromotionPopup(true);
  auto closed = std::make_shared<bool>(false);
  Pages::Home::OpenMypagePromotionPopup(std::move(eventButtonTap), [closed] { *closed = true; });
  const auto done = [closed] { return *closed && NoPopupOpen(); };
  co_await Engine::WaitUntil(done);
}

}  // namespace Velmo::Pages::Home
