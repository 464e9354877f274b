// Every endpoint the client can send, with what the local server does for
// it: "reads" (answers from the player's record and the tables, changing
// nothing the request asks to change), "acts" (changes the player by the
// game's rules) or "pending" (the request changes the player, but the
// server only answers the stored state until the issue named builds its
// page). The client's endpoints are its endpoint classes: the event
// endpoints from their one list, the others found in the sources of
// net/endpoints. The test fails for an endpoint missing from the table, an
// entry no endpoint has, an endpoint the server does not answer, one that
// acts but whose answer only echoes the stored state, and a pending one the
// server now plays (its entry must say so).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "net/api/endpoint_path.h"
#include "net/endpoints/event/event_request_list.h"
#include "server/game_server.h"

namespace Velmo::NetTests {
namespace {

using Networking::API::EndpointPath;
using Server::HandlerAnswers;

// Check turns each value into a demand on the handler the server has registered: Reads needs no
// more than that a handler exists, Acts needs HandlerAnswers::Rules, and Pending needs
// HandlerAnswers::StoredState together with an issue number in range.
enum class Does { Reads, Acts, Pending };

// One row of kTable. A plain endpoint's row is checked against one path, while an event row is
// checked against the common path and each kind path of its name, so a single verdict has to hold
// for all of them, apart from the forms Check singles out.
struct Entry {
  std::string_view path;  // "event/<name>" stands for the event name's common and kind forms
  Does does;
  // Check reads this for Pending rows only. The default of 0 lies below the accepted range, so a
  // pending row written without its issue fails the test.
  int issue = 0;  // the issue that builds the page of a pending endpoint
};

// clang-format off
constexpr Entry kTable[] = {
    {"campaign/challenge/board/info", Does::Reads},
    {"campaign/challenge/board/panel/receive", Does::Acts},
    {"campaign/challenge/board/receive", Does::Acts},
    {"campaign/challenge/receive", Does::Acts},
    {"campaign/freebie/chara", Does::Acts},
    {"campaign/freebie/info", Does::Reads},
    {"campaign/freebie/register", Does::Acts},
    {"campaign/privilege/movie/show", Does::Acts},
    {"campaign/retweet/info", Does::Reads},
    {"campaign/retweet/reward", Does::Acts},
    {"campaign/sns/info", Does::Reads},
    {"campaign/sns/reward", Does::Acts},
    {"campaign/voting/info", Does::Reads},
    {"campaign/voting/register", Does::Acts},
    {"campaign/voting/reward", Does::Acts},
    {"card/charm/unlock/currency", Does::Acts},
    {"card/charm/unlock/item", Does::Acts},
    {"card/enhance", Does::Acts},
    {"card/exceed/card", Does::Acts},
    {"card/exceed/item", Does::Acts},
    {"card/favorite/mypage", Does::Acts},
    {"card/favorite/profile", Does::Acts},
    {"card/potential", Does::Acts},
    {"card/protect", Does::Acts},
    {"card/register", Does::Acts},
    {"card/sell", Does::Acts},
    {"challenge/info", Does::Reads},
    {"challenge/receive", Does::Acts},
    {"check/name", Does::Reads},
    {"costume/change", Does::Acts},
    {"deck/profile", Does::Reads},
    {"deck/save", Does::Acts},
    {"emblem/save", Does::Acts},
    {"event/center/choice", Does::Acts},
    {"event/challenge/board/receive", Does::Pending, 67},
    {"event/challenge/info", Does::Pending, 66},
    {"event/challenge/receive", Does::Pending, 66},
    {"event/deck/content", Does::Reads},
    {"event/deck/save", Does::Acts},
    {"event/encore/end", Does::Acts},
    {"event/encore/retire", Does::Acts},
    {"event/encore/skip", Does::Acts},
    {"event/encore/start", Does::Acts},
    {"event/end", Does::Acts},
    {"event/gift/append", Does::Acts},
    {"event/guild/accept", Does::Acts},
    {"event/guild/apply", Does::Acts},
    {"event/guild/badge", Does::Reads},
    {"event/guild/board/get", Does::Reads},
    {"event/guild/board/latest", Does::Reads},
    {"event/guild/board/post", Does::Acts},
    {"event/guild/cancel", Does::Acts},
    {"event/guild/content", Does::Reads},
    {"event/guild/destroy", Does::Acts},
    {"event/guild/exclude", Does::Acts},
    {"event/guild/invite", Does::Acts},
    {"event/guild/leader/change", Does::Pending, 63},
    {"event/guild/leave", Does::Acts},
    {"event/guild/list/apply", Does::Reads},
    {"event/guild/list/friend", Does::Reads},
    {"event/guild/list/invite", Does::Reads},
    {"event/guild/list/recommend", Does::Reads},
    {"event/guild/modify", Does::Acts},
    {"event/guild/point/reward/content", Does::Reads},
    {"event/guild/point/reward/lump", Does::Acts},
    {"event/guild/point/reward/receive", Does::Acts},
    {"event/guild/register", Does::Acts},
    {"event/guild/reject", Does::Acts},
    {"event/guild/search/id", Does::Reads},
    {"event/guild/search/name", Does::Reads},
    {"event/guild/search/policy", Does::Reads},
    {"event/guild/search/recommend", Does::Reads},
    {"event/guild/user/accept", Does::Acts},
    {"event/guild/user/cancel", Does::Acts},
    {"event/guild/user/list/apply", Does::Reads},
    {"event/guild/user/list/invite", Does::Reads},
    {"event/guild/user/reject", Does::Acts},
    {"event/guild/user/search/id", Does::Reads},
    {"event/guild/user/search/name", Does::Reads},
    {"event/info", Does::Reads},
    {"event/item/get", Does::Reads},
    {"event/lesson/end", Does::Acts},
    {"event/lesson/skip", Does::Acts},
    {"event/lesson/start", Does::Acts},
    {"event/mcp/challenge/board/receive", Does::Pending, 67},
    {"event/memory/story/end", Does::Acts},
    {"event/memory/story/info", Does::Reads},
    {"event/memory/story/start", Does::Reads},
    {"event/memory/story/unlock", Does::Acts},
    {"event/memory/story/unlock/ending", Does::Acts},
    {"event/ranking/content/mine", Does::Reads},
    {"event/ranking/content/range", Does::Reads},
    {"event/ranking/guild/content/mine", Does::Reads},
    {"event/ranking/guild/content/range", Does::Reads},
    {"event/recovery/point/item", Does::Acts},
    {"event/rehearsal/execute", Does::Acts},
    {"event/roulette/execute", Does::Acts},
    {"event/shop/item/buy", Does::Acts},
    {"event/shop/item/info", Does::Reads},
    {"event/start", Does::Acts},
    {"event/status", Does::Reads},
    {"event/work/end", Does::Acts},
    {"event/work/retire", Does::Acts},
    {"event/work/skip", Does::Acts},
    {"event/work/start", Does::Acts},
    {"friend/accept", Does::Acts},
    {"friend/activity/gift", Does::Acts},
    {"friend/cancel", Does::Acts},
    {"friend/content", Does::Reads},
    {"friend/gift/receive", Does::Acts},
    {"friend/gift/send/all", Does::Acts},
    {"friend/gift/send/id", Does::Acts},
    {"friend/register", Does::Acts},
    {"friend/reject", Does::Acts},
    {"friend/release", Does::Acts},
    {"friend/search/id", Does::Reads},
    {"friend/search/name", Does::Reads},
    {"friend/search/recommend", Does::Reads},
    {"gacha/draw", Does::Acts},
    {"gacha/info", Does::Reads},
    {"history/currency", Does::Reads},
    {"home/notice", Does::Acts},  // delivers the scheduled presents
    {"item/consume", Does::Acts},
    {"lesson/daily/end", Does::Acts},
    {"lesson/daily/skip", Does::Acts},
    {"lesson/daily/start", Does::Acts},
    {"lesson/main/end", Does::Acts},
    {"lesson/main/skip", Does::Acts},
    {"lesson/main/start", Does::Acts},
    {"lesson/restart", Does::Reads},
    {"lesson/retire", Does::Acts},
    {"link/code/connect", Does::Acts},
    {"link/code/create", Does::Acts},
    {"link/code/disconnect", Does::Acts},
    {"link/code/get", Does::Reads},
    {"link/code/reconnect", Does::Acts},
    {"link/code/transfer", Does::Acts},
    {"link/social/connect", Does::Acts},
    {"link/social/disconnect", Does::Acts},
    {"link/social/get", Does::Reads},
    {"link/social/transfer", Does::Acts},
    {"log/behavior", Does::Acts},
    {"log/bgm", Does::Acts},
    {"lottery/result/info", Does::Reads},
    {"memory/card/view", Does::Acts},
    {"memory/get", Does::Reads},
    {"memory/movie/view", Does::Acts},
    {"memory/story/card/end", Does::Acts},
    {"memory/story/card/start", Does::Reads},
    {"memory/story/card/view", Does::Acts},
    {"memory/story/chara/end", Does::Acts},
    {"memory/story/chara/start", Does::Reads},
    {"memory/story/chara/view", Does::Acts},
    {"memory/story/main/end", Does::Acts},
    {"memory/story/main/start", Does::Reads},
    {"memory/story/main/view", Does::Acts},
    {"memory/voice/view", Does::Acts},
    {"personal/confirm", Does::Reads},
    {"personal/info", Does::Reads},
    {"personal/register", Does::Acts},
    {"personal/search/street", Does::Reads},
    {"personal/search/zip", Does::Reads},
    {"present/history", Does::Reads},
    {"present/list", Does::Acts},  // delivers the scheduled presents
    {"present/receive/all", Does::Acts},
    {"present/receive/one", Does::Acts},
    {"profile/edit", Does::Acts},
    {"profile/edit/deck", Does::Acts},
    {"profile/edit/gender", Does::Acts},
    {"profile/edit/introduction", Does::Acts},
    {"profile/edit/name", Does::Acts},
    {"profile/edit/nickname", Does::Acts},
    {"profile/trophy", Does::Acts},
    {"profile/view", Does::Reads},
    {"recovery/point/item", Does::Acts},
    {"repayment/accounttransfer/apply", Does::Acts},
    {"repayment/cashpost/apply", Does::Acts},
    {"repayment/contactus/apply", Does::Acts},
    {"repayment/countrycode/list", Does::Reads},
    {"repayment/info", Does::Reads},
    {"resource/get", Does::Reads},
    {"resource/version", Does::Reads},
    {"session/create", Does::Acts},
    {"shop/costume/buy", Does::Acts},
    {"shop/exchange/trade", Does::Acts},
    {"shop/inventory/buy", Does::Acts},
    {"shop/item/buy", Does::Acts},
    {"shop/point/buy", Does::Acts},
    {"time/get", Does::Reads},
    {"tutorial/card", Does::Acts},
    {"tutorial/gacha", Does::Acts},
    {"tutorial/memory", Does::Acts},
    {"tutorial/nominate", Does::Acts},
    {"tutorial/progress", Does::Acts},
    {"tutorial/story/end", Does::Reads},
    {"tutorial/test", Does::Reads},
    {"user/authorize", Does::Reads},
    {"user/info", Does::Reads},
    {"user/login", Does::Acts},
    {"user/register", Does::Acts},
    {"work/end", Does::Acts},
    {"work/retire", Does::Acts},
    {"work/skip", Does::Acts},
    {"work/start", Does::Acts},
};
// clang-format on

// The event endpoints of the client: each name's common class and its
// kind classes, as the one list declares them.
struct EventEndpoint {
  // Cut from the common path rather than written down, so it follows the same naming rule as the
  // paths. The test puts "event/" back in front of it to get the table key.
  std::string name;                // "guild/board/post"
  // The common form stands first, because the name is taken from the front element; the kind forms
  // follow in the order the list gives them.
  std::vector<std::string> paths;  // "event/guild/board/post", "event/tvr/guild/board/post", ...
};

// Builds the endpoints from class names spelled out by the preprocessor, so no request object is
// made. For the name WorkEnd with a kind Tvr, the strings are "EventWorkEndRequest" and
// "EventTvrWorkEndRequest", which become "event/work/end" and "event/tvr/work/end".
std::vector<EventEndpoint> ClientEventEndpoints() {
  std::vector<EventEndpoint> endpoints;
// The stringized kind and name join with the literals around them into one class name. The macro
// writes to a variable called endpoint, so it can be expanded only inside the block that
// VELMO_LIST_NAME opens.
#define VELMO_LIST_KIND(K, N) endpoint.paths.push_back(EndpointPath::FromClassName("Event" #K #N "Request"));
// Each name gets a block of its own, so every expansion can declare a fresh endpoint. The common
// path must be pushed before the name is read from paths.front(), and the endpoint is moved into
// the result only after KINDS has added its paths.
#define VELMO_LIST_NAME(N, KINDS) \
  { \
    EventEndpoint endpoint; \
    endpoint.paths.push_back(EndpointPath::FromClassName("Event" #N "Request")); \
    endpoint.name = endpoint.paths.front().substr(std::string_view("event/").size()); \
    KINDS(VELMO_LIST_KIND, N) \
    endpoints.push_back(std::move(endpoint)); \
  }
  // The list comes in numbered pieces, and each has to be expanded here. Names of a piece left out
  // would have no endpoint, so their table rows would be reported as unknown to the client and the
  // count of 72 would not be met.
  VELMO_EVENT_REQUEST_NAMES_1(VELMO_LIST_NAME)
  VELMO_EVENT_REQUEST_NAMES_2(VELMO_LIST_NAME)
  VELMO_EVENT_REQUEST_NAMES_3(VELMO_LIST_NAME)
  VELMO_EVENT_REQUEST_NAMES_4(VELMO_LIST_NAME)
#undef VELMO_LIST_NAME
#undef VELMO_LIST_KIND
  return endpoints;
}

// The cast matters because std::isalnum is undefined for negative values, which a plain char can
// hold for bytes outside ASCII. The underscore counts, so that macro and class names are read as
// whole words.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The endpoint classes a header text declares: a class or struct whose name
// ends in "Request" and that names a base (not a template of one), and the
// first name of the endpoint macros.
void CollectDeclared(std::string_view text, std::set<std::string>& names) {
  // Reads the identifier that starts exactly at the given position; the result is empty when
  // another character or the end of the text is there. An empty word fails the "Request" suffix
  // tests below.
  const auto wordAt = [&](std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsNameCharacter(text[end])) ++end;
    return std::string(text.substr(at, end - at));
  };
  // Line breaks count as space, so a base list that starts on the line after the class name is
  // still found. At the end of the text it returns text.size(), which is why later reads of
  // text[next] check the bound first.
  const auto skipSpace = [&](std::size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) ++at;
    return at;
  };
  // The search works on raw text, not on parsed C++. It also stops at template parameters such as
  // "class Post", which drop out because their names do not end in "Request".
  for (std::string_view keyword : {"class ", "struct "}) {
    for (std::size_t at = text.find(keyword); at != std::string_view::npos; at = text.find(keyword, at + 1)) {
      // Skips a keyword that is only the tail of a longer identifier.
      if (at > 0 && IsNameCharacter(text[at - 1])) continue;
      // Walks back over the space before the keyword to see what precedes it. In "template <class
      // Post, class Res>" followed by "class PersonalDataRequest", that character is '>', so the
      // template is passed over; an endpoint built on it is picked up from its own declaration, as
      // PersonalInfoRequest is through its macro.
      std::size_t before = at;
      while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1])) != 0) --before;
      if (before > 0 && text[before - 1] == '>') continue;  // a template
      const std::string name = wordAt(skipSpace(at + keyword.size()));
      if (!name.ends_with("Request")) continue;
      // Starts again at the name and steps over it, leaving next at the first character that tells
      // a definition with a base from other uses of the name.
      std::size_t next = skipSpace(at + keyword.size());
      next = skipSpace(next + name.size());
      if (text.substr(next, 5) == "final") next = skipSpace(next + 5);
      // A single colon opens a base list. A forward declaration has ';' here and a class without a
      // base has '{', so neither is taken, and "::" means the name only qualifies another one.
      if (next < text.size() && text[next] == ':' && text.substr(next, 2) != "::") names.insert(name);
    }
  }
  // The opening parenthesis belongs to the search text; it keeps the search for "VELMO_ENDPOINT("
  // from matching VELMO_ENDPOINT_OF.
  for (std::string_view macro : {"VELMO_ENDPOINT(", "VELMO_ENDPOINT_OF("}) {
    for (std::size_t at = text.find(macro); at != std::string_view::npos; at = text.find(macro, at + 1)) {
      if (at > 0 && IsNameCharacter(text[at - 1])) continue;
      std::size_t from = skipSpace(at + macro.size());
      // In VELMO_ENDPOINT_OF(PersonalDataRequest, PersonalInfoRequest, Post, Res) the first comma
      // ends the base, so the word read next is PersonalInfoRequest.
      if (macro == "VELMO_ENDPOINT_OF(") from = skipSpace(text.find(',', from) + 1);  // after the base
      const std::string name = wordAt(from);
      if (name.ends_with("Request")) names.insert(name);
    }
  }
}

// The paths of the client's endpoints outside the event family.
std::set<std::string> ClientPlainEndpoints() {
  // A set, so a class found more than once in the headers is checked once.
  std::set<std::string> names;
  // The headers are read when the test runs, so the source tree must be present at
  // VELMO_SOURCE_DIR. If the directory is absent, the iterator below throws instead of yielding an
  // empty list.
  const std::filesystem::path root = std::filesystem::path(VELMO_SOURCE_DIR) / "net" / "endpoints";
  for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
    // Only headers are searched; an endpoint class declared in a .cpp file would not be seen.
    if (file.path().extension() != ".h") continue;
    std::ifstream in(file.path());
    std::ostringstream text;
    text << in.rdbuf();
    CollectDeclared(text.str(), names);
  }
  std::set<std::string> paths;
  for (const std::string& name : names) {
    // Event classes are left to ClientEventEndpoints. Taken here, a kind form such as
    // "event/tvr/work/end" would be looked up under its full path, while the table holds only
    // "event/work/end".
    if (!name.starts_with("Event")) paths.insert(EndpointPath::FromClassName(name));
  }
  return paths;
}

// Compares whole paths, so a kind form does not find its event's row; callers look up the common
// key. The pointer refers to the static table and stays valid, and it is null when no row matches.
const Entry* EntryOf(std::string_view path) {
  for (const Entry& entry : kTable) {
    if (entry.path == path) return &entry;
  }
  return nullptr;
}

class EndpointListTest : public ::testing::Test {
 protected:
  // The server is made, not started: its registry is complete once built.
  Server::GameServer server{Server::GameServerOptions::Defaults()};

  // What the server says its handler for the path answers with; none
  // when it has no handler.
  std::optional<HandlerAnswers> Answers(const std::string& path) {
    // Looks the path up in the registry without sending a request, so the test compares what
    // handlers are registered as answering, not the content of an answer.
    const std::optional<Server::HandlerRegistry::Endpoint> endpoint = server.Handlers().Find(path);
    return endpoint ? std::optional(endpoint->answers) : std::nullopt;
  }

  // The path is passed apart from the entry because one event entry serves several paths. The
  // ASSERT leaves only this function, before the empty optional is dereferenced, so the caller's
  // loop goes on to the remaining paths.
  void Check(const Entry& entry, const std::string& path) {
    SCOPED_TRACE(path);
    const std::optional<HandlerAnswers> answers = Answers(path);
    ASSERT_TRUE(answers) << "the server does not answer it";
    // Kind forms of pending names that the server already plays: the board
    // event's missions.
    static constexpr std::string_view kPlayedKindForms[] = {"event/mcp/challenge/board/receive",
                                                            "event/mcp/challenge/info", "event/mcp/challenge/receive"};
    // This comes before the entry's own verdict and returns early. "event/mcp/challenge/info" is
    // reached through the pending row "event/challenge/info"; without the return, the last branch
    // would demand StoredState from a handler that must answer Rules.
    if (std::find(std::begin(kPlayedKindForms), std::end(kPlayedKindForms), path) != std::end(kPlayedKindForms)) {
      EXPECT_EQ(*answers, HandlerAnswers::Rules) << "the board event's missions are played";
      return;
    }
    if (entry.does == Does::Acts) {
      EXPECT_EQ(*answers, HandlerAnswers::Rules) << "the request changes the player, but the answer only echoes";
    }
    if (entry.does == Does::Pending) {
      // Both ends are accepted, so issues 59 to 73 pass.
      EXPECT_GE(entry.issue, 59);
      EXPECT_LE(entry.issue, 73);
      EXPECT_EQ(*answers, HandlerAnswers::StoredState) << "the server plays it now: its entry must say so";
    }
  }
};

// The sample text covers both what must be found and what must be left out: the template, the
// macro's base argument, the forward declaration and a class without the suffix. Comparing whole
// sets fails on a missing name as well as on an extra one.
TEST_F(EndpointListTest, TheSearchFindsTheEndpointClassesOfEveryDeclarationForm) {
  std::set<std::string> names;
  CollectDeclared(
      "class LessonMainStartRequest\n    : public MergingRequest<P, R, &M> {};\n"
      "class FriendListRequest final : public JsonAPIRequest<A, B> {};\n"
      "template <class Post, class Res>\nclass PersonalDataRequest : public JsonAPIRequest<Post, Res> {};\n"
      "VELMO_ENDPOINT(CampaignSnsInfoRequest, Post, Res)\n"
      "VELMO_ENDPOINT_OF(PersonalDataRequest, PersonalInfoRequest, Post, Res)\n"
      "struct WorkTurnRequest;  class Helper : public Base {};\n",
      names);
  EXPECT_EQ(names, (std::set<std::string>{"CampaignSnsInfoRequest", "FriendListRequest", "LessonMainStartRequest",
                                          "PersonalInfoRequest"}));
}

// Checks in both directions: first from the client's endpoints to the table, collecting the keys
// that matched, then from the table back to those keys.
TEST_F(EndpointListTest, EveryEndpointTheClientCanSendIsListedWithWhatTheServerDoes) {
  std::set<std::string> listed;
  for (const std::string& path : ClientPlainEndpoints()) {
    const Entry* entry = EntryOf(path);
    // A missing row is recorded and skipped rather than ending the test, so one run reports every
    // gap.
    EXPECT_NE(entry, nullptr) << path << " is missing from the table";
    if (entry == nullptr) continue;
    listed.insert(path);
    Check(*entry, path);
  }
  const std::vector<EventEndpoint> events = ClientEventEndpoints();
  // Fixes the size of the event list, which equals the number of event rows in the table. A name
  // added to or removed from the list needs this number changed along with its row.
  EXPECT_EQ(events.size(), 72u);
  for (const EventEndpoint& event : events) {
    const std::string key = "event/" + event.name;
    const Entry* entry = EntryOf(key);
    EXPECT_NE(entry, nullptr) << key << " is missing from the table";
    if (entry == nullptr) continue;
    // Only the key is recorded, since the kind paths have no rows of their own to be matched in
    // the last loop.
    listed.insert(key);
    for (const std::string& path : event.paths) Check(*entry, path);
  }
  // Has to follow both loops above, because a row counts as used only once its endpoint has been
  // met there.
  for (const Entry& entry : kTable) {
    EXPECT_TRUE(listed.contains(std::string(entry.path))) << entry.path << " is no endpoint of the client";
  }
  // The order is plain character order over the whole path: "event/encore/start" comes before
  // "event/end" because 'c' sorts before 'd'. EntryOf scans every row, so the lookup itself does
  // not depend on this order.
  EXPECT_TRUE(std::is_sorted(std::begin(kTable), std::end(kTable), [](const Entry& a, const Entry& b) {
    return a.path < b.path;
  })) << "the table is kept in path order";
}

}  // namespace
}  // namespace Velmo::NetTests
