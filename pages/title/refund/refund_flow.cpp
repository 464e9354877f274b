/*
 * Leads the player from the refund button to a sent application through a chain of callbacks.
 * GetRepaymentInfo runs the settings file, the resource version, a new session and the repayment
 * info one after the other, and OnRepaymentInfo then chooses between the no-diamond notice, the
 * confirmation of an earlier application and the choice of language. That choice is written to the
 * shared `refundLanguage`, so the copies of RefundTitle held by later callbacks see it too, and
 * OpenRefundForm picks the form by it. The callbacks hold the title by value, so they do not
 * depend on the caller's object when an answer arrives.
 */
#include "pages/title/refund/refund_flow.h"

#include <string>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/shell/date_time_util.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/prize/repayment_requests.h"
#include "net/endpoints/session_create_request.h"
#include "pages/title/refund/refund_openers.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Title {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;
using UI::Action;
using UI::PopupManager;

// The refund terms and the refund privacy policy among the notices.
constexpr int kTermOfRefund = 37;
constexpr int kRefundPrivacyPolicy = 38;

// The indicator and popup helpers test `exists()` first, so an answer that arrives when the
// manager is gone does nothing here.
void ShowConnecting() {
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().ShowConnecting();
}

void HideConnecting() {
  if (UI::IndicatorManager::exists()) UI::IndicatorManager::instance().HideConnecting();
}

// A failed exchange: the error policy shows it; the flow only lets go of
// the indicator it showed, so nothing waits behind it.
void HideOnError(IAPIRequest&, const APIErrorResponseData&) { HideConnecting(); }

void ClearPopups() {
  if (PopupManager::exists()) PopupManager::instance().Clear();
}

void PopTop() {
  if (PopupManager::exists()) PopupManager::instance().Pop();
}

// Gives 1 when the title lends no place for the choice, the same value RefundTitle starts with.
int Language(const RefundTitle& title) { return title.refundLanguage ? *title.refundLanguage : 1; }

// The title's download-error dialog (1360), whose button takes it to Error.
void OpenDownloadErrorDialog(const RefundTitle& title) {
  PopupManager::instance().OpenMessagePopup(
      "", MessageMasterAccessor::GetMessage(MessageDefine::dialog_error_download_failed),
      [toError = title.toErrorState] {
        // As the title's own error dialog: the popups go, then the state.
        ClearPopups();
        if (toError) toError();
      });
}

// The language of an earlier application: the first kind applied for.
int AppliedLanguage(const Player::UserRepayment& repayment) {
  // The order decides when several ids are set: a cash post id of 0 and an account transfer id of
  // 7 give Korean, but a cash post id of 3 beside them gives Japanese. The last return is not
  // reached from OnRepaymentInfo, which asks only when one of the ids is above 0.
  if (repayment.GetCashPost().id >= 1) return kRefundLanguageJapanese;
  if (repayment.GetAccountTransfer().id >= 1) return kRefundLanguageKorean;
  if (repayment.GetContactUs().id >= 1) return kRefundLanguageOther;
  return kRefundLanguageJapanese;
}

void OnRepaymentInfo(const RefundTitle& title, const API::RepaymentUserResponse& response) {
  const Player::UserRepayment& repayment = response.User.Repayment;
  const bool applied =
      repayment.GetCashPost().id > 0 || repayment.GetAccountTransfer().id > 0 || repayment.GetContactUs().id > 0;
  // Stored before anything is counted, so that the amounts below, and later those in the forms,
  // are those of this response.
  Player::UserData::set_Currency(response.User.Currency);
  HideConnecting();
  // Only the diamond rows count (a campaign currency is no diamond).
  const int free = Logic::FreeDiamond();
  const int paid = Logic::PaidDiamond();
  // Tested before the earlier application, so a player without paid diamonds gets the notice in
  // either case. With 120 free and 0 paid it shows 120, 0 and 120.
  if (paid < 1) {
    RefundPopups::OpenRefundNoDiaPopup({free, paid, free + paid});
    return;
  }
  if (!applied) {
    OpenRefundLanguageSelectionPopup(title);
    return;
  }
  const int language = AppliedLanguage(repayment);
  RefundPopups::OpenRefundRegisterFinishedPopup({repayment.GetCashPost().authenticationKey1, language}, language);
}

// Expects the connecting indicator to be showing already, as GetRepaymentInfo leaves it. Each way
// out hides it: a request that cannot be created, a failed exchange, an empty response, or
// OnRepaymentInfo itself.
void SendRepaymentInfo(const RefundTitle& title) {
  auto session = App::AppliAPIManager::CreateSessionCreateRequest();
  if (!session) return HideConnecting();
  // The info request is created only in the session's success callback, so it never goes out ahead
  // of the new session.
  session->Send(
      [title](const auto&) {
        auto info = App::AppliAPIManager::CreateRequest<API::RepaymentInfoRequest>();
        if (!info) return HideConnecting();
        info->Send(
            [title](const std::shared_ptr<API::RepaymentUserResponse>& response) {
              if (!response) return HideConnecting();
              OnRepaymentInfo(title, *response);
            },
            HideOnError);
      },
      HideOnError);
}

// The application is answered with the confirmation in the chosen
// language; a failure leaves the form open for another try.
template <class Request, class Post>
void SendApplication(const RefundTitle& title, const Post& post) {
  // Works for all three application requests; `post.language` must be set by the caller, as it
  // also picks the confirmation. Without a request it returns before the indicator is shown, so
  // there is nothing to hide.
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  if (!request) return;
  ShowConnecting();
  request->SetData(post);
  // Copied out of the post, so the confirmation keeps the language that was sent even if the
  // choice changes while waiting.
  const int language = post.language;
  request->Send(
      [language](const std::shared_ptr<API::RepaymentUserResponse>& response) {
        HideConnecting();
        PopTop();
        RefundRegisterFinishedPopupParam finished;
        finished.language = language;
        // Only the Japanese confirmation is given a key; in the other languages, or without a
        // response, `Key` keeps its default.
        if (response && language == kRefundLanguageJapanese) {
          finished.Key = response->User.Repayment.GetCashPost().authenticationKey1;
        }
        RefundPopups::OpenRefundRegisterFinishedPopup(finished, language);
      },
      HideOnError);
  (void)title;
}

void SendCashPost(const RefundTitle& title, const std::string& email) {
  API::RepaymentCashpostApplyPost post;
  post.email = email;
  post.language = Language(title);
  SendApplication<API::RepaymentCashpostApplyRequest>(title, post);
}

// Every text, the two button titles included, is looked up in the given language and not left to
// the UI language.
UI::MessagePopup::Param NoticeParam(std::string_view titleName, std::string_view textName, int language) {
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessageWithLocale(titleName, {}, language);
  param.message = MessageMasterAccessor::GetMessageWithLocale(textName, {}, language);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessageWithLocale("message_close", {}, language);
  param.positiveButtonTitle = MessageMasterAccessor::GetMessageWithLocale("message_ok", {}, language);
  return param;
}

// What the bank-transfer and contact forms are given alike: the amounts,
// the language, a close that clears every popup and a send that posts the
// form in the language chosen in this visit.
template <class Param, class Request>
Param FormParam(const RefundTitle& title, int language) {
  Param param;
  param.Free = Logic::FreeDiamond();
  param.Paid = Logic::PaidDiamond();
  param.Sum = Logic::TotalDiamond();
  param.language = language;
  param.OnClickClose = ClearPopups;
  // The form arrives const, so it is copied before its language is set. The value the form put
  // there from its own param is replaced by the visit's choice, read when the button is pressed
  // and not when the form was opened.
  param.OnClickSend = [title](const auto& form) {
    auto post = form;
    post.language = Language(title);
    SendApplication<Request>(title, post);
  };
  return param;
}

void OpenKoreanForm(const RefundTitle& title) {
  RefundPopups::OpenKoreaRefundRegister(
      FormParam<RefundKoreaRegisterPopupParam, API::RepaymentAccounttransferApplyRequest>(title, kRefundLanguageKorean),
      kRefundLanguageKorean);
}

// An empty list of codes still opens the form, but its Update then keeps the send button disabled.
void OpenContactForm(const RefundTitle& title, const std::vector<std::string>& countryCodes) {
  const int language = Language(title);
  auto param = FormParam<RefundUnknownRegisterPopupParam, API::RepaymentContactusApplyRequest>(title, language);
  param.countryCode = countryCodes;
  RefundPopups::OpenUnknownRefundRegisterPopup(std::move(param), language);
}

// Runs while the contact notice is still on top. The notice is popped when the answer or the error
// arrives; if no request can be created it stays, and its buttons can be used again.
void RequestCountryCodes(const RefundTitle& title) {
  auto request = App::AppliAPIManager::CreateRequest<API::RepaymentCountrycodeListRequest>();
  if (!request) return;
  ShowConnecting();
  request->Send(
      [title](const std::shared_ptr<API::RepaymentCountrycodeListResponse>& response) {
        PopTop();
        HideConnecting();
        std::vector<std::string> codes;
        // Only the first row's codes are used. A missing response or one without rows leaves the
        // list empty, and `front()` is not called on an empty list.
        if (response && !response->Repayment.empty()) codes = response->Repayment.front().countryCodes;
        OpenContactForm(title, codes);
      },
      [](IAPIRequest&, const APIErrorResponseData&) {
        PopTop();
        HideConnecting();
      });
}

}  // namespace

void OnClickRegisterRefund(const RefundTitle& title) {
  // Asked before the refund term, so the ended notice wins if both terms should hold at once.
  if (App::DateTimeUtil::IsInTermEndForever()) {
    RefundPopups::OpenRefundRegisterEndedPopup();
    return;
  }
  if (!App::DateTimeUtil::IsInTermRefund()) return;
  // An empty player id means there is no account on this device, so nothing is asked of the server
  // and the notice shows three zeros.
  if (!Game::VelmoSaveData::playerID().empty()) {
    GetRepaymentInfo(title);
    return;
  }
  RefundPopups::OpenRefundNoDiaPopup({0, 0, 0});
}

void GetRepaymentInfo(const RefundTitle& title) {
  ShowConnecting();
  // The settings file comes first; only its success leads on to the resource version and the
  // session. Its failure ends the flow in the title's error dialog.
  AppDownload::AppliDownloadAssetManager::instance().DownloadSettingFile(
      [title] {
        if (!title.sendResourceVersion) return SendRepaymentInfo(title);
        title.sendResourceVersion([title] { SendRepaymentInfo(title); });
      },
      [title](const std::string&) {
        HideConnecting();
        OpenDownloadErrorDialog(title);
      });
}

void OpenRefundLanguageSelectionPopup(const RefundTitle& title) {
  RefundLanguageSelectionPopupParam param;
  param.OnClickSelectedLanguage = [title](int language) {
    // Written through the shared pointer, which is why it works on a const title and why the copy
    // captured for OpenRefundForm below reads the new value.
    if (title.refundLanguage) *title.refundLanguage = language;
    // The documents come in two languages only: Korean for the Korean choice, Japanese for both
    // others. The form still follows the real choice, since `document` is not stored.
    const int document = language == kRefundLanguageKorean ? kRefundLanguageKorean : kRefundLanguageJapanese;
    if (!title.openRefundPolicy) return;
    title.openRefundPolicy(
        document, [document] { RefundPopups::OpenRefundNotationDetailPopup(kTermOfRefund, document, nullptr); },
        [document] { RefundPopups::OpenRefundNotationDetailPopup(kRefundPrivacyPolicy, document, nullptr); },
        [title] { OpenRefundForm(title); });
  };
  RefundPopups::OpenRefundLanguageSelectionPopup(std::move(param));
}

// Reads the choice made in the language popup. The Japanese form opens at once, the Korean one
// after a notice, and any other value leads through a notice and the country list to the contact
// form.
void OpenRefundForm(const RefundTitle& title) {
  const int language = Language(title);
  if (language == kRefundLanguageJapanese) {
    RefundRegisterPopupParam param;
    param.Free = Logic::FreeDiamond();
    param.Paid = Logic::PaidDiamond();
    param.Sum = Logic::TotalDiamond();
    param.Language = kRefundLanguageJapanese;
    param.OnClickSendApi = [title](const std::string& email) { SendCashPost(title, email); };
    RefundPopups::OpenRefundRegisterPopup(std::move(param), kRefundLanguageJapanese);
    return;
  }
  if (language == kRefundLanguageKorean) {
    RefundPopups::OpenRefundMessageNoticePopup(
        kRefundLanguageKorean,
        NoticeParam("korean_refund_notice_text_title", "korean_refund_notice_text_content", kRefundLanguageKorean),
        PopTop, [title] {
          // Nothing has to be fetched for this form, so the notice is taken away here, before the
          // form is pushed; popping afterwards would remove the form.
          PopTop();
          OpenKoreanForm(title);
        });
    return;
  }
  // The positive button does not pop this notice itself: RequestCountryCodes does so when its
  // request ends, and a second pop here would hit another popup.
  RefundPopups::OpenRefundMessageNoticePopup(
      language,
      NoticeParam("contactus_refund_notice_text_title", "contactus_refund_notice_text_content",
                  kRefundLanguageJapanese),
      PopTop, [title] { RequestCountryCodes(title); });
}

}  // namespace Velmo::Pages::Title
