/*
 * Requests the guild ranking and turns the answer into rows in rank order. FilterRankingApiCall
 * chooses between two requests by the filter, and both share one pair of callbacks that lead to
 * OnListReceived or OnListFailed. CreateRankingList takes an event, sorts its guilds, marks the
 * player's own and hands the rows to ShowRankRows.
 */
#include "pages/event/ranking/tvr_guild_ranking_component.h"

#include <algorithm>

#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/master_data_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_ranking_story_requests.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Event {

namespace {

using Networking::API::APIErrorResponseData;
using Networking::API::IAPIRequest;

}  // namespace

void TvrGuildRankingComponent::RegisterLayoutType() {
  auto type = Engine::ComponentRegistry::Register<TvrGuildRankingComponent>("TvrGuildRankingComponent");
  AddRankingFields(type);
}

void TvrGuildRankingComponent::FilterRankingApiCall(std::int32_t filter) {
  const std::int32_t eventId = ComponentParam().eventId;
  const Engine::Handle<TvrGuildRankingComponent> self(this);
  // The parameter is generic so that one callback serves both requests, whose response types may
  // differ. A null response is passed on as a null event.
  auto received = [self](const auto& response) {
    if (TvrGuildRankingComponent* list = self.get()) list->OnListReceived(response ? response->Event : nullptr);
  };
  auto failed = [self](IAPIRequest&, const APIErrorResponseData&) {
    if (TvrGuildRankingComponent* list = self.get()) list->OnListFailed();
  };
  if (filter != 0) {
    auto request = API::EventAPIFactory::CreateRequest<API::EventRankingGuildContentRangeRequest>(eventId);
    // A request that cannot be created is reported like a failed one, so the list does not wait
    // for an answer that will not come.
    if (!request) return OnListFailed();
    API::EventRankingGuildContentRangePost post;
    post.eventId = eventId;
    // The filter value goes to the server unchanged as the page.
    post.page = filter;
    request->SetData(post);
    request->Send(received, failed);
    return;
  }
  auto request = API::EventAPIFactory::CreateRequest<API::EventRankingGuildContentMineRequest>(eventId);
  if (!request) return OnListFailed();
  API::EventBarePost post;
  post.eventId = eventId;
  request->SetData(post);
  request->Send(received, failed);
}

void TvrGuildRankingComponent::CreateRankingList(const Logic::Event& event) {
  const std::int32_t eventId = ComponentParam().eventId;
  // This is a copy on purpose: the event is const, while the guilds are sorted here and then moved
  // into the rows.
  std::vector<Logic::EventTeamRanking> guilds = event.GetGuild(eventId).Ranking;
  // Guilds that share a rank keep the order they had in the answer, thanks to the stable sort.
  std::stable_sort(
      guilds.begin(), guilds.end(),
      [](const Logic::EventTeamRanking& a, const Logic::EventTeamRanking& b) { return a.ranking < b.ranking; });
  const ::EnumList::EventType kind = Game::MasterDataAccessor::eventManager().GetType(eventId);
  const std::int32_t current = Player::UserData::Event().GetGuild(eventId).MyGuildInfo().id;
  std::vector<std::shared_ptr<EventRankSceneItemDataBase>> rows;
  for (Logic::EventTeamRanking& guild : guilds) {
    auto row = std::make_shared<EventGuildRankItemData>();
    row->SetGameEventType(kind);
    row->SetEventId(eventId);
    row->SetIsPersonalRank(false);
    // The id has to be compared before the guild is moved into the row below.
    row->IsMyGuildRank = HasJoinGuild() && guild.id == current;
    // A long tap on a guild row does nothing, but the handler is still set to something that can
    // be called.
    row->OnLongTapCard = [] {};
    row->EventTeamRankingData = std::move(guild);
    rows.push_back(std::move(row));
  }
  // The labels' ranges are the personal ranking rewards', as the filter
  // popup offers them.
  ShowRankRows(std::move(rows), 0);
}

}  // namespace Velmo::Pages::Event
