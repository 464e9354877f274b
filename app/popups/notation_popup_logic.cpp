/*
 * Maps a notice type and reference id to a title and a body text, keeping no state of its own.
 * LoadNotationDetail chooses among three sources: messages for the music-rights notice, a
 * downloaded bundle for event and campaign terms, and built-in resources for the rest. The last
 * two get their path from GetNotationDetailFilePath. The reference id changes meaning with the
 * type: an event, a campaign or a language.
 */
#include "app/popups/notation_popup_logic.h"

#include <memory>

#include "assets/download_asset_manager.h"
#include "engine/core/device.h"
#include "engine/io/asset_bundle.h"
#include "masterdata/builtin_resources.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/ui_settings.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

// Must agree with the "partial/" paths in GetNotationDetailFilePath: a type with such a path that
// is absent here would be looked up among the built-in resources instead of being downloaded.
bool IsEventOrCampaignTerms(NotationType type) {
  return type == NotationType::EVENT_TERMS_OF_SERVICE || type == NotationType::VOTING_CAMPAIGN_TERMS_OF_SERVICE ||
         type == NotationType::FREEBIE_CAMPAIGN_TERMS_OF_SERVICE;
}

}  // namespace

std::string NotationPopupLogic::GetNotationTitle(NotationType type, int referenceId) {
  switch (type) {
    // LICENSE_FIRST has the same value, 10, so this case covers it too; a separate case for it
    // would be a duplicate label and not compile.
    case NotationType::LICENSE_BOOST: return "Boost";
    case NotationType::LICENSE_OPENSSL: return "OpenSSL";
    case NotationType::COOP_COMPANIES: return MessageMasterAccessor::GetMessage(MessageDefine::dialog_coop_companies);
    case NotationType::KAKAO_TALK_LICENSE: return "KakaoTalk";
    case NotationType::LINE_LICENSE: return "LINE";
    case NotationType::MUSIC_RIGHTS: return kMusicRightsSociety;
    case NotationType::SHOP_PRODUCT_REGULATION:
      return MessageMasterAccessor::GetMessage(MessageDefine::shop_product_regulation);
    case NotationType::TERM_OF_SERVICE:
    case NotationType::EVENT_TERMS_OF_SERVICE:
    case NotationType::FREEBIE_CAMPAIGN_TERMS_OF_SERVICE:
      return MessageMasterAccessor::GetMessage(MessageDefine::dialog_user_regulation);
    case NotationType::PRIVACY_POLICY: return MessageMasterAccessor::GetMessage(MessageDefine::dialog_privacy_policy);
    case NotationType::UNDER_TWELVE_TERM_OF_SERVICE:
      return MessageMasterAccessor::GetMessage(MessageDefine::apply_form_under_twelve_terms_title);
    case NotationType::TERM_OF_REFUND:
      // Here referenceId is passed as the language, so the title can differ in language from the
      // UI.
      return MessageMasterAccessor::GetMessageWithLocale(kRefundRegulationTitle, "", referenceId);
    case NotationType::REFUND_PRIVACY_POLICY:
      return MessageMasterAccessor::GetMessageWithLocale(kRefundPolicyTitle, "", referenceId);
    default: return MessageMasterAccessor::GetMessage(std::string());
  }
}

// Two language folders are prepared, and their fallbacks differ: any UI language but Korean gives
// "jp/", while any reference but Japanese gives "kr/". Only the refund cases read referenceFolder,
// because for other types the id may be an event or campaign. For example, TERM_OF_REFUND with
// reference 1 gives "licenses/jp/term_of_refund", whatever the UI language.
std::string NotationPopupLogic::GetNotationDetailFilePath(NotationType type, int referenceId) {
  const std::string uiFolder = UI::UISettings::GetUILanguage() == UI::UISettings::kLanguageKorean ? "kr/" : "jp/";
  const std::string referenceFolder = referenceId == UI::UISettings::kLanguageJapanese ? "jp/" : "kr/";
  std::string licenses = kLicensesFolder;
  switch (type) {
    case NotationType::LICENSE_BOOST: return licenses + "boost";
    case NotationType::LICENSE_OPENSSL: return licenses + "openssl";
    case NotationType::COOP_COMPANIES: return licenses + uiFolder + "coop_companies";
    case NotationType::KAKAO_TALK_LICENSE: {
      const Engine::RuntimePlatform platform = Engine::Device::platform();
      if (platform == Engine::RuntimePlatform::Android) return licenses + "kakaotalkAndroid";
      if (platform == Engine::RuntimePlatform::IPhonePlayer) return licenses + "kakaotalkiOS";
      // Platforms other than Android and iOS share this general text.
      return licenses + "kakaotalk";
    }
    case NotationType::LINE_LICENSE: return licenses + "line";
    case NotationType::SHOP_PRODUCT_REGULATION: return licenses + uiFolder + "product_regulation";
    case NotationType::TERM_OF_SERVICE: return licenses + uiFolder + "term_of_service";
    case NotationType::PRIVACY_POLICY: return licenses + uiFolder + "privacy_policy";
    case NotationType::EVENT_TERMS_OF_SERVICE:
      // The event's bundle is named after its module, so the id is first looked up in the event
      // master data. Campaign bundles use the id itself: voting campaign 7 gives
      // "partial/campaign_terms/voting/7".
      return "partial/event_terms/" + Game::MasterDataAccessor::eventManager().Find(referenceId).moduleName;
    case NotationType::UNDER_TWELVE_TERM_OF_SERVICE: return licenses + "under_twelve_term";
    case NotationType::VOTING_CAMPAIGN_TERMS_OF_SERVICE:
      return "partial/campaign_terms/voting/" + std::to_string(referenceId);
    case NotationType::FREEBIE_CAMPAIGN_TERMS_OF_SERVICE:
      return "partial/campaign_terms/freebie/" + std::to_string(referenceId);
    case NotationType::TERM_OF_REFUND: return licenses + referenceFolder + "term_of_refund";
    case NotationType::REFUND_PRIVACY_POLICY: return licenses + referenceFolder + "refund_privacy_policy";
    default: return licenses;
  }
}

std::string NotationPopupLogic::GetNotationPopupTit(NotationType type, int language) const {
  return GetNotationTitle(type, IsRefundNotice(type) ? language : 0);
}

// The callback may run before this method returns (messages and built-in texts) or later
// (bundles), so callers must have their state ready before calling and must not count on the text
// being there afterwards.
void NotationPopupLogic::LoadNotationDetail(NotationType type, int referenceId,
                                            std::function<void(const std::string&)> onText) const {
  // With nobody to receive the text, no lookup or download is started.
  if (!onText) return;
  if (type == NotationType::MUSIC_RIGHTS) {
    onText(MessageMasterAccessor::GetMessage(kMusicRightsFirstMessage) + "\n" +
           MessageMasterAccessor::GetMessage(kMusicRightsSecondMessage));
    return;
  }
  if (IsEventOrCampaignTerms(type)) {
    // Success and failure each need the callback, but it can be moved only once; the shared
    // pointer lets both lambdas hold the same function and keeps it alive until the download ends.
    auto once = std::make_shared<std::function<void(const std::string&)>>(std::move(onText));
    DownloadAssetManager::instance().LoadFromCacheOrDownload(
        GetNotationDetailFilePath(type, referenceId),
        [once](const LoadBundleData& data) {
          auto loader = data.assetBundleLoader();
          std::shared_ptr<Engine::TextAsset> text;
          if (loader) {
            // The first asset that really is a TextAsset wins. With no loader or no such asset,
            // text stays null and the callback still runs, with an empty string, so the popup is
            // not left waiting.
            for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
              if ((text = std::dynamic_pointer_cast<Engine::TextAsset>(asset))) break;
            }
          }
          (*once)(text ? std::string(text->text()) : std::string());
        },
        Networking::DownloadAsset::TextErrorCallback([once](const std::string&) { (*once)(""); }));
    return;
  }
  // A resource the host registered answers first; the texts the app ships
  // stand behind it.
  onText(MasterData::BuiltInResources().LoadText(GetNotationDetailFilePath(type, referenceId)).value_or(""));
}

}  // namespace Velmo::App
