// velmo: runs the client headless. `velmo play` (the default) is the
// terminal front end over the live UI, against a local game server and
// asset store started in-process on 127.0.0.1. `velmo demo` is the first
// run of the API client alone: by default against the local game server
// started in-process, with --server against a running velmo-server (or any
// server of the game API).
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/client_demo.h"
#include "cli/play/play_command.h"
#include "engine/io/app_folders.h"
#include "engine/io/file_system.h"
#include "server/content_folder.h"
#include "server/game_server.h"

namespace {

void DemoUsage() {
  std::cout << "usage: velmo demo [--server URL [--ca FILE] [--public-key FILE]] [--data DIR] [--name NICK]\n"
               "                  [--content DIR]\n"
               "  Registers a new player, opens a session, sends one signed request and reads\n"
               "  the player's record, printing each exchange and a summary of the player.\n"
               "  Without --server it starts the local game server.\n"
               "  --server URL       the game API's address, e.g. https://127.0.0.1:8443/api\n"
               "  --ca FILE          the CA that signed the server's certificate (PEM)\n"
               "  --public-key FILE  the server's mask key in the XML key-value form\n"
               "  --data DIR         keep the app's folders in DIR (default: a temporary folder)\n"
               "  --name NICK        the new player's nickname\n"
               "  --content DIR      the content set to run with (default: share/velmo beside the program)\n";
}

// Prints the options of both commands; the play command supplies its own text.
void Usage() {
  std::cout << "usage: velmo [play] [options]    the terminal front end (the default)\n"
               "       velmo demo [options]      one signed exchange of each kind, printed\n"
               "       velmo --help              this text\n\n"
            << Velmo::Cli::Play::PlayUsage() << "\n";
  DemoUsage();
}

// Takes the bytes unchanged, line ends included. On failure `text` keeps its old value, and an
// empty file is a success with empty text.
bool ReadFile(const std::string& path, std::string& text) {
  auto bytes = Velmo::Engine::FileSystem::ReadAll(path);
  if (!bytes) return false;
  text.assign(bytes->begin(), bytes->end());
  return true;
}

// `first` is the index of the first argument after the command. Returns 2 for arguments that
// cannot be used, 1 when the set-up fails, and otherwise the demo's own status.
int RunDemo(int argc, char** argv, int first) {
  Velmo::Cli::DemoOptions options;
  std::string dataDir;
  std::string publicKeyFile;
  for (int i = first; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      DemoUsage();
      return 0;
    }
    // Names are checked before values, so a mistyped option at the very end is reported as unknown
    // and not as lacking a value.
    if (arg != "--server" && arg != "--ca" && arg != "--public-key" && arg != "--data" && arg != "--name" &&
        arg != "--content") {
      std::cerr << "velmo demo: unknown argument " << arg << "\n";
      DemoUsage();
      return 2;
    }
    if (i + 1 >= argc) {
      std::cerr << "velmo: " << arg << " needs a value\n";
      return 2;
    }
    // Moves past the value, so the loop goes on at the next option. `arg` still names the option,
    // as it views the argument's text and not the index. An option given twice keeps its last
    // value.
    const std::string value = argv[++i];
    if (arg == "--server") options.baseUrl = value;
    if (arg == "--ca") options.caFile = value;
    if (arg == "--public-key") publicKeyFile = value;
    if (arg == "--data") dataDir = value;
    if (arg == "--name") options.nickName = value;
    if (arg == "--content") options.contentDir = value;
  }
  // Remembered before the default is filled in, because it decides the exit code below.
  const bool contentGiven = !options.contentDir.empty();
  if (!contentGiven) options.contentDir = Velmo::Server::ContentFolderBesideProgram();
  if (const std::string problem = Velmo::Server::CheckContentFolder(options.contentDir); !problem.empty()) {
    std::cerr << "velmo demo: " << problem << "\n";
    // A bad folder named by the user is a usage error (2); a bad default folder is a failure of
    // the installation (1).
    return contentGiven ? 2 : 1;
  }
  // Has to come before the local server is made further down.
  Velmo::Server::SetFixturesDir(options.contentDir + "/server");
  // Read before the temporary folder is made, so an unreadable key file leaves no folder behind.
  if (!publicKeyFile.empty() && !ReadFile(publicKeyFile, options.publicKeyXml)) {
    std::cerr << "velmo: cannot read " << publicKeyFile << "\n";
    return 2;
  }

  // A fresh temporary folder unless told otherwise, so each run is a new
  // install and leaves nothing behind.
  bool temporaryData = false;
  if (dataDir.empty()) {
    char pattern[] = "/tmp/velmo-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern is a writable array and not a
    // string literal.
    if (!mkdtemp(pattern)) {
      std::cerr << "velmo: cannot make a temporary folder\n";
      return 1;
    }
    dataDir = pattern;
    temporaryData = true;
  }
  // Set before the demo boots and reads its records. With a --data folder from an earlier run, the
  // stored account is found there and no new player is registered.
  Velmo::Engine::AppFolders::SetRoots(Velmo::Engine::AppFolders::RootsUnder(dataDir));

  std::unique_ptr<Velmo::Server::GameServer> server;
  // Without --server, the local server's own CA and key replace any given by --ca and
  // --public-key.
  if (options.baseUrl.empty()) {
    server = std::make_unique<Velmo::Server::GameServer>(Velmo::Server::GameServerOptions::Defaults());
    std::string error;
    if (!server->Start(&error)) {
      std::cerr << "velmo: the local game server did not start: " << error << "\n";
      return 1;
    }
    options.baseUrl = server->BaseUrl();
    options.caFile = server->CaFile();
    options.publicKeyXml = server->PublicKeyXml();
    std::cout << "velmo: local game server at " << options.baseUrl << "\n";
  } else {
    std::cout << "velmo: game server at " << options.baseUrl << "\n";
  }

  const int status = Velmo::Cli::RunClientDemo(options, std::cout);
  // The server stops only after RunClientDemo has returned and shut its client down.
  if (server) server->Stop();
  // Only a folder made here is deleted; one named by --data stays for the next run.
  if (temporaryData) Velmo::Engine::FileSystem::DeleteDirectory(dataDir);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h") {
    Usage();
    return 0;
  }
  // The arguments start after the program's name and "demo".
  if (command == "demo") return RunDemo(argc, argv, 2);
  // Without a command word the first argument already belongs to play: in `velmo play --x` the
  // options start at 2, in `velmo --x` at 1. With no arguments the list is empty.
  const int first = command == "play" ? 2 : 1;
  const std::vector<std::string> args(argv + first, argv + argc);
  const bool terminal = ::isatty(STDIN_FILENO) != 0;
  // Null when the error stream is redirected, so live output is offered only where a terminal
  // shows it.
  std::ostream* live = ::isatty(STDERR_FILENO) != 0 ? &std::cerr : nullptr;
  return Velmo::Cli::Play::RunPlayCommand(args, std::cin, std::cout, std::cerr, terminal, live);
}
