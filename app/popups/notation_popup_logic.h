// The texts of the legal and informational notices: their titles, and their
// bodies from the messages (the music-rights notice), from the bundle of an
// event or campaign (its terms), or from the app's built-in resources
// ("notation/<type>", "Kr" appended for Korean).
#pragma once

#include <functional>
#include <string>

namespace Velmo::App {

enum class NotationType : int {
  LICENSE_FIRST = 10,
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
  static constexpr const char* kBuiltInFolder = "notation/";
  static constexpr const char* kTermsAsset = "terms";

  // The refund notices pick their language themselves.
  static bool IsRefundNotice(NotationType type) {
    return type == NotationType::TERM_OF_REFUND || type == NotationType::REFUND_PRIVACY_POLICY;
  }

  // The message named "notation_title_<type>" in `language` (1 Japanese,
  // else Korean) for the refund notices, in the UI language otherwise.
  std::string GetNotationPopupTit(NotationType type, int language) const;
  // Hands the text to `onText` once, at once or after a download; the
  // empty text when it is missing or the download fails.
  void LoadNotationDetail(NotationType type, int referenceId, std::function<void(const std::string&)> onText) const;
};

}  // namespace Velmo::App
