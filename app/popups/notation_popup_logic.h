// The texts of the legal and informational notices: their titles (fixed
// names or messages), and their bodies from the messages (the music-rights
// notice), from the bundle of an event or campaign (its terms), or from the
// app's built-in text resources below "licenses/" (with a "jp/" or "kr/"
// folder for the texts that come in both languages).
#pragma once

#include <functional>
#include <string>

namespace Velmo::App {

enum class NotationType : int {
  LICENSE_FIRST = 10,  // the licences of the libraries in use, 10 to 17
  LICENSE_BOOST = 10,
  LICENSE_OPENSSL = 11,
  COOP_COMPANIES = 18,
  KAKAO_TALK_LICENSE = 19,
  LINE_LICENSE = 20,
  LICENSE_LAST = 20,
  MUSIC_RIGHTS = 21,
  SHOP_PRODUCT_REGULATION = 30,
  TERM_OF_SERVICE = 31,
  PRIVACY_POLICY = 32,
  EVENT_TERMS_OF_SERVICE = 33,
  UNDER_TWELVE_TERM_OF_SERVICE = 34,
  VOTING_CAMPAIGN_TERMS_OF_SERVICE = 35,
  FREEBIE_CAMPAIGN_TERMS_OF_SERVICE = 36,
  TERM_OF_REFUND = 37,
  REFUND_PRIVACY_POLICY = 38,
};

class NotationPopupLogic {
 public:
  static constexpr int kMusicRightsFirstMessage = 1583;
  static constexpr int kMusicRightsSecondMessage = 1584;
  static constexpr const char* kLicensesFolder = "licenses/";
  static constexpr const char* kMusicRightsSociety = "JASRAC";
  static constexpr const char* kRefundRegulationTitle = "dialog_refund_regulation";
  static constexpr const char* kRefundPolicyTitle = "dialog_refund_policy";

  // The refund notices pick their language themselves.
  static bool IsRefundNotice(NotationType type) {
    return type == NotationType::TERM_OF_REFUND || type == NotationType::REFUND_PRIVACY_POLICY;
  }

  // The title of a notice; `referenceId` is the language (1 Japanese, else
  // Korean) of the refund notices, unused by the others.
  static std::string GetNotationTitle(NotationType type, int referenceId);
  // The built-in resource or bundle path of a notice's text.
  static std::string GetNotationDetailFilePath(NotationType type, int referenceId);
  // The popup's title: the language goes on to the refund notices only.
  std::string GetNotationPopupTit(NotationType type, int language) const;
  // Hands the text to `onText` once, at once or after a download; the
  // empty text when it is missing or the download fails.
  void LoadNotationDetail(NotationType type, int referenceId, std::function<void(const std::string&)> onText) const;
};

}  // namespace Velmo::App
