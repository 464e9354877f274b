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

namespace Velmo::Player {
class Deck;
}  // namespace Velmo::Player
namespace Velmo::Home {
struct MyPageAppealPopupParam;
}  // namespace Velmo::Home
namespace Velmo::App {
struct TwitterRetweetPopupParam;
struct LessonDroppedItem;
}  // namespace Velmo::App
namespace Velmo::Logic {
class Stage;
}  // namespace Velmo::Logic
namespace Velmo::Potential {
class PotentialPieceRules;
}  // namespace Velmo::Potential
namespace Velmo::Pages::Work {
struct WorkEncorePickupRewardParam;
}  // namespace Velmo::Pages::Work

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
  // The news, notice and legal-notice menu popups. Their classes stand on
  // the app shell's tabs, addresses and navigation, so these openers are
  // defined beside them (app/popups/notice_popup_openers.cpp). The notice
  // menu takes its content kind as `CreditNotationPopup`'s enumeration
  // value; any button of a notice pops it and then runs `onCloseCallback`.
  void OpenCreditPopup(int displayContentType);
  void OpenNotationDetailPopup(int notationType, Action onCloseCallback);
  void OpenInformationPopup(const std::string& fromPage, Action onClose, int id);
  // The friend points received; negative closes it, positive runs the action.
  void OpenFriendCoinReceivePopup(const FriendCoinReceivePopupParam& param, Action onClickedPositive);
  // An event's or a campaign's terms (a bundle popup) for agreement: the
  // negative button runs `onClickNegative` when given and else pops it; the
  // positive button closes every popup, then runs `onClickedPositive`.
  void OpenEventTermsPopup(int referenceId, Action onClickedPositive, Action onClickNegative, int notationType);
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
  // The shared reward result, deck and costume popups (bundle popups).
  // The result list's button pops it, then runs the action when set. The
  // deck name openers hand a non-empty name on OK (the work deck's also
  // its attribute) and answer an empty one with a message; the recommend
  // opener hands both choices on OK. The deck skill list and the costume
  // popups close on their button; their classes show pictures through
  // the asset facade, so they and these three openers live with the app
  // shell (app/popups/shared_popup_openers.cpp).
  using DeckNameAction = std::function<void(const std::string& name)>;
  using DeckNameAttributeAction = std::function<void(const std::string& name, int attribute)>;
  using DeckRecommendAction = std::function<void(int attribute, int status)>;
  void OpenReceiveRewardsResultPopup(ReceiveRewardsResultPopup::Param param, Action onClickedNegative = nullptr);
  void OpenLessonDeckEditPopup(const std::string& deckName, DeckNameAction onClickedPositive);
  void OpenWorkDeckEditPopup(const std::string& deckName, Player::AttributeType attribute,
                             DeckNameAttributeAction onClickedPositive);
  void OpenDeckRecommendPopup(Player::AttributeType attribute, Player::AttributeType kind,
                              DeckRecommendAction onClickedPositive);
  void OpenDeckSkillPopup(const Player::Deck& deck);
  void OpenChangeCostumePopup(int costumeId, Action onClosed = nullptr);
  void OpenCurrentCostumePopup(int costumeId, Action onClosed = nullptr);
  // The present box and its history, and the point recovery popups of a
  // point kind ("Lesson", "Activity"). Their classes send requests through
  // the app's API manager, so these openers live with them (app/popups).
  // The box's negative button pops it and reports how many presents are
  // still listed; a failed list request opens nothing.
  using CountAction = std::function<void(int count)>;
  void OpenPresentBoxPopup(CountAction onClosed);
  void OpenPresentHistoryPopup();
  void OpenPointRecoveryPopup(const std::string& pointType);
  // `eventId` below 1: an item of the player's own list.
  void OpenPointRecoveryUseItemPopup(const std::string& pointType, int userItemId, int eventId);
  // The home page's appeal, birthday and promotion popups (bundle popups;
  // pages/home/popups/home_popup_openers.cpp). The appeal opener downloads
  // the appeal's pictures first; the popup sets the parameter's
  // `IsDoingTransition` when the player took one of its links. The birthday
  // and promotion popups' button pops them, then runs the negative action;
  // the promotion's left offer runs `eventAction`. An opener that opens
  // nothing runs the closed (negative) action, so its caller goes on.
  void OpenMyPageAppealPopup(std::shared_ptr<Home::MyPageAppealPopupParam> param);
  void OpenMypageBirthdayPopup(Action negativeAction);
  void OpenMypagePromotionPopup(Action eventAction, Action negativeAction);
  // The retweet prompt (a bundle popup; app/social/twitter_retweet_popup.cpp):
  // every open popup is cleared first. Its buttons never close it.
  void OpenTwitterRetweetPopup(App::TwitterRetweetPopupParam param);

  // The card pages' popups (pages/cards/detail/card_popup_openers.cpp).
  // The level-up popup hands the enhance points to use, the limit-break
  // popup the owned cards to spend (none: a break by items); both stay
  // open until their opener clears the stack. A card at its cap, or at the
  // most limit breaks, gets a message instead. The card popup shows owned
  // cards, or previews of card masters, and opens the detail page.
  using CardIdsAction = std::function<void(const std::vector<std::int32_t>& cardIds)>;
  void OpenCardEnhancePopup(const Player::Card& card, std::function<void(int points)> onClickedPositive);
  void OpenCardExceedPopup(const Player::Card& card, CardIdsAction onClickedPositive);
  void OpenCardDetailPopup(int masterId);
  void OpenCardDetailPopup(const std::vector<std::int32_t>& masterCardIds, int index);
  void OpenCardDetailPopup(std::vector<Player::Card> cardList, int index);
  void OpenCardDetailPopup(const Player::Card& card);
  // The sale popups (pages/cards/detail/card_sell_openers.cpp): the sale
  // popup lists what the cards yield; its positive button runs the sale at
  // once, or, when a card of rarity 3 or higher is among them, first puts
  // the confirmation of every card in its place, whose positive button
  // sells. Negative buttons pop. The completed popup lists the rewards and
  // runs the action on any button.
  void OpenCardSellPopup(const std::vector<Player::Card>& cards, Action sellAction);
  void OpenCardSellCompletedPopup(const std::vector<Logic::Reward>& rewards, Action onClicked);
  // The card an encore's pickup reward brought, large; its button pops it
  // (pages/work/encore/work_encore_pickup_reward_popup.cpp).
  void OpenEventEncorePickupRewardPopup(const Pages::Work::WorkEncorePickupRewardParam& param);
  // The potential board's popups (pages/cards/potential/potential_popup_openers.cpp).
  // The open-piece popup's positive button and the diamond popup's run the
  // given actions and leave the stack to the board; the reward popup, once
  // its animation has ended, gives way to the play popup on a tap.
  void OpenPotentialOpenPiecePopup(const Potential::PotentialPieceRules& piece, Action onUseCurrency,
                                   Action onClickedPositive);
  void OpenPotentialUseCurrencyPopup(const Potential::PotentialPieceRules& piece, Action onClickedPositive);
  void OpenPotentialRewardPopup(const Potential::PotentialPieceRules& piece, Action onPlay);
  void OpenPotentialPlayRewardPopup(const Potential::PotentialPieceRules& piece, Action onPlay);

  // The lesson's popups (pages/lesson/game/lesson_popups.cpp, and the
  // synchro talk list in app/widgets/lesson_synchro_talk.cpp). The pause
  // popup's cancel (also the back key) resumes, its middle button asks
  // before the retire, its positive button leaves; false when it could not
  // open, so the caller does not stay paused.
  bool OpenLessonPausePopup(Logic::Stage& stage, Action onClickedCancel, Action onClickedRetire, Action onClickedAbort);
  void OpenLessonDropItemPopup(const std::vector<App::LessonDroppedItem>& items);
  void OpenLessonSynchroTalkPopup(const Logic::Stage& stage);

  // Creators: they create and return; they do not push.
  MessagePopup* CreateMessagePopup(MessagePopup::Size size, MessagePopup::Param param);
  MessagePopup* CreateMessagePopup(MessagePopup::Param param);
  WebViewPopup* CreateWebViewPopup(WebViewPopup::Size size, const std::string& title, const std::string& url);

  // The navigator's report that the stack became empty (it re-arms the
  // download-error handler); set by the navigator.
  static void SetOnClosedAllPopups(Action report) { ClosedAllReport() = std::move(report); }

  // One line per stack entry, top last, for the UI dump.
  std::string DescribeStack() const;

 protected:
  void OnSingletonCreated() override;
  void OnDestroy() override;

 private:
  static Action& ClosedAllReport();
  static BundlePopupsFailedHandler& FailedHandler();
  static void OnClosedAllPopups();
  static Engine::Routine WaitReady(Engine::Handle<PopupManager> self, Action callback);
  static void OnBundlePopupsFailed(const Engine::Handle<PopupManager>& self, const std::string& reason,
                                   Action callback);
  MessagePopup::Param TwoButtonParam(const std::string& title, const std::string& message) const;
  Action PopAction();
  // Pops, then runs the action when set.
  Action PopThen(Action action);
  void OpenDeckEditPopup(const char* name, const std::string& deckName, Player::AttributeType attribute,
                         DeckNameAttributeAction onClickedPositive);
  void OpenCostumePopup(const char* name, int costumeId, Action onClosed);
  PopupBaseCore* Top() const;

  std::unique_ptr<PopupFactory> _factory = std::make_unique<PopupFactory>();
  LocalPopupFactory _localFactory;
  std::vector<Engine::Handle<PopupBaseCore>> _popupHistory;
};

}  // namespace Velmo::UI
