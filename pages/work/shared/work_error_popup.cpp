/*
 * Wraps the caller's text in a one-button message popup whose button leaves the current page.
 */
#include "pages/work/shared/work_error_popup.h"

#include "app/navigation/appli_scene_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

void ShowWorkErrorPopup(const std::string& text) {
  UI::MessagePopup::Param popup;
  popup.title = ::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::game_error);
  popup.message = text;
  popup.positiveButtonTitle = ::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  // The popup stack is emptied before the page change, so none of its popups stays over the home
  // page.
  UI::PopupManager::instance().OpenMessagePopup(popup, [] {
    UI::PopupManager::instance().Clear();
    Game::AppliSceneManager::instance().ChangePageScene("mypage");
  });
}

}  // namespace Velmo::Pages::Work
