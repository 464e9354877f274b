/*
 * Runs the tabbed guild page of one event, from the first load to the back button. Create requests
 * the viewer's guild content and keeps its guild info, from which Initialize picks the tabs and
 * the starting one. Tab changes go through UpdateUI, which refreshes the badges first and then
 * either reloads the current component or swaps in a new one. Loading counts as finished, and an
 * alert is considered, only when the first component has reported that it is done.
 */
#include "pages/event/guild/event_tvr_guild_scene.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_top_param.h"
#include "app/settings/appli_save_data.h"
#include "app/widgets/header.h"
#include "engine/core/date_time.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Guild {

using ::DTO::Accessor::MessageMasterAccessor;
namespace Rules = Event::GuildRules;

namespace {

constexpr std::int32_t kMaxBadgeNumber = 99;

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

// Gives the record itself, so that the back button can clear its lists in place; FirstGuildInfo
// below returns a copy.
Logic::EventGuild* StoredGuild(std::int32_t eventId) { return API::EventMerge::StoredGuild(eventId); }

Logic::EventGuildInfo FirstGuildInfo(std::int32_t eventId) {
  return Player::UserData::Event().GetGuild(eventId).MyGuildInfo();
}

// Either part may be missing from the layout. The label is written even when the badge is hidden.
void ShowBadge(Engine::GameObject* badge, Engine::Text* text, bool shown, const std::string& label) {
  if (badge) badge->SetActive(shown);
  if (text) text->text = label;
}

}  // namespace

void EventTvrGuildScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTvrGuildScene>("EventTvrGuildScene")
      .Field("_componentContainer", &EventTvrGuildScene::_componentContainer)
      .Field("_tabButtons", &EventTvrGuildScene::_tabButtons)
      .Field("_tabBadges", &EventTvrGuildScene::_tabBadges)
      .Field("_tabBadgeTexts", &EventTvrGuildScene::_tabBadgeTexts)
      .Field("_componentTemplates", &EventTvrGuildScene::_componentTemplates);
}

void EventTvrGuildScene::RemapReferences(const Engine::ReferenceMap& map) {
  _componentContainer.Remap(map);
  for (auto& h : _tabButtons) h.Remap(map);
  for (auto& h : _tabBadges) h.Remap(map);
  for (auto& h : _tabBadgeTexts) h.Remap(map);
  for (auto& h : _componentTemplates) h.Remap(map);
  _currentComponent.Remap(map);
}

void EventTvrGuildScene::Create(std::shared_ptr<App::EventTvrGuildParam> param) {
  set_isLoadingFinish(false);
  // Without a parameter the page works with event 0 and outside the guild building mode.
  _eventId = param ? param->eventId : 0;
  _isBuildGuild = param && param->isBuildGuild;
  auto request = API::EventAPIFactory::CreateRequest<API::EventGuildContentRequest>(_eventId);
  if (!request) return;
  API::EventGuildPlayerPost post;
  post.eventId = _eventId;
  // The viewer's own id is sent, so the answer describes the guild they belong to, if any.
  post.playerId = Game::VelmoSaveData::playerID();
  request->SetData(post);
  const Engine::Handle<EventTvrGuildScene> self(this);
  request->Send(
      [self](const auto&) {
        EventTvrGuildScene* page = self.get();
        if (!page) return;
        // This must precede Initialize: the role, the tabs and the guild id given to the
        // components all come from this copy.
        page->_guildInfo = FirstGuildInfo(page->_eventId);
        page->Initialize([self] {
          if (EventTvrGuildScene* loaded = self.get()) {
            loaded->set_isLoadingFinish(true);
            loaded->ShowAlertPopup();
          }
        });
      },
      nullptr);
}

void EventTvrGuildScene::Initialize(std::function<void()> done) {
  const Rules::Role role = Rules::RoleOf(_guildInfo, Game::VelmoSaveData::playerID());
  const Rules::TabSet set = Rules::TabsFor(role, _isBuildGuild);
  _tabTypeList = set.tabs;
  const bool inTerm = Events().CanBuildGuild(_eventId);
  const Engine::Handle<EventTvrGuildScene> self(this);
  for (std::size_t i = 0; i < _tabButtons.size() && i < kTabCount; ++i) {
    UI::ButtonBase* button = _tabButtons[i].get();
    if (!button) continue;
    // Buttons lie in the order of the tab types, whose values start at 1, so the button at index 0
    // opens the type with value 1.
    const auto type = static_cast<TabType>(i + 1);
    const bool offered = std::find(_tabTypeList.begin(), _tabTypeList.end(), type) != _tabTypeList.end();
    button->gameObject()->SetActive(offered);
    if (!offered) continue;
    // A tab the role has but cannot use at present stays visible and is disabled, unlike a tab
    // that is not offered, which is hidden above.
    button->SetEnable(Rules::IsTabUsable(type, inTerm));
    // Clearing first keeps one listener per button if this runs again; otherwise a tap would
    // switch tabs several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, type] {
      if (EventTvrGuildScene* page = self.get()) page->UpdateUI(type, nullptr);
    });
  }
  UpdateUI(set.initial, std::move(done));
}

void EventTvrGuildScene::UpdateUI(TabType type, std::function<void()> done) {
  const Engine::Handle<EventTvrGuildScene> self(this);
  // The switch waits for the badge answer. The lambda is mutable because a captured `done` could
  // not be moved on from a const one.
  UpdateBadge([self, type, done = std::move(done)]() mutable {
    EventTvrGuildScene* page = self.get();
    if (!page) return;
    // Tapping the tab already on view reloads its component in place instead of building another.
    if (type == page->_currentTabType && page->_currentComponent.get()) {
      page->_currentComponent->ReloadData(std::move(done));
      return;
    }
    const std::size_t index = IndexOf(type);
    Engine::GameObject* tmpl =
        index < page->_componentTemplates.size() ? page->_componentTemplates[index].get() : nullptr;
    if (!tmpl) return;
    Engine::GameObject* made = Engine::Runtime::Current().Instantiate(*tmpl, page->_componentContainer.get());
    EventTvrGuildComponent* component = made ? made->GetComponent<EventTvrGuildComponent>() : nullptr;
    if (!component) return;
    // The new component stays hidden while it loads, so the old tab remains on view until there is
    // something to replace it.
    made->SetActive(false);
    const Engine::Handle<EventTvrGuildComponent> next(component);
    component->Initialize(page->_eventId, page->_guildInfo.id, [self, next, type, done]() {
      EventTvrGuildScene* live = self.get();
      EventTvrGuildComponent* shown = next.get();
      // Either side can be gone by the time the load ends; then nothing is switched and `done`
      // does not run.
      if (!live || !shown) return;
      shown->gameObject()->SetActive(true);
      // The old component is destroyed only after the new one is shown, so the container is not
      // left empty between them.
      if (EventTvrGuildComponent* old = live->_currentComponent.get(); old && old != shown)
        Engine::Runtime::Current().Destroy(old->gameObject());
      // The type and component are recorded together after the load, so until then a tap is judged
      // against the tab still on view.
      live->_currentTabType = type;
      live->_currentComponent = next;
      if (done) done();
    });
  });
}

void EventTvrGuildScene::UpdateBadge(std::function<void()> done) {
  auto request = API::EventAPIFactory::CreateRequest<API::EventGuildBadgeRequest>(_eventId);
  if (!request) return;
  API::EventBarePost post;
  post.eventId = _eventId;
  request->SetData(post);
  const Engine::Handle<EventTvrGuildScene> self(this);
  request->Send(
      [self, done = std::move(done)](const auto&) {
        EventTvrGuildScene* page = self.get();
        if (!page) return;
        const Logic::EventGuildBadge badge = Player::UserData::Event().GetGuild(page->_eventId).CurrentBadge();
        const bool inTerm = Events().CanBuildGuild(page->_eventId);
        // The index is checked against each array separately, so a layout with fewer badges or
        // texts than tabs is accepted.
        const auto show = [page](TabType type, bool shown, const std::string& label) {
          const std::size_t i = IndexOf(type);
          Engine::GameObject* object = i < page->_tabBadges.size() ? page->_tabBadges[i].get() : nullptr;
          Engine::Text* text = i < page->_tabBadgeTexts.size() ? page->_tabBadgeTexts[i].get() : nullptr;
          ShowBadge(object, text, shown, label);
        };
        // Counts are capped for display: 7 gives "7" and 120 gives "99".
        const auto number = [](std::int32_t n) { return std::to_string(std::min(n, kMaxBadgeNumber)); };
        show(TabType::InvitedGuilds, inTerm && badge.userInviteCount > 0, number(badge.userInviteCount));
        // The board badge does not depend on the guild term and has no count: any difference
        // between the newest board id and the one saved on the device shows "!". The two counted
        // badges need both the term and a count above zero.
        show(TabType::Board, badge.lastBoardId != App::AppliSaveData::lastBoardId(), "!");
        show(TabType::AppliedPlayers, inTerm && badge.guildApplyCount > 0, number(badge.guildApplyCount));
        if (done) done();
      },
      nullptr);
}

void EventTvrGuildScene::OnInAnimationBegin(const Game::HandlerParam& param) {
  // The handler can be told of a transition to another scene, whose header and footer must be left
  // alone.
  if (param.nextSceneName() != kPageName) return;
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    // A guild id below 1 means the viewer has no guild, the same test the back button uses.
    header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::event_group),
                    std::string(_guildInfo.id >= 1 ? "EventGuild" : "EventGuildUser"), _eventId);
    header.ChangeType(App::HeaderType::Title);
  }
  if (UI::Footer::exists()) {
    const Engine::Handle<EventTvrGuildScene> self(this);
    // The footer is shared and can outlive this page, so the action holds a handle, and leaving by
    // the back button resets it.
    UI::Footer::instance().backButtonAction = [self] {
      if (EventTvrGuildScene* page = self.get()) page->OnClickedBackButton();
    };
  }
}

void EventTvrGuildScene::OnClickedBackButton() {
  // The stored record outlives the page, so its users and guilds are emptied before the next page
  // can read them. The choice of destination below uses the page's own copy and is unaffected.
  if (Logic::EventGuild* stored = StoredGuild(_eventId)) {
    stored->User.clear();
    stored->Info.clear();
  }
  if (UI::Footer::exists()) UI::Footer::instance().backButtonAction = nullptr;
  auto& scenes = Game::AppliSceneManager::instance();
  // A viewer without a guild returns to the previous page; one with a guild goes to the event's
  // top page.
  if (_guildInfo.id < 1) {
    scenes.HistoryPopBackScene();
    return;
  }
  auto param = std::make_shared<App::EventTopParam>();
  param->eventId = _eventId;
  scenes.ChangePageScene(App::EventTopParam::kPageName, param);
}

void EventTvrGuildScene::ShowAlertPopup() {
  const ::DTO::DTOEventManager row = Events().Find(_eventId);
  const Rules::Role role = Rules::RoleOf(_guildInfo, Game::VelmoSaveData::playerID());
  const Engine::DateTime now = Game::GameDateTime::Now();
  Rules::AlertInput input{role, Events().CanBuildGuild(_eventId), now, Engine::DateTime::ParseGeneral(row.guildCloseAt),
                          std::nullopt};
  // The previous check time is read before it is overwritten, or the decision would compare now
  // with now. The new time is saved whether or not an alert follows. Leaders and viewers without a
  // guild have separate times, the latter only during the term; for any other case lastCheck stays
  // empty.
  if (role == Rules::Role::Leader) {
    input.lastCheck = Rules::ReadCheckTime(App::AppliSaveData::lastShownGuildAlertAt());
    App::AppliSaveData::set_lastShownGuildAlertAt(Rules::CheckTimeText(now));
  } else if (role == Rules::Role::NoGuild && input.inGuildTerm) {
    input.lastCheck = Rules::ReadCheckTime(App::AppliSaveData::lastShownGuildUserAlertAt());
    App::AppliSaveData::set_lastShownGuildUserAlertAt(Rules::CheckTimeText(now));
  }
  UI::PopupManager& popups = UI::PopupManager::instance();
  switch (Rules::DecideAlert(input)) {
    case Rules::Alert::EndNotice: {
      UI::MessagePopup::Param param;
      param.title = MessageMasterAccessor::GetMessage(MessageDefine::game_error);
      param.message = MessageMasterAccessor::GetMessage(MessageDefine::event_group_end_notice);
      param.positiveButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
      // Only this notice leads away from the page on OK; the other alerts just inform.
      popups.OpenMessagePopup(param, [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); });
      return;
    }
    case Rules::Alert::CloseSoon:
      popups.OpenMessagePopup(UI::MessagePopup::Size::Small, "",
                              MessageMasterAccessor::GetFormatMessage(role == Rules::Role::Leader
                                                                          ? MessageDefine::event_group_edit_close_alert
                                                                          : MessageDefine::event_group_close_alert,
                                                                      {row.guildCloseAt}));
      return;
    case Rules::Alert::ClosedSinceLast:
      popups.OpenMessagePopup(UI::MessagePopup::Size::Small, "",
                              MessageMasterAccessor::GetMessage(MessageDefine::event_group_end_notice));
      return;
    case Rules::Alert::None: return;
  }
}

}  // namespace Velmo::Pages::Guild
