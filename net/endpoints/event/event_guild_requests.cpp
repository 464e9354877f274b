/*
 * Writes the guild part of an answer into the player's stored guild record. The functions are
 * template arguments of the request classes, whose shared handler finds the stored guild and
 * passes it on with the answer's guild and the post. User and guild lists are replaced, so
 * different searches and invitation lists share one list and the last answer wins. The board is
 * replaced by a fetch of the latest messages and then grows at either end, without repeating an
 * id.
 */
#include "net/endpoints/event/event_guild_requests.h"

#include <algorithm>
#include <iterator>

#include "player/store/list_extensions.h"

namespace Velmo::API {

namespace GuildMerge {

namespace {

template <class T, class Pred>
void RemoveIf(std::vector<T>& list, Pred pred) {
  // remove_if only moves the kept entries forward, in their order; erase then cuts off the
  // leftover tail.
  list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

template <class T>
bool AlreadyInvitedOrAccepted(const T& entry) {
  return entry.isAlreadyInviteOrAccept == 1;
}

// The incoming messages whose ids the board does not hold yet, in their
// order: an answer that overlaps the messages shown (a post answered after
// a fetch of newer ones, a retried fetch) adds each message once.
std::vector<Logic::EventGuildBoard> Unseen(const std::vector<Logic::EventGuildBoard>& stored,
                                           std::vector<Logic::EventGuildBoard>&& incoming) {
  std::vector<Logic::EventGuildBoard> fresh;
  const auto held = [](const std::vector<Logic::EventGuildBoard>& list, std::int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const Logic::EventGuildBoard& m) { return m.id == id; });
  };
  for (Logic::EventGuildBoard& message : incoming) {
    // Checking `fresh` too drops repeats inside one answer: with 5 and 4 stored, incoming 7, 6, 5,
    // 7 leaves 7, 6. The id is read before the message is moved.
    if (!held(stored, message.id) && !held(fresh, message.id)) fresh.push_back(std::move(message));
  }
  return fresh;
}

// Keeps the answer's own order in front of the stored messages: 7, 6, 5 put before 5, 4 gives 7,
// 6, 5, 4.
void Prepend(std::vector<Logic::EventGuildBoard>& stored, std::vector<Logic::EventGuildBoard>&& incoming) {
  std::vector<Logic::EventGuildBoard> fresh = Unseen(stored, std::move(incoming));
  stored.insert(stored.begin(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
}

}  // namespace

void Content(Guild& stored, Guild&& incoming, const EventGuildPlayerPost&) {
  // Other guilds' summaries stay; the member list is the answer's.
  Player::ListExtensions::Update(stored.Info, std::move(incoming.Info));
  stored.User = std::move(incoming.User);
}

// The answer's guild is not read; the two lists are emptied whatever it holds.
void Destroy(Guild& stored, Guild&&, const EventGuildIdPost&) {
  stored.Info.clear();
  stored.User.clear();
}

// An empty answer empties the list, so results of an earlier search do not linger.
template <class Post>
void UserList(Guild& stored, Guild&& incoming, const Post&) {
  stored.User = std::move(incoming.User);
  RemoveIf(stored.User, AlreadyInvitedOrAccepted<Logic::EventGuildUser>);
}

void RecommendedUsers(Guild& stored, Guild&& incoming, const EventBarePost&) {
  stored.User = std::move(incoming.User);
  // Two passes, so a user is dropped when either flag is 1.
  RemoveIf(stored.User, [](const Logic::EventGuildUser& user) { return user.isGuildJoin == 1; });
  RemoveIf(stored.User, AlreadyInvitedOrAccepted<Logic::EventGuildUser>);
}

template <class Post>
void InfoList(Guild& stored, Guild&& incoming, const Post&) {
  stored.Info = std::move(incoming.Info);
  RemoveIf(stored.Info, AlreadyInvitedOrAccepted<Logic::EventGuildInfo>);
}

void Badge(Guild& stored, Guild&& incoming, const EventBarePost&) { stored.Badge = std::move(incoming.Badge); }

void BoardLatest(Guild& stored, Guild&& incoming, const EventBarePost&) { stored.Board = std::move(incoming.Board); }

// The post's `type` decides which end grows, since the answer's messages do not say; any other
// value leaves the board as it is.
void BoardGet(Guild& stored, Guild&& incoming, const EventGuildBoardGetPost& post) {
  if (post.type == 0) {
    // Older messages go after the ones shown.
    std::vector<Logic::EventGuildBoard> fresh = Unseen(stored.Board, std::move(incoming.Board));
    stored.Board.insert(stored.Board.end(), std::make_move_iterator(fresh.begin()),
                        std::make_move_iterator(fresh.end()));
  } else if (post.type == 1) {
    Prepend(stored.Board, std::move(incoming.Board));
  }
}

void BoardPost(Guild& stored, Guild&& incoming, const EventGuildBoardPostPost&) {
  Prepend(stored.Board, std::move(incoming.Board));
}

// The header only declares these templates, yet its request classes take their addresses, so each
// post type used there needs its instantiation here or linking fails.
template void UserList(Guild&, Guild&&, const EventGuildIdPost&);
template void UserList(Guild&, Guild&&, const EventBarePost&);
template void UserList(Guild&, Guild&&, const EventGuildValuePost&);
template void InfoList(Guild&, Guild&&, const EventGuildIdPost&);
template void InfoList(Guild&, Guild&&, const EventGuildNamePost&);
template void InfoList(Guild&, Guild&&, const EventGuildPolicyPost&);
template void InfoList(Guild&, Guild&&, const EventBarePost&);
template void InfoList(Guild&, Guild&&, const EventGuildPlayerPost&);

}  // namespace GuildMerge

}  // namespace Velmo::API

VELMO_EVENT_GUILD_RECORDS(VELMO_EVENT_RECORDS_INSTANTIATE)
