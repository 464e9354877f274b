// The home page's entry popup chain: after the fade-in, one step after the
// other, the forced appeals of the home notice, the forced information,
// the friend gifts received, the store-review request, and the offers to
// resume a running lesson and a running work. Each step decides for itself
// whether it has anything to show and waits until its popups are closed;
// a step that leaves the page (an appeal's link, a resume) ends the chain.
#include "app/api/appli_api_manager.h"
#include "app/navigation/page_params.h"
#include "app/navigation/work_start_param.h"
#include "app/popups/notice_popup_openers.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/web/system_opener.h"
#include "framework/config/game_config.h"
#include "framework/util/string_util.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/friend/friend_requests.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "net/endpoints/work/work_requests.h"
#include "pages/home/mypage/mypage_controller.h"
#include "pages/home/mypage/popup_waits.h"
#include "pages/home/popups/home_popup_openers.h"
#include "pages/home/popups/my_page_appeal_popup.h"
#include "player/logic/currency.h"
#include "player/logic/running_status.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

namespace {

using App::AppliSaveData;
using ::DTO::Accessor::MessageMasterAccessor;
using Game::AppliSceneManager;
using Player::UserData;
using Velmo::Tutorial::TutorialManager;

constexpr const char* kLessonPage = "lesson";
constexpr const char* kWorkGamePage = "work/game/index";

std::string Message(int id) { return MessageMasterAccessor::GetMessage(id); }

UI::PopupManager& Popups() { return UI::PopupManager::instance(); }

// The three-button offer of both resume steps.
UI::MessagePopup::Param ResumeParam(int title, int text) {
  UI::MessagePopup::Param param;
  param.title = Message(title);
  param.message = Message(text);
  param.negativeButtonTitle = Message(MessageDefine::message_cancel);
  param.middleButtonTitle = Message(MessageDefine::event_encore_give_up);
  param.positiveButtonTitle = Message(MessageDefine::message_ok);
  return param;
}

// Sends a retire request; its success closes every popup, which ends the
// step's wait. No error callback: the central policy answers and the offer
// stays open.
template <class Request>
void Retire() {
  auto request = App::AppliAPIManager::CreateRequest<Request>();
  if (!request) return;
  request->Send([](const auto&) { Popups().Clear(); }, nullptr);
}

}  // namespace

// A page change that began while a step waited (its popup cleared by the
// change, or an answer still on its way) ends the chain: the next step would
// open its popup over the page that comes next. The page's own coming in
// began before the page was made, so a home page entered again, whose steps
// show nothing, still goes on to arm its back key.
Engine::Routine MypageController::ShowPopup(std::function<void()> onFinish) {
  if (TutorialManager::HasAnyStep()) co_return;
  co_await ShowForcedAppealPopup(_appealList);
  if (PageIsLeaving()) co_return;
  if (!_canShowPopupAfterForced) {
    if (onFinish) onFinish();
    co_return;
  }
  co_await ShowForceInfomation();
  if (PageIsLeaving()) co_return;
  co_await ShowFriendGiftPopup();
  if (PageIsLeaving()) co_return;
  co_await ShowReviewPopup();
  if (PageIsLeaving()) co_return;
  co_await ShowLessonResumePopup();
  if (PageIsLeaving()) co_return;
  co_await ShowWorkResumePopup();
  if (PageIsLeaving()) co_return;
  if (onFinish) onFinish();
}

void MypageController::StopPopupChain() {
  if (_popupChain.IsRunning()) StopRoutine(_popupChain);
}

Engine::Routine MypageController::ShowForcedAppealPopup(std::vector<API::HomeNoticeRequest::MyPageAppeal> appeals) {
  if (UserData::isShowAppealPopup()) co_return;
  UserData::set_isShowAppealPopup(true);
  Engine::Handle<MypageController> self(this);
  for (const API::HomeNoticeRequest::MyPageAppeal& appeal : appeals) {
    // The opener downloads the appeal's pictures first (at most its own
    // bound) and runs the closed callback when it opens nothing; a link the
    // player took leaves the page, and the chain ends.
    auto closed = std::make_shared<bool>(false);
    auto param = std::make_shared<Pages::Home::MyPageAppealPopupParam>();
    param->Appeal = appeal;
    std::weak_ptr<Pages::Home::MyPageAppealPopupParam> weak = param;  // the parameter holds this callback
    param->OnClosedCallback = [self, closed, weak] {
      *closed = true;
      const auto held = weak.lock();
      if (auto* page = self.get(); page && held && held->IsDoingTransition) page->set_canShowPopupAfterForced(false);
    };
    Pages::Home::OpenMyPageAppealPopup(param);
    co_await WaitPopupClosed(closed, kAppealWaitBoundSeconds);
    if (!_canShowPopupAfterForced) co_return;
  }
}

Engine::Routine MypageController::ShowForceInfomation() {
  if (AppliSaveData::isOpenedForceInfomationToday() == 1) co_return;
  AppliSaveData::set_isOpenedForceInfomationToday(1);
  auto closed = std::make_shared<bool>(false);
  App::OpenInformationPopup(
      kPageName, [closed] { *closed = true; }, 0);
  co_await WaitPopupClosed(closed, kWaitBoundSeconds);
}

Engine::Routine MypageController::ShowFriendGiftPopup() {
  if (TutorialManager::HasAnyStep()) co_return;
  const std::int32_t before = Logic::GetFriendPoint();
  auto quantity = std::make_shared<std::int32_t>(0);
  auto answered = std::make_shared<bool>(false);
  auto request = App::AppliAPIManager::CreateRequest<API::FriendGiftReceiveRequest>();
  if (!request) co_return;
  request->Send(
      [quantity, answered](const std::shared_ptr<API::Friends::GiftReceiveResponse>& response) {
        if (response && response->Reward && !response->Reward->empty()) *quantity = response->Reward->front().number;
        *answered = true;
      },
      [answered](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) { *answered = true; });
  co_await Engine::WaitUntil([&answered] { return *answered; });
  if (*quantity < 1) co_return;

  const std::string perGift = Game::MasterDataAccessor::constant().Find(kFriendPointsPerGiftConstantId).value;
  const std::int32_t points = Util::StringUtil::TryStringToInt(perGift).value_or(0);
  UI::FriendCoinReceivePopupParam param;
  param.giftFriendQuantity = points > 0 ? *quantity / points : 0;
  param.prevPoint = before;
  param.currentPoint = before + *quantity;
  auto closed = std::make_shared<bool>(false);
  Popups().OpenFriendCoinReceivePopup(param, [closed] {
    Popups().Pop();
    *closed = true;
  });
  co_await WaitPopupClosed(closed, kWaitBoundSeconds);
}

Engine::Routine MypageController::ShowReviewPopup() {
  if (!AppliSaveData::NeedToShowReview()) co_return;
  Popups().OpenMessagePopup(Message(kReviewTitle), Message(kReviewText) + Message(kReviewTextMore), [] {
    Popups().Clear();
    Engine::SystemOpener::OpenURL(Game::GameConfig::Get().StoreUrl);
  });
  AppliSaveData::set_showReviewPopup(true);
  co_await WaitNoPopupOpen();
}

Engine::Routine MypageController::ShowLessonResumePopup() {
  if (UserData::isShowLessonResumePopup()) co_return;
  UserData::set_isShowLessonResumePopup(true);
  if (!Logic::IsValidLessonStatus(0)) co_return;
  Engine::Handle<MypageController> self(this);
  Popups().OpenMessagePopup(
      ResumeParam(kLessonResumeTitle, kLessonResumeText), [] { Popups().Pop(); },
      [] { Retire<API::LessonRetireRequest>(); },
      [self] {
        const Player::UserLessonStatus* running = Logic::GetLessonStatus();
        if (!running) return;
        auto param = std::make_shared<App::LessonParam>();
        param->lessonId = running->lessonId;
        param->deckNo = running->deckNo;
        param->lessonType = static_cast<::EnumList::LessonType>(running->lessonType);
        param->eventId = running->eventId;
        AppliSceneManager::instance().ChangePageScene(kLessonPage, param);
        if (auto* page = self.get()) page->StopPopupChain();
      });
  co_await WaitNoPopupOpen();
}

Engine::Routine MypageController::ShowWorkResumePopup() {
  if (UserData::isShowWorkResumePopup()) co_return;
  UserData::set_isShowWorkResumePopup(true);
  const std::vector<Logic::WorkStatus>& statuses = UserData::Work().Status;
  if (statuses.empty() || !Logic::IsValidWorkStatus(0, false, 0)) co_return;
  // The work to resume is the running one, wherever it stands in the list.
  const auto running = std::find_if(statuses.begin(), statuses.end(), [](const auto& s) { return s.status >= 1; });
  if (running == statuses.end()) co_return;
  const Logic::WorkStatus& status = *running;
  Engine::Handle<MypageController> self(this);
  Popups().OpenMessagePopup(
      ResumeParam(MessageDefine::work_restart_ttle, MessageDefine::work_restart_title), [] { Popups().Pop(); },
      [] { Retire<API::WorkRetireRequest>(); },
      [self, status] {
        auto param = std::make_shared<Pages::Work::WorkStartParam>();
        param->eventId = 0;
        param->changeSceneMask = "work";
        param->isEncore = false;
        param->deckNo = status.deckNo;
        param->usedAp = status.usedAp;
        param->workId = status.workId;
        param->attribute = static_cast<std::int32_t>(Logic::Work::GetDTOWorkMaster(status.workId, 0, false).attribute);
        param->boost = Logic::GetApBoostValue(status.usedAp);
        param->skip = false;
        param->level = UserData::GetNextWorkLevel(status.workId, 0, false);
        // The saved work play takes the stage information and keeps where
        // the play stood: the game page resumes from it (a play whose end
        // was not answered sends its end again).
        auto play =
            AppliSaveData::workPlayData() ? AppliSaveData::workPlayData() : std::make_shared<App::WorkPlayData>();
        Pages::Work::SetStageInfo(*play, *param);
        AppliSaveData::set_workPlayData(play);
        AppliSceneManager::instance().ChangePageScene(kWorkGamePage, param);
        if (auto* page = self.get()) page->StopPopupChain();
      });
  co_await WaitNoPopupOpen();
}

}  // namespace Velmo::Pages::Home
