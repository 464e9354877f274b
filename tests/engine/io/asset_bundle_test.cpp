// The bundle store: a written bundle reads back by name and type, objects
// outlive an unload without them and are emptied by an unload with them,
// and bytes that are not a whole bundle fail with an error, never a crash.
#include "engine/io/asset_bundle.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/io/asset_bundle_format.h"
#include "engine/io/asset_bundle_writer.h"

namespace Velmo::Engine {
namespace {

// Builds one bundle with a text, a bytes, a serialized and a manifest asset, which most tests here
// load or damage. A failed build is recorded by EXPECT_TRUE and gives an empty vector, so the
// caller fails at its load step instead of dereferencing an error result.
std::vector<uint8_t> SampleBundle() {
  AssetBundleWriter writer;
  writer.AddText("Assets/AssetBundle/initial/master/card.csv", "id,name\n1,Mio\n");
  // Holds 0 and 255 so that a reader treating the payload as a C string or as signed characters
  // would not match.
  const std::vector<uint8_t> raw{0, 1, 2, 255};
  writer.AddBytes("blob", raw);
  writer.AddSerialized("list", "Velmo.Test.List", R"({"dataList":[]})");
  ManifestData manifest;
  // e/f is reachable from a/b.jp both directly and through c/d, which lets the dependency test
  // check that it is listed once. The flag marks a/b.jp as the one bundle with a variant.
  manifest.bundles.push_back({"a/b.jp", true, {"c/d", "e/f"}});
  manifest.bundles.push_back({"c/d", false, {"e/f"}});
  manifest.bundles.push_back({"e/f", false, {}});
  EXPECT_TRUE(writer.AddManifest("assetbundlemanifest", manifest));
  auto built = writer.Build();
  EXPECT_TRUE(built) << built.message();
  return built ? *built : std::vector<uint8_t>{};
}

TEST(AssetBundleTest, ReadsEveryAssetBackByNameAndType) {
  auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
  ASSERT_TRUE(bundle) << bundle.message();
  AssetBundle& b = **bundle;
  // Names come back in the order they were added, not sorted: assetbundlemanifest is last although
  // it would sort before blob.
  EXPECT_EQ(b.GetAllAssetNames(), (std::vector<std::string>{"Assets/AssetBundle/initial/master/card.csv", "blob",
                                                            "list", "assetbundlemanifest"}));
  EXPECT_TRUE(b.Contains("blob"));
  EXPECT_FALSE(b.Contains("missing"));

  auto text = b.LoadAsset<TextAsset>("Assets/AssetBundle/initial/master/card.csv");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "id,name\n1,Mio\n");
  // Compares the returned pointers, not the text: a second load must hand out the object already
  // made.
  EXPECT_EQ(b.LoadAsset<TextAsset>("Assets/AssetBundle/initial/master/card.csv"), text) << "one object per asset";
  EXPECT_EQ(b.LoadAsset("blob", AssetType::Text), nullptr) << "wrong type gives none";
  auto blob = b.LoadAsset<BytesAsset>("blob");
  ASSERT_TRUE(blob);
  EXPECT_EQ(std::vector<uint8_t>(blob->bytes().begin(), blob->bytes().end()), (std::vector<uint8_t>{0, 1, 2, 255}));
  auto list = b.LoadAsset<SerializedAsset>("list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->typeName(), "Velmo.Test.List");
  EXPECT_EQ(list->json(), R"({"dataList":[]})");

  auto manifest = b.LoadAsset<AssetBundleManifest>("assetbundlemanifest");
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->GetAllDependencies("a/b.jp"), (std::vector<std::string>{"c/d", "e/f"}));
  EXPECT_TRUE(manifest->GetAllDependencies("unknown").empty());
  EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"a/b.jp"}));

  // Four assets were added, and card.csv is the one text among them.
  EXPECT_EQ(b.LoadAllAssets().size(), 4u);
  EXPECT_EQ(b.LoadAllAssets(AssetType::Text).size(), 1u);
}

TEST(AssetBundleTest, UnloadKeepsOrEmptiesTheObjectsTakenFromIt) {
  for (bool withObjects : {false, true}) {
    SCOPED_TRACE(withObjects ? "unload with objects" : "unload keeping objects");
    auto bundle = AssetBundle::LoadFromMemory(SampleBundle());
    ASSERT_TRUE(bundle);
    // Taken before the unload, because afterwards the bundle gives no objects. Holding it shows
    // what the flag does to an object still in use.
    auto text = (*bundle)->LoadAsset<TextAsset>("Assets/AssetBundle/initial/master/card.csv");
    (*bundle)->Unload(withObjects);
    EXPECT_FALSE((*bundle)->isLoaded());
    EXPECT_TRUE((*bundle)->GetAllAssetNames().empty());
    EXPECT_EQ((*bundle)->LoadAsset<TextAsset>("blob"), nullptr);
    EXPECT_EQ(text->isUnloaded(), withObjects);
    EXPECT_EQ(text->text(), withObjects ? "" : "id,name\n1,Mio\n");
  }
}

TEST(AssetBundleTest, UnloadAllKeepsTheObjects) {
  auto first = AssetBundle::LoadFromMemory(SampleBundle());
  auto second = AssetBundle::LoadFromMemory(SampleBundle());
  ASSERT_TRUE(first && second);
  auto text = (*first)->LoadAsset<TextAsset>("Assets/AssetBundle/initial/master/card.csv");
  // The count is static and covers the whole process, so only a lower bound is checked here. After
  // UnloadAllAssetBundles it must be exactly 0.
  EXPECT_GE(AssetBundle::LoadedBundleCount(), 2u);
  AssetBundle::UnloadAllAssetBundles(false);
  EXPECT_EQ(AssetBundle::LoadedBundleCount(), 0u);
  EXPECT_FALSE((*second)->isLoaded());
  EXPECT_EQ(text->text(), "id,name\n1,Mio\n");
}

TEST(AssetBundleTest, GarbageAndCutFilesFailWithAnError) {
  const std::vector<uint8_t> good = SampleBundle();
  std::vector<std::pair<std::string, std::vector<uint8_t>>> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"text", {'h', 'e', 'l', 'l', 'o'}});
  // The cuts fall around the 24-byte header: 23 is one byte short of it, 24 leaves the header with
  // nothing behind it, 40 stops 16 bytes further on, and the last case loses just the final byte
  // of the file.
  for (size_t cut : {size_t{4}, size_t{23}, size_t{24}, size_t{40}, good.size() - 1}) {
    cases.push_back({"cut at " + std::to_string(cut), std::vector<uint8_t>(good.begin(), good.begin() + cut)});
  }
  std::vector<uint8_t> flipped = good;
  // 0x40 changes a single bit and the file keeps its length, so it is the index checksum that has
  // to notice.
  flipped[30] ^= 0x40;  // inside the index
  cases.push_back({"index byte changed", flipped});
  std::vector<uint8_t> scrambled = good;
  // The mask is not zero, so each of the first 100 bytes changes, the header included, while the
  // rest stays as written.
  for (size_t i = 0; i < 100; ++i) scrambled[i] ^= 0x5A;
  cases.push_back({"still scrambled", scrambled});
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_FALSE(bundle);
    EXPECT_EQ(bundle.error(), IoError::CorruptArchive);
    EXPECT_NE(bundle.message().find("Not a bundle file"), std::string::npos) << bundle.message();
  }
}

// Bytes changed at random in what the reader checks (the header's magic,
// version, count, index size and checksum, and the index the checksum
// covers) never load; changed in the payloads, which the download's hash
// guards, the bundle loads and its assets read or give none, never a crash.
TEST(AssetBundleTest, RandomBytesNeverLoadAndNeverCrash) {
  std::mt19937 random(11);  // NOLINT(cert-msc51-cpp): a fixed seed keeps the test repeatable
  const std::vector<uint8_t> good = SampleBundle();
  ASSERT_GT(good.size(), BundleFormat::kHeaderSize);
  // The index size is stored low byte first in header bytes 12 to 15: 2C 01 00 00 gives 44 + 256 =
  // 300. The top byte is widened before its shift, because a value of 128 or more shifted by 24
  // would not fit a 32-bit int.
  const std::size_t indexSize = good[12] | good[13] << 8 | good[14] << 16 | static_cast<std::size_t>(good[15]) << 24;
  const std::size_t payloadStart = BundleFormat::kHeaderSize + indexSize;
  ASSERT_LT(payloadStart, good.size());
  std::vector<std::size_t> checked;
  for (std::size_t at = 0; at < payloadStart; ++at) {
    // Offsets 6 and 7, and 20 up to the header's end, are left out: a file changed only there may
    // still load, which would break the first loop's ASSERT_FALSE.
    const bool unchecked = (at >= 6 && at < 8) || (at >= 20 && at < BundleFormat::kHeaderSize);  // flags, reserved
    if (!unchecked) checked.push_back(at);
  }
  for (int round = 0; round < 500; ++round) {
    SCOPED_TRACE(round);
    std::vector<uint8_t> bytes = good;
    for (int flips = 0; flips < 4; ++flips) {
      // A non-zero mask: every flip changes its byte.
      bytes[checked[random() % checked.size()]] ^= static_cast<uint8_t>(1 + random() % 255);
    }
    if (bytes == good) continue;  // two flips of one byte undid each other
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_FALSE(bundle);
    EXPECT_EQ(bundle.error(), IoError::CorruptArchive);
  }
  // These changes start at payloadStart, so header, index and checksum stay valid and the load
  // itself must succeed. LoadAllAssets then runs the payload readers; its result is ignored
  // because a damaged asset may give none.
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> bytes = good;
    for (int flips = 0; flips < 4; ++flips) {
      // Overwrites instead of flipping, so a byte may keep its value; that is harmless where
      // loading is expected to work.
      bytes[payloadStart + random() % (good.size() - payloadStart)] = static_cast<uint8_t>(random());
    }
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    ASSERT_TRUE(bundle) << bundle.message();
    (*bundle)->LoadAllAssets();
  }
}

TEST(AssetBundleTest, ManifestPayloadsThatDoNotReadGiveNone) {
  AssetBundleWriter writer;
  // Add stores the payload as given, so both Build and LoadFromMemory accept it. The damage shows
  // only when the manifest is asked for, as a null object.
  writer.Add("assetbundlemanifest", AssetType::Manifest, {'V', 'L', 'M', 'M', 9, 0, 0, 0});
  auto built = writer.Build();
  ASSERT_TRUE(built);
  auto bundle = AssetBundle::LoadFromMemory(std::move(*built));
  ASSERT_TRUE(bundle);
  EXPECT_EQ((*bundle)->LoadAsset<AssetBundleManifest>("assetbundlemanifest"), nullptr);
  EXPECT_FALSE(ManifestData::Parse({}));
}

// AddText reports nothing about the repeat; the refusal comes from Build, even though the two
// contents differ.
TEST(AssetBundleTest, WriterRefusesRepeatedNames) {
  AssetBundleWriter writer;
  writer.AddText("a", "1");
  writer.AddText("a", "2");
  EXPECT_FALSE(writer.Build());
}

}  // namespace
}  // namespace Velmo::Engine
