// The home page "mypage": the player's hub after every login, at the end of
// the login bonus page and after the introduction movies. Each creation
// runs the entry sequence before the page fades in: the header, badges and
// buttons are prepared; outside the tutorial the login request is sent and
// the page hands over to "loginbonus" when a bonus is due, or else plays
// the introduction movies not seen yet (each on the page "movie", then a
// new home page); then the home notice (badges, banners, appeals, campaign
// buttons) and the retweet campaign are fetched. After the fade-in the
// entry popup chain runs (mypage_popup_chain.cpp), and once it has ended
// the back key offers to quit the app. Its buttons lead to every other
// page by path; a page that is not there yet ends on the navigator's error
// popup.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/login_bonus_param.h"
#include "app/widgets/badge.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "framework/scene/scene_root.h"
#include "framework/scene/transition_events.h"
#include "masterdata/records/home.h"
#include "net/endpoints/home/home_notice_request.h"
#include "net/endpoints/user_login_request.h"
#include "pages/home/widgets/mypage_character_concierge_view.h"
#include "pages/home/widgets/mypage_event_button.h"
#include "ui/button_base.h"
#include "ui/scene_change_param.h"

namespace Velmo::Pages::Home {

// What the day's login answered: the login bonus page's parameter when a
// bonus is due, none otherwise.
struct LoginBonusHandOver {
  std::shared_ptr<App::LoginBonusParam> param;
};

class MypageController : public Engine::ComponentBase<MypageController, Game::PageSceneRoot<>>,
                         public Game::ITransitionPageSceneRequestEventHandler {
 public:
  static constexpr const char* kPageName = "mypage";
  // The longest wait of the entry on a part that may never answer (the
  // event button's bundle, a popup whose opener opened nothing): the bound
  // of the download queue, after which the page goes on without it.
  static constexpr double kWaitBoundSeconds = 10.0;

  // Any page change that begins while the page lives: the entry popup
  // chain ends at its next step.
  void OnTransitionSceneRequest(const Game::HandlerParam& /*param*/) override { _pageChangeBegun = true; }
  // An appeal's own wait: its opener may spend its picture bound (10 s) and
  // then the popup's open and close animations (3 s each) before closing.
  static constexpr double kAppealWaitBoundSeconds = 20.0;
  // The constants row of the friend points one gift is worth.
  static constexpr int kFriendPointsPerGiftConstantId = 8;

  // Message ids of the page without a name of their own.
  static constexpr int kReviewTitle = 1429;
  static constexpr int kReviewText = 1430;
  static constexpr int kReviewTextMore = 1431;
  static constexpr int kLessonResumeText = 1031;
  static constexpr int kLessonResumeTitle = 1032;

  // Set by the layout. The badge parents, the "new" mark of the
  // information, the challenge button's two pictures, the optional middle
  // button groups and the campaign buttons (hidden until the notice asks).
  Engine::Handle<Engine::GameObject> _presentBadgeParent;
  Engine::Handle<Engine::GameObject> _friendBadgeParent;
  Engine::Handle<Engine::GameObject> _memoryBadgeParent;
  Engine::Handle<Engine::GameObject> _challengeBadgeParent;
  Engine::Handle<Engine::GameObject> _shopBadgeParent;
  Engine::Handle<Engine::GameObject> _infoNewIcon;
  Engine::Handle<Engine::GameObject> _challengeBeginnerImage;
  Engine::Handle<Engine::GameObject> _challengeNormalImage;
  Engine::Handle<Engine::GameObject> _eventMiddleButtons;
  Engine::Handle<Engine::GameObject> _noEventMiddleButtons;
  Engine::Handle<Engine::GameObject> _bannerSlider;
  // The home card's member and the current event's button (both may be
  // absent from a layout).
  Engine::Handle<Pages::Home::MypageCharacterConciergeView> _concierge;
  Engine::Handle<Pages::Home::MypageEventButton> _eventButton;
  Engine::Handle<Engine::Text> _nameText;
  Engine::Handle<UI::ButtonBase> _gachaButton;
  Engine::Handle<UI::ButtonBase> _memoryButton;
  Engine::Handle<UI::ButtonBase> _albumButton;
  Engine::Handle<UI::ButtonBase> _lessonButton;
  Engine::Handle<UI::ButtonBase> _workButton;
  Engine::Handle<UI::ButtonBase> _cardButton;
  Engine::Handle<UI::ButtonBase> _shopButton;
  Engine::Handle<UI::ButtonBase> _presentBoxButton;
  Engine::Handle<UI::ButtonBase> _friendButton;
  Engine::Handle<UI::ButtonBase> _challengeButton;
  Engine::Handle<UI::ButtonBase> _infoButton;
  Engine::Handle<UI::ButtonBase> _retweetButton;
  Engine::Handle<UI::ButtonBase> _challengeBoardButton;
  std::vector<Engine::Handle<UI::ButtonBase>> _privilegeMovieButtons;

  using Game::PageSceneRoot<>::Create;
  void Create() override;

  // The entry, step by step (each a routine of the page).
  void Initialize(const std::function<void()>& callback);
  Engine::Routine InitializePreFadeIn(std::function<void()> onFinished);
  void GetHomeNotice(const std::function<void()>& callback);
  void GetSnSInfo(const std::function<void()>& callback);
  // The entry popup chain and its steps (mypage_popup_chain.cpp).
  Engine::Routine ShowPopup(std::function<void()> onFinish);
  bool PageIsLeaving() const { return _pageChangeBegun; }

  // Bound to the buttons of the layout.
  void OnClickGacha();
  void OnClickMemory();
  void OnClickAlbum();
  void OnClickLesson();
  void OnClickWork();
  void OnClickCard();
  void OnClickShop();
  void OnClickPresentBox();
  void OnClickFriend();
  void OnClickChallenge();
  void OnClickInfo();
  void OnClickedNativeBackButton();

  // Badges and marks.
  void SetPresentBadge(int count);
  void SetFriendBadge(bool isShow);
  void SetChallengeRewardBadge(bool isShow);
  void SetInfoNewBadge(const std::string& latestInformationUpdatedAt);
  void SetHaveSpecialSaleBadge(int number);
  void SetMemoryBadge();
  void SetHaveShopItemNewBadge();
  void SetBadgeAnimationsPlayState(bool isPlay);
  void UpdateMainButtonsActive(bool isEventActive);
  static void InitNotify();

  // What the entry found, for the pages that read it and for tests.
  const std::vector<API::HomeNoticeRequest::MyPageBanner>& banners() const { return _banners; }
  const std::vector<API::HomeNoticeRequest::MyPageAppeal>& appeals() const { return _appealList; }
  bool canShowPopupAfterForced() const { return _canShowPopupAfterForced; }
  void set_canShowPopupAfterForced(bool value) { _canShowPopupAfterForced = value; }
  bool isBackKeyArmed() const { return static_cast<bool>(_backAction); }
  bool isPopupChainRunning() const { return _popupChain.IsRunning(); }
  App::Badge* badge(int index) const { return _badges.at(index).get(); }
  static constexpr int kPresent = 0, kFriend = 1, kMemory = 2, kChallenge = 3, kShop = 4;
  // The main button set shown: the normal one, the one with campaign
  // balloons, the one for times without an event.
  enum class MainButtonSet { Normal, WithCampaign, NoEvent };
  MainButtonSet activeMainButtons() const { return _activeMainButtons; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 protected:
  void OnDestroy() override;

 private:
  void ConnectButtons();
  void CreateBadges();
  void ShowBadge(int index, bool isShow);
  void OnEntryFinished();
  void ApplyHomeNotice(const API::HomeNotice::Response& response);
  void SetUpPrivilegeMovieButtons(const API::HomeNotice::MovieEntity& movie);
  void SetUpChallengeBoardButton(std::int32_t managerId);
  void ExitApplication();
  // The login request; fills the hand-over when a login bonus is due.
  Engine::Routine ConnectLoginBonus(std::shared_ptr<LoginBonusHandOver> bonus);
  static Engine::Routine ShowGachaMovie(std::vector<::DTO::DTOIntroduce> movies);

  // The chain's steps (mypage_popup_chain.cpp).
  Engine::Routine ShowForcedAppealPopup(std::vector<API::HomeNoticeRequest::MyPageAppeal> appeals);
  Engine::Routine ShowForceInfomation();
  Engine::Routine ShowFriendGiftPopup();
  Engine::Routine ShowReviewPopup();
  Engine::Routine ShowLessonResumePopup();
  Engine::Routine ShowWorkResumePopup();
  void StopPopupChain();

  std::array<Engine::Handle<App::Badge>, 5> _badges;
  bool _isClearedBeginnerChallenge = false;
  bool _canShowPopupAfterForced = true;
  // A page change has begun since the page was made (see PageIsLeaving).
  bool _pageChangeBegun = false;
  bool _eventButtonShown = false;
  MainButtonSet _activeMainButtons = MainButtonSet::Normal;
  std::vector<API::HomeNoticeRequest::MyPageBanner> _banners;
  std::vector<API::HomeNoticeRequest::MyPageAppeal> _appealList;
  Engine::RoutineHandle _popupChain;
  Game::BackAction _backAction;
};

}  // namespace Velmo::Pages::Home
