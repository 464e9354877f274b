/*
 * Fills the guild part of a guild event's top content and opens the guild pages from its button.
 * The base content initializes first; its callback then copies the player's guild into _guildInfo
 * and draws it. That copy decides the rest: whether the lead-change request goes out before the
 * caller's done runs, and which page the team button opens. A guild id below 1 means the player
 * has no guild.
 */
#include "pages/event/shared/event_tvr_top_container.h"

#include <memory>
#include <utility>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/event_tvr_guild_params.h"
#include "app/shell/date_time_util.h"
#include "engine/ui/component_registry.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_guild_requests.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

auto& Events() { return Game::MasterDataAccessor::eventManager(); }

// A null component is skipped, so a layout may leave the part out.
void SetShown(Engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}

}  // namespace

void EventTvrTopContainer::RegisterLayoutType() {
  auto registration = Engine::ComponentRegistry::Register<EventTvrTopContainer>("EventTvrTopContainer");
  RegisterPvrFields(registration)
      .Field("_guildName", &EventTvrTopContainer::_guildName)
      .Field("_guildRanking", &EventTvrTopContainer::_guildRanking)
      .Field("_aggregatingRanking", &EventTvrTopContainer::_aggregatingRanking)
      .Field("_guildTermText", &EventTvrTopContainer::_guildTermText)
      .Field("_guildTermContainer", &EventTvrTopContainer::_guildTermContainer)
      .Field("_teamButton", &EventTvrTopContainer::_teamButton);
}

// The base remaps its own handles first; a handle field added to this class needs its line here as
// well as its Field entry above.
void EventTvrTopContainer::RemapReferences(const Engine::ReferenceMap& map) {
  EventPvrTopContainer::RemapReferences(map);
  _guildName.Remap(map);
  _guildRanking.Remap(map);
  _aggregatingRanking.Remap(map);
  _guildTermText.Remap(map);
  _guildTermContainer.Remap(map);
  _teamButton.Remap(map);
}

void EventTvrTopContainer::Initialize(std::int32_t eventId, const std::function<void()>& done) {
  Connect(this, _teamButton, &EventTvrTopContainer::OnClickedTeam);
  // The callback may run after the component is gone, so it holds a handle and looks the content
  // up again; when that fails nothing more happens, done included.
  const Engine::Handle<EventTvrTopContainer> self(this);
  EventPvrTopContainer::Initialize(eventId, [self, done] {
    EventTvrTopContainer* content = self.get();
    if (!content) return;
    // Must come before the test below, which reads the _guildInfo this call fills.
    content->UpdateGuild();
    const ::DTO::DTOEventManager& row = content->eventData();
    // Both parts are needed: the guild term is open and the player has a guild. With id 0, or
    // outside the term, done runs straight away.
    if (App::DateTimeUtil::IsInTerm(row.guildOpenAt, row.guildCloseAt) && content->_guildInfo.id >= 1) {
      content->SendLeaderChangeAPI(done);
      return;
    }
    if (done) done();
  });
}

// Replaces the stored copy of the guild and redraws from it; a later change in the player's data
// shows only when this runs again.
void EventTvrTopContainer::UpdateGuild() {
  const std::int32_t eventId = _eventData.id;
  _guildInfo = Player::UserData::Event().GetGuild(eventId).MyGuildInfo();
  SetText(_guildName, _guildInfo.guildName);
  // Ranks count from 1, so a ranking of 0 is written as kRankingNone: rank 12 puts 12 into the
  // message, rank 0 puts "-".
  const MasterData::FormatArg rank =
      _guildInfo.ranking >= 1 ? MasterData::FormatArg(_guildInfo.ranking) : MasterData::FormatArg(kRankingNone);
  SetText(_guildRanking, MessageMasterAccessor::GetFormatMessage(MessageDefine::event_ranking_text, {rank}));
  // Exactly one of the two ranking texts is shown: the aggregating one while the event has a
  // process under way, the rank otherwise.
  const bool aggregating = Events().IsProgressingAnyProcess(eventId);
  SetShown(_aggregatingRanking.get(), aggregating);
  SetShown(_guildRanking.get(), !aggregating);
  SetText(_guildTermText, App::DateTimeUtil::GetRemainingTimeString(_eventData.guildCloseAt));
  if (Engine::GameObject* term = _guildTermContainer.get()) term->SetActive(Events().CanBuildGuild(eventId));
}

// Hands done on to the answer; when no request can be made, done runs at once so the caller is not
// left waiting.
void EventTvrTopContainer::SendLeaderChangeAPI(const std::function<void()>& done) {
  auto request = API::EventAPIFactory::CreateRequest<API::EventGuildLeaderChangeRequest>(_eventData.id);
  if (!request) {
    if (done) done();
    return;
  }
  API::EventBarePost post;
  post.eventId = _eventData.id;
  request->SetData(post);
  // A failed answer finishes the content too: the error policy has shown
  // its message, and the page should not wait on.
  auto once = std::make_shared<std::function<void()>>(done);
  // Runs done at most once. The exchange empties the shared function before calling it, so a
  // second call, even one made from inside done, finds nothing to run.
  const auto finish = [once] {
    if (*once) std::exchange(*once, nullptr)();
  };
  request->Send([finish](const auto&) { finish(); }, [finish](auto&, const auto&) { finish(); });
}

void EventTvrTopContainer::OnClickedTeam() {
  auto& scenes = Game::AppliSceneManager::instance();
  // The same limit as in Initialize: id 0 leads to the guild entry page, id 1 and above to the
  // guild's own page. Both pages get only the event id.
  if (_guildInfo.id < 1) {
    auto param = std::make_shared<App::EventTvrGuildTopParam>();
    param->eventId = _eventData.id;
    scenes.ChangePageSceneHistory(App::EventTvrGuildTopParam::kPageName, param);
    return;
  }
  auto param = std::make_shared<App::EventTvrGuildParam>();
  param->eventId = _eventData.id;
  scenes.ChangePageSceneHistory(App::EventTvrGuildParam::kPageName, param);
}

}  // namespace Velmo::Pages::Event
