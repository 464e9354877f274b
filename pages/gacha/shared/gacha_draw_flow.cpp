#include "pages/gacha/shared/gacha_draw_flow.h"

#include <memory>
#include <set>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/gacha_page_params.h"
#include "app/navigation/gacha_top_param.h"
#include "app/navigation/shop_purchase.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/runtime.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/gacha/gacha_requests.h"
#include "net/endpoints/tutorial/tutorial_requests.h"
#include "pages/gacha/shared/gacha_draw_popup.h"
#include "pages/gacha/shared/gacha_page_rules.h"
#include "pages/gacha/shared/gacha_result_popups.h"
#include "pages/gacha/shared/gacha_retweet.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Gacha {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// The step of the tutorial that draws.
constexpr std::int32_t kTutorialGachaStep = 9;
constexpr const char* kCardListPage = "cardlist";
constexpr const char* kFriendPage = "friend";

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

void OpenAnimation(const Logic::Gacha& entry, const std::vector<Logic::Reward>& rewards,
                   std::vector<std::int32_t> newIds, std::int32_t animatorType) {
  auto param = std::make_shared<GachaAnimationParam>();
  param->gacha = entry;
  param->rewardList = rewards;
  param->newIds = std::move(newIds);
  param->AnimatorType = animatorType;
  Game::AppliSceneManager::instance().ChangePageScene(GachaAnimationParam::kPageName, param);
}

void SendDraw(const Logic::Gacha& entry) {
  const std::set<std::int32_t> owned = OwnedCardMasterIds();
  if (Velmo::Tutorial::TutorialManager::HasAnyStep()) {
    auto request = App::AppliAPIManager::CreateRequest<API::TutorialGachaRequest>();
    if (!request) return;
    API::TutorialGachaPost post;
    post.step = kTutorialGachaStep;
    post.gachaId = entry.gachaMasterId;
    post.gachaDetailId = entry.masterId;
    request->SetData(post);
    // No error action: a failure is the API client's, the popups are gone.
    request->Send(
        [entry, owned](const auto& response) {
          const std::vector<Logic::Reward> rewards = response->Reward.value_or(std::vector<Logic::Reward>{});
          // The tutorial always plays the page's own animation.
          OpenAnimation(entry, rewards, NewCardIds(owned, rewards), 0);
        },
        nullptr);
    return;
  }
  auto request = App::AppliAPIManager::CreateRequest<API::GachaDrawRequest>();
  if (!request) return;
  API::Gacha::DrawPost post;
  post.gachaId = entry.gachaMasterId;
  post.gachaDetailId = entry.masterId;
  post.consumeRewardTypeId = entry.ConsumeRewardType();
  request->SetData(post);
  request->Send(
      [entry, owned](const auto& response) {
        const std::vector<Logic::Reward> rewards = response->Reward.value_or(std::vector<Logic::Reward>{});
        for (int i = HighRarityCount(rewards); i > 0; --i)
          App::AppliSaveData::CountReviewScore(App::ReviewType::ObtainRarity3);
        OpenAnimation(entry, rewards, NewCardIds(owned, rewards), entry.animationType);
      },
      nullptr);
}

// The confirmations call these with copies: clearing the popups ends the
// action that holds the originals.
void ConfirmDraw(const Logic::Gacha& entry, const Action& onPurchased) {
  UI::PopupManager::instance().Clear();
  if (!entry.CanDraw()) {
    // Short of the price: the popup said so, nothing is drawn. Asked from
    // the results, the results come back; the page alone has nothing to
    // tap.
    if (onPurchased) onPurchased();
    return;
  }
  SendDraw(entry);
}

// A ticket missing for a gacha with an untaken retweet reward offers the
// retweet; otherwise the confirmation closes.
void CancelDraw(const Logic::Gacha& entry) {
  if (!OffersRetweetTicket(entry)) return UI::PopupManager::instance().Pop();
  OpenReTweetGetGachaTicketPopup(entry, [entry] { BackToGacha(entry); });
}

// A copy of the friend draw's animation template plays, hidden at its end
// and then destroyed; `onEnd` runs when it has ended, at once without a
// template or when the copy cannot play.
void PlayFriendDrawAnimation(const Engine::Handle<UI::AnimationController>& animationTemplate, Action onEnd) {
  UI::AnimationController* source = animationTemplate.get();
  Engine::GameObject* copy =
      source ? Engine::Runtime::Current().Instantiate(*source->gameObject(), source->gameObject()->parent()) : nullptr;
  UI::AnimationController* controller = copy ? copy->GetComponent<UI::AnimationController>() : nullptr;
  if (!controller) {
    if (copy) Engine::Runtime::Current().Destroy(copy);
    if (onEnd) onEnd();
    return;
  }
  copy->SetActive(true);
  const Engine::Handle<Engine::GameObject> shown(copy);
  controller->AnimationStart(
      [shown, onEnd = std::move(onEnd)] {
        if (Engine::GameObject* object = shown.get()) Engine::Runtime::Current().Destroy(object);
        if (onEnd) onEnd();
      },
      true);
}

void ConfirmFriendDraw(const Logic::Gacha& entry, const Engine::Handle<UI::AnimationController>& animationTemplate,
                       Action onFinish) {
  UI::PopupManager::instance().Clear();
  if (!entry.CanDraw()) {
    Game::AppliSceneManager::instance().ChangePageSceneHistory(kFriendPage);
    return;
  }
  auto request = App::AppliAPIManager::CreateRequest<API::GachaDrawRequest>();
  if (!request) return;
  API::Gacha::DrawPost post;
  post.gachaId = entry.gachaMasterId;
  post.gachaDetailId = entry.masterId;
  post.consumeRewardTypeId = entry.ConsumeRewardType();
  request->SetData(post);
  request->Send(
      [entry, animationTemplate, onFinish = std::move(onFinish)](const auto& response) {
        UI::PopupManager::instance().Clear();
        std::vector<Logic::Reward> rewards = response->Reward.value_or(std::vector<Logic::Reward>{});
        PlayFriendDrawAnimation(animationTemplate, [rewards = std::move(rewards), entry, animationTemplate] {
          OpenGachaFriendResultPopup(rewards, entry, animationTemplate);
        });
        // The page refreshes behind the animation.
        if (onFinish) onFinish();
      },
      nullptr);
}

// The shop's purchase popup for the card-box extension: the shop row that
// sells slots of the card inventory. `onPurchased` runs when the player
// confirms the completion popup. Without such a row there is nothing to
// sell, and the popup that offered it is already gone.
void OpenCardBoxExtension(const Action& onPurchased) {
  const ::DTO::DTOInventory inventory = MasterData::Lookups::Inventory::GetCardInventory();
  for (const auto& row : Game::MasterDataAccessor::shopInventory().All()) {
    if (row.masterId != inventory.id) continue;
    App::OpenShopPurchasePopup(Logic::ShopItem::Create(EnumList::ShopItemType::Inventory, row.id, 0), nullptr,
                               onPurchased);
    return;
  }
}

GachaDrawPopup* CreateDrawPopup(const Logic::Gacha& entry) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (!popups.IsReady()) return nullptr;
  return popups.factory().Create<GachaDrawPopup>("GachaDrawPopup", popups.gameObject(), entry);
}

}  // namespace

void OpenGachaDrawPopup(const Logic::Gacha& entry, const Action& onPurchased) {
  if (!UI::PopupManager::instance().IsReady()) return;
  if (!CardBoxHasRoom(entry)) return OpenGachaCardLimitPopup(onPurchased);
  GachaDrawPopup* popup = CreateDrawPopup(entry);
  if (!popup) return;
  popup->SetCallback([entry] { CancelDraw(Logic::Gacha(entry)); },
                     [entry, onPurchased] { ConfirmDraw(Logic::Gacha(entry), Action(onPurchased)); });
  UI::PopupManager::instance().Push(popup);
}

void OpenGachaCardLimitPopup(const Action& onPurchased) {
  const bool atLimit = CardBoxAtUpperLimit();
  UI::MessagePopup::Param param;
  param.title = Message(MessageDefine::card_limit);
  param.message =
      Message(MessageDefine::gacha_inventory_full_text_01) +
      Message(atLimit ? MessageDefine::gacha_inventory_full_text_02 : MessageDefine::gacha_inventory_full_text_03);
  param.positiveButtonTitle =
      Message(atLimit ? MessageDefine::card_training_button : MessageDefine::gacha_inventory_upgrade);
  param.negativeButtonTitle = Message(MessageDefine::message_cancel);
  UI::PopupManager::instance().OpenMessagePopup(
      param, [] { UI::PopupManager::instance().Pop(); },
      [atLimit, onPurchased] {
        // Copied first: closing the popup ends this action.
        const bool toCardList = atLimit;
        const Action afterPurchase = onPurchased;
        UI::PopupManager::instance().Pop();
        if (toCardList) {
          Game::AppliSceneManager::instance().ChangePageSceneHistory(kCardListPage);
          return;
        }
        OpenCardBoxExtension(afterPurchase);
      });
}

void OpenGachaDrawFriendPopup(const Logic::Gacha& entry, Engine::Handle<UI::AnimationController> animationTemplate,
                              Action onFinish) {
  GachaDrawPopup* popup = CreateDrawPopup(entry);
  if (!popup) return;
  popup->SetCallback([] { UI::PopupManager::instance().Pop(); },
                     [entry, animationTemplate, onFinish = std::move(onFinish)] {
                       ConfirmFriendDraw(Logic::Gacha(entry), animationTemplate, Action(onFinish));
                     });
  UI::PopupManager::instance().Push(popup);
}

void BackToGacha(const Logic::Gacha& entry) {
  Game::AppliSceneManager& scenes = Game::AppliSceneManager::instance();
  if (scenes.pageName() == App::GachaTopParam::kPageName) {
    UI::PopupManager::instance().Pop();
    return;
  }
  auto param = std::make_shared<App::GachaTopParam>();
  param->initialGachaId = entry.gachaMasterId;
  scenes.ChangePageScene(App::GachaTopParam::kPageName, param);
}

}  // namespace Velmo::Pages::Gacha
