// velmo-server: the local game server as a program, for the demo and for
// trying the client by hand. It runs from the content set (--content DIR,
// by default the share folder beside the program): its certificates, keys
// and fixtures, and the asset store of its store tree, whose settings file
// names both servers. Prints "<port> <base address>" as its first line and
// "assets <port> <origin>" as its second, then serves until SIGINT or
// SIGTERM. --assets serves another asset-store tree instead (one written by
// velmo-asset-store-builder), as it stands.
#include "server/asset_store.h"
#include "server/command_options.h"
#include "server/content_folder.h"
#include "server/game_server.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Goes to stderr, since stdout carries the two address lines that a calling program may read.
void Usage() {
  std::cerr << "usage: velmo-server [--port N] [--http] [--cert FILE] [--key FILE]\n"
               "                    [--rsa-key FILE] [--state FILE]\n"
               "                    [--encrypt-responses off|on|like-request] [--verbose]\n"
               "                    [--content DIR] [--assets FOLDER] [--fixture-player] [--seed N]\n"
               "                    [--date DATE] [--fault PATH=KIND[@N]]...\n"
               "  --port 0 (the default) picks a free port.\n"
               "  --content DIR the content set (default: share/velmo beside the program).\n"
               "  --fixture-player fills each new player from the user-info fixture instead\n"
               "            of starting them as a first run does.\n"
               "  --seed N   starts the server's dice from N, to replay a run (by default every\n"
               "            start takes a fresh seed, which the first console line tells).\n"
               "  --verbose also prints headers and bodies, keys included; the bodies of the\n"
               "            personal and refund endpoints are left out.\n"
               "  --date DATE "
            << Velmo::Server::kDateOptionHelp
            << ".\n"
               "  --fault PATH=KIND[@N] "
            << Velmo::Server::kFaultOptionHelp << "; may be given more than once.\n";
}

bool ParseSeed(const std::string& text, std::uint64_t& seed) {
  // strtoull accepts a minus sign and wraps the value, so \"-1\" would otherwise become the
  // largest seed.
  if (text.empty() || text.front() == '-') return false;
  char* end = nullptr;
  // strtoull sets errno on overflow but does not clear it on success, so a value left by an
  // earlier call would look like a range error.
  errno = 0;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE) return false;
  seed = value;
  return true;
}

bool ParsePort(const std::string& text, int& port) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Empty text leaves end on the terminator and would pass as 0, so it is tested by itself.
  // \"80a\" stops at the letter and fails; a number too large for long is clamped by strtol and
  // fails the range test. The port is written on success alone.
  if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using Velmo::Server::GameServer;
  using Velmo::Server::GameServerOptions;
  using Velmo::Server::ResponseEncryption;

  // The options that name files start from the content folder's, once it
  // is known; these are the ones the command line gave.
  GameServerOptions options;
  // An empty string stands for an option not given, and the content folder's file is then kept.
  std::string certFile, keyFile, rsaKeyFile;
  std::string assetsFolder;
  std::string contentFolder;
  bool fixturePlayer = false;
  std::optional<std::chrono::system_clock::time_point> startDate;
  std::vector<Velmo::Server::Fault> faults;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument and moves the loop past it, so a value is not read again as an
    // option. Null when the option came last.
    const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--http") {
      options.https = false;
    } else if (arg == "--fixture-player") {
      fixturePlayer = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (arg == "--port" || arg == "--cert" || arg == "--key" || arg == "--rsa-key" || arg == "--state" ||
               arg == "--encrypt-responses" || arg == "--assets" || arg == "--content" || arg == "--seed" ||
               arg == "--date" || arg == "--fault") {
      const char* v = value();
      if (v == nullptr) {
        std::cerr << "velmo-server: " << arg << " needs a value\n";
        // Status 2 marks a command line that cannot be used; status 1, further down, a server that
        // could not start.
        return 2;
      }
      if (arg == "--port" && !ParsePort(v, options.port)) {
        std::cerr << "velmo-server: bad port " << v << "\n";
        return 2;
      }
      if (arg == "--seed") {
        std::uint64_t seed = 0;
        if (!ParseSeed(v, seed)) {
          std::cerr << "velmo-server: bad seed " << v << "\n";
          return 2;
        }
        options.outcomeSeed = seed;
      }
      if (arg == "--cert") certFile = v;
      if (arg == "--key") keyFile = v;
      if (arg == "--rsa-key") rsaKeyFile = v;
      if (arg == "--state") options.stateFile = v;
      if (arg == "--assets") assetsFolder = v;
      if (arg == "--content") contentFolder = v;
      // The assignment inside the test keeps the parsed date and fails on an empty result; for
      // other options the left side stops it from running.
      if (arg == "--date" && !(startDate = Velmo::Server::ParseLocalDate(v))) {
        std::cerr << "velmo-server: --date takes YYYY-MM-DD[ HH:MM[:SS]], not " << v << "\n";
        return 2;
      }
      if (arg == "--fault") {
        std::string problem;
        // The parser's own message is printed on failure, so the wording of a bad fault lives with
        // the parser.
        std::optional<Velmo::Server::Fault> fault = Velmo::Server::ParseFaultOption(v, problem);
        if (!fault) {
          std::cerr << "velmo-server: " << problem << "\n";
          return 2;
        }
        faults.push_back(std::move(*fault));
      }
      if (arg == "--encrypt-responses") {
        const std::string_view mode = v;
        if (mode == "off")
          options.responseEncryption = ResponseEncryption::Off;
        else if (mode == "on")
          options.responseEncryption = ResponseEncryption::On;
        else if (mode == "like-request")
          options.responseEncryption = ResponseEncryption::LikeRequest;
        else {
          std::cerr << "velmo-server: bad --encrypt-responses mode " << mode << "\n";
          return 2;
        }
      }
    } else {
      std::cerr << "velmo-server: unknown argument " << arg << "\n";
      Usage();
      return 2;
    }
  }
  // Noted before the default fills the name in, because it picks the exit status: a bad folder
  // named on the command line is a usage error, 2, while a bad default folder is a failed start,
  // 1.
  const bool contentGiven = !contentFolder.empty();
  if (!contentGiven) contentFolder = Velmo::Server::ContentFolderBesideProgram();
  if (const std::string problem = Velmo::Server::CheckContentFolder(contentFolder); !problem.empty()) {
    std::cerr << "velmo-server: " << problem << "\n";
    return contentGiven ? 2 : 1;
  }
  // These come before the defaults are built below, whose file options start from the content
  // folder's.
  Velmo::Server::SetFixturesDir(contentFolder + "/server");
  Velmo::Server::SetMasterDir(contentFolder + "/master");
  Velmo::Server::SetWebDir(contentFolder + "/web");
  {
    // The options are built anew here and then replaced, so a setting parsed above into options is
    // lost unless it is copied across in this block. A new command-line option that writes to
    // options needs its line here too.
    GameServerOptions defaults = fixturePlayer ? GameServerOptions::WithFixturePlayer() : GameServerOptions::Defaults();
    defaults.port = options.port;
    defaults.https = options.https;
    defaults.verbose = options.verbose;
    defaults.stateFile = options.stateFile;
    defaults.responseEncryption = options.responseEncryption;
    defaults.outcomeSeed = options.outcomeSeed;
    // Copied only when given, so that an absent option does not blank the default path.
    if (!certFile.empty()) defaults.certFile = certFile;
    if (!keyFile.empty()) defaults.keyFile = keyFile;
    if (!rsaKeyFile.empty()) defaults.rsaKeyFile = rsaKeyFile;
    options = std::move(defaults);
  }
  // Set after the replacement above, which would have overwritten it; the same holds for the
  // clock. The console writes to stderr and leaves stdout to the address lines.
  options.console = [](std::string_view line) { std::cerr << line << std::endl; };
  if (startDate) options.clock = Velmo::Server::ClockStartingAt(*startDate);

  // The signals are blocked before any thread starts so that only sigwait
  // below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A new thread inherits the mask of the thread that creates it, so blocking here covers the
  // threads the servers start later.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  GameServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    std::cerr << "velmo-server: " << error << "\n";
    return 1;
  }
  // Added before the address is printed, so a client that waits for that line meets the faults
  // from its first request.
  for (Velmo::Server::Fault& fault : faults) server.Faults().Add(std::move(fault));
  // The flush matters when stdout is a pipe: the reader would otherwise wait for a line still held
  // in the buffer.
  std::cout << server.Port() << " " << server.BaseUrl() << std::endl;

  // Settings are put in place for the content set's own store alone; a tree given with --assets is
  // served unchanged.
  const bool contentStore = assetsFolder.empty();
  auto assetOptions =
      Velmo::Server::AssetStoreOptions::Defaults(contentStore ? contentFolder + "/store" : assetsFolder);
  // Both servers share one scheme, so --http switches the asset store as well.
  assetOptions.https = options.https;
  auto assets = std::make_unique<Velmo::Server::AssetStore>(assetOptions);
  // The game server has started by now, so with port 0 its origin already names the port that was
  // picked. The settings are served only if the store started, and either failure leaves its
  // message in error.
  if (!assets->Start(&error) ||
      (contentStore && !Velmo::Server::ServeContentSettings(*assets, contentFolder, server.Origin(), error))) {
    std::cerr << "velmo-server: " << error << "\n";
    assets->Stop();
    // The game server is already running at this point and has to be stopped before leaving.
    server.Stop();
    return 1;
  }
  // Printed once the settings are in place, so a reader of this line can start fetching at once.
  std::cout << "assets " << assets->Port() << " " << assets->Origin() << std::endl;

  int received = 0;
  // Holds the main thread until a signal comes. One that arrived during the start is still
  // pending, as it was blocked, and is taken here at once, so an early Ctrl-C still ends in an
  // orderly stop.
  sigwait(&signals, &received);
  // Stopped in the reverse order of starting.
  assets->Stop();
  server.Stop();
  return 0;
}
