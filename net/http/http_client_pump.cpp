/*
 * Moves the shared HTTP client from the frame loop and decides which addresses are allowed.
 * Client() brings up the singleton, whose hook polls the client until OnDestroy removes it. The
 * address check works on the text alone and looks up no names.
 */
#include "net/http/http_client_pump.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "net/networking_config.h"

namespace Velmo::Networking::HTTP {

Engine::HttpClient& HttpClientPump::Client() {
  // Called for its effect: creating the singleton installs the hook that polls the client.
  instance();
  Engine::HttpClient& client = Engine::HttpClient::Default();
  const std::string& caFile = NetworkingConfig::settings().caFile;
  if (client.CaFile() != caFile) client.SetCaFile(caFile);
  return client;
}

void HttpClientPump::OnSingletonCreated() {
  hook_ =
      Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::Input, [] { Engine::HttpClient::Default().Poll(); });
}

void HttpClientPump::OnDestroy() {
  // The runtime may already be gone at shutdown, and 0 means that no hook is held.
  if (hook_ != 0 && Engine::Runtime::HasCurrent()) Engine::Runtime::Current().RemoveFrameHook(hook_);
  hook_ = 0;
}

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "[::1]") return true;
  // A dotted IPv4 address whose first part is 127; nothing else may follow
  // the four numbers ("127.0.0.1.example.com" is a name, not an address).
  if (host.substr(0, 4) != "127.") return false;
  int parts = 0;
  std::size_t digits = 0;
  for (char c : host) {
    if (c == '.') {
      if (digits == 0) return false;
      ++parts;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      if (++digits > 3) return false;
    } else {
      return false;
    }
  }
  return parts == 3 && digits > 0;
}

}  // namespace

bool IsAllowedAddress(std::string_view url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string scheme = Lower(url.substr(0, schemeEnd));
  if (scheme == "https") return true;
  if (scheme != "http") return false;

  std::string_view rest = url.substr(schemeEnd + 3);
  // Leaves host and port: "localhost:8080/a?b" becomes "localhost:8080". An '@' later in the path
  // therefore does not count below.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // Credentials before the host would hide the real host from a quick look.
  if (rest.find('@') != std::string_view::npos) return false;
  std::string_view host = rest;
  if (!host.empty() && host.front() == '[') {
    // An IPv6 address contains colons itself, so it is cut at the bracket and not at the first
    // ':'.
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    host = host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  return IsLoopbackHost(Lower(host));
}

}  // namespace Velmo::Networking::HTTP
