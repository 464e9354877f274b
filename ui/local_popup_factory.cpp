/*
 * Holds the layouts of the built-in popups in two languages and makes popups from them. Initialize
 * walks the entry table once and stores a Japanese and a Korean layout under each entry's name.
 * TemplateFor then picks one of the two stores by the current UI language. The Create functions at
 * the end tie a popup class to a fixed entry name, so names in the table and in those calls must
 * stay the same. Initialize has to run before a layout can be found.
 */
#include "ui/local_popup_factory.h"

#include "engine/ui/component_registry.h"

namespace Velmo::UI {

#if defined(VELMO_DEBUG_MENU) && VELMO_DEBUG_MENU
// Follows the same condition as the developer entry in the table below, so it is true exactly when
// that entry is compiled in. The two conditions must change together.
const bool LocalPopupFactory::kDeveloperPopups = true;
#else
const bool LocalPopupFactory::kDeveloperPopups = false;
#endif

// The table is built on the first call and then shared. Each entry gives the lookup name, the path
// of the Japanese layout and the class name that has to be registered.
const std::vector<LocalPopupFactory::Entry>& LocalPopupFactory::Entries() {
  // Names are the keys and must be unique, while a class may repeat: the three message sizes are
  // separate layouts of MessagePopup. The same holds for the two web view sizes and the two
  // TransferRequestUserData sizes, so name and class can differ.
  static const std::vector<Entry> entries {
    {"MessageLargePopup", "popup/common/MessageLargePopup", "MessagePopup"},
        {"MessageMiddlePopup", "popup/common/MessageMiddlePopup", "MessagePopup"},
        {"MessageSmallPopup", "popup/common/MessageSmallPopup", "MessagePopup"},
        {"WebViewLargePopup", "popup/common/WebViewLargePopup", "WebViewPopup"},
        {"WebViewSmallPopup", "popup/common/WebViewSmallPopup", "WebViewPopup"},
        {"NotationPopup", "popup/menu/NotationPopup", "NotationPopup"},
        {"AlbumDataDownloadPopup", "popup/top/AlbumDataDownloadPopup", "AlbumDataDownloadPopup"},
        {"AlbumNotificationPopup", "popup/top/AlbumNotificationPopup", "AlbumNotificationPopup"},
        {"AlbumRequestTransferDataPopup", "popup/top/AlbumRequestTransferDataPopup", "AlbumRequestTransferDataPopup"},
        {"DownloadConfirmationPopup", "popup/top/DownloadConfirmationPopup", "DownloadConfirmationPopup"},
        {"EndingMovieReleaseConditionPopup", "popup/top/EndingMovieReleaseConditionPopup",
         "EndingMovieReleaseConditionPopup"},
        {"InformationPopup", "popup/top/InformationPopup", "InformationPopup"},
        {"PolicyPopup", "popup/top/PolicyPopup", "PolicyPopup"},
        {"RefundKoreaRegisterPopup", "popup/top/RefundKoreaRegisterPopup", "RefundKoreaRegisterPopup"},
        {"RefundLanguageSelectionPopup", "popup/top/RefundLanguageSelectionPopup", "RefundLanguageSelectionPopup"},
        {"RefundNoDiaRegisterPopup", "popup/top/RefundNoDiaRegisterPopup", "RefundNoDiaRegisterPopup"},
        {"RefundRegisterCompletePopup", "popup/top/RefundRegisterCompletePopup", "RefundRegisterCompletePopup"},
        {"RefundRegisterEndedPopup", "popup/top/RefundRegisterEndedPopup", "RefundRegisterEndedPopup"},
        {"RefundRegisterFinishedPopup", "popup/top/RefundRegisterFinishedPopup", "RefundRegisterFinishedPopup"},
        {"RefundRegisterPopup", "popup/top/RefundRegisterPopup", "RefundRegisterPopup"},
        {"RefundUnknownRegisterPopup", "popup/top/RefundUnknownRegisterPopup", "RefundUnknownRegisterPopup"},
        {"ServiceEndInformationPopup", "popup/top/ServiceEndInformationPopup", "ServiceEndInformationPopup"},
        {"TransferRequestCautionPopup", "popup/top/TransferRequestCautionPopup", "TransferRequestCautionPopup"},
        {"TransferRequestCodePopup", "popup/top/TransferRequestCodePopup", "TransferRequestCodePopup"},
        {"TransferRequestPopup", "popup/top/TransferRequestPopup", "TransferRequestPopup"},
        {"TransferRequestUserDataMiddlePopup", "popup/top/TransferRequestUserDataMiddlePopup",
         "TransferRequestUserDataPopup"},
        {"TransferRequestUserDataSmallPopup", "popup/top/TransferRequestUserDataSmallPopup",
         "TransferRequestUserDataPopup"},
        {"UserRegisterConfirmationPopup", "popup/top/UserRegisterConfirmationPopup", "UserRegisterConfirmationPopup"},
        {"UserRegisterPopup", "popup/top/UserRegisterPopup", "UserRegisterPopup"},
#if defined(VELMO_DEBUG_MENU) && VELMO_DEBUG_MENU
        // A developer's server picker: development builds only.
        {"EnvironmentSelectionPopup", "popup/debug/EnvironmentSelectionPopup", "EnvironmentSelectionPopup"},
#endif
  };
  return entries;
}

// Loads both languages up front, so a later change of language needs no new load here. Entries
// with an unregistered class are skipped in both stores.
void LocalPopupFactory::Initialize() {
  for (const Entry& e : Entries()) {
    // A popup of a subsystem this program does not hold cannot be made, and
    // its layout names a type that would not read.
    if (!Engine::ComponentRegistry::Has(e.className)) continue;
    _japanese.Store(e.name, Engine::Resources::Load(e.path), e.className);
    // The Korean layout sits beside the Japanese one with "Kr" added to its path:
    // popup/top/PolicyPopup becomes popup/top/PolicyPopupKr. A new table entry therefore needs
    // both layouts, but is listed once.
    _korean.Store(e.name, Engine::Resources::Load(std::string(e.path) + "Kr"), e.className);
  }
  // Set last, after every entry has been handled. It says that the pass is complete, not that each
  // entry has a layout, since skipped ones count too.
  _isReady = true;
}

// The language is read on every call, so a change applies to the next popup made. Any language
// other than Japanese gets the Korean layout.
Engine::Prototype LocalPopupFactory::TemplateFor(std::string_view name) const {
  // The same language as the texts inside: before any is saved, the device's
  // (stored now), never a Korean layout around Japanese texts.
  return UISettings::GetUILanguage() == UISettings::kLanguageJapanese ? _japanese.Get(name) : _korean.Get(name);
}

// The three message functions differ only in the entry name, which selects the size. The class
// given to Create has to agree with the class that the table lists for that name.
MessagePopup* LocalPopupFactory::CreateMessageSmallPopup(MessagePopup::Param param, Engine::GameObject* parent) const {
  return Create<MessagePopup>("MessageSmallPopup", parent, std::move(param));
}
MessagePopup* LocalPopupFactory::CreateMessageMiddlePopup(MessagePopup::Param param, Engine::GameObject* parent) const {
  return Create<MessagePopup>("MessageMiddlePopup", parent, std::move(param));
}
MessagePopup* LocalPopupFactory::CreateMessageLargePopup(MessagePopup::Param param, Engine::GameObject* parent) const {
  return Create<MessagePopup>("MessageLargePopup", parent, std::move(param));
}
// The title and the address are taken by value and moved on, so a caller that is done with its
// strings can move them in without a copy.
WebViewPopup* LocalPopupFactory::CreateWebViewSmallPopup(std::string title, std::string url,
                                                         Engine::GameObject* parent) const {
  return Create<WebViewPopup>("WebViewSmallPopup", parent, std::move(title), std::move(url));
}
// Same class and arguments as the small web view; only the layout differs.
WebViewPopup* LocalPopupFactory::CreateWebViewLargePopup(std::string title, std::string url,
                                                         Engine::GameObject* parent) const {
  return Create<WebViewPopup>("WebViewLargePopup", parent, std::move(title), std::move(url));
}

}  // namespace Velmo::UI
