// The asset store reads its files piece by piece while it answers: a file
// larger than one piece still arrives whole and exact, ranges and lengths
// stay right, the fault switches still cut, empty or corrupt the body at
// the right byte, and a file that shrinks while it is served ends the
// answer instead of sending bytes that are not there. Fetched with plain
// libcurl so that what is checked is the store's answer, not the client.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/asset_store.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::AssetsTests {
namespace {

using Server::Fault;

// Three and a bit of the store's 64 kB pieces, no two alike.
constexpr std::size_t kFileBytes = std::size_t{64} * 1024 * 3 + 4321;

std::string Pattern(std::size_t size) {
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
  return out;
}

size_t Append(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

struct Answer {
  CURLcode result = CURLE_OK;
  long status = 0;
  std::string body;
};

class AssetStoreStreamingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.path() + "/tree/files");
    content = Pattern(kFileBytes);
    Testing::WriteText(dir.path() + "/tree/files/large.bin", content);
    Testing::WriteText(dir.path() + "/tree/files/empty.bin", "");
    store = std::make_unique<Server::AssetStore>(Server::AssetStoreOptions::Defaults(dir.path() + "/tree"));
    std::string error;
    ASSERT_TRUE(store->Start(&error)) << error;
  }
  void TearDown() override { store->Stop(); }

  Answer Get(const std::string& path, const char* range = nullptr) {
    Answer answer;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    const std::string url = store->UrlOf(path);
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_CAINFO, store->CaFile().c_str());
    curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, static_cast<void*>(&answer.body));
    if (range != nullptr) curl_easy_setopt(easy.get(), CURLOPT_RANGE, range);
    answer.result = curl_easy_perform(easy.get());
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    return answer;
  }

  Testing::TempFolder dir;
  std::string content;
  std::unique_ptr<Server::AssetStore> store;
};

TEST_F(AssetStoreStreamingTest, AFileOfManyPiecesArrivesWholeWithItsLength) {
  const Answer answer = Get("files/large.bin");
  ASSERT_EQ(answer.result, CURLE_OK);
  EXPECT_EQ(answer.status, 200);
  EXPECT_TRUE(answer.body == content);
  EXPECT_EQ(store->Log().EntriesFor("files/large.bin").back().bodyBytes, kFileBytes);

  const Answer empty = Get("files/empty.bin");
  ASSERT_EQ(empty.result, CURLE_OK);
  EXPECT_EQ(empty.status, 200);
  EXPECT_TRUE(empty.body.empty());
}

TEST_F(AssetStoreStreamingTest, RangesAreCutFromTheFile) {
  struct Case {
    const char* range;
    std::size_t offset;
    std::size_t length;
  };
  const Case cases[] = {
      {"0-9", 0, 10},
      {"65530-65545", 65530, 16},  // across a piece boundary
      {"100000-", 100000, kFileBytes - 100000},
      {"-5000", kFileBytes - 5000, 5000},  // the last bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    const Answer answer = Get("files/large.bin", c.range);
    ASSERT_EQ(answer.result, CURLE_OK);
    EXPECT_EQ(answer.status, 206);
    EXPECT_TRUE(answer.body == content.substr(c.offset, c.length));
  }
  // A range past the end is refused, not answered with the whole file.
  const Answer past = Get("files/large.bin", "999999-");
  EXPECT_EQ(past.status, 416);
  EXPECT_TRUE(past.body.empty());
}

TEST_F(AssetStoreStreamingTest, WhatIsNotAFileOfTheTreeIsNotFound) {
  for (const char* path : {"files", "files/missing.bin", "files/large.bin/x"}) {
    SCOPED_TRACE(path);
    const Answer answer = Get(path);
    EXPECT_EQ(answer.status, 404);
    EXPECT_TRUE(answer.body.empty());
  }
}

TEST_F(AssetStoreStreamingTest, FaultsCutEmptyAndCorruptTheStreamedBody) {
  // A corrupted byte in the third piece, and one past the end (the last).
  for (std::uint64_t offset : {std::uint64_t{200000}, std::uint64_t{kFileBytes + 50}}) {
    SCOPED_TRACE(offset);
    store->CorruptByte("files/large.bin", offset);
    const Answer answer = Get("files/large.bin");
    ASSERT_EQ(answer.result, CURLE_OK);
    const std::size_t at = std::min<std::size_t>(offset, kFileBytes - 1);
    std::string expected = content;
    expected[at] = static_cast<char>(~static_cast<unsigned char>(expected[at]));
    EXPECT_TRUE(answer.body == expected);
  }
  // A corruption inside a range lands on the same byte of the file.
  store->CorruptByte("files/large.bin", 70000);
  const Answer ranged = Get("files/large.bin", "69990-70009");
  ASSERT_EQ(ranged.body.size(), 20U);
  EXPECT_EQ(ranged.body[10], static_cast<char>(~static_cast<unsigned char>(content[70000])));
  EXPECT_EQ(ranged.body.substr(0, 10), content.substr(69990, 10));

  Fault drop = Fault::DropMidBody();
  drop.path = "files/large.bin";
  store->Faults().Add(drop);
  const Answer dropped = Get("files/large.bin");
  EXPECT_NE(dropped.result, CURLE_OK);
  EXPECT_LE(dropped.body.size(), kFileBytes / 2);
  EXPECT_TRUE(dropped.body == content.substr(0, dropped.body.size()));

  Fault empty = Fault::EmptyBody();
  empty.path = "files/large.bin";
  store->Faults().Add(empty);
  const Answer emptied = Get("files/large.bin");
  EXPECT_EQ(emptied.result, CURLE_OK);
  EXPECT_EQ(emptied.status, 200);
  EXPECT_TRUE(emptied.body.empty());
  EXPECT_EQ(store->Log().EntriesFor("files/large.bin").back().bodyBytes, 0U);

  Fault trickle = Fault::Trickle(50000, std::chrono::milliseconds(1));
  trickle.path = "files/large.bin";
  store->Faults().Add(trickle);
  const Answer trickled = Get("files/large.bin");
  EXPECT_EQ(trickled.result, CURLE_OK);
  EXPECT_TRUE(trickled.body == content);
}

TEST_F(AssetStoreStreamingTest, AFileThatShrinksWhileServedEndsTheAnswer) {
  // The first piece is sent, then the file loses its tail: the answer
  // stops short instead of padding or repeating bytes.
  Fault trickle = Fault::Trickle(1024, std::chrono::milliseconds(200));
  trickle.path = "files/large.bin";
  store->Faults().Add(trickle);
  std::thread shrink([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::filesystem::resize_file(dir.path() + "/tree/files/large.bin", 1500);
  });
  const Answer answer = Get("files/large.bin");
  shrink.join();
  EXPECT_NE(answer.result, CURLE_OK);
  EXPECT_LT(answer.body.size(), kFileBytes);
  EXPECT_TRUE(answer.body == content.substr(0, answer.body.size()));
}

}  // namespace
}  // namespace Velmo::AssetsTests
