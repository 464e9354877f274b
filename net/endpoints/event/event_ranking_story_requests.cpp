#include "net/endpoints/event/event_ranking_story_requests.h"

#include "player/store/user_data.h"

namespace Velmo::API {

namespace GuildMerge {

// The ranking page shows the last range fetched.
template <class Post>
void Ranking(Guild& stored, Guild&& incoming, const Post&) {
  stored.Ranking = std::move(incoming.Ranking);
}

template void Ranking(Guild&, Guild&&, const EventBarePost&);
template void Ranking(Guild&, Guild&&, const EventRankingGuildContentRangePost&);

}  // namespace GuildMerge

void EventMemoryStoryInfoRequest::OnReceived(const Engine::HttpHeaderMap&,
                                             const std::shared_ptr<EventBareResponse>& response) {
  // The whole state is replaced, modules of other kinds included.
  if (response && response->Event) Player::UserData::set_Event(*response->Event);
}

}  // namespace Velmo::API

VELMO_EVENT_RANKING_STORY_RECORDS(VELMO_EVENT_RECORDS_INSTANTIATE)
