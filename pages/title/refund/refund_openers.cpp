#include "pages/title/refund/refund_openers.h"

#include <stdexcept>
#include <string>

#include "app/popups/notation_popup.h"
#include "engine/core/console.h"
#include "engine/core/resources.h"
#include "pages/title/refund/refund_forms.h"
#include "pages/title/refund/refund_popups.h"
#include "ui/popup_manager.h"
#include "ui/popup_templates.h"

namespace Velmo::Title::RefundPopups {

namespace {

using UI::PopupManager;

Action Pop() {
  return [] {
    if (PopupManager::exists()) PopupManager::instance().Pop();
  };
}

Action Clear() {
  return [] {
    if (PopupManager::exists()) PopupManager::instance().Clear();
  };
}

// Through the built-in factory: the layout of the UI language.
template <class T, class... Args>
T* CreateLocal(const char* name, Args&&... args) {
  PopupManager& manager = PopupManager::instance();
  if (!manager.IsLocalReady()) return nullptr;
  return manager.localFactory().Create<T>(name, manager.gameObject(), std::forward<Args>(args)...);
}

// Loaded from the app's resources on every call, by a path the caller's
// language chose; no popup when the layout is missing or of another class.
template <class T, class... Args>
T* CreateFromResources(const std::string& path, Args&&... args) {
  PopupManager& manager = PopupManager::instance();
  if (!manager.IsLocalReady()) return nullptr;
  try {
    return UI::PopupTemplates::Instantiate<T>(Engine::Resources::Load(path), path, manager.gameObject(),
                                              std::forward<Args>(args)...);
  } catch (const std::runtime_error& e) {
    Engine::Console::Error(std::string("The refund popup cannot be made: ") + e.what());
    return nullptr;
  }
}

template <class T>
void Push(T* popup) {
  if (popup) PopupManager::instance().Push(popup);
}

std::string Path(const char* name, bool korean) { return std::string("popup/top/") + name + (korean ? "Kr" : ""); }

}  // namespace

void OpenRefundRegisterEndedPopup() {
  auto* popup = CreateLocal<RefundRegisterEndedPopup>("RefundRegisterEndedPopup");
  if (!popup) return;
  popup->SetCallback(Pop());
  Push(popup);
}

void OpenRefundNoDiaPopup(const RefundNoDiaRegisterPopupParam& param) {
  auto* popup = CreateLocal<RefundNoDiaRegisterPopup>("RefundNoDiaRegisterPopup", param);
  if (!popup) return;
  popup->SetCallback(Pop());
  Push(popup);
}

void OpenRefundLanguageSelectionPopup(RefundLanguageSelectionPopupParam param) {
  Push(CreateLocal<RefundLanguageSelectionPopup>("RefundLanguageSelectionPopup", std::move(param)));
}

void OpenRefundNotationDetailPopup(int notationType, int language, Action onCloseCallback) {
  const std::string path =
      language == kRefundLanguageKorean ? "popup/menu/NotationPopupKr" : "popup/menu/NotationPopup";
  auto* popup = CreateFromResources<App::NotationPopup>(path, notationType, language);
  if (!popup) return;
  popup->SetCallback([onCloseCallback = std::move(onCloseCallback)] {
    if (PopupManager::exists()) PopupManager::instance().Pop();
    if (onCloseCallback) onCloseCallback();
  });
  Push(popup);
}

void OpenRefundMessageNoticePopup(int lang, const UI::MessagePopup::Param& param, Action onClickedNegative,
                                  Action onClickedPositive) {
  const std::string path =
      lang == kRefundLanguageKorean ? "popup/common/MessageSmallPopupKr" : "popup/common/MessageSmallPopup";
  auto* popup = CreateFromResources<UI::MessagePopup>(path, param);
  if (!popup) return;
  popup->gameObject()->SetName("RefundMessageNoticePopup");
  popup->SetCallback(std::move(onClickedNegative), std::move(onClickedPositive));
  Push(popup);
}

void OpenRefundRegisterPopup(RefundRegisterPopupParam param, int language) {
  Push(CreateFromResources<RefundRegisterPopup>(Path("RefundRegisterPopup", language != kRefundLanguageJapanese),
                                                std::move(param)));
}

void OpenKoreaRefundRegister(RefundKoreaRegisterPopupParam param, int language) {
  Push(CreateFromResources<RefundKoreaRegisterPopup>(
      Path("RefundKoreaRegisterPopup", language != kRefundLanguageJapanese), std::move(param)));
}

void OpenUnknownRefundRegisterPopup(RefundUnknownRegisterPopupParam param, int language) {
  Push(CreateFromResources<RefundUnknownRegisterPopup>(
      Path("RefundUnknownRegisterPopup", language == kRefundLanguageKorean), std::move(param)));
}

void OpenRefundRegisterFinishedPopup(const RefundRegisterFinishedPopupParam& param, int language) {
  auto* popup = CreateFromResources<RefundRegisterFinishedPopup>(
      Path("RefundRegisterFinishedPopup", language == kRefundLanguageKorean), param);
  if (!popup) return;
  popup->SetCallback(Clear());
  Push(popup);
}

}  // namespace Velmo::Title::RefundPopups
