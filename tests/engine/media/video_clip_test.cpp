/*
 * Checks that the length of a movie is read from its header box, and that damaged or foreign bytes
 * give a specific error instead of a clip. The helpers in movie_bytes.h build small files box by
 * box, and several tests then overwrite single bytes at offsets that follow from the box sizes.
 * One test reads the opening movie from the content directory, and the last goes through an asset
 * bundle.
 */
#include "engine/media/video_clip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/io/asset_bundle.h"
#include "engine/io/asset_bundle_writer.h"
#include "tests/engine/media/movie_bytes.h"

namespace Velmo::Engine {
namespace {

using namespace Testing;

TEST(VideoClipTest, LengthComesFromTheMovieHeader) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    double length;
  };
  // A box whose size is 0 runs to the end of the file; size 1 carries a
  // 64-bit size after the type.
  std::vector<std::uint8_t> toTheEnd = Concat({FileType(), MovieBox("moov", MovieHeader(600, 900))});
  // The type box is 20 bytes long, so the size field of moov is bytes 20 to 23. A size of 0 works
  // here because moov is the last box.
  const size_t moovAt = FileType().size();
  toTheEnd[moovAt] = toTheEnd[moovAt + 1] = toTheEnd[moovAt + 2] = toTheEnd[moovAt + 3] = 0;
  std::vector<std::uint8_t> large;
  PutBe32(large, 1);
  large.insert(large.end(), {'f', 'r', 'e', 'e'});
  // The 64-bit size counts the whole box: 4 bytes of size, 4 of type, 8 for this field and 8 of
  // payload.
  PutBe64(large, 24);
  large.resize(24, 0);
  const Case cases[] = {
      {"version 0", Movie(1000, 3000), 3.0},
      {"version 1", Movie(90000, 45000, 1), 0.5},
      {"zero duration", Movie(30, 0), 0.0},
      {"moov to the end of the file", toTheEnd, 1.5},
      {"a box with a 64-bit size first",
       Concat({FileType(), large, MovieBox("moov", Concat({MovieBox("trak", {}), MovieHeader(10, 25)}))}), 2.5},
  };
  // Length is duration over scale, so 45000 at 90000 a second gives 0.5. In the last case the
  // reader has to step over both the large box and an empty trak to find the header.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = ReadMovieClip("m", c.bytes);
    ASSERT_TRUE(clip) << clip.message();
    EXPECT_EQ(clip->name, "m");
    EXPECT_DOUBLE_EQ(clip->length, c.length);
  }
}

TEST(VideoClipTest, TheContentSetsOpeningMovieLastsThreeSeconds) {
  std::ifstream file(VELMO_CONTENT_DIR "/movie/opening.mp4", std::ios::binary);
  // Stops here when the file can't be opened; otherwise its empty bytes would show up as NotMovie
  // and hide the cause.
  ASSERT_TRUE(file);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto clip = ReadMovieClip("opening", bytes);
  ASSERT_TRUE(clip) << clip.message();
  EXPECT_DOUBLE_EQ(clip->length, 3.0);
}

TEST(VideoClipTest, MalformedDataIsAClearError) {
  std::vector<std::uint8_t> shortHeader = MovieBox("mvhd", {0, 0, 0, 0, 1, 2});
  std::vector<std::uint8_t> version2 = MovieHeader(1000, 1000);
  // Byte 8 follows the box's size and type and holds the header version.
  version2[8] = 2;
  std::vector<std::uint8_t> overlong = Movie(1000, 3000);
  // The lowest byte of the size goes from 20 to 240, while the whole file has 208 bytes.
  overlong[3] = 0xF0;  // the type box claims more than the file holds
  std::vector<std::uint8_t> childPastParent = Concat({FileType(), MovieBox("moov", MovieHeader(1000, 1000))});
  // The size of mvhd is at bytes 28 to 31, and 31 is its lowest. It grows from 108 to 112, but
  // moov has room for only 108 bytes of children.
  childPastParent[FileType().size() + 11] += 4;  // mvhd longer than moov
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    VideoClipError error;
  };
  const Case cases[] = {
      {"empty", {}, VideoClipError::NotMovie},
      {"a WAVE file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, VideoClipError::NotMovie},
      {"no movie box", Concat({FileType(), MovieBox("mdat", {1, 2, 3})}), VideoClipError::NoHeader},
      {"movie box without header", Concat({FileType(), MovieBox("moov", MovieBox("trak", {}))}),
       VideoClipError::NoHeader},
      {"zero time scale", Movie(0, 3000), VideoClipError::BadHeader},
      {"header too short", Concat({FileType(), MovieBox("moov", shortHeader)}), VideoClipError::BadHeader},
      {"unknown header version", Concat({FileType(), MovieBox("moov", version2)}), VideoClipError::BadHeader},
      {"box past the end", overlong, VideoClipError::Truncated},
      {"child past its parent", childPastParent, VideoClipError::Truncated},
      {"cut inside a box head", Concat({FileType(), {0, 0, 0}}), VideoClipError::Truncated},
  };
  // A zero scale is BadHeader, since no length can be worked out from it, while a zero duration is
  // valid. Three stray bytes after a whole box are Truncated, not NoHeader.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = ReadMovieClip("bad", c.bytes);
    ASSERT_FALSE(clip);
    EXPECT_EQ(clip.error(), c.error) << clip.message();
    EXPECT_NE(clip.message().find("video clip \"bad\""), std::string::npos) << clip.message();
  }
}

TEST(VideoClipTest, ABundlesBytesAssetIsAClip) {
  AssetBundleWriter writer;
  writer.Add("opening", AssetType::Bytes, Movie(1000, 1500));
  writer.AddText("notes", "not a movie");
  auto built = writer.Build();
  ASSERT_TRUE(built) << built.message();
  auto bundle = AssetBundle::LoadFromMemory(std::move(*built));
  ASSERT_TRUE(bundle) << bundle.message();
  auto clip = LoadVideoClip((*bundle)->LoadAsset("opening", AssetType::Bytes).get());
  ASSERT_TRUE(clip) << clip.message();
  EXPECT_DOUBLE_EQ(clip->length, 1.5);
  // A text asset is not refused for its type; its bytes fail as a movie. With no asset at all the
  // error is Missing.
  EXPECT_EQ(LoadVideoClip((*bundle)->LoadAsset("notes", AssetType::Text).get()).error(), VideoClipError::NotMovie);
  EXPECT_EQ(LoadVideoClip(nullptr).error(), VideoClipError::Missing);
}

}  // namespace
}  // namespace Velmo::Engine
