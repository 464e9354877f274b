#include "bench/app/first_run_servers.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sstream>

#include "engine/core/device.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "framework/config/game_config.h"
#include "server/asset_store.h"
#include "server/game_server.h"
#include "tests/engine/io/temp_folder.h"
#include "tools/asset_store_fixture.h"

namespace Velmo::Bench {
namespace {

// The initial group of a set: the master package (500 cards) and its
// bundles of distinct bytes; the partial group is empty.
Tools::AssetStoreFixture StoreOf(const FileSetFixture& set) {
  Tools::AssetStoreFixture fixture;
  fixture.xorKey = Game::GameConfig::XorKey();
  fixture.xorLengthMax = Game::GameConfig::XorLengthMax();
  std::string cards = "id,name\n";
  for (int i = 1; i <= 500; ++i) cards += std::to_string(i) + ",card" + std::to_string(i) + "\n";
  Tools::FixtureGroup initial{"initial", {}};
  initial.bundles.push_back(Tools::MasterBundle({{"card", cards}, {"chara", "id\n7\n"}}));
  for (int i = 0; i < set.bundles; ++i) {
    Tools::FixtureBundle bundle;
    bundle.name = "initial/image/card/" + std::to_string(i);
    std::vector<uint8_t> blob(set.bundleBytes);
    for (size_t b = 0; b < blob.size(); ++b) blob[b] = static_cast<uint8_t>(static_cast<size_t>(i) * 7 + b * 31);
    bundle.assets.push_back({"Assets/AssetBundle/" + bundle.name + "/blob.bytes", Engine::AssetType::Bytes, blob, {}});
    initial.bundles.push_back(bundle);
  }
  Tools::FixtureGroup partial{"partial", {}};
  fixture.groups = {initial, partial};
  return fixture;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// A field of an answer line: Base64 after one mark, so that an empty text
// is still a word of the line.
std::string Encode(std::string_view text) { return "=" + Engine::Base64Encode(Engine::AsBytes(text)); }

std::string Decode(std::string_view text) {
  auto bytes = Engine::Base64Decode(text.substr(std::min<size_t>(1, text.size())));
  return bytes ? std::string(bytes.value().begin(), bytes.value().end()) : std::string();
}

// The child: serves until the parent closes its end of the socket.
class Servers {
 public:
  explicit Servers(int fd) : fd_(fd) {}

  int Run(const std::vector<FileSetFixture>& sets) {
    std::string error;
    game_ = std::make_unique<Server::GameServer>(Server::GameServerOptions::Defaults().Seeded(1));
    if (!game_->Start(&error)) return Fail("game server: " + error);
    std::string ready = "ready " + game_->BaseUrl() + " " + game_->CaFile();
    for (const FileSetFixture& set : sets) {
      Tools::WrittenAssetStore written;
      const std::string root = dir_.path() + "/" + set.name;
      if (!Tools::WriteAssetStore(StoreOf(set), root, written, error)) return Fail("store: " + error);
      auto store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(root));
      if (!store->Start(&error)) return Fail("asset store: " + error);
      store->ServeText("settings/" + Engine::Device::appVersion() + ".json",
                       R"({"apiServerUrl":")" + game_->BaseUrl() + R"(","resourceUrl":")" + store->UrlOf("resources") +
                           R"(","isCrypto":1})");
      ready += " " + store->Origin() + " " + written.resourceVersion;
      stores_.push_back(std::move(store));
    }
    if (!WriteAll(fd_, ready + "\n")) return 1;
    Serve();
    for (auto& store : stores_) store->Stop();
    game_->Stop();
    return 0;
  }

 private:
  int Fail(const std::string& why) {
    WriteAll(fd_, "failed " + why + "\n");
    return 1;
  }

  void Serve() {
    std::string pending;
    char chunk[4096];
    for (;;) {
      size_t end = pending.find('\n');
      if (end == std::string::npos) {
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        pending.append(chunk, static_cast<size_t>(n));
        continue;
      }
      const std::string command = pending.substr(0, end);
      pending.erase(0, end + 1);
      if (!WriteAll(fd_, Answer(command) + ".\n")) return;
    }
  }

  std::string Answer(const std::string& command) {
    std::string out;
    if (command == "clear") {
      game_->Log().Clear();
      for (auto& store : stores_) store->Log().Clear();
    } else if (command == "exchanges") {
      for (const Server::RequestRecord& sent : game_->Log().Entries()) {
        out += Encode(sent.path) + " " + Encode(sent.rawBody);
        for (const auto& [name, value] : sent.headers.Entries()) out += " " + Encode(name + ": " + value);
        out += "\n";
      }
    } else if (command.rfind("paths ", 0) == 0) {
      const size_t index = std::stoul(command.substr(6));
      if (index < stores_.size()) {
        for (const auto& record : stores_[index]->Log().Entries()) out += record.path + "\n";
      }
    }
    return out;
  }

  int fd_;
  Testing::TempFolder dir_;
  std::unique_ptr<Server::GameServer> game_;
  std::vector<std::unique_ptr<Server::AssetStore>> stores_;
};

}  // namespace

bool ServerProcess::Start(const std::vector<FileSetFixture>& sets) {
  int ends[2] = {-1, -1};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    failure_ = "no socket pair";
    return false;
  }
  child_ = ::fork();
  if (child_ < 0) {
    failure_ = "no child process";
    ::close(ends[0]);
    ::close(ends[1]);
    return false;
  }
  if (child_ == 0) {
    ::close(ends[0]);
    int status = 0;
    {
      Servers servers(ends[1]);
      status = servers.Run(sets);
    }
    ::_exit(status);
  }
  ::close(ends[1]);
  socket_ = ends[0];
  std::string line;
  if (!ReadLine(line)) {
    failure_ = "the server process ended early";
    return false;
  }
  std::istringstream words(line);
  std::string word;
  words >> word;
  if (word != "ready") {
    failure_ = line;
    return false;
  }
  words >> gameUrl_ >> caFile_;
  std::string origin;
  std::string version;
  while (words >> origin >> version) {
    storeOrigins_.push_back(origin);
    resourceVersions_.push_back(version);
  }
  return storeOrigins_.size() == sets.size();
}

void ServerProcess::Stop() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  if (child_ > 0) ::waitpid(child_, nullptr, 0);
  child_ = -1;
}

bool ServerProcess::ReadLine(std::string& line) {
  char chunk[65536];
  for (;;) {
    if (size_t end = pending_.find('\n'); end != std::string::npos) {
      line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return true;
    }
    const ssize_t n = ::read(socket_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    pending_.append(chunk, static_cast<size_t>(n));
  }
}

bool ServerProcess::Ask(const std::string& command, std::vector<std::string>& lines) {
  lines.clear();
  if (socket_ < 0 || !WriteAll(socket_, command + "\n")) return false;
  std::string line;
  while (ReadLine(line)) {
    if (line == ".") return true;
    lines.push_back(std::move(line));
  }
  return false;
}

bool ServerProcess::ClearLogs() {
  std::vector<std::string> lines;
  return Ask("clear", lines);
}

bool ServerProcess::StorePaths(std::size_t index, std::vector<std::string>& out) {
  return Ask("paths " + std::to_string(index), out);
}

bool ServerProcess::Exchanges(std::vector<SentExchange>& out) {
  std::vector<std::string> lines;
  if (!Ask("exchanges", lines)) return false;
  out.clear();
  for (const std::string& line : lines) {
    std::istringstream words(line);
    std::string path;
    std::string body;
    words >> path >> body;
    SentExchange sent{Decode(path), Decode(body), {}};
    for (std::string header; words >> header;) sent.headers.push_back(Decode(header));
    out.push_back(std::move(sent));
  }
  return true;
}

}  // namespace Velmo::Bench
