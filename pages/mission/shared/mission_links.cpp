/*
 * Connects missions to page navigation and the rewards popup. FollowMissionLink gets the link from
 * the mission, lets ParamOf turn its parameter into the page's own type, and opens the page with
 * history. The other functions fill progress widgets, open the rewards popup, or wait for popups
 * to close before leaving the page.
 */
#include "pages/mission/shared/mission_links.h"

#include <memory>
#include <utility>
#include <variant>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "app/navigation/gacha_top_param.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Mission {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// The page parameter of a link, for the pages whose parameter a mission
// link sets; the others open on their own defaults.
Game::AppliSceneManager::SceneParamPtr ParamOf(const Logic::ChallengeTransition& link) {
  // A null parameter is a normal result: the page is then opened without one.
  if (!link.param) return nullptr;
  if (const auto* event = std::get_if<Logic::EventTopParam>(&*link.param)) {
    auto param = std::make_shared<App::EventTopParam>();
    param->eventId = event->eventId;
    return param;
  }
  if (const auto* gacha = std::get_if<Logic::GachaTopParam>(&*link.param)) {
    auto param = std::make_shared<App::GachaTopParam>();
    param->initialGachaId = gacha->initialGachaId;
    return param;
  }
  return nullptr;
}

// Without a popup manager nothing counts as open, so a wait on this ends instead of hanging.
bool PopupOpen() { return UI::PopupManager::exists() && UI::PopupManager::instance().currentPopup() != nullptr; }

}  // namespace

Engine::Routine LeaveWhenPopupsClose() {
  // A popup opened later in the current frame could be missed if the check ran at once.
  co_await Engine::NextFrame();
  co_await Engine::WaitUntil([] { return !PopupOpen(); });
  // Tested after the waits, since the scene manager may have gone in the meantime.
  if (!Game::AppliSceneManager::exists()) co_return;
  Game::AppliSceneManager& scenes = Game::AppliSceneManager::instance();
  if (scenes.EnableToHistoryBack())
    scenes.HistoryPopBackScene();
  else
    scenes.ChangePageScene("mypage");
}

void ShowProgress(const Logic::Challenge& challenge, Engine::Slider* bar, const Engine::Handle<UI::TextBase>& text) {
  // A target of 0 would divide by zero, so the bar is set to 0; value 3 of 12 gives 0.25.
  if (bar)
    bar->SetValue(
        challenge.maxValue > 0 ? static_cast<float>(challenge.value) / static_cast<float>(challenge.maxValue) : 0.0f,
        false);
  SetText(text,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {challenge.value, challenge.maxValue}));
}

void FollowMissionLink(const Logic::Challenge& challenge) {
  const std::optional<Logic::ChallengeTransition> link = challenge.CreateTransitionAction();
  if (!link || link->path.empty() || !Game::AppliSceneManager::exists()) return;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(link->path, ParamOf(*link));
}

bool OpenMissionRewards(std::vector<Logic::Reward> rewards, std::int32_t descriptionId, std::function<void()> closed) {
  // On false `closed` is dropped without being run, so the caller has to carry on by itself.
  if (!UI::PopupManager::exists() || !UI::PopupManager::instance().IsReady()) return false;
  UI::ReceiveRewardsResultPopup::Param popup;
  popup.rewardList = std::move(rewards);
  popup.title = MessageMasterAccessor::GetMessage(MessageDefine::challenge_reward_status);
  popup.description = MessageMasterAccessor::GetMessage(descriptionId);
  popup.alert = MessageMasterAccessor::GetMessage(MessageDefine::over_capacity_sent_to_presentbox);
  UI::PopupManager::instance().OpenReceiveRewardsResultPopup(std::move(popup), std::move(closed));
  return true;
}

}  // namespace Velmo::Pages::Mission
