/*
 * Fills the common part of the event top page and answers its buttons. Initialization stores the
 * event row first, since the date line, buttons, ticket counter and click handlers all read it,
 * then loads the two texture bundles. When they arrive, control passes to the background part,
 * which picks and loads its picture and then runs the caller's `done`; without a background part
 * `done` runs directly. The callbacks hold handles instead of raw pointers because the content can
 * be destroyed while a load is under way.
 */
#include "pages/event/shared/event_top_container.h"

#include <memory>
#include <vector>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_pvr_story_param.h"
#include "app/navigation/gacha_top_param.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/core/date_time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/currency.h"
#include "player/logic/work_rules.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;

namespace {

constexpr const char* kTipsKey = "EventTop";
constexpr const char* kChallengePage = "challenge/list";
constexpr const char* kShopPage = "shop";
constexpr const char* kGachaPage = "gacha_top";
// The story row type whose pass item the ticket counter shows.
constexpr std::int32_t kStoryPassType = 3;

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

void SetShown(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// The background ----------------------------------------------------------------

void EventBackgroundImage::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventBackgroundImage>("EventBackgroundImage")
      .Field("_image", &EventBackgroundImage::_image);
}

// An event without a centre choice time gets the common picture. Otherwise the picture depends on
// whether the choice can still be changed, not on whether the player has made one.
std::string EventBackgroundImage::PictureNameOf(const ::DTO::DTOEventManager& row, bool canReselect) {
  if (row.centerChoiceAt.empty()) return COMMON_BG;
  return canReselect ? BEFORE_CENTER_BG : AFTER_CENTER_BG;
}

void EventBackgroundImage::Initialize(std::int32_t eventId, std::function<void()> done) {
  const ::DTO::DTOEventManager row = Events().Find(eventId);
  const std::string name = PictureNameOf(row, Events().CanReselectAnyCharas(eventId));
  const std::string bundle = App::PathUtils::GetEventUniversalAssetsBundlePath(row.type, row.moduleName);
  auto finish = std::make_shared<std::function<void()>>(std::move(done));
  // The success and error callbacks share one `done` through the shared pointer. Exchanging it for
  // null before the call means that a second callback, or one made from inside `done`, finds
  // nothing to run.
  const auto callBack = [finish] {
    if (*finish) std::exchange(*finish, nullptr)();
  };
  // A bundle the catalog lacks leaves the picture as laid out.
  if (!DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) return callBack();
  const Engine::Handle<EventBackgroundImage> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [self, name, callBack](const LoadBundleData& data) {
        EventBackgroundImage* background = self.get();
        Engine::Image* image = background ? background->_image.get() : nullptr;
        // A missing component, image, loader or sprite only skips the picture change. The callback
        // below still runs, so the page is not held up by its background.
        if (auto loader = data.assetBundleLoader(); image && loader) {
          if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(name)) image->sprite = sprite->name();
        }
        callBack();
      },
      Networking::DownloadAsset::TextErrorCallback([callBack](const std::string&) { callBack(); }));
}

// The base content --------------------------------------------------------------

void EventTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  _endAtText.Remap(map);
  _ticketImage.Remap(map);
  _ticketPossessionText.Remap(map);
  _challengeButton.Remap(map);
  _shopButton.Remap(map);
  _gachaButton.Remap(map);
  _storyButton.Remap(map);
  _tipsButton.Remap(map);
  _bgImage.Remap(map);
}

// Texts and buttons are set before the load starts, so they are right while the textures are still
// on their way. Run this once per content: every call connects the button handlers again, and
// nothing here disconnects them.
void EventTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  _eventData = Events().Find(eventId);
  UpdateEndAt();
  UpdateButtons();
  // The handlers are virtual and are called through member pointers, so a kind content that
  // overrides one gets the click without connecting it again.
  Connect(this, _storyButton, &EventTopContainer::OnClickedEventStory);
  Connect(this, _tipsButton, &EventTopContainer::OnClickedTips);
  Connect(this, _challengeButton, &EventTopContainer::OnClickedChallenge);
  Connect(this, _shopButton, &EventTopContainer::OnClickedShop);
  Connect(this, _gachaButton, &EventTopContainer::OnClickedGacha);

  const std::vector<std::string> bundles = {
      App::PathUtils::GetEventAssetsBundlePath(_eventData.type, _eventData.moduleName),
      App::PathUtils::GetEventUniversalAssetsBundlePath(_eventData.type, _eventData.moduleName)};
  const Engine::Handle<EventTopContainer> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundles,
      [self, eventId, done](const std::map<std::string, LoadBundleData>&) {
        EventTopContainer* content = self.get();
        if (!content) return;
        // Responsibility for `done` moves to the background here, so it must not be called again
        // after this return.
        if (EventBackgroundImage* background = content->_bgImage.get()) return background->Initialize(eventId, done);
        if (done) done();
      },
      Networking::DownloadAsset::TextErrorCallback([](const std::string&) {}));
}

// The `co_return` makes this a coroutine that ends at once, so the page can await it for kinds
// without entry popups.
Engine::Routine EventTopContainer::ShowPopups() { co_return; }

// Shows the end date while the event can be played, and after that a fixed closing message that
// differs for campaigns.
void EventTopContainer::UpdateEndAt() {
  Engine::Text* text = _endAtText.get();
  if (!text) return;
  const int id = _eventData.id;
  if (Events().CanPlay(id)) {
    // An end time that cannot be parsed falls back to a default date instead of reading an empty
    // optional.
    const std::optional<Engine::DateTime> end = Engine::DateTime::Parse(_eventData.endAt);
    const Engine::DateTime at = end.value_or(Engine::DateTime{});
    text->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::event_dates_display,
                                                         {at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute()});
    return;
  }
  text->text = MessageMasterAccessor::GetMessage(Events().IsCampaign(id) ? MessageDefine::campaign_end_display
                                                                         : MessageDefine::event_end_display);
}

::DTO::DTOGacha EventTopContainer::EventGacha() const {
  for (const ::DTO::DTOGacha& row : Game::MasterDataAccessor::gacha().All()) {
    if (row.eventManagerId == _eventData.id) return row;
  }
  return {};
}

// Challenge and shop follow the event's play period, but the gacha button follows the term of its
// own gacha row, so it can be open when the other two are not. With no gacha row the id is 0 and
// the button keeps its laid-out state.
void EventTopContainer::UpdateButtons() {
  const bool canPlay = Events().CanPlay(_eventData.id);
  if (UI::ButtonBase* button = _challengeButton.get()) button->SetEnable(canPlay);
  if (UI::ButtonBase* button = _shopButton.get()) button->SetEnable(canPlay);
  const ::DTO::DTOGacha gacha = EventGacha();
  if (UI::ButtonBase* button = _gachaButton.get(); button && gacha.id > 0)
    button->SetEnable(MasterData::DateTimeUtil::IsInTerm(gacha.startAt, gacha.endAt));
  UpdateTicket();
}

// The first story row of the pass type decides the item, even if its item id is 0. An id below 1
// hides both picture and count. For an event without a story the method leaves before touching
// either, so they stay as laid out.
void EventTopContainer::UpdateTicket() {
  Engine::Image* image = _ticketImage.get();
  if (!image || !Events().HasStory(_eventData.id)) return;
  std::int32_t itemId = 0;
  for (const auto& row : Events().StoryAll(_eventData.id)) {
    if (row.typeId == kStoryPassType) {
      itemId = row.storypassItemId;
      break;
    }
  }
  const bool shown = itemId >= 1;
  SetShown(image, shown);
  SetShown(_ticketPossessionText.get(), shown);
  if (!shown) return;
  App::SpriteUtils::SetSprite(EnumList::SpriteType::Item, std::to_string(itemId), image, nullptr);
  // The count is the number the player holds at this moment; it is written again only when the
  // buttons are updated.
  if (Engine::Text* count = _ticketPossessionText.get())
    count->text = std::to_string(Logic::GetItemById(itemId).number);
}

void EventTopContainer::OnClickedEventStory() {
  auto param = std::make_shared<App::EventPvrStoryParam>();
  param->eventId = _eventData.id;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::EventPvrStoryParam::kPageName, param);
}

void EventTopContainer::OnClickedTips() { UI::PopupManager::instance().OpenTipsPopup(_eventData.id, kTipsKey); }

// The challenge page opens only after the beginner challenge is cleared. Until then the button
// stays enabled and a click explains the limit in a popup.
void EventTopContainer::OnClickedChallenge() {
  if (Logic::IsClearedBeginnerChallenge()) {
    Game::AppliSceneManager::instance().ChangePageSceneHistory(kChallengePage, nullptr);
    return;
  }
  UI::PopupManager::instance().OpenMessagePopup(
      MessageMasterAccessor::GetMessage(MessageDefine::challenge_button),
      MessageMasterAccessor::GetMessage(MessageDefine::challenge_access_limitation));
}

void EventTopContainer::OnClickedShop() {
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kShopPage, nullptr);
}

// The gacha row is looked up again at the click instead of being kept, and the id passed on is 0
// if the event has none.
void EventTopContainer::OnClickedGacha() {
  auto param = std::make_shared<App::GachaTopParam>();
  param->initialGachaId = EventGacha().id;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kGachaPage, param);
}

}  // namespace Velmo::Pages::Event
