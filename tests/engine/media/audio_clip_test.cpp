/*
 * Checks that WAVE bytes held in memory become a clip with the right rate, channels and length, or
 * else one specific error. Wave() makes the inputs, apart from the title music, which is read from
 * the content directory. The last test takes the same kind of bytes through an asset bundle and
 * through the built-in resources, a shared registry that it fills and then clears.
 */
#include "engine/media/audio_clip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/resources.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/asset_bundle_writer.h"
#include "tests/engine/media/wave_bytes.h"

namespace Velmo::Engine {
namespace {

using Testing::Wave;

TEST(AudioClipTest, LengthComesFromTheHeader) {
  auto clip = ReadWaveClip("a", Wave(8000, 1, 4000));
  ASSERT_TRUE(clip) << clip.message();
  EXPECT_EQ((*clip)->name, "a");
  EXPECT_EQ((*clip)->sampleRate, 8000u);
  EXPECT_DOUBLE_EQ((*clip)->length, 0.5);

  // The third argument counts frames, not single samples: 3000 frames at 1000 a second last 3 s,
  // although two channels hold 6000 samples. The extra chunk must not add to the length.
  auto stereo = ReadWaveClip("b", Wave(1000, 2, 3000, /*extraChunk=*/true));
  ASSERT_TRUE(stereo) << stereo.message();
  EXPECT_EQ((*stereo)->channels, 2);
  EXPECT_DOUBLE_EQ((*stereo)->length, 3.0);
}

TEST(AudioClipTest, TheContentSetsTitleMusicIsOneSecond) {
  std::ifstream file(VELMO_CONTENT_DIR "/music/title.wav", std::ios::binary);
  ASSERT_TRUE(file);
  // The inner parentheses keep this from being parsed as a function declaration. The stream buffer
  // iterators copy every byte, whitespace included.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto clip = ReadWaveClip("title", bytes);
  ASSERT_TRUE(clip) << clip.message();
  EXPECT_DOUBLE_EQ((*clip)->length, 1.0);
}

TEST(AudioClipTest, MalformedDataIsAClearError) {
  const std::vector<std::uint8_t> good = Wave(8000, 1, 100);
  // Each call damages one byte of a fresh copy, so good stays intact for the cases that follow.
  auto with = [&](size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> b = good;
    b[at] = value;
    return b;
  };
  // Offsets in the file made by Wave(): fmt chunk at 12, its body at 20,
  // data chunk head at 36.
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    AudioClipError error;
  } cases[] = {
      {"empty", {}, AudioClipError::NotWave},
      {"not riff", with(0, 'X'), AudioClipError::NotWave},
      {"not wave", with(8, 'X'), AudioClipError::NotWave},
      {"head only", std::vector<std::uint8_t>(good.begin(), good.begin() + 12), AudioClipError::NoFormat},
      {"format cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 30), AudioClipError::Truncated},
      {"short format", with(16, 8), AudioClipError::NoFormat},
      {"mp3 inside", with(20, 0x55), AudioClipError::Unsupported},
      {"no channels", with(22, 0), AudioClipError::BadFormat},
      {"zero rate",
       [&] {
         auto b = good;
         // The rate is a 32-bit field at 24 to 27. 8000 is 0x1F40 and fills two of its bytes, so
         // clearing just one would leave a rate above zero.
         for (size_t i = 24; i < 28; ++i) b[i] = 0;
         return b;
       }(),
       AudioClipError::BadFormat},
      {"zero block", with(32, 0), AudioClipError::BadFormat},
      {"data overrun", with(43, 0x7F), AudioClipError::Truncated},
      {"no data", std::vector<std::uint8_t>(good.begin(), good.begin() + 36), AudioClipError::NoData},
      {"data first", with(12, 'x'), AudioClipError::NoFormat},
  };
  // Some neighbouring cases differ only in the error. A format chunk cut at byte 30 is Truncated,
  // but one that declares just 8 bytes is NoFormat. Byte 43 is the top of the little-endian data
  // size, so 0x7F there claims about 2 GB.
  for (const Case& c : cases) {
    auto clip = ReadWaveClip("bad", c.bytes);
    ASSERT_FALSE(clip) << c.what;
    EXPECT_EQ(clip.error(), c.error) << c.what << ": " << clip.message();
    EXPECT_NE(clip.message().find("bad"), std::string::npos) << c.what;
  }
}

TEST(AudioClipTest, LoadsFromABundleOrTheBuiltInResources) {
  AssetBundleWriter writer;
  writer.Add("title", AssetType::Bytes, Wave(100, 1, 250));
  writer.Add("words", AssetType::Text, std::vector<std::uint8_t>{'h', 'i'});
  auto built = writer.Build();
  ASSERT_TRUE(built) << built.message();
  auto bundle = AssetBundle::LoadFromMemory(std::move(*built));
  ASSERT_TRUE(bundle) << bundle.message();
  auto clip = LoadAudioClip((*bundle)->LoadAsset("title", AssetType::Bytes).get());
  ASSERT_TRUE(clip) << clip.message();
  EXPECT_EQ((*clip)->name, "title");
  EXPECT_DOUBLE_EQ((*clip)->length, 2.5);
  // The text asset is reported by what its bytes are, not by its asset type.
  EXPECT_EQ(LoadAudioClip((*bundle)->LoadAsset("words", AssetType::Text).get()).error(), AudioClipError::NotWave);
  EXPECT_EQ(LoadAudioClip(nullptr).error(), AudioClipError::Missing);

  Resources::RegisterBytes("audio/bgm/tune", Wave(10, 1, 5));
  auto builtIn = LoadAudioClipFromResources("audio/bgm/tune");
  ASSERT_TRUE(builtIn) << builtIn.message();
  // The clip is named after the last part of the resource path.
  EXPECT_EQ((*builtIn)->name, "tune");
  EXPECT_EQ(LoadAudioClipFromResources("audio/bgm/none").error(), AudioClipError::Missing);
  // The registry outlives this test, so the tune is removed before another test can find it.
  Resources::Clear();
}

}  // namespace
}  // namespace Velmo::Engine
