#include "server/player_store.h"

#include "server/wire_crypto.h"

#include <boost/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace Velmo::Server {

namespace json = boost::json;

namespace {

constexpr std::size_t kCommonKeyLength = 32;

bool WriteAll(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

const json::string* StringField(const json::object& object, std::string_view key) {
  const json::value* v = object.if_contains(key);
  return v != nullptr ? v->if_string() : nullptr;
}

}  // namespace

std::optional<Player> PlayerStore::Create(const std::string& deviceId) {
  std::optional<std::string> commonKey = WireCrypto::RandomAlphanumeric(kCommonKeyLength);
  if (!commonKey) return std::nullopt;
  std::lock_guard lock(mutex_);
  Player player;
  do {
    player.playerId = std::to_string(nextId_++);
  } while (players_.contains(player.playerId));
  player.commonKey = std::move(*commonKey);
  player.deviceId = deviceId;
  return player;
}

std::optional<Player> PlayerStore::Find(const std::string& playerId) const {
  std::lock_guard lock(mutex_);
  auto it = players_.find(playerId);
  if (it == players_.end()) return std::nullopt;
  return it->second;
}

bool PlayerStore::Put(const Player& player) {
  std::lock_guard lock(mutex_);
  const auto held = players_.find(player.playerId);
  if (held != players_.end() && held->second.state == player.state && held->second.commonKey == player.commonKey &&
      held->second.sessionKey == player.sessionKey && held->second.deviceId == player.deviceId) {
    return false;
  }
  players_[player.playerId] = player;
  return true;
}

std::vector<std::string> PlayerStore::PlayerIds() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> ids;
  for (const auto& [id, player] : players_) ids.push_back(id);
  return ids;
}

std::size_t PlayerStore::Size() const {
  std::lock_guard lock(mutex_);
  return players_.size();
}

void PlayerStore::Clear() {
  std::lock_guard lock(mutex_);
  players_.clear();
}

bool PlayerStore::SaveFile(const std::string& path) const {
  json::object root;
  {
    std::lock_guard lock(mutex_);
    root["nextPlayerId"] = nextId_;
    json::array list;
    for (const auto& [id, player] : players_) {
      list.push_back(json::object{{"playerId", player.playerId},
                                  {"commonKey", player.commonKey},
                                  {"deviceId", player.deviceId},
                                  {"state", player.state}});
    }
    root["players"] = std::move(list);
  }
  const std::string text = json::serialize(root);
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool PlayerStore::LoadFile(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) {
      std::lock_guard lock(mutex_);
      players_.clear();
      return true;
    }
    error = "cannot open the state file";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  boost::system::error_code ec;
  json::value root = json::parse(buffer.str(), ec);
  if (ec || !root.is_object()) {
    error = "the state file is not a JSON object";
    return false;
  }
  std::map<std::string, Player> loaded;
  std::uint64_t nextId = 100000001;
  const json::object& object = root.get_object();
  if (const json::value* next = object.if_contains("nextPlayerId")) {
    if (next->is_uint64())
      nextId = next->get_uint64();
    else if (next->is_int64() && next->get_int64() > 0)
      nextId = static_cast<std::uint64_t>(next->get_int64());
  }
  const json::value* players = object.if_contains("players");
  if (players == nullptr || !players->is_array()) {
    error = "the state file has no player list";
    return false;
  }
  for (const json::value& entry : players->get_array()) {
    const json::object* p = entry.if_object();
    const json::string* id = p != nullptr ? StringField(*p, "playerId") : nullptr;
    const json::string* key = p != nullptr ? StringField(*p, "commonKey") : nullptr;
    if (id == nullptr || key == nullptr || id->empty()) {
      error = "a player entry of the state file lacks its id or key";
      return false;
    }
    Player player;
    player.playerId = std::string(*id);
    player.commonKey = std::string(*key);
    if (const json::string* device = StringField(*p, "deviceId")) player.deviceId = std::string(*device);
    if (const json::value* state = p->if_contains("state"); state != nullptr && state->is_object()) {
      player.state = state->get_object();
    }
    loaded[player.playerId] = std::move(player);
  }
  std::lock_guard lock(mutex_);
  players_ = std::move(loaded);
  nextId_ = nextId;
  return true;
}

}  // namespace Velmo::Server
