// The servers of the first-run benchmark in a process of their own: the
// local game server and one asset store per file set, started in a child
// forked before the benchmark starts any thread. The benchmark process then
// holds only the client (and the baseline), so its resident memory is the
// client's. The parent asks the child over a socket for what the servers
// logged; the child ends when the socket closes.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include "bench/app/exchange_replay.h"

namespace Velmo::Bench {

struct FileSetFixture {
  std::string name;
  int bundles = 0;
  std::size_t bundleBytes = 0;
};

class ServerProcess {
 public:
  // Forks the child, which writes one store per set and starts the servers;
  // false (with Failure()) when it could not.
  bool Start(const std::vector<FileSetFixture>& sets);
  // Closes the socket and waits for the child.
  void Stop();
  ~ServerProcess() { Stop(); }

  const std::string& Failure() const { return failure_; }
  const std::string& GameUrl() const { return gameUrl_; }
  const std::string& CaFile() const { return caFile_; }
  // Per set, in the order given to Start.
  const std::vector<std::string>& StoreOrigins() const { return storeOrigins_; }
  const std::vector<std::string>& ResourceVersions() const { return resourceVersions_; }

  // Forgets every request the servers logged.
  bool ClearLogs();
  // The paths (without the leading "/") the store of set `index` served
  // since the last ClearLogs, in arrival order.
  bool StorePaths(std::size_t index, std::vector<std::string>& out);
  // The game server's requests since the last ClearLogs.
  bool Exchanges(std::vector<SentExchange>& out);

 private:
  bool Ask(const std::string& command, std::vector<std::string>& lines);
  bool ReadLine(std::string& line);

  pid_t child_ = -1;
  int socket_ = -1;
  std::string pending_;
  std::string failure_;
  std::string gameUrl_;
  std::string caFile_;
  std::vector<std::string> storeOrigins_;
  std::vector<std::string> resourceVersions_;
};

}  // namespace Velmo::Bench
