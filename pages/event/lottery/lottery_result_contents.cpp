/*
 * Fills the result content of a lottery for the kinds Dvr and Prd. The base's Initialize stores
 * the scene parameter, hides the apply button and ties it to OnClickApplyButton, then calls the
 * kind's SetupUiContent, which shows the won or the lost side and brings the button back where an
 * application is possible. The result comes with the parameter, while dates, rewards and names are
 * looked up in the master data. SetupUiContent has to run its callback on every path, as the
 * result page waits for it to finish loading.
 */
#include "pages/event/lottery/lottery_result_contents.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/set_shown.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::EventLottery {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;
using Networking::DownloadAsset::TextErrorCallback;
using Velmo::MessageDefine;

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value) {
  if (Engine::Text* target = text.get()) target->text = value;
}

::DTO::DTOLottery LotteryOf(const App::LotteryConfirmSceneParam& param) {
  return Game::MasterDataAccessor::lottery().Find(param.lotteryId);
}

}  // namespace

void UIContentContainerBase::Initialize(const App::LotteryConfirmSceneParam& param, std::function<void()> callback) {
  // Stored first, because SetupUiContent and a later click on the apply button both read it.
  _sceneParam = param;
  if (UI::ButtonBase* apply = _applyFormButtonBase.get()) {
    // Hidden before SetupUiContent runs, which shows it again for some wins; a lost result never
    // touches it and relies on this line.
    apply->gameObject()->SetActive(false);
    // The handle is of the general component type, so the listener casts back to this base; a
    // content that is gone gives null and the click does nothing.
    Engine::Handle<Engine::Component> self(this);
    apply->onClick.AddListener([self] {
      if (auto* content = dynamic_cast<UIContentContainerBase*>(self.get())) content->OnClickApplyButton();
    });
  }
  SetupUiContent(std::move(callback));
}

void UIContentContainerBase::OnClickApplyButton() {
  const ::DTO::DTOLottery row = LotteryOf(_sceneParam);
  // The term is checked at the click and not when the content is built, since the page can stay
  // open past the lottery's end. Outside the term a message takes the place of the form.
  if (App::DateTimeUtil::IsInTerm(row.startAt, row.endAt)) {
    auto param = std::make_shared<App::GoodsApplicationFormSceneParam>();
    param->lotteryId = row.id;
    param->resultInfo = _sceneParam.resultInfo;
    Game::AppliSceneManager::instance().ChangePageSceneHistory("real_event_application/index", param);
    return;
  }
  UI::MessagePopup::Param message;
  message.title = MessageMasterAccessor::GetMessage(MessageDefine::game_error);
  message.message = MessageMasterAccessor::GetMessage(MessageDefine::server_error_code_number_1800);
  message.positiveButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  UI::PopupManager::instance().OpenMessagePopup(message, [] { UI::PopupManager::instance().Pop(); });
}

// --- Dvr ---

void DvrUIContentContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DvrUIContentContainer>("DvrUIContentContainer")
      .Field("_applyFormButtonBase", &DvrUIContentContainer::_applyFormButtonBase)
      .Field("_winAwardTxt", &DvrUIContentContainer::_winAwardTxt)
      .Field("_specialAwardContainer", &DvrUIContentContainer::_specialAwardContainer)
      .Field("_normalAwardContainer", &DvrUIContentContainer::_normalAwardContainer)
      .Field("_winningUiContainer", &DvrUIContentContainer::_winningUiContainer)
      .Field("_failedUiContainer", &DvrUIContentContainer::_failedUiContainer)
      .Field("_normalReward", &DvrUIContentContainer::_normalReward)
      .Field("_applyExpiredDateTxt", &DvrUIContentContainer::_applyExpiredDateTxt);
}

// The base call covers the inherited fields, so the apply button is not listed here. The reward
// icons are remapped one by one.
void DvrUIContentContainer::RemapReferences(const Engine::ReferenceMap& map) {
  UIContentContainerBase::RemapReferences(map);
  _winAwardTxt.Remap(map);
  _specialAwardContainer.Remap(map);
  _normalAwardContainer.Remap(map);
  _winningUiContainer.Remap(map);
  _failedUiContainer.Remap(map);
  for (auto& icon : _normalReward) icon.Remap(map);
  _applyExpiredDateTxt.Remap(map);
}

void DvrUIContentContainer::SetupUiContent(std::function<void()> callback) {
  const API::LotteryResultInfo& result = _sceneParam.resultInfo;
  const bool won = result.HasWinLottery();
  Engine::SetShown(_winningUiContainer, won);
  Engine::SetShown(_failedUiContainer, !won);
  // Both award containers start hidden and at most one is shown below; after a loss both stay
  // hidden.
  Engine::SetShown(_specialAwardContainer, false);
  Engine::SetShown(_normalAwardContainer, false);
  if (won) {
    SetText(_winAwardTxt, MessageMasterAccessor::GetMessage(MessageDefine::winning_award, result.effectType));
    // Effect type "A" is the award that is applied for: it gets the apply button and the end date.
    // Any other winning type lists its rewards and has no button.
    const bool special = result.effectType == "A";
    if (UI::ButtonBase* apply = _applyFormButtonBase.get()) apply->gameObject()->SetActive(special);
    if (special) {
      Engine::SetShown(_specialAwardContainer, true);
      SetText(_applyExpiredDateTxt,
              MessageMasterAccessor::GetMessage(MessageDefine::event_lottery_winning_expired_alert,
                                                LotteryOf(_sceneParam).endAt));
    } else {
      Engine::SetShown(_normalAwardContainer, true);
      std::size_t i = 0;
      // Fills the icons in the order of the reward group rows. With three matching rows and two
      // icons, the third row ends the loop; with one matching row and three icons, the first is
      // filled and the loop below hides the other two.
      for (const ::DTO::DTORewardGroup& entry : Game::MasterDataAccessor::rewardGroup().All()) {
        if (entry.groupId != result.rewardGroupId) continue;
        if (i >= _normalReward.size()) break;
        if (App::Icon* icon = _normalReward[i].get()) {
          const ::DTO::DTOReward reward = Game::MasterDataAccessor::reward().Find(entry.rewardId);
          icon->Create(reward.rewardTypeId, reward.masterId, reward.quantity);
          icon->gameObject()->SetActive(true);
        }
        // Counts an empty slot too, so the reward of a slot without an icon is dropped and not
        // moved to the next one.
        ++i;
      }
      for (; i < _normalReward.size(); ++i) {
        if (App::Icon* icon = _normalReward[i].get()) icon->gameObject()->SetActive(false);
      }
    }
  }
  if (callback) callback();
}

// --- Prd ---

void PrdUIContentContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PrdUIContentContainer>("PrdUIContentContainer")
      .Field("_applyFormButtonBase", &PrdUIContentContainer::_applyFormButtonBase)
      .Field("_winningMessTxt", &PrdUIContentContainer::_winningMessTxt)
      .Field("_failedMessTxt", &PrdUIContentContainer::_failedMessTxt)
      .Field("_failedGo", &PrdUIContentContainer::_failedGo)
      .Field("_winningGo", &PrdUIContentContainer::_winningGo)
      .Field("_inputExpiredDateCautionTxt", &PrdUIContentContainer::_inputExpiredDateCautionTxt)
      .Field("_bgImage", &PrdUIContentContainer::_bgImage)
      .Field("_winningBgName", &PrdUIContentContainer::_winningBgName)
      .Field("_failedBgName", &PrdUIContentContainer::_failedBgName);
}

// The two background names are plain strings and need no remapping.
void PrdUIContentContainer::RemapReferences(const Engine::ReferenceMap& map) {
  UIContentContainerBase::RemapReferences(map);
  _winningMessTxt.Remap(map);
  _failedMessTxt.Remap(map);
  _failedGo.Remap(map);
  _winningGo.Remap(map);
  _inputExpiredDateCautionTxt.Remap(map);
  _bgImage.Remap(map);
}

void PrdUIContentContainer::SetupUiContent(std::function<void()> callback) {
  const API::LotteryResultInfo& result = _sceneParam.resultInfo;
  const bool won = result.HasWinLottery();
  // A character id of 0 falls back to character 1, so the winning message has a name to show. That
  // name is itself a message key, which is why it goes through GetMessage before it is put into
  // the text.
  const ::DTO::DTOChara chara = Game::MasterDataAccessor::chara().Find(result.charaId == 0 ? 1 : result.charaId);
  Engine::SetShown(_winningGo, won);
  Engine::SetShown(_failedGo, !won);
  if (won) {
    SetText(_winningMessTxt, MessageMasterAccessor::GetMessage(MessageDefine::event_producer_real_event_winning_message,
                                                               MessageMasterAccessor::GetMessage(chara.name)));
    SetText(_inputExpiredDateCautionTxt,
            MessageMasterAccessor::GetMessage(MessageDefine::event_producer_real_event_winning_alert,
                                              LotteryOf(_sceneParam).endAt));
    // Here each win can be applied for, whatever its effect type, unlike Dvr.
    if (UI::ButtonBase* apply = _applyFormButtonBase.get()) apply->gameObject()->SetActive(true);
  } else {
    SetText(_failedMessTxt, MessageMasterAccessor::GetMessage(MessageDefine::event_producer_real_event_defeat_message));
  }
  const ::DTO::DTOEventManager event =
      Game::MasterDataAccessor::eventManager().Find(LotteryOf(_sceneParam).eventManagerId);
  const std::string bundle = App::PathUtils::GetEventUniversalAssetsBundlePath(event.type, event.moduleName);
  // The texts are already in place, so without an image or a bundle only the background is left as
  // the layout has it, and the content counts as ready.
  if (!_bgImage.get() || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) {
    if (callback) callback();
    return;
  }
  const Engine::Handle<Engine::Image> image = _bgImage;
  // Chosen now and captured by value, together with the image's handle, so the load callback does
  // not need this content to be alive.
  const std::string sprite = won ? _winningBgName : _failedBgName;
  // Both the success and the error callback need the one function that was moved in, so they share
  // it through a pointer.
  auto done = std::make_shared<std::function<void()>>(std::move(callback));
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [image, sprite, done](const LoadBundleData& data) {
        Engine::Image* target = image.get();
        auto loader = data.assetBundleLoader();
        // A background that is gone, a missing loader or a sprite that is not found leaves the
        // image unchanged; the callback below runs all the same, so the page still finishes
        // loading.
        if (target && loader) {
          if (auto found = loader->LoadAsset<Engine::SpriteAsset>(sprite)) target->sprite = found->name();
        }
        if (*done) (*done)();
      },
      TextErrorCallback([done](const std::string&) {
        if (*done) (*done)();
      }));
}

}  // namespace Velmo::Pages::EventLottery
