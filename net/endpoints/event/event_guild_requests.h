// The common guild endpoints of Tvr events. Their merges write into the
// guild record of the stored Tvr module, and only for a Tvr event: for an
// event of another kind the guild they would write is a new empty record,
// so nothing stored changes.
#pragma once

#include <cstdint>
#include <string>

#include "net/endpoints/event/event_merges.h"
#include "net/endpoints/event/event_play_requests.h"

namespace Velmo::API {

VELMO_EVENT_POST(EventGuildPlayerPost, (std::string playerId;), (playerId))
VELMO_EVENT_POST(EventGuildRegisterPost, (std::string guildName; std::int64_t policy = 0; std::string comment;),
                 (guildName, policy, comment))
VELMO_EVENT_POST(EventGuildIdPost, (std::int32_t guildId = 0;), (guildId))
VELMO_EVENT_POST(EventGuildNamePost, (std::string guildName;), (guildName))
// `policy` is the set of policy tags searched for.
VELMO_EVENT_POST(EventGuildPolicyPost, (std::int64_t policy = 0;), (policy))
VELMO_EVENT_POST(EventGuildValuePost, (std::string value;), (value))
// `type` 0 asks for messages older than `lastId`, 1 for newer ones.
VELMO_EVENT_POST(EventGuildBoardGetPost, (std::int32_t lastId = 0; std::int32_t type = 0;), (lastId, type))
VELMO_EVENT_POST(EventGuildBoardPostPost, (std::int32_t messageId = 0;), (messageId))
VELMO_EVENT_POST(EventGuildPointRewardReceivePost, (std::int32_t teamPointRewardId = 0;), (teamPointRewardId))

// The record pairs of this area, built in event_guild_requests.cpp.
#define VELMO_EVENT_GUILD_RECORDS(X) \
  X(EventGuildPlayerPost, EventBareResponse) \
  X(EventGuildRegisterPost, EventBareResponse) \
  X(EventGuildIdPost, EventBareResponse) \
  X(EventGuildNamePost, EventBareResponse) \
  X(EventGuildPolicyPost, EventBareResponse) \
  X(EventGuildValuePost, EventBareResponse) \
  X(EventGuildBoardGetPost, EventBareResponse) \
  X(EventGuildBoardPostPost, EventBareResponse) \
  X(EventGuildPointRewardReceivePost, EventRewardResponse)
}  // namespace Velmo::API

VELMO_EVENT_GUILD_RECORDS(VELMO_EVENT_RECORDS_EXTERN)

namespace Velmo::API {

// The guild merges: the stored guild, the answer's guild for the same
// event, and the post that asked.
namespace GuildMerge {
using Guild = Logic::EventGuild;
void Content(Guild& stored, Guild&& incoming, const EventGuildPlayerPost&);
void Destroy(Guild& stored, Guild&& incoming, const EventGuildIdPost&);
template <class Post>
void UserList(Guild& stored, Guild&& incoming, const Post&);
void RecommendedUsers(Guild& stored, Guild&& incoming, const EventBarePost&);
template <class Post>
void InfoList(Guild& stored, Guild&& incoming, const Post&);
void Badge(Guild& stored, Guild&& incoming, const EventBarePost&);
void BoardLatest(Guild& stored, Guild&& incoming, const EventBarePost&);
void BoardGet(Guild& stored, Guild&& incoming, const EventGuildBoardGetPost& post);
void BoardPost(Guild& stored, Guild&& incoming, const EventGuildBoardPostPost&);
}  // namespace GuildMerge

// A guild endpoint with a merge of its own in place of the base merge; it
// acts only when the answer carries the event state.
template <class Post, void (*Merge)(Logic::EventGuild&, Logic::EventGuild&&, const Post&)>
class EventGuildRequestBase : public EventAPIRequestBase<Post, EventBareResponse> {
 public:
  using PostObject = Post;
  using ResponseObject = EventBareResponse;

 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<EventBareResponse>& response) override {
    if (!response || !response->Event) return;
    const std::shared_ptr<Post>& post = this->postData();
    if (!post) return;
    if (Logic::EventGuild* stored = EventMerge::StoredGuild(post->eventId)) {
      Merge(*stored, EventMerge::IncomingGuild(*response, post->eventId), *post);
    }
  }
};

// A guild endpoint that merges nothing at all, not even the event state.
template <class Post>
class EventGuildNoMergeRequestBase : public EventAPIRequestBase<Post, EventBareResponse> {
 public:
  using PostObject = Post;
  using ResponseObject = EventBareResponse;

 protected:
  void OnReceived(const Engine::HttpHeaderMap&, const std::shared_ptr<EventBareResponse>&) override {}
};

// The macro arguments are type names, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VELMO_EVENT_GUILD(Name, Post, Merge) \
  class Name : public EventGuildRequestBase<Post, &GuildMerge::Merge> {};
#define VELMO_EVENT_GUILD_NO_MERGE(Name, Post) \
  class Name : public EventGuildNoMergeRequestBase<Post> {};
// NOLINTEND(bugprone-macro-parentheses)

VELMO_EVENT_GUILD(EventGuildContentRequest, EventGuildPlayerPost, Content)
VELMO_EVENT_GUILD(EventGuildDestroyRequest, EventGuildIdPost, Destroy)
VELMO_EVENT_GUILD(EventGuildListApplyRequest, EventGuildIdPost, UserList<EventGuildIdPost>)
VELMO_EVENT_GUILD(EventGuildListInviteRequest, EventGuildIdPost, UserList<EventGuildIdPost>)
VELMO_EVENT_GUILD(EventGuildListFriendRequest, EventBarePost, UserList<EventBarePost>)
VELMO_EVENT_GUILD(EventGuildUserSearchIdRequest, EventGuildValuePost, UserList<EventGuildValuePost>)
VELMO_EVENT_GUILD(EventGuildUserSearchNameRequest, EventGuildValuePost, UserList<EventGuildValuePost>)
VELMO_EVENT_GUILD(EventGuildListRecommendRequest, EventBarePost, RecommendedUsers)
VELMO_EVENT_GUILD(EventGuildSearchIdRequest, EventGuildIdPost, InfoList<EventGuildIdPost>)
VELMO_EVENT_GUILD(EventGuildSearchNameRequest, EventGuildNamePost, InfoList<EventGuildNamePost>)
VELMO_EVENT_GUILD(EventGuildSearchPolicyRequest, EventGuildPolicyPost, InfoList<EventGuildPolicyPost>)
VELMO_EVENT_GUILD(EventGuildSearchRecommendRequest, EventBarePost, InfoList<EventBarePost>)
VELMO_EVENT_GUILD(EventGuildUserListApplyRequest, EventBarePost, InfoList<EventBarePost>)
VELMO_EVENT_GUILD(EventGuildUserListInviteRequest, EventGuildPlayerPost, InfoList<EventGuildPlayerPost>)
VELMO_EVENT_GUILD(EventGuildBadgeRequest, EventBarePost, Badge)
VELMO_EVENT_GUILD(EventGuildBoardLatestRequest, EventBarePost, BoardLatest)
VELMO_EVENT_GUILD(EventGuildBoardGetRequest, EventGuildBoardGetPost, BoardGet)
VELMO_EVENT_GUILD(EventGuildBoardPostRequest, EventGuildBoardPostPost, BoardPost)

VELMO_EVENT_GUILD_NO_MERGE(EventGuildModifyRequest, EventGuildRegisterPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildLeaveRequest, EventBarePost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildInviteRequest, EventGuildPlayerPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildCancelRequest, EventGuildPlayerPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildAcceptRequest, EventGuildPlayerPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildRejectRequest, EventGuildPlayerPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildExcludeRequest, EventGuildPlayerPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildApplyRequest, EventGuildIdPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildUserCancelRequest, EventGuildIdPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildUserAcceptRequest, EventGuildIdPost)
VELMO_EVENT_GUILD_NO_MERGE(EventGuildUserRejectRequest, EventGuildIdPost)

VELMO_EVENT_REQUEST(EventGuildRegisterRequest, EventGuildRegisterPost, EventBareResponse)
VELMO_EVENT_REQUEST(EventGuildLeaderChangeRequest, EventBarePost, EventBareResponse)
VELMO_EVENT_REQUEST(EventGuildPointRewardContentRequest, EventBarePost, EventBareResponse)
class EventGuildPointRewardLumpRequest : public EventRewardRequestBase<EventBarePost> {};
class EventGuildPointRewardReceiveRequest : public EventRewardRequestBase<EventGuildPointRewardReceivePost> {};

#undef VELMO_EVENT_GUILD
#undef VELMO_EVENT_GUILD_NO_MERGE

}  // namespace Velmo::API
