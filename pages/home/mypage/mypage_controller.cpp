/*
 * Runs the home page from its creation to its buttons and badges. Create wires the buttons and
 * starts Initialize, which settles the concierge and the event button before its callback starts
 * InitializePreFadeIn. That routine goes through the login bonus, unseen movies, the home notice
 * and the retweet campaign in turn, and either leaves for another page or ends in OnEntryFinished,
 * which releases the fade-in and starts the popup chain. Asynchronous callbacks that touch the
 * page hold a handle to it and resolve it when they run, because the page may have been replaced
 * by then.
 */
#include "pages/home/mypage/mypage_controller.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/navigation/campaign_page_params.h"
#include "app/navigation/download_param.h"
#include "app/navigation/page_params.h"
#include "app/popups/notice_popup_openers.h"
#include "app/popups/present_box_openers.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/badge_util.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/image.h"
#include "framework/game/game_date_time.h"
#include "framework/game/main_thread_delegator.h"
#include "framework/util/string_util.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/campaign/campaign_requests.h"
#include "net/endpoints/user_login_request.h"
#include "pages/home/mypage/home_notice_filter.h"
#include "pages/home/widgets/event_banner_slider.h"
#include "player/logic/memory_marks.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "ui/analytics/tap_event_loggers.h"
#include "ui/animator_helpers.h"
#include "ui/footer.h"
#include "ui/indicator_manager.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

namespace {

using App::AppliSaveData;
using ::DTO::Accessor::MessageMasterAccessor;
using Game::AppliSceneManager;
using Player::UserData;
using Velmo::Tutorial::TutorialManager;

constexpr const char* kLoginBonusPage = "loginbonus";
constexpr const char* kMoviePage = "movie";
constexpr const char* kMoviePathPrefix = "introduce/";
constexpr const char* kCampaignPage = "campaign/top/index";
constexpr const char* kRetweetPage = "campaign_sns";
// The "{0}" in this and the next path is filled in by WithId.
constexpr const char* kPrivilegeMovieBundle = "partial/textures/zemra/campaign/privilegemovie/{0}/privilegemovie_btn";
constexpr const char* kChallengeBoardBundle = "partial/textures/zemra/campaign/challengeboard/{0}/challengeboard_btn";
constexpr const char* kMypageTexturesBundle = "initial/textures/page/zemra/mypage";

// Replaces the first "{0}" only, and returns a format without one unchanged. With id 12 the
// privilege movie path becomes
// "partial/textures/zemra/campaign/privilegemovie/12/privilegemovie_btn".
std::string WithId(std::string format, std::int32_t id) {
  const std::string::size_type at = format.find("{0}");
  if (at != std::string::npos) format.replace(at, 3, std::to_string(id));
  return format;
}

// Null comes back both for a missing button and for a button without an image, so callers need a
// single check.
Engine::Image* ImageOf(UI::ButtonBase* button) {
  return button ? button->gameObject()->GetComponent<Engine::Image>() : nullptr;
}

// A campaign button's picture: only a bundle that the catalog lists is
// loaded; the server may name a campaign whose pictures the store does not
// carry, and a picture that cannot come leaves its button hidden.
void LoadButtonPicture(const std::string& bundle, Engine::Image* image, std::function<void()> onLoaded) {
  if (!Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return;
  App::SpriteUtils::SetSprite(bundle, image, std::move(onLoaded));
}

// A handle that resolves to nothing is skipped, so a layout may leave out any of the groups or
// icons passed here.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

// Ties each layout field name to its member. The names are plain strings that the compiler does
// not compare with the members, so a renamed or added field has to be kept in step by hand, here
// and in RemapReferences.
void MypageController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MypageController>("MypageController")
      .Field("_presentBadgeParent", &MypageController::_presentBadgeParent)
      .Field("_friendBadgeParent", &MypageController::_friendBadgeParent)
      .Field("_memoryBadgeParent", &MypageController::_memoryBadgeParent)
      .Field("_challengeBadgeParent", &MypageController::_challengeBadgeParent)
      .Field("_shopBadgeParent", &MypageController::_shopBadgeParent)
      .Field("_infoNewIcon", &MypageController::_infoNewIcon)
      .Field("_challengeBeginnerImage", &MypageController::_challengeBeginnerImage)
      .Field("_challengeNormalImage", &MypageController::_challengeNormalImage)
      .Field("_eventMiddleButtons", &MypageController::_eventMiddleButtons)
      .Field("_noEventMiddleButtons", &MypageController::_noEventMiddleButtons)
      .Field("_bannerSlider", &MypageController::_bannerSlider)
      .Field("_concierge", &MypageController::_concierge)
      .Field("_eventButton", &MypageController::_eventButton)
      .Field("_nameText", &MypageController::_nameText)
      .Field("_gachaButton", &MypageController::_gachaButton)
      .Field("_memoryButton", &MypageController::_memoryButton)
      .Field("_albumButton", &MypageController::_albumButton)
      .Field("_lessonButton", &MypageController::_lessonButton)
      .Field("_workButton", &MypageController::_workButton)
      .Field("_cardButton", &MypageController::_cardButton)
      .Field("_shopButton", &MypageController::_shopButton)
      .Field("_presentBoxButton", &MypageController::_presentBoxButton)
      .Field("_friendButton", &MypageController::_friendButton)
      .Field("_challengeButton", &MypageController::_challengeButton)
      .Field("_infoButton", &MypageController::_infoButton)
      .Field("_retweetButton", &MypageController::_retweetButton)
      .Field("_challengeBoardButton", &MypageController::_challengeBoardButton)
      .Field("_privilegeMovieButtons", &MypageController::_privilegeMovieButtons);
}

void MypageController::RemapReferences(const Engine::ReferenceMap& map) {
  // A braced list of pointers needs a single element type, so the object handles share this loop,
  // the buttons have their own further down, and the text, concierge and event button are remapped
  // one by one.
  for (auto* handle : {&_presentBadgeParent, &_friendBadgeParent, &_memoryBadgeParent, &_challengeBadgeParent,
                       &_shopBadgeParent, &_infoNewIcon, &_challengeBeginnerImage, &_challengeNormalImage,
                       &_eventMiddleButtons, &_noEventMiddleButtons, &_bannerSlider}) {
    handle->Remap(map);
  }
  _nameText.Remap(map);
  _concierge.Remap(map);
  _eventButton.Remap(map);
  for (auto* handle :
       {&_gachaButton, &_memoryButton, &_albumButton, &_lessonButton, &_workButton, &_cardButton, &_shopButton,
        &_presentBoxButton, &_friendButton, &_challengeButton, &_infoButton, &_retweetButton, &_challengeBoardButton}) {
    handle->Remap(map);
  }
  for (auto& handle : _privilegeMovieButtons) handle.Remap(map);
}

// Adds listeners without removing earlier ones, so a second call would make each tap act twice;
// Create calls it once. The retweet, challenge board and privilege movie buttons are not wired
// here: they get their listeners when the server's answer names a campaign for them.
void MypageController::ConnectButtons() {
  Engine::Handle<MypageController> self(this);
  const auto connect = [&self](const Engine::Handle<UI::ButtonBase>& button, void (MypageController::*action)()) {
    if (UI::ButtonBase* b = button.get()) {
      // The page is looked up at the tap, not captured as a pointer, so a tap that arrives after
      // the page is gone does nothing.
      b->onClick.AddListener([self, action] {
        if (auto* page = self.get()) (page->*action)();
      });
    }
  };
  connect(_gachaButton, &MypageController::OnClickGacha);
  connect(_memoryButton, &MypageController::OnClickMemory);
  connect(_albumButton, &MypageController::OnClickAlbum);
  connect(_lessonButton, &MypageController::OnClickLesson);
  connect(_workButton, &MypageController::OnClickWork);
  connect(_cardButton, &MypageController::OnClickCard);
  connect(_shopButton, &MypageController::OnClickShop);
  connect(_presentBoxButton, &MypageController::OnClickPresentBox);
  connect(_friendButton, &MypageController::OnClickFriend);
  connect(_challengeButton, &MypageController::OnClickChallenge);
  connect(_infoButton, &MypageController::OnClickInfo);
}

// Creation -------------------------------------------------------------------

void MypageController::Create() {
  set_isLoadingFinish(false);  // the transition holds the fade-in until the entry ends
  ConnectButtons();
  InitNotify();
  Engine::Handle<MypageController> self(this);
  // The callback comes once the concierge and the event button have settled, which may be well
  // after Create has returned. Only then does the routine with the server requests start.
  Initialize([self] {
    MypageController* page = self.get();
    if (!page) return;
    // Badge animations stand still during the entry; OnEntryFinished starts them again.
    page->SetBadgeAnimationsPlayState(false);
    page->StartRoutine(page->InitializePreFadeIn([self] {
      if (auto* p = self.get()) p->OnEntryFinished();
    }));
  });
  AppliSaveData::instance().UpdateMyPageBGM();
}

// Reached only when the entry runs to its end on this page. The fade-in is released before the
// popup chain starts, so the popups do not hold the transition back.
void MypageController::OnEntryFinished() {
  SetBadgeAnimationsPlayState(true);
  UI::IndicatorManager::instance().HideConnecting();
  set_isLoadingFinish(true);
  Engine::Handle<MypageController> self(this);
  _popupChain = StartRoutine(ShowPopup([self] {
    MypageController* page = self.get();
    // The back button is hooked up only after the popup chain reports its end, and the check on
    // `_backAction` keeps it from being added twice.
    if (!page || page->_backAction) return;
    page->_backAction = Game::BackAction([self] {
      if (auto* p = self.get()) p->OnClickedNativeBackButton();
    });
    AppliSceneManager::instance().AddClickedCallback(page->_backAction);
  }));
}

void MypageController::OnDestroy() {
  // The action added in OnEntryFinished is kept as a member so that the same one can be taken out
  // here. It is empty when the page goes before its popup chain has ended, and the manager itself
  // may already be gone at shutdown.
  if (_backAction && AppliSceneManager::exists()) AppliSceneManager::instance().DeleteClickedCallback(_backAction);
  _backAction = Game::BackAction();
}

void MypageController::Initialize(const std::function<void()>& callback) {
  // The header and the footer are optional here; each is touched only when it exists.
  if (App::Header::exists()) {
    App::Header::instance().ChangeType(App::HeaderType::Normal);
    App::Header::instance().SetVisible(true);
  }
  // Creates the badges before SetMemoryBadge and SetHaveShopItemNewBadge below, which look them up
  // in `_badges`.
  CreateBadges();
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(false);
  // Read once and kept: the picture, the tap logger's type and the page opened by OnClickChallenge
  // all follow this one value, so they agree with each other for the life of the page.
  _isClearedBeginnerChallenge = Logic::IsClearedBeginnerChallenge();
  SetActive(_challengeNormalImage, _isClearedBeginnerChallenge);
  SetActive(_challengeBeginnerImage, !_isClearedBeginnerChallenge);
  if (UI::ButtonBase* challenge = _challengeButton.get()) {
    using Type = UI::TapMypageButtonEventLogger::ButtonType;
    if (auto* logger = challenge->gameObject()->GetComponent<UI::TapMypageButtonEventLogger>())
      logger->SetType(_isClearedBeginnerChallenge ? Type::Challenge : Type::BeginnerChallenge);
  }
  SetMemoryBadge();
  SetHaveShopItemNewBadge();
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
  if (Engine::Text* name = _nameText.get()) name->text = UserData::nickName().value_or("");

  // The concierge shows only with a home card, and the entry waits for its
  // first line; then the event button, its terms and the main button sets
  // settle (with no event button on the page the event groups stay
  // hidden). Both widgets call back once, also when their pictures never
  // come.
  Engine::Handle<MypageController> self(this);
  // Two nested steps: the outer one runs after the concierge, the inner one after the event
  // button. If the page is gone at either step the chain stops and `callback` is not called.
  const auto settleEventButton = [self, callback] {
    MypageController* page = self.get();
    if (!page) return;
    const auto settled = [self, callback] {
      MypageController* p = self.get();
      if (!p) return;
      // The button is looked up again, because its Initialize may have taken time and
      // IsEventButtonShown has an answer only now. A missing button counts as not shown.
      const Pages::Home::MypageEventButton* button = p->_eventButton.get();
      p->_eventButtonShown = button && button->IsEventButtonShown();
      SetActive(p->_eventMiddleButtons, p->_eventButtonShown);
      SetActive(p->_noEventMiddleButtons, !p->_eventButtonShown);
      p->UpdateMainButtonsActive(p->_eventButtonShown);
      if (callback) callback();
    };
    if (Pages::Home::MypageEventButton* button = page->_eventButton.get()) {
      button->Initialize(settled);
    } else {
      settled();
    }
  };
  Pages::Home::MypageCharacterConciergeView* concierge = _concierge.get();
  const bool hasHomeCard = UserData::mypageFavoriteUserCardId() > 0;
  if (concierge) concierge->gameObject()->SetActive(hasHomeCard);
  if (concierge && hasHomeCard) {
    concierge->Initialize(settleEventButton);
  } else {
    settleEventButton();
  }
}

// Runs the entry's steps strictly one after another. `onFinished` is called only at the very end,
// so a path that leaves for another page never reports this page as loaded. During the tutorial
// the login bonus and the movies are skipped, and the entry goes straight to the home notice.
Engine::Routine MypageController::InitializePreFadeIn(std::function<void()> onFinished) {
  if (!TutorialManager::HasAnyStep()) {
    auto bonus = std::make_shared<LoginBonusHandOver>();
    co_await ConnectLoginBonus(bonus);
    // Only to a login bonus page the content set carries: without it the
    // hand-over would end on the navigator's error popup, and the bonuses
    // wait in the present box all the same.
    const bool bonusPageThere = Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(
                                    AppliSceneManager::GetPageAssetPath(kLoginBonusPage)) != nullptr;
    if (bonus->param && !bonusPageThere) Engine::Console::Warning("the login bonus page is not in the content set");
    if (bonus->param && bonusPageThere) {
      AppliSaveData::set_isOpenedForceInfomationToday(0);
      // An outing: it starts although this page's own transition still runs,
      // and the page is replaced, so the entry ends here.
      AppliSceneManager::instance().ChangePageScene(kLoginBonusPage, bonus->param, true);
      // Returns without `onFinished`, so isLoadingFinish stays false on the page being left.
      co_return;
    }
    // Asked again because the login request was awaited in between, and the tutorial state is
    // global.
    if (!TutorialManager::HasAnyStep()) {
      std::vector<::DTO::DTOIntroduce> movies =
          MoviesToPlay(Game::MasterDataAccessor::introduce().All(), AppliSaveData::isShowedGachaPromotionMovieIds(),
                       Game::GameDateTime::Now());
      if (!movies.empty()) {
        // On the frame host: the routine outlives this page, which the
        // first movie replaces.
        Engine::RoutineHandle movie = Game::MainThreadDelegator::instance().StartRoutine(ShowGachaMovie(movies));
        // If a movie never begins, ShowGachaMovie gives up and ends; should this page still be
        // there, its entry then goes on with the home notice.
        co_await movie;
      }
    }
  }
  // The wait conditions capture by reference: GCC 12 destroys the lambda
  // temporary of a co_await twice, which a shared_ptr capture does not
  // survive; the flag itself lives in the routine's frame.
  auto noticed = std::make_shared<bool>(false);
  // The flag is set by the request's callback and polled by the wait, so the retweet request below
  // starts only after the home notice has been applied.
  GetHomeNotice([noticed] { *noticed = true; });
  co_await Engine::WaitUntil([&noticed] { return *noticed; });
  auto informed = std::make_shared<bool>(false);
  GetSnSInfo([informed] { *informed = true; });
  co_await Engine::WaitUntil([&informed] { return *informed; });
  if (onFinished) onFinished();
}

// The login request. A bonus is due when the answer carries rewards and
// its login record; the failure of the request is the central policy's.
Engine::Routine MypageController::ConnectLoginBonus(std::shared_ptr<LoginBonusHandOver> bonus) {
  // The result travels through the shared `bonus`, which the caller reads after the wait. When no
  // request can be created, the routine ends at once with `param` untouched, and the entry goes on
  // as if no bonus were due.
  auto answered = std::make_shared<bool>(false);
  auto request = App::AppliAPIManager::CreateRequest<API::UserLoginRequest>();
  if (!request) co_return;
  request->Send(
      [bonus, answered](const std::shared_ptr<API::UserLogin::Response>& response) {
        if (response) bonus->param = App::LoginBonusParam::FromLoginAnswer(*response);
        *answered = true;
      },
      nullptr);
  co_await Engine::WaitUntil([&answered] { return *answered; });
}

// Plays the movies one page change at a time and then opens the home page anew. The list is taken
// by value so that it lives in this routine's frame; the caller's list goes with the page's own
// routine, which the first movie replaces.
Engine::Routine MypageController::ShowGachaMovie(std::vector<::DTO::DTOIntroduce> movies) {
  UI::IndicatorManager::instance().ShowLoading();
  // Only Japanese picks the Japanese file; every other language gets the Korean one.
  const bool japanese = AppliSaveData::GetUILanguage() == AppliSaveData::kLanguageJapanese;
  for (const ::DTO::DTOIntroduce& row : movies) {
    // Both flags are shared, because the movie page's callbacks may still fire after this routine
    // has stopped waiting.
    auto finished = std::make_shared<bool>(false);
    auto began = std::make_shared<bool>(false);
    auto param = std::make_shared<AppDownload::MovieParam>();
    param->path = kMoviePathPrefix + (japanese ? row.nameJp : row.nameKr);
    param->isUseCommonSkipMess = false;
    param->onBegan = [began] {
      *began = true;
      UI::IndicatorManager::instance().HideLoading();
    };
    const std::int32_t id = row.id;
    // The id is noted as seen only when the movie ends, so one that never began is offered again
    // on a later visit. The search before the push keeps the list free of duplicates. The id is
    // copied because `row` refers into the routine's own list.
    param->onEnded = [finished, id] {
      std::vector<std::int32_t>& seen = AppliSaveData::isShowedGachaPromotionMovieIds();
      if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
      *finished = true;
    };
    AppliSceneManager::instance().ChangePageScene(kMoviePage, param, true);
    // A movie page that never begins (its bundle missing, the change
    // refused) ends the wait after the bound; the navigator's error popup
    // has the player's way on.
    double waited = 0;
    co_await Engine::WaitUntil([&] {
      // The time keeps adding up, but the bound counts only until the movie has begun; after that
      // the wait lasts until `finished`, however long the movie runs. Unscaled time keeps the
      // bound independent of the game's time scale.
      waited += Engine::Time::unscaledDeltaTime();
      return *finished || (!*began && waited > kWaitBoundSeconds);
    });
    if (!*finished) {
      // The error popup of the missing page leads on; opening the home
      // page again would only offer the same movie once more.
      UI::IndicatorManager::instance().HideLoading();
      co_return;
    }
  }
  UI::IndicatorManager::instance().HideLoading();
  // This opens a new home page whose entry runs from the start. It does not loop, since the movies
  // just played are now in the seen list and MoviesToPlay leaves them out.
  AppliSceneManager::instance().ChangePageScene(kPageName);
}

// Home notice --------------------------------------------------------------

void MypageController::GetHomeNotice(const std::function<void()>& callback) {
  auto request = App::AppliAPIManager::CreateRequest<API::HomeNoticeRequest>();
  // InitializePreFadeIn waits for the callback, so it has to be called here too; otherwise the
  // entry would never end.
  if (!request) {
    if (callback) callback();
    return;
  }
  auto post = std::make_shared<API::HomeNotice::Post>();
  post->language = AppliSaveData::uiLanguage();
  request->SetData(post);
  Engine::Handle<MypageController> self(this);
  request->Send(
      [self, callback](const std::shared_ptr<API::HomeNotice::Response>& response) {
        // The page may be gone or the answer empty; then nothing is applied, but the callback
        // below still runs.
        if (MypageController* page = self.get(); page && response) page->ApplyHomeNotice(*response);
        if (callback) callback();
      },
      nullptr);
}

void MypageController::ApplyHomeNotice(const API::HomeNotice::Response& response) {
  // One reading of the clock serves banners and appeals, so both are judged at the same moment.
  const Engine::DateTime now = Game::GameDateTime::Now();
  const bool hasBanners = response.Banner && !response.Banner->empty();
  // The slider is there exactly when the server sent banners, even when
  // none of them passes the filter.
  SetActive(_bannerSlider, hasBanners);
  _banners = hasBanners ? FilterBanners(*response.Banner, now, AppliSaveData::uiLanguage(), DeviceOsType())
                        : std::vector<API::HomeNoticeRequest::MyPageBanner>();
  if (Engine::GameObject* slider = _bannerSlider.get())
    if (auto* view = slider->GetComponent<Pages::Home::EventBannerSlider>()) view->Initialize(_banners);

  if (response.Badge && !response.Badge->empty()) {
    // Only the first entry is read. Without an entry the badges and the information mark keep the
    // state they had after Initialize.
    const API::HomeNoticeRequest::UserBadge& badge = response.Badge->front();
    SetPresentBadge(badge.presentCount);
    SetFriendBadge(badge.hasFriendReceiving > 0);
    // One badge stands for three kinds of reward: normal, event and campaign challenges. With
    // counts 0, 2 and 0 it is shown.
    SetChallengeRewardBadge(badge.hasReceivableChallengeReward > 0 || badge.hasReceivableEventChallengeReward > 0 ||
                            badge.hasReceivableCampaignChallengeReward > 0);
    SetInfoNewBadge(badge.latestInformationUpdatedAt);
    SetHaveSpecialSaleBadge(badge.hasProductLimit);
  }
  // An answer without appeals empties the list rather than keeping an earlier one.
  _appealList =
      response.Appeal ? AppealsInTerm(*response.Appeal, now) : std::vector<API::HomeNoticeRequest::MyPageAppeal>();
  if (response.Campaign.Privilege.HasMovie()) SetUpPrivilegeMovieButtons(response.Campaign.Privilege.GetMovie());
  if (response.Campaign.Challenge.HasBoard()) {
    SetUpChallengeBoardButton(response.Campaign.Challenge.GetBoardManager().id);
  }
}

// Each button in the list gets the same picture and opens the same movie. A button without an
// image is skipped and never shown from here.
void MypageController::SetUpPrivilegeMovieButtons(const API::HomeNotice::MovieEntity& movie) {
  const std::string bundle = WithId(kPrivilegeMovieBundle, movie.prefabId);
  for (const Engine::Handle<UI::ButtonBase>& handle : _privilegeMovieButtons) {
    Engine::Image* image = ImageOf(handle.get());
    if (!image) continue;
    // Shown once its picture is there; a failed load leaves it hidden.
    LoadButtonPicture(bundle, image, [handle, movie] {
      UI::ButtonBase* button = handle.get();
      if (!button) return;
      // Listeners are cleared before the new one is added, so setting the button up again does not
      // make a tap open the page twice. `movie` is captured by value, as the response it came from
      // may be gone by the time of the tap.
      button->onClick.RemoveAllListeners();
      // The campaign page shows the movie's content: its kind, no manager
      // id and the movie entry of the home notice.
      button->onClick.AddListener([movie] {
        auto param = std::make_shared<App::CampaignTopSceneParam>();
        param->campaignType = "privilegeMovie";
        param->privilegeMovieInfo = movie;
        AppliSceneManager::instance().ChangePageSceneHistory(kCampaignPage, std::move(param));
      });
      button->gameObject()->SetActive(true);
    });
  }
}

void MypageController::SetUpChallengeBoardButton(std::int32_t managerId) {
  // Ids below 1 mean no board, and the button is left as it is.
  if (managerId < 1) return;
  Engine::Image* image = ImageOf(_challengeBoardButton.get());
  if (!image) return;
  // The callback keeps a copy of the button's handle and not the page, so it needs nothing else of
  // the controller when the picture arrives.
  Engine::Handle<UI::ButtonBase> handle = _challengeBoardButton;
  LoadButtonPicture(WithId(kChallengeBoardBundle, managerId), image, [handle] {
    UI::ButtonBase* button = handle.get();
    if (!button) return;
    button->Initialize();
    button->gameObject()->SetActive(true);
    button->onClick.RemoveAllListeners();
    // Opens the campaign page without a param, unlike the privilege movie buttons, which pass
    // their campaign type and movie.
    button->onClick.AddListener([] { AppliSceneManager::instance().ChangePageSceneHistory(kCampaignPage); });
  });
}

void MypageController::GetSnSInfo(const std::function<void()>& callback) {
  Engine::Handle<MypageController> self(this);
  API::CampaignRetweetInfoRequest::GetRetweetInfo(
      [self, callback](const std::shared_ptr<API::CampaignRetweetInfoRequest::ResponseObject>& record) {
        // The button stays as it is without a page, a record or a common campaign, but the
        // callback below runs in each case, because the entry is waiting for it.
        MypageController* page = self.get();
        UI::ButtonBase* button = page ? page->_retweetButton.get() : nullptr;
        if (button && record && record->HasCommonReTweetCampaign()) {
          // The button shows with its layout picture at once; the
          // campaign's own picture replaces it when its bundle has loaded.
          button->Initialize();
          button->gameObject()->SetActive(true);
          if (Engine::Image* image = ImageOf(button)) {
            // No loaded callback is needed: the button is already visible, and the picture alone
            // is replaced.
            LoadButtonPicture(kMypageTexturesBundle, image, nullptr);
          }
          button->onClick.RemoveAllListeners();
          button->onClick.AddListener([] { AppliSceneManager::instance().ChangePageSceneHistory(kRetweetPage); });
        }
        if (callback) callback();
      });
}

// Buttons --------------------------------------------------------------------

void MypageController::OnClickGacha() { AppliSceneManager::instance().ChangePageSceneHistory("gacha_top"); }
void MypageController::OnClickMemory() { AppliSceneManager::instance().ChangePageSceneHistory("memory_member_list"); }
void MypageController::OnClickAlbum() {
  AppliSceneManager::instance().ChangePageSceneHistory("album/top/index", std::make_shared<App::AlbumTopParam>());
}
// During the tutorial the list is opened with the tutorial lesson type; otherwise it gets no
// param.
void MypageController::OnClickLesson() {
  if (TutorialManager::HasAnyStep()) {
    auto param = std::make_shared<App::LessonListParam>();
    param->lessonType = ::EnumList::LessonType::TUTORIAL;
    AppliSceneManager::instance().ChangePageSceneHistory("lesson_list", param);
    return;
  }
  AppliSceneManager::instance().ChangePageSceneHistory("lesson_list");
}
void MypageController::OnClickWork() { AppliSceneManager::instance().ChangePageSceneHistory("work/list/index"); }
void MypageController::OnClickCard() { AppliSceneManager::instance().ChangePageSceneHistory("cardtop"); }
void MypageController::OnClickShop() { AppliSceneManager::instance().ChangePageSceneHistory("shop"); }
// The present box popup reports the presents left, which the badge shows;
// its opener comes with the present box.
void MypageController::OnClickPresentBox() {
  Engine::Handle<MypageController> self(this);
  App::OpenPresentBoxPopup([self](int count) {
    if (auto* page = self.get()) page->SetPresentBadge(count);
  });
}
void MypageController::OnClickFriend() {
  AppliSceneManager::instance().ChangePageSceneHistory("friend", std::make_shared<App::FriendParam>());
}
void MypageController::OnClickChallenge() {
  // Uses the value read in Initialize, so the page opened matches the picture on the button.
  AppliSceneManager::instance().ChangePageSceneHistory(_isClearedBeginnerChallenge ? "challenge/list"
                                                                                   : "challenge/beginner");
}

void MypageController::OnClickInfo() {
  App::OpenInformationPopup(kPageName, nullptr, 0);
  SetActive(_infoNewIcon, false);
  // The mark is the moment of opening, not the server's date. Opened at 12:00, news dated 11:30 no
  // longer counts as new, while news dated 12:30 shows the icon again. The text has to stay
  // readable for ParseTime, or SetInfoNewBadge would take it for a missing mark.
  AppliSaveData::set_latestInformationUpdatedAt(Game::GameDateTime::Now().ToString());
}

// Offers to quit only from the bare home page: not over an open popup, not while the scene list
// holds more than one entry to go back to, and not while this page is inactive.
void MypageController::OnClickedNativeBackButton() {
  if (UI::PopupManager::instance().OpenedPopupCount() >= 1) return;
  if (AppliSceneManager::instance().SceneParamList().size() > 1) return;
  if (!gameObject()->activeInHierarchy()) return;
  ExitApplication();
}

void MypageController::ExitApplication() {
  // The application quits only from the popup's confirm action.
  UI::PopupManager::instance().OpenMessagePopup(MessageMasterAccessor::GetMessage(MessageDefine::game_title),
                                                MessageMasterAccessor::GetMessage(MessageDefine::dialog_end_message),
                                                [] { Engine::Device::Quit(); });
}

// Badges ---------------------------------------------------------------------

void MypageController::CreateBadges() {
  // The order has to match the badge indices: parent i fills `_badges[i]`, which the setters reach
  // through kPresent, kFriend, kMemory, kChallenge and kShop. A different order would show a badge
  // on the wrong button.
  const std::array<Engine::Handle<Engine::GameObject>*, 5> parents{
      &_presentBadgeParent, &_friendBadgeParent, &_memoryBadgeParent, &_challengeBadgeParent, &_shopBadgeParent};
  Engine::Handle<MypageController> self(this);
  for (std::size_t i = 0; i < parents.size(); ++i) {
    Engine::GameObject* parent = parents[i]->get();
    // A missing parent leaves its slot empty, and ShowBadge later passes over it.
    if (!parent) continue;
    App::Badge::CreateBadgeTemplate(parent, [self, i](App::Badge* badge) {
      MypageController* page = self.get();
      if (!page || !badge) return;
      page->_badges[i] = Engine::Handle<App::Badge>(badge);
      // Badges start hidden; a setter shows one when there is something to report.
      badge->gameObject()->SetActive(false);
    });
  }
}

void MypageController::ShowBadge(int index, bool isShow) {
  // `at` throws on an index outside the list, while an empty slot is simply skipped.
  if (App::Badge* badge = _badges.at(index).get()) badge->gameObject()->SetActive(isShow);
}

void MypageController::SetPresentBadge(int count) {
  // Zero or less hides the badge and leaves its number alone; a count of 3 shows it with 3. The
  // present box popup calls this as well, so the badge follows what is left there.
  ShowBadge(kPresent, count > 0);
  if (App::Badge* badge = _badges[kPresent].get(); badge && count > 0) badge->ShowNum(count);
}

void MypageController::SetFriendBadge(bool isShow) {
  ShowBadge(kFriend, isShow);
  if (App::Badge* badge = _badges[kFriend].get(); badge && isShow) badge->ShowExclamation();
}

void MypageController::SetChallengeRewardBadge(bool isShow) {
  ShowBadge(kChallenge, isShow);
  if (App::Badge* badge = _badges[kChallenge].get(); badge && isShow) badge->ShowExclamation();
}

void MypageController::SetMemoryBadge() {
  // Only ever switches the badge on. With nothing unread it stays hidden as created, and a badge
  // already shown is not taken away here.
  if (!Logic::HasUnreadMemory()) return;
  ShowBadge(kMemory, true);
  if (App::Badge* badge = _badges[kMemory].get()) badge->ShowExclamation();
}

void MypageController::SetHaveShopItemNewBadge() {
  // Changes nothing when no item is unseen, so the badge then stays as CreateBadges left it.
  if (App::BadgeUtil::HasUnSeenItem()) App::BadgeUtil::SetShopBadge(_badges[kShop].get(), 0);
}

void MypageController::SetHaveSpecialSaleBadge(int number) {
  // This one sits on the header, not on the page, and is only switched on here; a count of 0 does
  // not clear an icon that is already shown.
  if (number > 0 && App::Header::exists()) App::Header::instance().SetDiaSaleIcon(true);
}

// Without a server date the icon is hidden. With one, an unreadable or missing saved mark means
// the player has no earlier visit to compare with, so the icon stays on and the server's date is
// saved as the mark.
void MypageController::SetInfoNewBadge(const std::string& latestInformationUpdatedAt) {
  if (latestInformationUpdatedAt.empty()) {
    SetActive(_infoNewIcon, false);
    return;
  }
  SetActive(_infoNewIcon, true);
  const std::string saved = AppliSaveData::latestInformationUpdatedAt().value_or("");
  if (!MasterData::DateTimeUtil::ParseTime(saved)) {
    // Saving the server's own date does not use the news up: on the next visit both dates are
    // equal, which InformationIsNew still counts as new. The icon goes once OnClickInfo saves a
    // later time.
    AppliSaveData::set_latestInformationUpdatedAt(latestInformationUpdatedAt);
    return;
  }
  SetActive(_infoNewIcon, InformationIsNew(latestInformationUpdatedAt, saved));
}

void MypageController::SetBadgeAnimationsPlayState(bool isPlay) {
  // Goes through the badge animations the runtime finds rather than the page's own `_badges`, so
  // it needs no list of them.
  for (UI::BadgeAnimation* animation : Engine::Runtime::Current().FindObjectsOfType<UI::BadgeAnimation>()) {
    if (isPlay) {
      animation->Play();
    } else {
      animation->Stop();
    }
  }
}

void MypageController::UpdateMainButtonsActive(bool isEventActive) {
  // The campaign of each button: the first row of its table in its term.
  const auto firstInTerm = [](const auto& rows) {
    for (const auto& row : rows) {
      if (MasterData::DateTimeUtil::IsInTerm(row.startAt, row.endAt)) return row.id;
    }
    return 0;
  };
  const int lessonCampaign = firstInTerm(Game::MasterDataAccessor::campaignMypageLesson().All());
  const int workCampaign = firstInTerm(Game::MasterDataAccessor::campaignMypageWork().All());
  // The event decides first: without one the set is NoEvent even while a campaign runs. With an
  // event, lesson campaign 4 and work campaign 0 give WithCampaign, and 0 for both gives Normal.
  _activeMainButtons = !isEventActive                             ? MainButtonSet::NoEvent
                       : (lessonCampaign > 0 || workCampaign > 0) ? MainButtonSet::WithCampaign
                                                                  : MainButtonSet::Normal;
}

// Unlock notices ---------------------------------------------------------------

void MypageController::InitNotify() {
  // Brings the saved notice marks for work and lessons up to the player's present progress. With
  // stages 3, 7 and 5, a saved mark of 6 becomes 7, while a mark of 9 stays, since a mark is not
  // lowered while there is progress.
  const Logic::Work& work = UserData::Work();
  App::AppliNotifyObject& notifyWork = AppliSaveData::notifyWork();
  // An empty list is handled apart, because max_element would return the end iterator, which must
  // not be dereferenced. The mark is then set to 1.
  if (work.Stage.empty()) {
    notifyWork.id = 1;
  } else {
    const auto last = std::max_element(work.Stage.begin(), work.Stage.end(),
                                       [](const auto& a, const auto& b) { return a.workId < b.workId; });
    if (last->workId >= notifyWork.id) notifyWork.id = last->workId;
  }
  const Player::UserLesson& lesson = UserData::Lesson();
  App::AppliNotifyObject& notifyLesson = AppliSaveData::notifyLesson();
  if (lesson.Main.empty()) {
    notifyLesson.id = 1;
  } else {
    const auto last = std::max_element(lesson.Main.begin(), lesson.Main.end(),
                                       [](const auto& a, const auto& b) { return a.masterId < b.masterId; });
    // The lesson mark counts chapters, not lessons: the lesson with the highest master id is
    // looked up in the table, and its chapter is compared with the mark.
    const std::int32_t chapter = Game::MasterDataAccessor::lessonMain().Find(last->masterId).chapterId;
    if (chapter >= notifyLesson.id) notifyLesson.id = chapter;
  }
  // Both marks are changed in place through references, so a single save at the end stores them
  // together.
  AppliSaveData::Save();
}

}  // namespace Velmo::Pages::Home
