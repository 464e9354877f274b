// Message lookups by name in a 5,000-row table: the index the container
// builds on first use, against a walk over the rows in file order.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"

namespace {

using DTO::Accessor::MessageMasterAccessor;

class MemoryLoader : public Velmo::MasterData::MasterDataLoaderBase {
 public:
  std::map<std::string, std::string, std::less<>> files;
  std::optional<std::string> Load(std::string_view path) override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

constexpr int kRows = 5000;

std::string Name(int i) { return "dialog_message_text_" + std::to_string(i); }

// The names asked for, in a scattered order so lookups do not hit one key.
const std::vector<std::string>& Probes() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    out.reserve(1024);
    for (int i = 0; i < 1024; ++i) out.push_back(Name(1 + (i * 2654435761u) % kRows));
    return out;
  }();
  return names;
}

void InstallTable() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto loader = std::make_unique<MemoryLoader>();
  std::string text = "id,messageId,message,messageKo\n";
  for (int i = 1; i <= kRows; ++i)
    text += std::to_string(i) + "," + Name(i) + ",本文 {0} その" + std::to_string(i) + ",본문 {0}\n";
  loader->files["message"] = std::move(text);
  auto& manager = Velmo::Game::MasterDataManager::instance();
  manager.loader(std::move(loader));
  manager.SetReadyCheck([] { return true; });
  MessageMasterAccessor::FindRecord(Name(1));  // the first lookup loads and indexes
}

void BM_MessageFindByName(benchmark::State& state) {
  InstallTable();
  const auto& probes = Probes();
  size_t i = 0;
  for (auto _ : state) {
    const DTO::DTOMessage* record = MessageMasterAccessor::FindRecord(probes[i++ & 1023]);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_MessageFindByName);

void BM_MessageGetMessageByName(benchmark::State& state) {
  InstallTable();
  const auto& probes = Probes();
  size_t i = 0;
  for (auto _ : state) {
    std::string text = MessageMasterAccessor::GetMessage(probes[i++ & 1023], "x");
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_MessageGetMessageByName);

// The walk a lookup by name would otherwise make: copy the rows, take the
// first whose name matches.
void BM_MessageWalkByName(benchmark::State& state) {
  InstallTable();
  const auto& probes = Probes();
  size_t i = 0;
  for (auto _ : state) {
    const std::string& name = probes[i++ & 1023];
    std::vector<DTO::DTOMessage> rows = Velmo::Game::MasterDataAccessor::message().All();
    int32_t id = 0;
    for (const auto& row : rows) {
      if (row.messageId == name) {
        id = row.id;
        break;
      }
    }
    benchmark::DoNotOptimize(id);
  }
}
BENCHMARK(BM_MessageWalkByName);

}  // namespace
