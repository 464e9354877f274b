/*
 * Opens an event's story page by fetching the player's story state, then the background and the
 * story layout, and starts the list inside it. Create shows the header and starts the Load
 * routine, which runs these steps in order and waits a limited time for each. Load marks the page
 * as loaded at the end; Fail does so too, because Update can leave the page only once it has
 * opened. Answers reach Load through shared flags, so one that comes after the wait still has
 * somewhere to write.
 */
#include "pages/event/story/event_pvr_story_scene.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/io/asset_bundle.h"
#include "engine/ui/component_registry.h"
#include "engine/ui/layout_reader.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/composite_format.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "pages/event/story/event_pvr_story_list_item.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::EventStory {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Networking::DownloadAsset::DownloadAssetManager;
using Networking::DownloadAsset::LoadBundleData;
using Networking::DownloadAsset::TextErrorCallback;

::DTO::Accessor::EventManagerMasterAccessor& Events() { return Game::MasterDataAccessor::eventManager(); }

}  // namespace

void EventPvrStoryScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPvrStoryScene>("EventPvrStoryScene")
      .Field("_bgImage", &EventPvrStoryScene::_bgImage)
      .Field("_containerParent", &EventPvrStoryScene::_containerParent)
      .Field("_ticketContainer", &EventPvrStoryScene::_ticketContainer)
      .Field("_ticketImage", &EventPvrStoryScene::_ticketImage)
      .Field("_ticketPossessionText", &EventPvrStoryScene::_ticketPossessionText);
}

// Null until ShowContent has placed the layout, and also when the layout's root carries no story
// container.
EventPvrStoryContainer* EventPvrStoryScene::content() const {
  Engine::GameObject* shown = _content.get();
  return shown ? shown->GetComponent<EventPvrStoryContainer>() : nullptr;
}

void EventPvrStoryScene::Create(std::shared_ptr<App::EventPvrStoryParam> param) {
  // A missing parameter becomes a default one, so _param is never null after this; PlayMusic reads
  // it unchecked.
  _param = param ? std::move(param) : std::make_shared<App::EventPvrStoryParam>();
  // Holds the page in its loading state until Load or Fail sets it to true.
  set_isLoadingFinish(false);
  // Set before the calls below, since the header, the counter and the loading all look the event
  // up by it.
  _eventId = _param->eventId;
  ShowHeader();
  UpdateTicketCounter();
  StartRoutine(Load());
}

void EventPvrStoryScene::ShowHeader() {
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    // In the service's end term the header shows only the title, without the home part.
    header.ChangeType(App::DateTimeUtil::IsInTermServiceEnd() ? App::HeaderType::OnlyTitle
                                                              : App::HeaderType::HomeTitle);
    header.SetTitle(Events().GetMessage(_eventId, Events().Find(_eventId).title), std::nullopt, 0);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

// Runs twice in a normal opening: from Create with the numbers already held, and from Load once
// the story info has come.
void EventPvrStoryScene::UpdateTicketCounter() {
  const std::int32_t ticket = StoryPassItemId(Events().StoryAll(_eventId));
  // An event whose stories name no ticket item has its counter hidden, and the rest is skipped.
  if (Engine::GameObject* counter = _ticketContainer.get()) counter->SetActive(ticket > 0);
  if (ticket <= 0) return;
  if (Engine::Image* image = _ticketImage.get())
    App::SpriteUtils::SetSprite(App::SpriteUtils::SpriteType::Item, std::to_string(ticket), image, nullptr);
  if (Engine::Text* possession = _ticketPossessionText.get())
    possession->text = std::to_string(Logic::GetItemById(ticket).number);
}

// Sends one of the story requests that carry only the event id, and sets the flag on success
// alone. If the request cannot be made or fails, the flag stays false and the caller's wait runs
// to its limit.
template <class Request>
void EventPvrStoryScene::SendStoryRequest(const std::shared_ptr<bool>& answered) {
  auto request = API::EventAPIFactory::CreateRequest<Request>(_eventId);
  if (!request) return;
  API::EventBarePost post;
  post.eventId = _eventId;
  request->SetData(post);
  // Failures are the error policy's; the wait below bounds them.
  request->Send([answered](const auto&) { *answered = true; }, nullptr);
}

// Ends when the flag is set or the time is up, without telling which, so the caller must look at
// the flag afterwards. A wait begun at time 100 gives up at 100 plus kLoadWaitSeconds. The flag is
// taken by value so that the routine keeps it alive while it is suspended.
Engine::Routine EventPvrStoryScene::WaitFor(std::shared_ptr<bool> flag) {
  const double until = Engine::Time::time() + kLoadWaitSeconds;
  const auto done = [&flag, until] { return *flag || Engine::Time::time() >= until; };
  co_await Engine::WaitUntil(done);
}

Engine::Routine EventPvrStoryScene::Load() {
  const ::DTO::DTOEventManager row = Events().Find(_eventId);
  // The module name becomes part of the bundle paths below, so a name that is not plain stops the
  // loading before any path is built from it.
  if (!IsPlainModuleName(row.moduleName)) {
    Fail("the event " + std::to_string(_eventId) + " names no story content");
    co_return;
  }
  // In the service's end term the info is not asked for, and the loading goes on with what is held
  // locally.
  if (!App::DateTimeUtil::IsInTermServiceEnd()) {
    auto info = std::make_shared<bool>(false);
    SendStoryRequest<API::EventMemoryStoryInfoRequest>(info);
    co_await WaitFor(info);
    // Still false after the wait means a failure or no answer in time; the page cannot tell the
    // two apart here and treats them alike.
    if (!*info) {
      Fail("the story info did not come");
      co_return;
    }
    UpdateTicketCounter();
  }
  const auto isUnlocked = [this](std::int32_t id) { return Player::UserData::Event().IsUnlockedStory(_eventId, id); };
  // Done before the content loads, because each item reads its unlock state once, when the content
  // starts it; an ending unlocked later would still be drawn as locked.
  if (NeedsEndingUnlock(Events().StoryAll(_eventId), isUnlocked, Events().CanShow(_eventId))) {
    auto ending = std::make_shared<bool>(false);
    SendStoryRequest<API::EventMemoryStoryUnlockEndingRequest>(ending);
    co_await WaitFor(ending);
    if (!*ending) {
      Fail("the ending's unlock did not come");
      co_return;
    }
  }
  // For the background and the content the flag means finished, not succeeded: the loaders set it
  // on failure too. A missing background is therefore passed over without a check.
  auto background = std::make_shared<bool>(false);
  LoadBackground(background);
  co_await WaitFor(background);
  auto content = std::make_shared<bool>(false);
  LoadContent(content);
  co_await WaitFor(content);
  // The flag cannot tell whether the layout was shown, so the placed object itself is tested.
  if (!_content.get()) {
    Fail("the story content did not load");
    co_return;
  }
  PlayMusic();
  set_isLoadingFinish(true);
}

// A picture that does not come leaves the layout's background.
void EventPvrStoryScene::LoadBackground(const std::shared_ptr<bool>& done) {
  const ::DTO::DTOEventManager row = Events().Find(_eventId);
  const std::string bundle = App::PathUtils::GetEventUniversalAssetsBundlePath(row.type, row.moduleName);
  // With no image to fill, or no such bundle in the catalog, the flag is set at once and Load does
  // not wait.
  if (!_bgImage.get() || !DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) {
    *done = true;
    return;
  }
  // The callback needs only the image, so it holds that handle and not the page's.
  const Engine::Handle<Engine::Image> image = _bgImage;
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [image, done](const LoadBundleData& data) {
        *done = true;
        // The flag is already set at this point, so each early return below still ends the wait.
        Engine::Image* target = image.get();
        auto loader = data.assetBundleLoader();
        if (!target || !loader) return;
        // The picture is replaced only when the bundle really holds the sprite; otherwise the
        // layout's own stays.
        if (auto sprite = loader->LoadAsset<Engine::SpriteAsset>(kBackgroundSprite)) target->sprite = sprite->name();
      },
      TextErrorCallback([done](const std::string&) { *done = true; }));
}

void EventPvrStoryScene::LoadContent(const std::shared_ptr<bool>& done) {
  const std::string bundle = MasterData::CompositeFormat::Format(CONTENT_TEMPLATE_PATH_FORMAT,
                                                                 {std::string(Events().Find(_eventId).moduleName)});
  // A bundle the catalog lacks is not asked for: the download layer would
  // take it for a broken file.
  if (!DownloadAssetManager::instance().FindDownloadAssetInfo(bundle)) {
    *done = true;
    return;
  }
  const Engine::Handle<EventPvrStoryScene> self(this);
  DownloadAssetManager::instance().LoadFromCacheOrDownload(
      bundle,
      [self, done](const LoadBundleData& data) {
        *done = true;
        EventPvrStoryScene* page = self.get();
        auto loader = data.assetBundleLoader();
        if (!page || !loader) return;
        // The first text asset in the bundle is taken as the layout, and the return leaves the
        // rest unread. With no text asset nothing is placed, and Load reports the failure.
        for (auto& asset : loader->LoadAllAssets(Engine::AssetType::Text)) {
          if (auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset))
            return page->ShowContent(std::string(text->text()));
        }
      },
      TextErrorCallback([done](const std::string&) { *done = true; }));
}

void EventPvrStoryScene::ShowContent(const std::string& layoutText) {
  Engine::GameObject* parent = _containerParent.get();
  Engine::LayoutReadResult read = Engine::LayoutReader::Read(layoutText);
  // A layout that does not read only leaves a warning here; _content stays empty, which Load then
  // turns into the page's failure.
  if (!parent || !read) {
    Engine::Console::Warning("event story content does not read: " + read.error);
    return;
  }
  // The layout must be placed under its parent before the container starts, since the container
  // starts only items that are active in the hierarchy.
  _content = Engine::Handle<Engine::GameObject>(Engine::Runtime::Current().Instantiate(*read.root, parent));
  if (EventPvrStoryContainer* container = content()) container->Initialize(_eventId);
}

void EventPvrStoryScene::PlayMusic() {
  if (!App::AppliSoundManager::exists()) return;
  // A bgm of 0 means the caller chose none, and the event's own music plays.
  if (_param->bgm != 0) {
    App::AppliSoundManager::instance().PlayBGM(static_cast<EnumList::BGM>(_param->bgm));
  } else {
    Events().PlayBGM(_eventId);
  }
}

void EventPvrStoryScene::Fail(const std::string& why) {
  // Only the first failure is kept and logged; later ones change nothing.
  if (!_failure.empty()) return;
  _failure = why;
  Engine::Console::Error("[EventPvrStoryScene] " + why);
  // Lets the page finish opening although it failed: Update acts only when no scene change is in
  // progress.
  set_isLoadingFinish(true);
  _failurePending = true;
}

// Once the page has opened: an error the policy already showed is closed
// first, and the page goes back; otherwise its own message says so.
void EventPvrStoryScene::Update() {
  // Nothing happens without a failure, after the page has begun to leave, or while a scene change
  // is still running.
  if (!_failurePending || _leaving || Game::SceneManager::instance().isProgressing()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  // While a popup is open the page waits, and remembers that the player has seen one. If one is
  // open on the first frame and closed on the tenth, the tenth goes back without a second message.
  if (popups.OpenedPopupCount() > 0) {
    _errorShown = true;
    return;
  }
  // Set before either way out, so the page goes back once; without it, the message opened below
  // would count as an open popup on the next frame.
  _leaving = true;
  if (_errorShown) {
    Game::AppliSceneManager::instance().HistoryPopBackScene();
    return;
  }
  // No popup was seen since the failure, so the page shows its own message and goes back when that
  // is closed.
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(MessageDefine::game_error);
  param.message = MessageMasterAccessor::GetMessage(MessageDefine::common_network_error);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  popups.OpenMessagePopup(param, [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); });
}

}  // namespace Velmo::Pages::EventStory
