/*
 * Carries the retweet offer from the confirm popup to the reward. Accepting it looks up the
 * gacha's campaign, sets up a RetweetLogic with the tweet id and its callbacks, and then either
 * starts the Twitter login or opens the retweet prompt directly. A successful retweet sends the
 * reward request, whose answer opens the received-rewards popup and from there leads to the gacha
 * page. The callbacks may run after the functions that made them have returned, so they hold their
 * own copies of the campaign, the entry or the gacha id.
 */
#include "pages/gacha/shared/gacha_retweet.h"

#include <memory>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/gacha_top_param.h"
#include "app/social/twitter_logic.h"
#include "app/social/twitter_logic_delegator.h"
#include "app/social/twitter_retweet_popup.h"
#include "assets/download_asset_manager.h"
#include "framework/game/main_thread_delegator.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "masterdata/message_services.h"
#include "net/endpoints/campaign/campaign_requests.h"
#include "pages/gacha/shared/gacha_draw_flow.h"
#include "player/logic/currency.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Gacha {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Campaign = Player::CampaignResponse::UserRetweet;

constexpr const char* kRetweetPicturePrefix = "partial/textures/zemra/campaign/sns/";

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

void OpenGachaTopAt(std::int32_t gachaId) {
  auto param = std::make_shared<App::GachaTopParam>();
  param->initialGachaId = gachaId;
  Game::AppliSceneManager::instance().ChangePageScene(App::GachaTopParam::kPageName, param);
}

void SendReward(const Campaign& campaign, std::int32_t gachaId) {
  auto request = App::AppliAPIManager::CreateRequest<API::CampaignRetweetRewardRequest>();
  if (!request) return;
  API::CampaignRetweetRewardPost post;
  post.retweetId = campaign.id;
  request->SetData(post);
  // No error action: a failure is the API client's to answer.
  request->Send(
      [gachaId](const auto& response) {
        // Popups left from the offer are cleared before the result opens; closing the result then
        // changes to the gacha page at this gacha.
        UI::PopupManager& popups = UI::PopupManager::instance();
        popups.Clear();
        UI::ReceiveRewardsResultPopupParam param;
        param.title = Message(MessageDefine::sns_campaign_receive_reward_popup_title);
        param.description = Message(MessageDefine::sns_campaign_receive_reward_popup_message);
        // An answer without a reward list still opens the popup, with an empty list.
        param.rewardList = response->Reward.value_or(std::vector<Logic::Reward>{});
        popups.OpenReceiveRewardsResultPopup(std::move(param), [gachaId] { OpenGachaTopAt(gachaId); });
      },
      nullptr);
}

void OpenPrompt(const Campaign& campaign, const Logic::Gacha& entry, const std::shared_ptr<App::TwitterLogic>& logic) {
  const std::string picture = MasterData::MessageServices::UILanguage() == MessageMasterAccessor::LANGUAGE_KOREAN
                                  ? campaign.imageKo
                                  : campaign.imageJa;
  // The closure keeps copies and a strong reference to the logic, since the picture may arrive
  // after this function has returned. The prompt's retweet button then runs that same logic.
  const auto open = [campaign, entry, logic](const std::string& sprite) {
    App::TwitterRetweetPopupParam param;
    param.twitterTxt = campaign.contentText;
    param.twitterSpr = sprite;
    param.onRetweetBtnClick = [logic] { Game::MainThreadDelegator::instance().StartRoutine(logic->DoLogic()); };
    param.onCancelBtnClick = [entry] { BackToGacha(Logic::Gacha(entry)); };
    App::OpenTwitterRetweetPopup(std::move(param));
  };
  // A campaign without a picture name needs no download and opens its prompt at once.
  if (picture.empty()) return open("");
  // The download is asked for by the full path, the prompt gets the bare name: "a" is loaded from
  // "partial/textures/zemra/campaign/sns/a" and shown as "a".
  const std::string bundle = kRetweetPicturePrefix + picture;
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  // A picture that cannot be had opens no prompt.
  if (!downloads.FindDownloadAssetInfo(bundle)) return;
  downloads.LoadFromCacheOrDownload(
      bundle, [open, picture](const auto&) { open(picture); }, [](const std::string&) {});
}

void StartRetweet(const Logic::Gacha& entry) {
  const std::optional<Campaign> campaign = Logic::GetGachaRetweetObject(entry.gachaMasterId);
  if (!campaign) return BackToGacha(entry);
  auto logic = std::make_shared<App::RetweetLogic>();
  logic->SetTweetId(campaign->tweetId);
  const std::int32_t gachaId = entry.gachaMasterId;
  logic->SetSuccessCallback([kept = *campaign, gachaId](bool success, const std::string&) {
    if (success) SendReward(kept, gachaId);
  });
  // The login callback is stored in the logic itself; a strong reference there would form a cycle
  // and keep the logic alive for good.
  const std::weak_ptr<App::TwitterLogic> weak = logic;
  logic->SetLoginSuccessCallback([kept = *campaign, entry, weak] {
    if (auto held = weak.lock()) OpenPrompt(kept, entry, held);
  });
  App::TwitterLogicDelegator& delegator = App::TwitterLogicDelegator::instance();
  delegator.UseDelegator();
  delegator.SetLogic(logic);
  if (!App::TwitterLogic::Client().HasAccessToken()) {
    Game::MainThreadDelegator::instance().StartRoutine(logic->LoginTwitter());
    return;
  }
  OpenPrompt(*campaign, entry, logic);
}

}  // namespace

// With ticketId 5 and none held the offer stands; with one held, or a ticketId below 1, it does
// not.
bool OffersRetweetTicket(const Logic::Gacha& entry) {
  return Logic::GachaHasReTweetCampaign(entry.gachaMasterId) && entry.ticketId >= 1 &&
         Logic::GetTicketNumBy(entry.ticketId) < 1 && !Logic::AlreadyGetGachaRetweet(entry.gachaMasterId);
}

void OpenReTweetGetGachaTicketPopup(const Logic::Gacha& entry, std::function<void()> onCancel) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  popups.Clear();
  UI::MessagePopup::Param param;
  param.title = Message(MessageDefine::gacha_retweet_confirm_popup_title);
  param.message = Message(MessageDefine::gacha_retweet_confirm_popup_content);
  param.negativeButtonTitle = Message(MessageDefine::message_cancel);
  param.positiveButtonTitle = Message(MessageDefine::common_retweet_button_text);
  popups.OpenMessagePopup(
      param,
      [onCancel = std::move(onCancel)] {
        // Copied first: the cancel may close this popup.
        const std::function<void()> cancel = onCancel;
        if (cancel) cancel();
        UI::PopupManager::instance().Pop();
      },
      [entry] { StartRetweet(Logic::Gacha(entry)); });
}

}  // namespace Velmo::Pages::Gacha
