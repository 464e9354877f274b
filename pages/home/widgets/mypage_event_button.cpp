/*
 * Fills and shows the home page's event button and decides what a tap on it opens. Initialize
 * hides the body, picks the current event, then starts a timer and a bundle load; whichever ends
 * first runs the page's callback through Settled. The chosen event stays in _eventData, which the
 * tap and the campaign test read later, so Initialize has to come first. Callbacks that can
 * outlive the widget hold a handle and leave it alone once it is gone.
 */
#include "pages/home/widgets/mypage_event_button.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "app/popups/notation_popup_logic.h"
#include "app/popups/notice_popup_openers.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/config.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "framework/game/timer_manager.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Home {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

int EndedMessage(bool campaign) {
  return campaign ? MessageDefine::campaign_end_display : MessageDefine::event_end_display;
}

}  // namespace

void MypageEventButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<MypageEventButton>("MypageEventButton")
      .Field("_body", &MypageEventButton::_body)
      .Field("_button", &MypageEventButton::_button)
      .Field("_buttonImage", &MypageEventButton::_buttonImage)
      .Field("_eventBalloon", &MypageEventButton::_eventBalloon)
      .Field("_remainingTimeText", &MypageEventButton::_remainingTimeText);
}

void MypageEventButton::RemapReferences(const Engine::ReferenceMap& map) {
  _body.Remap(map);
  _button.Remap(map);
  _buttonImage.Remap(map);
  _eventBalloon.Remap(map);
  _remainingTimeText.Remap(map);
}

void MypageEventButton::Awake() {
  // The picture is left out of this check because Initialize tests it before use; the text and
  // balloon are used there without a test.
  if (!_body || !_button || !_eventBalloon || !_remainingTimeText)
    throw std::logic_error("event button: the layout lacks the body, button, balloon or remaining-time text");
  Engine::Handle<MypageEventButton> self(this);
  _clickId = _button->onClick.AddListener([self] {
    if (auto* button = self.get()) button->OnClicked();
  });
}

void MypageEventButton::OnDestroy() {
  // The button may be destroyed before this widget, so the handle is tested; removal by id leaves
  // other listeners in place.
  if (UI::ButtonBase* button = _button.get()) button->onClick.RemoveListener(_clickId);
  ::TimerManager::ClearTimeout(_timeout);
}

bool MypageEventButton::IsCampaign() const {
  return _eventData.type == EnumList::EventTypeText(EnumList::EventType::Mcp);
}

bool MypageEventButton::IsEventButtonShown() const {
  const Engine::GameObject* body = _body.get();
  // Also false while a parent of the body is inactive, not just when SetShown hid it.
  return body && body->activeInHierarchy();
}

void MypageEventButton::SetShown(bool shown) {
  if (Engine::GameObject* body = _body.get()) body->SetActive(shown);
}

void MypageEventButton::Settled() {
  ::TimerManager::ClearTimeout(_timeout);
  if (!_callback) return;
  // Moved out and cleared before the call, so a callback that starts Initialize again can store a
  // new one without losing it, and a second Settled finds nothing to run.
  const std::function<void()> callback = std::move(_callback);
  _callback = nullptr;
  callback();
}

void MypageEventButton::Initialize(std::function<void()> callback) {
  SetShown(false);
  _callback = std::move(callback);
  auto& events = MasterDataAccessor::eventManager();
  if (!events.HasAnyEvent()) return Settled();
  _eventData = events.GetCurrentEvent(EnumList::EventType::None);
  if (events.CanPlay(_eventData.id)) {
    _remainingTimeText->text = App::DateTimeUtil::GetRemainingTimeString(_eventData.endAt);
  } else if (events.CanShow(_eventData.id)) {
    // An event that can be shown but not played keeps its button, with the ended text in place of
    // the time and no balloon.
    _remainingTimeText->text = MessageMasterAccessor::GetMessage(EndedMessage(IsCampaign()));
    _eventBalloon->SetActive(false);
  }
  Engine::Handle<MypageEventButton> self(this);
  ::TimerManager::ClearTimeout(_timeout);
  // The timer is set before the load starts, so that a load answering within the call finds it and
  // Settled can clear it.
  _timeout = ::TimerManager::SetTimeout(
      [self] {
        if (auto* button = self.get()) button->Settled();
      },
      kBundleWaitSeconds);
  const std::string bundle = App::PathUtils::GetEventAssetsBundlePath(_eventData.type, _eventData.moduleName);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [self](const LoadBundleData& data) {
        auto* button = self.get();
        if (!button) return;
        // A missing image, loader or sprite only leaves the old picture; the button is shown all
        // the same.
        if (Engine::Image* image = button->_buttonImage.get()) {
          if (auto loader = data.assetBundleLoader()) {
            if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(EVENT_BUTTON_IMAGE_NAME)) {
              image->sprite = sprite->name();
              image->spriteWidth = sprite->width();
              image->spriteHeight = sprite->height();
            }
          }
        }
        // Shown before settling, so the callback sees the button visible. A bundle arriving after
        // 12 seconds still shows it, though the callback already ran at 10 and is not run again.
        button->SetShown(true);
        button->Settled();
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string&) {
        // The button stays hidden; the page goes on without it.
        if (auto* button = self.get()) button->Settled();
      }));
}

void MypageEventButton::OpenEventTop() const {
  auto param = std::make_shared<App::EventTopParam>();
  param->eventId = _eventData.id;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(std::string(App::Config::PageSceneName::EVENT_TOP), param);
}

void MypageEventButton::OnClicked() {
  auto& events = MasterDataAccessor::eventManager();
  const int id = _eventData.id;
  // Asked again at the tap, since the event may have ended while the page stayed open.
  if (!events.CanShow(id)) {
    UI::MessagePopup::Param param;
    param.title = MessageMasterAccessor::GetMessage(MessageDefine::game_error);
    param.message = MessageMasterAccessor::GetMessage(EndedMessage(IsCampaign()));
    UI::PopupManager::instance().OpenMessagePopup(param, [] { UI::PopupManager::instance().Clear(); });
    return;
  }
  const auto& agreed = App::AppliSaveData::hasShownTermsEventIdList();
  if (std::find(agreed.begin(), agreed.end(), id) != agreed.end() || !events.IsShowTerms(id)) return OpenEventTop();
  Engine::Handle<MypageEventButton> self(this);
  App::OpenEventTermsPopup(
      id,
      [self, id] {
        // The list is copied, extended and stored before OnClicked runs again; otherwise that
        // second pass would not find the id and would open the terms once more. The repeat also
        // checks again that the event can still be shown.
        auto list = App::AppliSaveData::hasShownTermsEventIdList();
        list.push_back(id);
        App::AppliSaveData::set_hasShownTermsEventIdList(list);
        App::AppliSaveData::Save();
        if (auto* button = self.get()) button->OnClicked();
      },
      nullptr, static_cast<int>(App::NotationType::EVENT_TERMS_OF_SERVICE));
}

}  // namespace Velmo::Pages::Home
