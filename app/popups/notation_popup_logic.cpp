#include "app/popups/notation_popup_logic.h"

#include <memory>

#include "app/shell/path_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/resources.h"
#include "engine/io/asset_bundle.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "ui/ui_settings.h"

namespace Velmo::App {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

bool IsEventOrCampaignTerms(NotationType type) {
  return type == NotationType::EVENT_TERMS_OF_SERVICE || type == NotationType::VOTING_CAMPAIGN_TERMS_OF_SERVICE ||
         type == NotationType::FREEBIE_CAMPAIGN_TERMS_OF_SERVICE;
}

}  // namespace

std::string NotationPopupLogic::GetNotationPopupTit(NotationType type, int language) const {
  const int shown = IsRefundNotice(type) ? language : UI::UISettings::GetUILanguage();
  return MessageMasterAccessor::GetMessageWithLocale("notation_title_" + std::to_string(static_cast<int>(type)), "",
                                                     shown);
}

void NotationPopupLogic::LoadNotationDetail(NotationType type, int referenceId,
                                            std::function<void(const std::string&)> onText) const {
  if (!onText) return;
  if (type == NotationType::MUSIC_RIGHTS) {
    onText(MessageMasterAccessor::GetMessage(kMusicRightsFirstMessage) + "\n" +
           MessageMasterAccessor::GetMessage(kMusicRightsSecondMessage));
    return;
  }
  if (IsEventOrCampaignTerms(type)) {
    auto& events = Game::MasterDataAccessor::eventManager();
    const auto event = events.Find(referenceId);
    if (event.id == 0) {
      onText("");
      return;
    }
    const std::string bundle = PathUtils::GetEventAssetsBundlePath(event.type, event.moduleName);
    auto once = std::make_shared<std::function<void(const std::string&)>>(std::move(onText));
    DownloadAssetManager::instance().LoadFromCacheOrDownload(
        bundle,
        [once](const LoadBundleData& data) {
          auto loader = data.assetBundleLoader();
          auto text = loader ? loader->LoadAsset<Engine::TextAsset>(kTermsAsset) : nullptr;
          (*once)(text ? std::string(text->text()) : std::string());
        },
        Networking::DownloadAsset::TextErrorCallback([once](const std::string&) { (*once)(""); }));
    return;
  }
  const int language = IsRefundNotice(type) ? referenceId : UI::UISettings::GetUILanguage();
  const std::string path = kBuiltInFolder + std::to_string(static_cast<int>(type)) +
                           (language == UI::UISettings::kLanguageJapanese ? "" : "Kr");
  onText(Engine::Resources::LoadText(path).value_or(""));
}

}  // namespace Velmo::App
