// Saving and loading a 1 MB record through the save controller, against the
// same JSON encode, AES-256-CBC and file write done directly. Prints the
// controller's time as a multiple of the direct time; the target is at most
// 1.5. A save must survive a crash or a power cut once it returns, so its
// write is atomic and durable (temporary file, its flush to disk, rename,
// the folder's flush). A second baseline, the direct write that does the
// same (the least the system's calls allow for it), and the ratio of the
// two direct writes show how much of the difference is that durability.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/describe.hpp>

#include "bench/support/direct_save_write.h"
#include "bench/support/ratio_reporter.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/digest.h"
#include "engine/io/app_folders.h"
#include "engine/json/record_mapper.h"
#include "framework/storage/local_save.h"
#include "framework/storage/persistent_save_data_controller.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Bench {

struct BenchItem {
  int32_t id = 0;
  int32_t count = 0;
  int64_t acquiredAt = 0;
  bool seen = false;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(BenchItem, (), (id, count, acquiredAt, seen, name))

struct BenchSave {
  static constexpr std::string_view kSaveTypeName = "Velmo.Bench.BenchSave";
  std::string playerId;
  int32_t level = 0;
  std::vector<BenchItem> items;
};
BOOST_DESCRIBE_STRUCT(BenchSave, (), (playerId, level, items))

constexpr std::string_view kName = "BenchmarkSav";
constexpr std::string_view kPassword = "bench-passwd";

// At least 1 MiB of JSON.
const BenchSave& Record() {
  static const BenchSave record = [] {
    BenchSave save;
    save.playerId = "a3f9c2e1b7d44e0f9a1b2c3d4e5f6071";
    save.level = 120;
    int32_t n = 0;
    while (Engine::Json::Write(save).size() < (1u << 20)) {
      for (int32_t k = 0; k < 1000; ++k, ++n) {
        save.items.push_back({n, n % 99, 1700000000LL + n, n % 3 == 0, "item name " + std::to_string(n)});
      }
    }
    return save;
  }();
  return record;
}

std::string& Folder() {
  static std::string folder;
  return folder;
}

// The same file name as the controller's, so the key is derived from the
// same five characters.
std::string DirectPath() { return Folder() + "/direct/" + Util::CryptoUtil::Sha256(kName); }

DirectCipher CipherFor(const std::string& path) { return DirectCipherFor(kPassword, path); }

void DirectSaveAs(benchmark::State& state, bool durable) {
  const std::string path = DirectPath();
  for (auto _ : state) {
    const std::string json = Engine::Json::Write(Record());
    const DirectCipher cipher = CipherFor(path);
    auto encrypted = Engine::AesCbcEncrypt(cipher.key, cipher.iv(), Engine::AsBytes(json));
    if (!encrypted || !WriteDirectFile(path, *encrypted, durable)) state.SkipWithError("direct write failed");
  }
}

void DirectSave(benchmark::State& state) { DirectSaveAs(state, false); }
void DirectSaveDurable(benchmark::State& state) { DirectSaveAs(state, true); }

void ControllerSave(benchmark::State& state) {
  Storage::PersistentSaveDataController<BenchSave> controller(kName, true, std::string(kPassword));
  controller.SetData(Record());
  for (auto _ : state) {
    if (!controller.Save()) state.SkipWithError("controller save failed");
  }
}

void DirectLoad(benchmark::State& state) {
  const std::string path = DirectPath();
  for (auto _ : state) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      state.SkipWithError("no direct file");
      break;
    }
    Engine::Bytes bytes(std::filesystem::file_size(path));
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    const DirectCipher cipher = CipherFor(path);
    auto plain = Engine::AesCbcDecrypt(cipher.key, cipher.iv(), std::span<const uint8_t>(bytes).first(got));
    BenchSave record;
    if (!plain || !Engine::Json::Read(Engine::AsText(*plain), record).IsOk()) state.SkipWithError("direct read failed");
    benchmark::DoNotOptimize(record);
  }
}

void ControllerLoad(benchmark::State& state) {
  Storage::PersistentSaveDataController<BenchSave> controller(kName, true, std::string(kPassword));
  for (auto _ : state) {
    if (!controller.Load()) state.SkipWithError("controller load failed");
    benchmark::DoNotOptimize(controller.data());
  }
}

}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo::Bench;
  std::string pattern = (std::filesystem::temp_directory_path() / "velmo-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  Folder() = pattern;
  Velmo::Engine::AppFolders::SetRoots(Velmo::Engine::AppFolders::RootsUnder(Folder()));
  std::filesystem::create_directories(Folder() + "/direct");
  std::printf("record: %zu bytes of JSON\n", Velmo::Engine::Json::Write(Record()).size());
  // The loads read these, whichever benchmarks are picked to run.
  {
    Velmo::Storage::PersistentSaveDataController<BenchSave> controller(kName, true, std::string(kPassword));
    controller.SetData(Record());
    const DirectCipher cipher = CipherFor(DirectPath());
    auto encrypted = Velmo::Engine::AesCbcEncrypt(cipher.key, cipher.iv(),
                                                  Velmo::Engine::AsBytes(Velmo::Engine::Json::Write(Record())));
    if (!controller.Save() || !encrypted || !WriteDirectFile(DirectPath(), *encrypted, false)) return 1;
  }

  // Loads first: the disk flushes of the saves would otherwise still be
  // running under them.
  benchmark::RegisterBenchmark("DirectLoad", DirectLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("ControllerLoad", ControllerLoad)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("DirectSave", DirectSave)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("DirectSaveDurable", DirectSaveDurable)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::RegisterBenchmark("ControllerSave", ControllerSave)->Unit(benchmark::kMillisecond)->Repetitions(5);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("save, controller / direct", "ControllerSave", "DirectSave", "target: at most 1.5x");
  reporter.PrintRatio("save, controller / durable direct write", "ControllerSave", "DirectSaveDurable");
  reporter.PrintRatio("durable direct write / direct write left in the page cache (the flushes' wait)",
                      "DirectSaveDurable", "DirectSave");
  reporter.PrintRatio("load, controller / direct", "ControllerLoad", "DirectLoad", "target: at most 1.5x");
  RatioReporter::PrintLoad();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  return 0;
}
