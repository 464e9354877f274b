// The parameter records of the end-of-service refund popups and the three
// refund languages (each chooses its form: 1 cash by post, 2 bank
// transfer, 3 the contact form).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/endpoints/prize/repayment_requests.h"
#include "ui/popup_base.h"

namespace Velmo::Pages::Title {

inline constexpr int kRefundLanguageJapanese = 1;
inline constexpr int kRefundLanguageKorean = 2;
inline constexpr int kRefundLanguageOther = 3;

struct RefundLanguageSelectionPopupParam {
  std::function<void(int language)> OnClickSelectedLanguage;
};

struct RefundNoDiaRegisterPopupParam {
  int free = 0;
  int paid = 0;
  int sum = 0;
};

struct RefundRegisterFinishedPopupParam {
  std::string Key;  // the registration key of a cash-by-post application
  int language = kRefundLanguageJapanese;
};

struct RefundRegisterPopupParam {
  std::function<void(const std::string& email)> OnClickSendApi;
  int Free = 0;
  int Paid = 0;
  int Sum = 0;
  int Language = kRefundLanguageJapanese;
};

struct RefundKoreaRegisterPopupParam {
  std::function<void(const API::RepaymentAccounttransferApplyPost&)> OnClickSend;
  UI::Action OnClickClose;
  int language = kRefundLanguageKorean;
  int Free = 0;
  int Paid = 0;
  int Sum = 0;
};

struct RefundUnknownRegisterPopupParam {
  std::function<void(const API::RepaymentContactusApplyPost&)> OnClickSend;
  UI::Action OnClickClose;
  std::vector<std::string> countryCode;
  int language = kRefundLanguageOther;
  int Free = 0;
  int Paid = 0;
  int Sum = 0;
};

}  // namespace Velmo::Pages::Title
