// The server's players: keys and a JSON object of game state each, kept in
// memory and optionally written to a state file. Thread-safe; the exchange
// takes a copy, lets the handler change it, and puts it back on success.
#pragma once

#include <boost/json/object.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Server {

struct Player {
  std::string playerId;
  std::string commonKey;
  // In memory only, so a restarted server asks every client for a new session.
  std::string sessionKey;
  std::string deviceId;
  boost::json::object state;
};

class PlayerStore {
 public:
  // A new player with a fresh id and common key, not stored yet: the
  // registration stores it with Put once its answer is made. nullopt only
  // when the secure random generator fails.
  std::optional<Player> Create(const std::string& deviceId);
  std::optional<Player> Find(const std::string& playerId) const;
  // Stores the player; false when the store held it exactly so already.
  bool Put(const Player& player);
  std::vector<std::string> PlayerIds() const;
  std::size_t Size() const;
  void Clear();

  // The state file holds ids, common keys, device ids and state; never
  // session keys. It is written beside the target and renamed over it, and
  // readable by its owner only.
  bool SaveFile(const std::string& path) const;
  // Replaces the store with the file's players. A missing file is an empty
  // store; a file that does not read is an error and changes nothing.
  bool LoadFile(const std::string& path, std::string& error);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Player> players_;
  std::uint64_t nextId_ = 100000001;
};

}  // namespace Velmo::Server
