// velmo-server: the local game server as a program, for the demo and for
// trying the client by hand. Prints "<port> <base address>" as its first
// line, then serves until SIGINT or SIGTERM. With --assets it also serves
// that asset-store tree (from velmo-asset-store-builder) and prints
// "assets <port> <origin>" as its second line.
#include "server/asset_store.h"
#include "server/game_server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

void Usage() {
  std::cerr << "usage: velmo-server [--port N] [--http] [--cert FILE] [--key FILE]\n"
               "                    [--rsa-key FILE] [--state FILE]\n"
               "                    [--encrypt-responses off|on|like-request] [--verbose]\n"
               "                    [--assets FOLDER]\n"
               "  --port 0 (the default) picks a free port.\n"
               "  --verbose also prints headers and bodies, keys included; the bodies of the\n"
               "            personal and refund endpoints are left out.\n";
}

bool ParsePort(const std::string& text, int& port) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using Velmo::Server::GameServer;
  using Velmo::Server::GameServerOptions;
  using Velmo::Server::ResponseEncryption;

  GameServerOptions options = GameServerOptions::Defaults();
  std::string assetsFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--http") {
      options.https = false;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (arg == "--port" || arg == "--cert" || arg == "--key" || arg == "--rsa-key" || arg == "--state" ||
               arg == "--encrypt-responses" || arg == "--assets") {
      const char* v = value();
      if (v == nullptr) {
        std::cerr << "velmo-server: " << arg << " needs a value\n";
        return 2;
      }
      if (arg == "--port" && !ParsePort(v, options.port)) {
        std::cerr << "velmo-server: bad port " << v << "\n";
        return 2;
      }
      if (arg == "--cert") options.certFile = v;
      if (arg == "--key") options.keyFile = v;
      if (arg == "--rsa-key") options.rsaKeyFile = v;
      if (arg == "--state") options.stateFile = v;
      if (arg == "--assets") assetsFolder = v;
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
  options.console = [](std::string_view line) { std::cerr << line << std::endl; };

  // The signals are blocked before any thread starts so that only sigwait
  // below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  GameServer server(options);
  std::string error;
  if (!server.Start(&error)) {
    std::cerr << "velmo-server: " << error << "\n";
    return 1;
  }
  std::cout << server.Port() << " " << server.BaseUrl() << std::endl;

  std::unique_ptr<Velmo::Server::AssetStore> assets;
  if (!assetsFolder.empty()) {
    auto assetOptions = Velmo::Server::AssetStoreOptions::Defaults(assetsFolder);
    assetOptions.https = options.https;
    assets = std::make_unique<Velmo::Server::AssetStore>(assetOptions);
    if (!assets->Start(&error)) {
      std::cerr << "velmo-server: " << error << "\n";
      server.Stop();
      return 1;
    }
    std::cout << "assets " << assets->Port() << " " << assets->Origin() << std::endl;
  }

  int received = 0;
  sigwait(&signals, &received);
  if (assets) assets->Stop();
  server.Stop();
  return 0;
}
