// Sprites in bundles: the name, the pixel size and the encoded picture read
// back; size fields that do not read or are out of range make the whole
// file a corrupt bundle with a text naming the sprite, and the writer
// refuses to write them.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/asset_bundle.h"
#include "engine/io/asset_bundle_format.h"
#include "engine/io/asset_bundle_writer.h"

namespace Velmo::Engine {
namespace {

const std::vector<uint8_t> kPng{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 1, 2, 3};

TEST(SpriteAssetTest, ReadsBackNameSizeAndPicture) {
  AssetBundleWriter writer;
  writer.AddText("note", "not a picture");
  writer.AddSprite("301", 64, 32, kPng);
  auto built = writer.Build();
  ASSERT_TRUE(built) << built.message();
  auto bundle = AssetBundle::LoadFromMemory(std::move(*built));
  ASSERT_TRUE(bundle) << bundle.message();
  auto sprite = (*bundle)->LoadAsset<SpriteAsset>("301");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width(), 64);
  EXPECT_EQ(sprite->height(), 32);
  EXPECT_EQ(std::vector<uint8_t>(sprite->picture().begin(), sprite->picture().end()), kPng);
  EXPECT_EQ((*bundle)->LoadAsset<SpriteAsset>("note"), nullptr) << "a text is not a sprite";
  EXPECT_EQ((*bundle)->LoadAllAssets(AssetType::Sprite).size(), 1u);
  (*bundle)->Unload(true);
  EXPECT_TRUE(sprite->isUnloaded());
  EXPECT_EQ(sprite->width(), 0);
  EXPECT_TRUE(sprite->picture().empty());
}

TEST(SpriteAssetTest, BadSizeFieldsMakeACorruptBundle) {
  struct Case {
    const char* what;
    std::vector<uint8_t> payload;
    const char* error;
  };
  const std::vector<uint8_t> zeroWidth = SpriteAsset::Encode(0, 5, kPng);
  const std::vector<uint8_t> tooTall = SpriteAsset::Encode(5, SpriteAsset::kMaxSide + 1, kPng);
  const Case cases[] = {
      {"no size fields", {}, "shorter than its size fields"},
      {"half a size field", {1, 0, 0, 0, 1}, "shorter than its size fields"},
      {"a side of 0", zeroWidth, "size 0x5 out of range"},
      {"a side past the largest", tooTall, "out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AssetBundleWriter writer;
    writer.Add("pic", AssetType::Sprite, c.payload);
    auto refused = writer.Build();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find(c.error), std::string::npos) << refused.message();

    // The same file written around the writer's check: the reader refuses it.
    AssetBundleWriter plain;
    plain.Add("pic", AssetType::Bytes, c.payload);
    auto file = plain.Build();
    ASSERT_TRUE(file);
    (*file)[24] = static_cast<uint8_t>(AssetType::Sprite);  // the first index entry's type
    // The index checksum covers the type byte: fix it so only the payload is wrong.
    const uint32_t crc =
        BundleFormat::Crc32(std::span<const uint8_t>(*file).subspan(24, file->size() - 24 - c.payload.size()));
    std::memcpy(file->data() + 16, &crc, 4);
    auto bundle = AssetBundle::LoadFromMemory(std::move(*file));
    ASSERT_FALSE(bundle);
    EXPECT_EQ(bundle.error(), IoError::CorruptArchive);
    EXPECT_NE(bundle.message().find("sprite 'pic'"), std::string::npos) << bundle.message();
  }
}

}  // namespace
}  // namespace Velmo::Engine
