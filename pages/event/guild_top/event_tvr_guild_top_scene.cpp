/*
 * Sets up the header and footer of the guild entry page, ties its two buttons to the page, and
 * sends either choice on to the guild page. Create keeps the event id that OpenGuildPage later
 * passes on, so a click carries the event the page was opened for.
 */
#include "pages/event/guild_top/event_tvr_guild_top_scene.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/widgets/header.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/footer.h"

namespace Velmo::Pages::GuildTop {

void RegisterEventGuildTopPageTypes() { EventTvrGuildTopScene::RegisterLayoutType(); }

void EventTvrGuildTopScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventTvrGuildTopScene>("EventTvrGuildTopScene")
      .Field("_buildButton", &EventTvrGuildTopScene::_buildButton)
      .Field("_searchButton", &EventTvrGuildTopScene::_searchButton);
}

void EventTvrGuildTopScene::Create(std::shared_ptr<App::EventTvrGuildTopParam> param) {
  // Without a parameter the page still opens, with event id 0.
  _eventId = param ? param->eventId : 0;
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.SetTitle(::DTO::Accessor::MessageMasterAccessor::GetMessage(MessageDefine::event_group),
                    std::string("EventGuildUser"), _eventId);
    header.ChangeType(App::HeaderType::Title);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  // The listeners hold a handle and not the bare this, so a click that arrives after the page is
  // gone finds null and does nothing.
  const Engine::Handle<EventTvrGuildTopScene> self(this);
  if (auto* build = _buildButton.get()) {
    build->onClick.AddListener([self] {
      if (auto* page = self.get()) page->OnClickedBuildGuild();
    });
  }
  if (auto* search = _searchButton.get()) {
    search->onClick.AddListener([self] {
      if (auto* page = self.get()) page->OnClickedSearchGuild();
    });
  }
}

// Both buttons end here and differ only in the flag: true from build, false from search.
void EventTvrGuildTopScene::OpenGuildPage(bool isBuildGuild) {
  auto param = std::make_shared<App::EventTvrGuildParam>();
  param->eventId = _eventId;
  param->isBuildGuild = isBuildGuild;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::EventTvrGuildParam::kPageName, param);
}

}  // namespace Velmo::Pages::GuildTop
