#include "cli/client_demo.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/runtime.h"
#include "engine/net/http_client.h"
#include "framework/config/game_config.h"
#include "framework/game/game_date_time.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/session_create_request.h"
#include "net/endpoints/time_get_request.h"
#include "net/endpoints/user_info_request.h"
#include "net/endpoints/user_register_request.h"
#include "net/game/api_manager.h"
#include "net/networking_config.h"
#include "player/store/user_data.h"

namespace Velmo::Cli {

namespace {

namespace NetAPI = Networking::API;
using Game::APIManager;

constexpr double kFrameSeconds = 1.0 / 30.0;
// Far beyond the requests' own no-progress time-out.
constexpr int kMaxFrames = 30 * 60;

class FrameDriver {
 public:
  FrameDriver() { runtime_.SetFrameTime(kFrameSeconds); }

  // Steps frames until `done` holds, waiting on the sockets in between so
  // the loop does not spin.
  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      if (done()) return true;
      Engine::HttpClient::Default().WaitForActivity(static_cast<int>(kFrameSeconds * 1000));
      runtime_.Step();
    }
    return done();
  }

 private:
  Engine::Runtime runtime_;
};

// What one exchange ended with.
struct Exchange {
  bool finished = false;
  bool ok = false;
  std::optional<NetAPI::APIErrorResponseData> error;
};

template <class R>
bool Send(FrameDriver& frames, R& request, Exchange& exchange) {
  request.set_onRequestComplete([&exchange] { exchange.finished = true; });
  request.Send([&exchange](const auto&) { exchange.ok = true; },
               [&exchange](NetAPI::IAPIRequest&, const NetAPI::APIErrorResponseData& e) { exchange.error = e; });
  const bool finished = frames.RunUntil([&exchange] { return exchange.finished; });
  request.set_onRequestComplete(nullptr);
  return finished && exchange.ok;
}

// The answer's "x-signature" against the request's own id and the session
// key now held.
template <class R>
const char* AnswerSignature(R& request) {
  const auto& headers = request.responceHeaders();
  auto signature = headers.find("x-signature");
  if (signature == headers.end()) return "answer unsigned";
  const bool good = APIManager::instance().Validation(request.postHeaders().Value("X-REQUEST-ID"), signature->second);
  return good ? "answer signature verified" : "answer signature WRONG";
}

template <class R>
void Report(std::ostream& out, R& request, const Exchange& exchange, const std::string& detail) {
  char line[160];
  const std::string path = request.delegator().apiName();
  const char* signedCall = request.postHeaders().Find("X-SIGNATURE") ? "signed request" : "unsigned request";
  if (exchange.ok) {
    std::snprintf(line, sizeof line, "%-16s r=0  %-16s  %-26s", path.c_str(), signedCall, AnswerSignature(request));
    out << line << "  " << detail << "\n";
    return;
  }
  std::snprintf(line, sizeof line, "%-16s %-16s", path.c_str(), signedCall);
  out << line << "  failed: ";
  if (!exchange.finished) {
    out << "no answer\n";
  } else if (exchange.error && exchange.error->httpError) {
    out << "transport error (" << exchange.error->httpError->message << ", HTTP "
        << exchange.error->httpError->statusCode << ")\n";
  } else if (exchange.error) {
    out << "r=" << exchange.error->result << " " << exchange.error->apiError << "\n";
  } else {
    out << "no callback\n";
  }
}

// The logged-in player in one line, as the store now holds it.
std::string PlayerSummary() {
  using Player::UserData;
  int eventsHeld = 0;
  for (const Logic::EventModule* module : UserData::Event().All()) {
    if (module->eventId != 0) ++eventsHeld;
  }
  return "player " + Game::VelmoSaveData::playerID() + ": level " + std::to_string(UserData::level()) + ", " +
         std::to_string(UserData::Card().size()) + " cards, " + std::to_string(eventsHeld) + " events held";
}

}  // namespace

int RunClientDemo(const DemoOptions& options, std::ostream& out) {
  if (!options.publicKeyXml.empty()) {
    Game::GameConfigValues config = Game::GameConfig::Get();
    config.ServerPublicKeyXml = options.publicKeyXml;
    Game::GameConfig::Set(config);
  }
  Networking::NetworkingSettings settings;
  settings.caFile = options.caFile;
  Networking::NetworkingConfig::SetSettings(settings);

  FrameDriver frames;
  int status = 0;
  {
    APIManager& api = APIManager::instance();
    api.Initialize(NetAPI::APISystem::Web);
    api.set_maxConnection(1);
    api.set_baseURL(options.baseUrl);

    auto registration = api.CreateRegisterRequest();
    if (!registration) {
      out << "user/register    cannot be made (is the server's public key configured?)\n";
      status = 1;
    } else {
      API::UserRegisterPost post;
      post.nickName = options.nickName;
      registration->SetData(post);
      Exchange exchange;
      const bool ok = Send(frames, *registration, exchange);
      Report(out, *registration, exchange, ok ? "player " + Game::VelmoSaveData::playerID() + ", key stored" : "");
      if (!ok) status = 1;
    }

    std::shared_ptr<API::SessionCreateRequest> session = status == 0 ? api.CreateSessionCreateRequest() : nullptr;
    if (status == 0 && session) {
      Exchange exchange;
      const bool ok = Send(frames, *session, exchange);
      Report(out, *session, exchange, ok ? "session open" : "");
      if (!ok) status = 1;
    }

    std::shared_ptr<API::TimeGetRequest> time = status == 0 ? api.CreateRequest<API::TimeGetRequest>() : nullptr;
    if (status == 0 && time) {
      Exchange exchange;
      const bool ok = Send(frames, *time, exchange);
      Report(out, *time, exchange, ok ? "server time " + Game::GameDateTime::Now().ToString() : "");
      if (!ok) status = 1;
    }

    std::shared_ptr<API::UserInfoRequest> info = status == 0 ? api.CreateRequest<API::UserInfoRequest>() : nullptr;
    if (status == 0 && info) {
      Exchange exchange;
      const bool ok = Send(frames, *info, exchange);
      Report(out, *info, exchange, ok ? PlayerSummary() : "");
      if (!ok) status = 1;
    }
  }
  // The manager's queue lives on the frame host of this runtime.
  APIManager::ResetForTests();
  return status;
}

}  // namespace Velmo::Cli
