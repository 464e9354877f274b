// PopupManager: the app's one modal popup system. A single stack of open
// popups of which only the top one is shown: a new popup opens only after
// the one it covers has finished closing, a popped one uncovers the popup
// below with its open animation. It owns the two factories (bundle popups,
// ready after login; built-in popups, ready from start-up) and offers the
// generic openers of the common popups. Popups are children of the
// manager's own object, so a page change does not take them along; the
// navigator clears the stack on every page change.
//
// Entries are held by handle: a popup that destroyed itself (a press on a
// button without any callback) reads as gone, and the stack treats it as
// closed instead of touching it.
//
// Initialize waits for the bundle popups within a bound (a UI setting):
// a load the factory reports failed, or one that has not arrived in time,
// ends the wait in the app's error policy, the failure handler the app
// download flow installs, which asks to retry (the load starts again and
// the same callback waits) or to go back to the title (it never runs).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/util/singleton_component.h"
#include "player/records/card.h"
#include "ui/deck_edit_popup.h"
#include "ui/deck_recommend_popup.h"
#include "ui/friend_coin_receive_popup.h"
#include "ui/input_popup.h"
#include "ui/local_popup_factory.h"
#include "ui/message_popup.h"
#include "ui/popup_factory.h"
#include "ui/receive_rewards_result_popup.h"
#include "ui/tips_popup.h"
#include "ui/web_view_popup.h"

namespace Velmo::UI {

class PopupManager : public Util::SingletonComponent<PopupManager> {
 public:
  using StringAction = std::function<void(const std::string&)>;

  IPopupBase* currentPopup() const;
  int OpenedPopupCount() const;
  bool IsReady() const { return _factory && _factory->IsReady(); }
  bool CheckInitialized() const { return IsReady(); }
  bool IsLocalReady() const { return _localFactory.IsReady(); }
  bool CheckLocalInitialized() const { return IsLocalReady(); }
  PopupFactory& factory() { return *_factory; }
  LocalPopupFactory& localFactory() { return _localFactory; }

  void Initialize(Action callback);
  // The app's answer to bundle popups that did not load: `reload` starts
  // the load and the wait again. Installed by the app download flow.
  using BundlePopupsFailedHandler = std::function<void(const std::string& reason, Action reload)>;
  static void SetBundlePopupsFailedHandler(BundlePopupsFailedHandler handler) { FailedHandler() = std::move(handler); }
  void InitializeLocal() { _localFactory.Initialize(); }
  void RecreateFactory() { _factory = std::make_unique<PopupFactory>(); }

  void Push(PopupBaseCore* popup);
  void Swap(PopupBaseCore* popup);
  void Pop();
  void Clear();

  // Openers of the message popup (built-in).
  void OpenMessagePopup(const std::string& title, const std::string& message);
  void OpenMessagePopup(MessagePopup::Size size, const std::string& title, const std::string& message);
  void OpenMessagePopup(const std::string& title, const std::string& message, Action onClickedPositive);
  void OpenMessagePopup(const std::string& title, const std::string& message, Action onClickedNegative,
                        Action onClickedPositive);
  void OpenMessagePopup(MessagePopup::Size size, const std::string& title, const std::string& message,
                        Action onClickedPositive);
  void OpenMessagePopup(MessagePopup::Size size, const std::string& title, const std::string& message,
                        Action onClickedNegativeButton, Action onClickedPositiveButton);
  void OpenMessagePopup(const MessagePopup::Param& param, Action onClicked);
  void OpenMessagePopup(const MessagePopup::Param& param, Action onClickedNegative, Action onClickedPositive);
  void OpenMessagePopup(const MessagePopup::Param& param, Action onClickedNegative, Action onClickedMiddle,
                        Action onClickedPositive);
  // The input popup (a bundle popup).
  void OpenInputPopup(const std::string& targetName, StringAction onClickedPositive);
  void OpenInputPopup(const std::string& targetName, int maxInput, Engine::InputContentType contentType,
                      StringAction onClickedPositive);
  // The web-view popup (built-in, large).
  void OpenWebViewPopup(const std::string& title, const std::string& url);
  // The friend points received; negative closes it, positive runs the action.
  void OpenFriendCoinReceivePopup(const FriendCoinReceivePopupParam& param, Action onClickedPositive);
  // The title's built-in notices (ui/top_notice_popups.cpp): the size of
  // the initial download with cancel and OK, and the end-of-service notice,
  // whose button runs the action when one is given and otherwise closes it.
  void OpenDownloadConfirmationPopup(std::int64_t downloadByteSize, Action onClickedNegativeButton,
                                     Action onClickedPositiveButton);
  void OpenServiceEndNotificationPopup(Action onButtonClick = nullptr);
  // The text of the download-size confirmation.
  static std::string DownloadConfirmationText(std::int64_t downloadByteSize);

  // The tips popup (a bundle popup) of a page key: the common tips, an
  // event's tips (an event id of 0 or less gives the common ones), or a
  // campaign's by a full parameter record. Its button pops it, then runs
  // `onClose` when given.
  void OpenTipsPopup(const std::string& pageKey, Action onClose = nullptr);
  void OpenTipsPopup(int eventId, const std::string& pageKey, Action onClose = nullptr);
  void OpenVotingTipsPopup(const TipsPopup::Param& param, Action onClose = nullptr);
  void OpenCampaignTipsPopup(const TipsPopup::Param& param, Action onClose = nullptr);
  // The shared reward result and deck popups (bundle popups). The result
  // list's button pops it, then runs the action when set. The deck name
  // openers hand a non-empty name on OK (the work deck's also its
  // attribute) and answer an empty one with a message; the recommend
  // opener hands both choices on OK.
  using DeckNameAction = std::function<void(const std::string& name)>;
  using DeckNameAttributeAction = std::function<void(const std::string& name, int attribute)>;
  using DeckRecommendAction = std::function<void(int attribute, int status)>;
  void OpenReceiveRewardsResultPopup(ReceiveRewardsResultPopup::Param param, Action onClickedNegative = nullptr);
  void OpenLessonDeckEditPopup(const std::string& deckName, DeckNameAction onClickedPositive);
  void OpenWorkDeckEditPopup(const std::string& deckName, Player::AttributeType attribute,
                             DeckNameAttributeAction onClickedPositive);
  void OpenDeckRecommendPopup(Player::AttributeType attribute, Player::AttributeType kind,
                              DeckRecommendAction onClickedPositive);

  // Openers of popups whose classes live above the popup kit and that
  // folders below their owners open too. Each owner registers its opener
  // with its layout types; until then these open nothing. The other popups
  // of the app and of the pages have their openers beside their classes.
  //   - The card popup (the card pages): owned cards, or previews of card
  //     masters, from which a card opens the card detail page.
  //   - The point recovery popup of a point kind ("Lesson", "Activity";
  //     the app's popups), opened from the header's point gauges too.
  struct CardDetailPopupOpeners {
    std::function<void(std::vector<Player::Card> cardList, int index)> cards;
    std::function<void(const std::vector<std::int32_t>& masterCardIds, int index)> masters;
  };
  static void SetCardDetailPopupOpeners(CardDetailPopupOpeners openers) { CardDetailOpeners() = std::move(openers); }
  using PointRecoveryPopupOpener = std::function<void(const std::string& pointType)>;
  static void SetPointRecoveryPopupOpener(PointRecoveryPopupOpener opener) {
    PointRecoveryOpener() = std::move(opener);
  }
  static bool HasCardDetailPopupOpeners() { return CardDetailOpeners().cards && CardDetailOpeners().masters; }
  static bool HasPointRecoveryPopupOpener() { return static_cast<bool>(PointRecoveryOpener()); }
  void OpenCardDetailPopup(int masterId);
  void OpenCardDetailPopup(const std::vector<std::int32_t>& masterCardIds, int index);
  void OpenCardDetailPopup(std::vector<Player::Card> cardList, int index);
  void OpenCardDetailPopup(const Player::Card& card);
  void OpenPointRecoveryPopup(const std::string& pointType);

  // Creators: they create and return; they do not push.
  MessagePopup* CreateMessagePopup(MessagePopup::Size size, MessagePopup::Param param);
  MessagePopup* CreateMessagePopup(MessagePopup::Param param);
  WebViewPopup* CreateWebViewPopup(WebViewPopup::Size size, const std::string& title, const std::string& url);

  // The navigator's report that the stack became empty (it re-arms the
  // download-error handler); set by the navigator.
  static void SetOnClosedAllPopups(Action report) { ClosedAllReport() = std::move(report); }

  // One line per stack entry, top last, for the UI dump.
  std::string DescribeStack() const;

  // What the openers give a popup's buttons: pops it; pops it, then runs
  // the action when set.
  Action PopAction();
  Action PopThen(Action action);

 protected:
  void OnSingletonCreated() override;
  void OnDestroy() override;

 private:
  static Action& ClosedAllReport();
  static CardDetailPopupOpeners& CardDetailOpeners();
  static PointRecoveryPopupOpener& PointRecoveryOpener();
  static BundlePopupsFailedHandler& FailedHandler();
  static void OnClosedAllPopups();
  static Engine::Routine WaitReady(Engine::Handle<PopupManager> self, Action callback);
  static void OnBundlePopupsFailed(const Engine::Handle<PopupManager>& self, const std::string& reason,
                                   Action callback);
  MessagePopup::Param TwoButtonParam(const std::string& title, const std::string& message) const;
  void OpenDeckEditPopup(const char* name, const std::string& deckName, Player::AttributeType attribute,
                         DeckNameAttributeAction onClickedPositive);
  PopupBaseCore* Top() const;

  std::unique_ptr<PopupFactory> _factory = std::make_unique<PopupFactory>();
  LocalPopupFactory _localFactory;
  std::vector<Engine::Handle<PopupBaseCore>> _popupHistory;
};

}  // namespace Velmo::UI
