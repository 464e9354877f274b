// One frame that writes the dirty settings record, with the offline copy of
// the player holding the realistic user info (600 cards), against the same
// JSON encode, AES-256-CBC and file write done directly. Prints the frame's
// time as a multiple of the direct write; the record's write is atomic
// (temporary file, flush to disk, rename), so a second baseline flushes the
// same way.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/describe.hpp>

#include "app/settings/appli_save_data.h"
#include "bench/support/direct_save_write.h"
#include "bench/support/ratio_reporter.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/digest.h"
#include "engine/io/app_folders.h"
#include "engine/json/record_mapper.h"
#include "framework/config/game_config.h"
#include "framework/storage/local_save.h"

namespace Velmo::Bench {

struct UserInfo {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

std::string& Folder() {
  static std::string folder;
  return folder;
}

// The fixture player as the offline copy of a record holding it.
App::AppliSaveData::DataObject MakeRecord() {
  std::ifstream in(VELMO_USER_INFO_FIXTURE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  UserInfo info;
  if (!Engine::Json::Read(text.str(), info).IsOk()) std::fprintf(stderr, "fixture unreadable\n");
  App::AppliSaveData::DataObject record;
  record.offlineUser = info.User;
  record.offlineUser.DropSecrets();
  record.showTipsPageKeys = {"home", "card", "lesson", "event:12"};
  record.hasSeenShopItemIds.assign(200, 7);
  return record;
}

const App::AppliSaveData::DataObject& Record() {
  static const App::AppliSaveData::DataObject record = MakeRecord();
  return record;
}

void DirectWriteAs(benchmark::State& state, bool durable) {
  // A 64-digit name, as the typed save's, so the key comes from the same
  // kind of five characters.
  const std::string path = Folder() + "/direct/" + std::string(64, 'a');
  const std::string& password = Game::GameConfig::Get().AppSettingsSavePassword;
  for (auto _ : state) {
    const std::string json = Engine::Json::Write(Record());
    const DirectCipher cipher = DirectCipherFor(password, path);
    auto encrypted = Engine::AesCbcEncrypt(cipher.key, cipher.iv(), Engine::AsBytes(json));
    if (!encrypted || !WriteDirectFile(path, *encrypted, durable)) state.SkipWithError("direct write failed");
  }
}

void DirectWrite(benchmark::State& state) { DirectWriteAs(state, false); }
void DirectWriteDurable(benchmark::State& state) { DirectWriteAs(state, true); }

void DirtyFrameWrite(benchmark::State& state) {
  Engine::Testing::FrameHarness harness(1.0 / 30);
  App::AppliSaveData::set_data(Record());
  // The first write registers the typed save; the frames measured are the
  // ones a slider drag makes afterwards.
  if (!App::AppliSaveData::Save()) state.SkipWithError("first write failed");
  float volume = 0;
  for (auto _ : state) {
    volume = volume > 0.5f ? 0.1f : volume + 0.01f;
    App::AppliSaveData::set_bgmVolume(volume);
    harness.Step();
  }
  if (App::AppliSaveData::isDirty()) state.SkipWithError("the frame did not write");
}

// A frame with nothing to write, to show the step costs nothing when clean.
void CleanFrame(benchmark::State& state) {
  Engine::Testing::FrameHarness harness(1.0 / 30);
  App::AppliSaveData::set_data(Record());
  for (auto _ : state) harness.Step();
}

}  // namespace Velmo::Bench

int main(int argc, char** argv) {
  using namespace Velmo::Bench;
  std::string pattern = (std::filesystem::temp_directory_path() / "velmo-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return 1;
  Folder() = pattern;
  Velmo::Engine::AppFolders::SetRoots(Velmo::Engine::AppFolders::RootsUnder(Folder()));
  std::filesystem::create_directories(Folder() + "/direct");
  std::printf("record: %zu bytes of JSON, %zu cards\n", Velmo::Engine::Json::Write(Record()).size(),
              Record().offlineUser.Card.size());

  benchmark::RegisterBenchmark("DirectWrite", DirectWrite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DirectWriteDurable", DirectWriteDurable)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("DirtyFrameWrite", DirtyFrameWrite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("CleanFrame", CleanFrame)->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("dirty frame / direct write", "DirtyFrameWrite", "DirectWrite");
  reporter.PrintRatio("dirty frame / durable direct write", "DirtyFrameWrite", "DirectWriteDurable");
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(Folder(), ec);
  return 0;
}
