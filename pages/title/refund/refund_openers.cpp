/*
 * Builds the refund popups, by name from the built-in set or by path from resources, wires their
 * buttons and pushes them onto the popup stack. A popup that is touched after its creation is
 * checked for null first; the language choice and the three forms go straight to Push, because
 * they wire their own buttons. The language argument only picks a layout path here, and the
 * openers differ in the layout that language 3 gets.
 */
#include "pages/title/refund/refund_openers.h"

#include <string>

#include "app/popups/notation_popup.h"
#include "pages/title/refund/refund_forms.h"
#include "pages/title/refund/refund_popups.h"
#include "pages/title/shared/policy_popup.h"
#include "pages/title/shared/title_popup_loading.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title::RefundPopups {

namespace {

using TitlePopupLoading::Clear;
using TitlePopupLoading::CreateFromResources;
using TitlePopupLoading::CreateLocal;
using TitlePopupLoading::Pop;
using TitlePopupLoading::Push;
using UI::PopupManager;

// With `korean` set, RefundRegisterPopup becomes popup/top/RefundRegisterPopupKr; otherwise the
// name ends the path unchanged.
std::string Path(const char* name, bool korean) { return std::string("popup/top/") + name + (korean ? "Kr" : ""); }

}  // namespace

void OpenRefundRegisterEndedPopup() {
  auto* popup = CreateLocal<RefundRegisterEndedPopup>("RefundRegisterEndedPopup");
  if (!popup) return;
  // Pop() supplies the button's action here; this popup is not closed until the button runs it.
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

void OpenRefundPolicyPopup(int language, Action onClickedAgree, PolicyPopupParam param) {
  const std::string path = Path("RefundPolicyPopup", language == kRefundLanguageKorean);
  auto* popup = CreateFromResources<PolicyPopup>(path, std::move(param));
  if (!popup) return;
  // One name for both language layouts, as the scripts and tests find it.
  popup->gameObject()->SetName("RefundPolicyPopup");
  // No pop is added to the agree action here, unlike the negative one.
  popup->SetCallback(Pop(), std::move(onClickedAgree));
  Push(popup);
}

void OpenRefundNotationDetailPopup(int notationType, int language, Action onCloseCallback) {
  const std::string path =
      language == kRefundLanguageKorean ? "popup/menu/NotationPopupKr" : "popup/menu/NotationPopup";
  auto* popup = CreateFromResources<App::NotationPopup>(path, notationType, language);
  if (!popup) return;
  popup->SetCallback([onCloseCallback = std::move(onCloseCallback)] {
    // Popping comes first because the close action may push another popup, and a later pop would
    // take that one off instead of this.
    if (PopupManager::exists()) PopupManager::instance().Pop();
    // An empty std::function throws when called, hence the test.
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

// Tests against Japanese, not for Korean: language 1 gets the plain layout, while 2 and 3 both get
// RefundRegisterPopupKr.
void OpenRefundRegisterPopup(RefundRegisterPopupParam param, int language) {
  Push(CreateFromResources<RefundRegisterPopup>(Path("RefundRegisterPopup", language != kRefundLanguageJapanese),
                                                std::move(param)));
}

void OpenKoreaRefundRegister(RefundKoreaRegisterPopupParam param, int language) {
  Push(CreateFromResources<RefundKoreaRegisterPopup>(
      Path("RefundKoreaRegisterPopup", language != kRefundLanguageJapanese), std::move(param)));
}

// Here only language 2 gets the Kr layout; language 3, the default in this form's record, gets the
// plain one.
void OpenUnknownRefundRegisterPopup(RefundUnknownRegisterPopupParam param, int language) {
  Push(CreateFromResources<RefundUnknownRegisterPopup>(
      Path("RefundUnknownRegisterPopup", language == kRefundLanguageKorean), std::move(param)));
}

// The language argument picks the layout, while param.language picks the group shown inside it, so
// the two have to agree.
void OpenRefundRegisterFinishedPopup(const RefundRegisterFinishedPopupParam& param, int language) {
  auto* popup = CreateFromResources<RefundRegisterFinishedPopup>(
      Path("RefundRegisterFinishedPopup", language == kRefundLanguageKorean), param);
  if (!popup) return;
  popup->SetCallback(Clear());
  Push(popup);
}

}  // namespace Velmo::Pages::Title::RefundPopups
