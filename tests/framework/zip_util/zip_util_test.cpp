/*
 * Packs small sets of named byte entries and reads them back, checking contents, entry order and
 * the error code of each refusal. Archives come either from ZipUtil::Zip, as files in a temporary
 * folder, or from the engine's ZipArchive::WriteMemory, as bytes in memory. The second route also
 * builds inputs that ZipUtil itself will not write, such as repeated names. Refused writes are
 * followed by a check that no output file exists.
 */
#include "framework/util/zip_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/io/file_system.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Util {
namespace {

using Engine::IoError;
using Testing::Bytes;
using Testing::TempFolder;
using Testing::WriteText;

// Keeps the order of the entries, so comparing the result checks order as well as names.
std::vector<std::string> Names(const ZipFiles& files) {
  std::vector<std::string> names;
  for (const auto& entry : files) names.push_back(entry.name);
  return names;
}

TEST(ZipUtil, UnzipFromPathBytesAndStreamAgree) {
  TempFolder dir;
  // The names are deliberately out of alphabetical order, so a reader that sorted its entries
  // would fail the comparison below.
  const ZipFiles files = {{"z_first.csv", Bytes("id\n1\n")}, {"a/b.txt", Bytes("b")}};
  ASSERT_TRUE(ZipUtil::Zip(dir / "pack.zip", files, "pw"));

  auto fromPath = ZipUtil::Unzip(dir / "pack.zip", "pw");
  // ASSERT ends the test here on failure, so the dereference below never touches a result without
  // a value.
  ASSERT_TRUE(fromPath) << fromPath.message();
  EXPECT_EQ(Names(*fromPath), (std::vector<std::string>{"z_first.csv", "a/b.txt"}));

  const auto bytes = Engine::FileSystem::ReadAll(dir / "pack.zip").value();
  auto fromBytes = ZipUtil::Unzip(std::span<const uint8_t>(bytes), "pw");
  ASSERT_TRUE(fromBytes);
  std::istringstream stream(std::string(bytes.begin(), bytes.end()));
  auto fromStream = ZipUtil::Unzip(stream, "pw");
  ASSERT_TRUE(fromStream);
  for (const ZipFiles* read : {&*fromBytes, &*fromStream}) {
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(*ZipUtil::Find(*read, "a/b.txt"), Bytes("b"));
    EXPECT_EQ(ZipUtil::Find(*read, "missing"), nullptr);
  }
}

TEST(ZipUtil, FetchCSVGivesTheFirstEntryAsText) {
  auto bytes = Engine::ZipArchive::WriteMemory(
      {{"card.csv", Bytes("\xEF\xBB\xBFid,name\n1,\xE5\x90\x8D\n")}, {"other.csv", Bytes("x")}}, {.password = "pw"});
  ASSERT_TRUE(bytes);
  auto text = ZipUtil::FetchCSV(*bytes, "pw");
  ASSERT_TRUE(text) << text.message();
  // The mark stays: the table reader decides what to do with it.
  EXPECT_EQ(*text, "\xEF\xBB\xBFid,name\n1,\xE5\x90\x8D\n");

  // A name ending in a slash is a folder entry. The archive is valid but holds no file to return,
  // hence NotFound and not an empty text.
  auto empty = Engine::ZipArchive::WriteMemory({{"only/", {}}});
  ASSERT_TRUE(empty);
  EXPECT_EQ(ZipUtil::FetchCSV(*empty).error(), IoError::NotFound);
  EXPECT_EQ(ZipUtil::FetchCSV(*bytes, "bad").error(), IoError::WrongPassword);
  EXPECT_EQ(ZipUtil::FetchCSV(Bytes("id,name\n")).error(), IoError::CorruptArchive);
}

TEST(ZipUtil, DuplicateNamesAreRefused) {
  // WriteMemory accepts the repeated name, which lets the reading side be tested apart from the
  // refusal in Zip.
  auto bytes = Engine::ZipArchive::WriteMemory({{"same", Bytes("1")}, {"same", Bytes("2")}});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(ZipUtil::Unzip(std::span<const uint8_t>(*bytes)).error(), IoError::CorruptArchive);
  TempFolder dir;
  EXPECT_EQ(ZipUtil::Zip(dir / "dup.zip", ZipFiles{{"same", {}}, {"same", {}}}).error(), IoError::InvalidArgument);
  EXPECT_FALSE(std::filesystem::exists(dir / "dup.zip"));
}

TEST(ZipUtil, IsZipFile) {
  auto bytes = Engine::ZipArchive::WriteMemory({{"a", Bytes("a")}});
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(ZipUtil::IsZipFile(*bytes));
  // Starts with the local header signature but has no archive behind it, so matching the first
  // four bytes is not enough.
  EXPECT_FALSE(ZipUtil::IsZipFile(Bytes("PK\x03\x04 not really")));
  EXPECT_FALSE(ZipUtil::IsZipFile({}));
}

TEST(ZipUtil, ZipFilesAndFoldersFromDisk) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "logs/old");
  WriteText(dir / "logs/b.txt", "b");
  WriteText(dir / "logs/old/a.txt", "a");
  WriteText(dir / "single.txt", "single");
  ASSERT_TRUE(ZipUtil::Zip(dir / "out.zip", {dir / "single.txt", dir / "logs"}, "pw"));

  auto reader = Engine::ZipReader::OpenFile(dir / "out.zip");
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->EntryCount(), 5u);  // the two folders are entries too
  auto read = ZipUtil::FetchFiles(*reader, "pw");
  ASSERT_TRUE(read) << read.message();
  // Of the five entries, logs/ and logs/old/ are dropped, leaving three files. Names start at the
  // last part of each given path, and the given order is kept.
  EXPECT_EQ(Names(*read), (std::vector<std::string>{"single.txt", "logs/b.txt", "logs/old/a.txt"}));
  EXPECT_EQ(*ZipUtil::Find(*read, "logs/old/a.txt"), Bytes("a"));

  EXPECT_EQ(ZipUtil::Zip(dir / "bad.zip", {dir / "missing.txt"}).error(), IoError::NotFound);
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.zip"));
}

// The general-purpose flag of the first entry's local header.
uint16_t FirstEntryFlags(const std::vector<uint8_t>& archive) {
  // The flag is little-endian at offset 6, after the four-byte signature and two-byte version:
  // bytes 00 08 give 0x0800. This needs an archive that begins with a local header; at() throws if
  // it is too short.
  return static_cast<uint16_t>(archive.at(6) | (archive.at(7) << 8));
}

TEST(ZipUtil, EntryNamesInAnotherEncodingAreNotMarkedUtf8) {
  TempFolder dir;
  const ZipFiles files = {{"名前.csv", Bytes("a")}};
  ASSERT_TRUE(ZipUtil::Zip(dir / "utf8.zip", files));
  ASSERT_TRUE(ZipUtil::Zip(dir / "sjis.zip", files, "", *TextEncoding::Named("SHIFT_JIS")));

  const auto utf8 = Engine::FileSystem::ReadAll(dir / "utf8.zip").value();
  const auto sjis = Engine::FileSystem::ReadAll(dir / "sjis.zip").value();
  // Bit 11 (0x800) declares the entry name to be UTF-8.
  EXPECT_NE(FirstEntryFlags(utf8) & 0x800, 0);
  EXPECT_EQ(FirstEntryFlags(sjis) & 0x800, 0);
  EXPECT_EQ(Names(ZipUtil::Unzip(dir / "utf8.zip").value()), std::vector<std::string>{"名前.csv"});
  // Without the flag the name comes back as its stored Shift_JIS bytes, not converted to UTF-8.
  EXPECT_EQ(Names(ZipUtil::Unzip(dir / "sjis.zip").value()), std::vector<std::string>{"\x96\xBC\x91\x4F.csv"});
}

TEST(ZipUtil, TheLevelIsHonouredAndChecked) {
  TempFolder dir;
  const ZipFiles files = {{"a.txt", std::vector<uint8_t>(size_t{64} * 1024, 'a')}};
  ASSERT_TRUE(ZipUtil::Zip(dir / "stored.zip", files, "", TextEncoding::UTF8(), 0));
  ASSERT_TRUE(ZipUtil::Zip(dir / "best.zip", files));
  // Level 0 stores the 65536 bytes uncompressed, so the headers push the file above that size.
  EXPECT_GT(std::filesystem::file_size(dir / "stored.zip"), 64u * 1024);
  EXPECT_LT(std::filesystem::file_size(dir / "best.zip"), 4u * 1024);
  EXPECT_EQ(*ZipUtil::Find(ZipUtil::Unzip(dir / "stored.zip").value(), "a.txt"), files[0].data);
  // The values just outside deflate's levels 0 to 9. zlib's own -1 for the default level is
  // refused too.
  for (int level : {-1, 10}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(ZipUtil::Zip(dir / "bad.zip", files, "", TextEncoding::UTF8(), level).error(), IoError::InvalidArgument);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.zip"));
}

}  // namespace
}  // namespace Velmo::Util
