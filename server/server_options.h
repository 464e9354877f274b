// How a GameServer is set up: address, TLS material, keys, the state file,
// the response-encryption setting and where its console lines go.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Server {

enum class ResponseEncryption {
  Off,          // answers are plain, whatever the request was
  On,           // every answer's record is encrypted
  LikeRequest,  // an answer is encrypted when its request was
};

using ServerClock = std::function<std::chrono::system_clock::time_point()>;
using ConsoleSink = std::function<void(std::string_view line)>;

// The folder of the test certificates, keys and fixtures: the one kept with
// the server sources, unless a program that runs from a content folder
// points it at that folder's "server" part (SetFixturesDir) before it makes
// any options.
std::string FixturesDir();
void SetFixturesDir(std::string folder);
// The master tables the rules come from: the checked-in content set's,
// unless a program that runs from a content folder points it at that
// folder's "master" part (SetMasterDir) before it makes any options.
std::string MasterDir();
void SetMasterDir(std::string folder);
// The web pages served below "/web/": the checked-in content set's, unless
// a program that runs from a content folder points it at that folder's
// "web" part (SetWebDir) before it makes any options.
std::string WebDir();
void SetWebDir(std::string folder);

struct GameServerOptions {
  std::string host = "127.0.0.1";
  int port = 0;  // 0: any free port
  bool https = true;
  std::string certFile;          // server certificate (PEM)
  std::string keyFile;           // its private key (PEM)
  std::string caFile;            // the CA that signed it, for clients to trust
  std::string rsaKeyFile;        // the registration mask key (PEM)
  std::string publicKeyXmlFile;  // its public half as clients are configured with it
  std::string stateFile;         // empty: players live in memory only
  // The tables a player's first user info is filled with (the 600-card
  // fixture of the tests and benchmarks); empty, the default: a new player
  // starts with what registration and the tutorial grant.
  std::string userInfoFixture;
  // The tutorial step a new player starts at: 0 plays the whole first-run
  // tutorial; kTutorialDone starts past it, for the tests and play scripts
  // that begin on the home page.
  static constexpr std::int64_t kTutorialDone = 10;
  std::int64_t newPlayerTutorialStep = 0;
  // The master tables the prices, costs and rewards come from.
  std::string masterDir;
  // The web pages the client's web views open ("/web/<path>"); empty: only
  // the pages put in by StaticPages::Put.
  std::string webDir;
  // The scheduled events and their kinds; empty: no event has a kind.
  std::string eventFixture;
  std::string apiRoot = "/api";
  std::string resourceVersion = "1";
  ResponseEncryption responseEncryption = ResponseEncryption::LikeRequest;
  // Console lines name the endpoint and result only; with verbose they also
  // carry headers and bodies, keys included, so it is for debugging by hand.
  // The bodies of the prize-winner and refund endpoints are left out even
  // then: they carry personal data.
  bool verbose = false;
  // A request whose id the server answered before in this run is refused
  // (300001). Only a benchmark that sends one captured exchange again and
  // again turns it off.
  bool refuseReplays = true;
  ConsoleSink console;  // null: silent
  ServerClock clock;    // null: the system clock
  // Seeds the generator behind the outcomes the server decides by chance;
  // unset, the default, takes a fresh seed at every start. Tests and a
  // replayed run name one.
  std::optional<std::uint64_t> outcomeSeed;

  // Everything pointed at the fixtures folder and the master tables; new
  // players start fresh.
  static GameServerOptions Defaults();
  // The defaults with each player's first user info filled from the
  // user-info fixture.
  static GameServerOptions WithFixturePlayer();
  // The defaults with new players past the tutorial.
  static GameServerOptions PastTutorial();
  // These options with the dice starting from `seed` (tests, replays).
  GameServerOptions Seeded(std::uint64_t seed) const {
    GameServerOptions copy = *this;
    copy.outcomeSeed = seed;
    return copy;
  }
};

// "yyyy-MM-dd HH:mm:ss" in the server's local time, the form of "t".
std::string ServerTimeText(std::chrono::system_clock::time_point time);

}  // namespace Velmo::Server
