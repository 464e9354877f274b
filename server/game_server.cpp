/*
 * Wires the game's endpoint handlers, the player store and the fault switches into one HTTP server
 * and runs it on its own thread. The constructor registers the handlers; Start then loads the key,
 * tables and players, binds the port and begins to listen. Each POST below the API root becomes an
 * ExchangeRequest, passes through the exchange, is written to the console and the log, and is then
 * answered, possibly with a transport fault. Changes to players come back from the exchange
 * through a callback that saves the state file. Stop undoes Start in an order that lets parked
 * workers finish before the thread is joined.
 */
#include "server/game_server.h"

#include "framework/debug/personal_data.h"
#include "server/builtin_handlers.h"
#include "server/connection_drop.h"
#include "server/handlers/account_link_handlers.h"
#include "server/handlers/campaign_handlers.h"
#include "server/handlers/card_handlers.h"
#include "server/handlers/challenge_handlers.h"
#include "server/handlers/event_guild_members.h"
#include "server/handlers/event_handlers.h"
#include "server/handlers/event_lessons.h"
#include "server/handlers/event_mcp_handlers.h"
#include "server/handlers/event_prd_handlers.h"
#include "server/handlers/event_ranking_handlers.h"
#include "server/handlers/event_records.h"
#include "server/handlers/event_shop.h"
#include "server/handlers/event_story_handlers.h"
#include "server/handlers/event_top_handlers.h"
#include "server/handlers/event_works.h"
#include "server/handlers/friend_handlers.h"
#include "server/handlers/gacha_handlers.h"
#include "server/handlers/home_handlers.h"
#include "server/handlers/item_handlers.h"
#include "server/handlers/lesson_handlers.h"
#include "server/handlers/login_handlers.h"
#include "server/handlers/memory_handlers.h"
#include "server/handlers/mission_progress.h"
#include "server/handlers/present_handlers.h"
#include "server/handlers/prize_handlers.h"
#include "server/handlers/prize_rules.h"
#include "server/handlers/profile_handlers.h"
#include "server/handlers/setting_handlers.h"
#include "server/handlers/shop_handlers.h"
#include "server/handlers/tutorial_handlers.h"
#include "server/handlers/work_handlers.h"
#include "server/static_pages.h"
#include "server/user_info_handlers.h"
#include "server/wire_protocol.h"

#include <httplib.h>

#include <boost/json.hpp>

#include <chrono>
#include <memory>
#include <sstream>
#include <string_view>

namespace Velmo::Server {

namespace {

// Pseudo-headers the HTTP library adds to a request for the handler's use;
// they never came over the wire.
bool IsLibraryHeader(const std::string& name) {
  return HeaderNameEquals(name, "REMOTE_ADDR") || HeaderNameEquals(name, "REMOTE_PORT") ||
         HeaderNameEquals(name, "LOCAL_ADDR") || HeaderNameEquals(name, "LOCAL_PORT");
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// 8 * 1024 * 1024 is 8,388,608 bytes; the HTTP library refuses a larger request body before the
// game API's handler sees it.
constexpr std::size_t kMaxBodyBytes = std::size_t{8} * 1024 * 1024;

// The prize-winner registry and the refund carry names, addresses, phone
// numbers, mail addresses and bank accounts both ways: the client never
// logs their bodies, and the verbose console leaves them out as well.
bool CarriesPersonalData(std::string_view path) {
  return path.starts_with("personal/") || path.starts_with("repayment/");
}

}  // namespace

// The order of registration matters, because a later handler for the same path replaces the
// earlier one. The initializers rely on the order of the members in the class: options_ comes
// first, and exchange_ follows the four members it is given. A seed in the options fixes the
// outcomes, otherwise a fresh one is drawn.
GameServer::GameServer(GameServerOptions options)
    : options_(std::move(options)),
      outcomes_(options_.outcomeSeed ? *options_.outcomeSeed : OutcomeRandom::FreshSeed()),
      exchange_(handlers_, players_, faults_, maskKey_) {
  // The callback reads masters_ when it is called, not now: the tables are filled only once Start
  // has loaded them.
  RegisterBuiltinHandlers(handlers_, BuiltinSettings{options_.resourceVersion, options_.newPlayerTutorialStep,
                                                     [this](PlayerContext& context, std::int64_t step) {
                                                       StartNewPlayer(masters_, outcomes_, context, step);
                                                     }});
  RegisterUserInfoHandlers(handlers_, options_.userInfoFixture);
  // The game's own endpoints, one registration per area.
  RegisterWorkHandlers(handlers_, outcomes_, masters_);
  RegisterCardHandlers(handlers_, masters_);
  RegisterShopHandlers(handlers_, masters_);
  RegisterTutorialHandlers(handlers_, outcomes_, masters_);
  RegisterSettingHandlers(handlers_, masters_);

  RegisterLessonHandlers(handlers_, outcomes_, masters_);
  RegisterAccountLinkHandlers(handlers_, signIn_);
  RegisterFriendHandlers(handlers_);
  RegisterGachaHandlers(handlers_, outcomes_, masters_);
  RegisterItemHandlers(handlers_, masters_);
  RegisterHomeHandlers(handlers_, masters_);
  RegisterLoginHandlers(handlers_, masters_);
  RegisterMemoryHandlers(handlers_);
  RegisterPresentHandlers(handlers_, masters_);
  RegisterProfileHandlers(handlers_);

  RegisterEventHandlers(handlers_, outcomes_, options_.eventFixture);
  // The event endpoints that keep the game's rules replace the answers of
  // the stored event state the line above registered.
  RegisterEventRecoveryHandlers(handlers_, masters_);
  RegisterEventRecordHandlers(handlers_, masters_);
  RegisterEventLessonHandlers(handlers_, outcomes_, masters_);
  RegisterEventWorkHandlers(handlers_, outcomes_, masters_);
  RegisterEventShopHandlers(handlers_, masters_);
  RegisterEventStoryHandlers(handlers_, masters_);
  RegisterEventMcpHandlers(handlers_, masters_);
  RegisterEventPrdHandlers(handlers_, outcomes_, masters_);
  RegisterEventGuildHandlers(handlers_, masters_);
  // The rivals rank beside the stored players in both.
  const auto rivals =
      std::make_shared<const std::vector<EventRival>>(LoadEventRivals(FixturesDir() + "/event_rivals.json"));
  RegisterEventTopHandlers(handlers_, masters_, rivals);
  RegisterEventRankingHandlers(handlers_, masters_, rivals);

  RegisterCampaignHandlers(handlers_, FixturesDir() + "/campaigns.json");
  RegisterChallengeHandlers(handlers_, masters_);
  RegisterPrizeHandlers(handlers_, outcomes_, FixturesDir() + "/prizes.json");
  RegisterPrizeRules(handlers_, outcomes_, masters_, FixturesDir() + "/prizes.json");
  // Last: it wraps the handlers of what the missions count.
  RegisterMissionCounting(handlers_, masters_);
  exchange_.SetResponseEncryption(options_.responseEncryption);
  exchange_.SetRefuseReplays(options_.refuseReplays);
  exchange_.SetClock(options_.clock);
  // Capturing this is sound because the server can be neither copied nor moved, and exchange_ is
  // its own member.
  exchange_.SetOnPlayersChanged([this] { SaveState(); });
}

// Without the join in Stop, destroying a thread that still runs would end the program.
GameServer::~GameServer() { Stop(); }

// Everything that can fail comes before http_ is set, so a failed Start leaves the server stopped
// and may be tried again. The loaded data is in place before the first request can arrive.
bool GameServer::Start(std::string* error) {
  if (http_) {
    SetError(error, "the server is running already");
    return false;
  }
  if (!maskKey_.LoadPemFile(options_.rsaKeyFile)) {
    SetError(error, "cannot load the RSA key " + options_.rsaKeyFile);
    return false;
  }
  if (!options_.masterDir.empty()) {
    std::string why;
    if (!masters_.LoadFolder(options_.masterDir, why)) {
      SetError(error, why);
      return false;
    }
  }
  if (!options_.stateFile.empty()) {
    std::string why;
    // A state file that does not read is left alone and nothing starts, so
    // its players are never overwritten by an empty store.
    if (!players_.LoadFile(options_.stateFile, why)) {
      SetError(error, why + ": " + options_.stateFile);
      return false;
    }
    // A file of an older server may keep transfer passwords as plain hashes.
    bool upgraded = false;
    // Works on a copy of the list of ids and a copy of each player, so only players that really
    // changed are put back.
    for (const std::string& id : players_.PlayerIds()) {
      std::optional<Player> player = players_.Find(id);
      if (player && UpgradeStoredLinkPassword(*player)) {
        players_.Put(*player);
        upgraded = true;
      }
    }
    // One save after the loop covers all upgraded players, and an unchanged file is not rewritten.
    if (upgraded) SaveState();
  }

  std::unique_ptr<httplib::Server> http;
  if (options_.https) {
    auto tls = std::make_unique<httplib::SSLServer>(options_.certFile.c_str(), options_.keyFile.c_str());
    // The library reports a bad certificate or key through is_valid rather than by an exception,
    // so it has to be asked here.
    if (!tls->is_valid()) {
      SetError(error, "cannot load the certificate " + options_.certFile + " or its key");
      return false;
    }
    http = std::move(tls);
  } else {
    http = std::make_unique<httplib::Server>();
  }
  // Short keep-alive so that Stop does not wait long on idle connections.
  http->set_keep_alive_timeout(1);
  http->set_payload_max_length(kMaxBodyBytes);

  // Before the catch-all of the game API.
  signIn_.RegisterRoute(*http);
  twitter_.RegisterRoute(*http, options_.https ? "https" : "http");
  http->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    const std::string prefix = options_.apiRoot + "/";
    // The slash belongs to the prefix: with the root "/api", "/api/user/get" gives the endpoint
    // path "user/get", while "/apix/user" gets a 404.
    if (req.path.compare(0, prefix.size(), prefix) != 0) {
      res.status = 404;
      return;
    }
    ExchangeRequest request;
    request.endpointPath = req.path.substr(prefix.size());
    for (const auto& [name, value] : req.headers) {
      if (!IsLibraryHeader(name)) request.headers.Add(name, value);
    }
    request.body = req.body;
    // The same port identifies the connection in FaultSwitches::HoldsAnswerTo when this request is
    // stalled.
    request.clientPort = req.remote_port;

    RequestRecord record;
    ExchangeResponse response = exchange_.Handle(request, record);
    // Written before the next line moves the record away, and before the response body is moved
    // further down. The log entry is also added before the answer goes out, so a client that has
    // its answer can already find the request there.
    Console(record, response);
    log_.Add(std::move(record));

    if (response.transport && response.transport->kind == FaultKind::DropAfterRequest) {
      // The exchange has taken effect; its answer is lost with the connection.
      DropConnectionOf(req);
      return;
    }
    res.status = response.status;
    for (const auto& [name, value] : response.headers.Entries()) res.set_header(name, value);
    if (!response.transport) {
      res.set_content(response.body, response.contentType.c_str());
      return;
    }
    // The library calls the content provider after this handler has returned, so the body and the
    // fault must outlive the local response. The shared pointer also keeps the provider copyable
    // without copying the body.
    auto body = std::make_shared<const std::string>(std::move(response.body));
    const Fault fault = *response.transport;
    if (fault.kind == FaultKind::DropMidBody) {
      // The full length is announced, half is sent, and then the provider
      // gives up, which makes the library close the connection.
      const std::size_t half = body->size() / 2;
      res.set_content_provider(body->size(), response.contentType.c_str(),
                               [body, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                 if (offset >= half) return false;
                                 return sink.write(body->data() + offset, half - offset);
                               });
      return;
    }
    res.set_content_provider(body->size(), response.contentType.c_str(),
                             [this, body, fault](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               // The first chunk goes out at once and a pause precedes each later
                               // one. A body of 40 bytes with chunks of 16 is sent as 16, 16 and 8
                               // with two pauses. When the server shuts down, Pause returns false
                               // and the body ends early.
                               if (offset > 0 && !faults_.Pause(fault.chunkInterval)) return false;
                               return sink.write(body->data() + offset, std::min(length, fault.chunkSize));
                             });
  });

  StaticPages::RegisterRoute(*http, options_.webDir);

  // Port 0 lets the system choose a free port. Both ways of binding end in one number, with -1 for
  // failure, so a single check serves both.
  const int port = options_.port == 0 ? http->bind_to_any_port(options_.host)
                                      : (http->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  if (port <= 0) {
    SetError(error, "cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    return false;
  }
  port_ = port;
  // Takes back the shutdown of an earlier Stop; otherwise stalls and pauses would end at once
  // after a restart. It must come before the thread accepts requests.
  faults_.Reopen();
  http_ = std::move(http);
  // Reset before the thread starts, because a true left from an earlier run would end the wait
  // below too soon.
  listenEnded_ = false;
  // The thread gets the plain pointer and never touches http_ itself; Stop joins it before
  // destroying the server, so the pointer stays valid.
  thread_ = std::thread([this, server = http_.get()] {
    server->listen_after_bind();
    // Ends the wait below even when listening returns at once and is_running never turns true.
    listenEnded_ = true;
  });
  // Stop only reaches a server that has entered its accept loop; waiting
  // for it here means a Stop right after Start cannot be lost.
  while (!http_->is_running() && !listenEnded_) std::this_thread::yield();
  if (options_.console) {
    // Giving the printed seed as outcomeSeed starts a later run from the same seed.
    options_.console("velmo-server: serving the game API at " + BaseUrl() + " (dice seed " +
                     std::to_string(outcomes_.Seed()) + ")");
  }
  return true;
}

// The faults are shut down first, since the listening thread ends only after its workers do, and a
// worker parked until released would block the join forever. The server object goes last, when no
// thread uses it any more.
void GameServer::Stop() {
  if (!http_) return;
  faults_.Shutdown();
  http_->stop();
  if (thread_.joinable()) thread_.join();
  http_.reset();
  port_ = 0;
}

bool GameServer::IsRunning() const { return http_ && http_->is_running(); }

// Before Start and after Stop the port is 0, so the result is a usable address only while the
// server runs.
std::string GameServer::Origin() const {
  return std::string(options_.https ? "https" : "http") + "://" + options_.host + ":" + std::to_string(port_);
}

std::string GameServer::BaseUrl() const { return Origin() + options_.apiRoot; }

// Replaces the whole entry for the path, including a wrapper that the mission counting put round
// the earlier handler.
void GameServer::RegisterHandler(std::string path, Handler handler, EndpointAccess access) {
  handlers_.Register(std::move(path), std::move(handler), access);
}

void GameServer::SaveState() {
  if (options_.stateFile.empty()) return;
  // Keeps two saves from writing the same file at once. A failed save is reported on the console
  // only, and the request that caused it goes on.
  std::lock_guard lock(stateMutex_);
  if (!players_.SaveFile(options_.stateFile) && options_.console) {
    options_.console("velmo-server: cannot write the state file " + options_.stateFile);
  }
}

// Collects the whole report in one string and hands it over in a single call, so the parts of one
// request stay together when several workers report.
void GameServer::Console(const RequestRecord& record, const ExchangeResponse& response) const {
  if (!options_.console) return;
  std::ostringstream line;
  line << "POST " << record.path << " -> " << response.status << " r=" << record.resultCode;
  if (!record.failure.empty()) line << " (" << record.failure << ")";
  if (!record.fault.empty()) line << " [fault " << record.fault << "]";
  if (options_.verbose) {
    for (const auto& [name, value] : record.headers.Entries()) {
      line << "\n  > " << name << ": " << value;
    }
    const bool personal = CarriesPersonalData(record.path);
    constexpr std::string_view kLeftOut = "(personal data, left out)";
    // Bodies show the records, never a cipher (whose key the headers
    // above give away), and no personal value.
    namespace Personal = Debug::PersonalData;
    if (personal) {
      line << "\n  > body: " << kLeftOut;
    } else {
      if (record.bodyEncrypted) line << "\n  > body: (encrypted, " << record.rawBody.size() << " bytes)";
      line << "\n  > post: " << boost::json::serialize(Personal::Redacted(record.post));
    }
    for (const auto& [name, value] : response.headers.Entries()) {
      line << "\n  < " << name << ": " << value;
    }
    if (personal) {
      line << "\n  < body: " << kLeftOut;
    } else {
      line << "\n  < r=" << record.resultCode << " d: " << boost::json::serialize(Personal::Redacted(response.record));
    }
  }
  options_.console(line.str());
}

}  // namespace Velmo::Server
