/*
 * Checks writing and reading zip archives, first against the library's own output and then against
 * python3 and the zip tool. The in-memory tests build bytes with WriteMemory, change or damage
 * some of them, and compare what ReadMemory gives with the entries or the error expected.
 * SampleEntries feeds the round trip, password, file and python reading tests, so a change to a
 * sample reaches all four. Tests that need files work in a TempFolder of their own and do not
 * depend on run order.
 */
#include "engine/io/zip_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "engine/io/file_system.h"
#include "tests/engine/io/temp_folder.h"

namespace Velmo::Engine {
namespace {

using Testing::Bytes;
using Testing::CommandExists;
using Testing::RunCommand;
using Testing::ShellQuote;
using Testing::TempFolder;
using Testing::WriteText;

// The standard fixes the sequence of std::mt19937, so one seed gives the same bytes on each run
// and a failure can be repeated. The cast keeps the low 8 bits of each draw.
std::vector<uint8_t> NoisyBytes(size_t size, uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<uint8_t> bytes(size);
  for (auto& b : bytes) b = static_cast<uint8_t>(random());
  return bytes;
}

// Entries that cover the shapes that matter: text, an empty file, names
// with folders and non-ASCII letters, data that does not compress.
std::vector<ZipEntry> SampleEntries() {
  // The rows repeat much of their text, so this entry gives deflate long matches to work on, in
  // contrast to noise.bin.
  std::string table = "id,name,value\n";
  for (int i = 0; i < 2000; ++i) table += std::to_string(i) + ",name" + std::to_string(i) + ",1.5\n";
  return {
      {"master/card.csv", Bytes(table)},
      {"empty.txt", {}},
      {"\xE6\x96\x87\xE5\xAD\x97/\xC3\xA9t\xC3\xA9.txt", Bytes("caf\xC3\xA9")},
      {"noise.bin", NoisyBytes(100'000, 7)},
  };
}

// Entries are compared by position, so a different order fails too. The ASSERT on the sizes leaves
// only this helper: it keeps the loop from indexing past a shorter list, while the calling test
// goes on.
void ExpectSameEntries(const std::vector<ZipEntry>& actual, const std::vector<ZipEntry>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(actual[i].name, expected[i].name);
    EXPECT_EQ(actual[i].data, expected[i].data);
  }
}

// Gives two lower-case digits per byte, the form python's bytes.hex() prints. The loop variable
// has to be unsigned: a plain char may be signed, and a byte such as 0xC3 would then give a
// negative index. Here 0xC3 >> 4 is 12 and 0xC3 & 15 is 3, which gives "c3".
std::string Hex(std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(ZipArchive, RoundTripWithAndWithoutPassword) {
  const auto entries = SampleEntries();
  for (const std::string password : {"", "p@ss w0rd"}) {
    SCOPED_TRACE("password '" + password + "'");
    auto bytes = ZipArchive::WriteMemory(entries, {.password = password});
    // The result is dereferenced below, so a failed write has to end the test here.
    ASSERT_TRUE(bytes) << bytes.message();
    EXPECT_TRUE(ZipArchive::IsZip(*bytes));
    auto read = ZipArchive::ReadMemory(*bytes, password);
    ASSERT_TRUE(read) << read.message();
    ExpectSameEntries(*read, entries);
  }
}

TEST(ZipArchive, FoldersAreSkippedOnRead) {
  auto bytes = ZipArchive::WriteMemory({{"dir/", {}}, {"dir/file", Bytes("x")}, {"top", Bytes("y")}});
  ASSERT_TRUE(bytes);
  auto reader = ZipReader::OpenMemory(*bytes);
  ASSERT_TRUE(reader);
  // The reader counts the folder entry, which ReadEntries then leaves out: three in the archive,
  // two read.
  EXPECT_EQ(reader->EntryCount(), 3u);
  auto read = reader->ReadEntries();
  ASSERT_TRUE(read);
  ExpectSameEntries(*read, {{"dir/file", Bytes("x")}, {"top", Bytes("y")}});
}

// An archive of no entries (or only folders, read back and written again)
// is its end record alone; it reads back as no entries, from memory and
// from a file, with or without a comment after the record.
TEST(ZipArchive, AnArchiveOfNoEntriesReadsBack) {
  auto bytes = ZipArchive::WriteMemory({});
  ASSERT_TRUE(bytes) << bytes.message();
  EXPECT_TRUE(ZipArchive::IsZip(*bytes));
  auto read = ZipArchive::ReadMemory(*bytes, "unused");
  ASSERT_TRUE(read) << read.message();
  EXPECT_TRUE(read->empty());

  std::vector<uint8_t> commented = *bytes;
  // Bytes 20 and 21 of the end record hold the comment length, low byte first. With no entries the
  // record starts at byte 0, so index 20 is that field, and 3 matches the letters appended next.
  commented[20] = 3;
  for (const char c : std::string("abc")) commented.push_back(static_cast<uint8_t>(c));
  EXPECT_TRUE(ZipArchive::ReadMemory(commented));
  TempFolder dir;
  ASSERT_TRUE(ZipArchive::WriteFile(dir / "empty.zip", {}, {}));
  auto fromFile = ZipArchive::ReadFile(dir / "empty.zip");
  ASSERT_TRUE(fromFile) << fromFile.message();
  EXPECT_TRUE(fromFile->empty());

  // A record that does not describe an empty archive is still damage.
  std::vector<uint8_t> counted = *bytes;
  // Byte 8 is the low byte of an entry count, so the record now claims an entry although no
  // directory stands before it.
  counted[8] = 1;
  EXPECT_EQ(ZipArchive::ReadMemory(counted).error(), IoError::CorruptArchive);
  // The comment length still says 3 while four letters follow, so the record no longer ends where
  // the data does.
  commented.push_back('d');
  EXPECT_EQ(ZipArchive::ReadMemory(commented).error(), IoError::CorruptArchive);
}

TEST(ZipArchive, PasswordErrors) {
  auto bytes = ZipArchive::WriteMemory(SampleEntries(), {.password = "right"});
  ASSERT_TRUE(bytes);
  EXPECT_EQ(ZipArchive::ReadMemory(*bytes, "wrong").error(), IoError::WrongPassword);
  // Differs from the real password only in the case of one letter.
  EXPECT_EQ(ZipArchive::ReadMemory(*bytes, "Right").error(), IoError::WrongPassword);
  // A missing password has an error of its own, so a caller can tell "ask for one" from "ask
  // again".
  EXPECT_EQ(ZipArchive::ReadMemory(*bytes).error(), IoError::PasswordRequired);
  // A password given for an archive without protection is not needed and
  // does not get in the way.
  auto plain = ZipArchive::WriteMemory(SampleEntries());
  ASSERT_TRUE(plain);
  EXPECT_TRUE(ZipArchive::ReadMemory(*plain, "unused"));
}

TEST(ZipArchive, WriteFileAndReadFile) {
  TempFolder dir;
  const auto entries = SampleEntries();
  ASSERT_TRUE(ZipArchive::WriteFile(dir / "out.zip", entries, {.password = "pw"}));
  auto read = ZipArchive::ReadFile(dir / "out.zip", "pw");
  ASSERT_TRUE(read) << read.message();
  ExpectSameEntries(*read, entries);
  // A file that is not there and a file that holds no archive give different errors.
  EXPECT_EQ(ZipArchive::ReadFile(dir / "missing.zip").error(), IoError::NotFound);
  WriteText(dir / "text.zip", "plain text, no archive");
  EXPECT_EQ(ZipArchive::ReadFile(dir / "text.zip").error(), IoError::CorruptArchive);
}

TEST(ZipArchive, RejectsNamesTheFormatCannotHold) {
  // A zip header keeps the length of a name in 16 bits, so 65,535 bytes is the most it can record
  // and 70,000 does not fit.
  const std::string longName(70'000, 'n');
  // The explicit length 3 keeps the zero byte. Built from the literal alone, the string would end
  // after "a" and be a valid name.
  for (const std::string& name : {std::string(), longName, std::string("a\0b", 3)}) {
    EXPECT_EQ(ZipArchive::WriteMemory({{name, Bytes("x")}}).error(), IoError::InvalidArgument);
  }
}

std::vector<uint8_t> ValidArchive() {
  return ZipArchive::WriteMemory({{"a.csv", Bytes(std::string(3000, 'a') + "tail")}, {"b.txt", Bytes("second entry")}})
      .value();
}

TEST(ZipArchive, DamagedArchivesGiveErrors) {
  const std::vector<uint8_t> valid = ValidArchive();
  // keep must not be more than valid.size(). Dropping 20 bytes leaves two of the end record's 22,
  // so even its four-byte signature is broken.
  auto truncated = [&](size_t keep) { return std::vector<uint8_t>(valid.begin(), valid.begin() + keep); };
  // XOR with 0x5A turns over four bits, so the byte is sure to change. The case below uses byte
  // 40: the first local header takes 30 bytes and the name "a.csv" 5, so without an extra field
  // the data starts at byte 35.
  auto flipped = [&](size_t at) {
    auto copy = valid;
    copy[at] ^= 0x5A;
    return copy;
  };
  // The end record sits in the last 22 bytes; its bytes 16-19 hold the
  // offset of the central directory.
  auto badDirectoryOffset = valid;
  // Gives the offset 0xF0F0F0F0, about 4 billion, far past the end of this small archive.
  for (size_t i = 0; i < 4; ++i) badDirectoryOffset[valid.size() - 22 + 16 + i] = 0xF0;

  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    bool opens;  // whether the directory still reads
  } cases[] = {
      {"empty", {}, false},
      {"not a zip", Bytes("PK but nothing else of an archive"), false},
      {"cut in half", truncated(valid.size() / 2), false},
      {"end record cut", truncated(valid.size() - 20), false},
      {"directory offset past the end", badDirectoryOffset, false},
      {"compressed data damaged", flipped(40), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // IsZip has to agree with whether the directory reads. Damaged entry data therefore still
    // counts as a zip, and the fault shows only when ReadMemory unpacks the entry.
    EXPECT_EQ(ZipArchive::IsZip(c.bytes), c.opens);
    auto read = ZipArchive::ReadMemory(c.bytes);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error(), IoError::CorruptArchive) << read.message();
  }
}

// Every single damaged byte, in the data and in every header, ends in a
// result; none may crash or read out of bounds (the sanitizer build checks).
TEST(ZipArchive, EverySingleByteDamageEndsInAResult) {
  for (const std::string password : {"", "pw"}) {
    SCOPED_TRACE("password '" + password + "'");
    const std::vector<uint8_t> valid =
        ZipArchive::WriteMemory({{"x.txt", Bytes("hello hello hello")}, {"d/", {}}}, {.password = password}).value();
    int failures = 0;
    for (size_t at = 0; at < valid.size(); ++at) {
      // The masks turn over the lowest bit, the highest bit and all eight. None is zero, so copy
      // differs from valid in each round.
      for (uint8_t mask : {0x01, 0x80, 0xFF}) {
        auto copy = valid;
        copy[at] ^= mask;
        auto read = ZipArchive::ReadMemory(copy, password);
        if (!read) {
          ++failures;
          EXPECT_FALSE(read.message().empty());
        }
      }
    }
    // A changed byte may have no bearing on the result, so single reads may succeed. The test asks
    // only that some fail and that each failure carries a message.
    EXPECT_GT(failures, 0);
  }
}

// Fixture for exchanging archives with outside programs. A skip in SetUp keeps the test body from
// running, so the tests need no python3 check of their own; the zip tool test shares this
// condition and adds one for zip. gtest builds a new fixture for each test, so dir is a fresh
// folder each time.
class ZipInteropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CommandExists("python3")) GTEST_SKIP() << "python3 is not installed";
  }
  TempFolder dir;
};

// python3's zipfile decrypts the traditional scheme; what it reads from our
// archive must be what we wrote, with every entry marked as protected.
TEST_F(ZipInteropTest, OurProtectedArchiveReadsInPython) {
  const auto entries = SampleEntries();
  const std::string archive = dir / "ours.zip";
  ASSERT_TRUE(ZipArchive::WriteFile(archive, entries, {.password = "s3cret"}));
  // Prints one line per entry: name in hex, lowest flag bit, compression method, data in hex. Hex
  // keeps spaces and binary bytes from breaking the split into fields. Empty data is printed as
  // "-", because an empty field would vanish and the next read would take the following line's
  // name.
  WriteText(dir / "list.py",
            "import sys, zipfile\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "for info in z.infolist():\n"
            "    data = z.read(info, pwd=sys.argv[2].encode())\n"
            "    print(info.filename.encode('utf-8').hex(), info.flag_bits & 1,\n"
            "          info.compress_type, data.hex() or '-')\n");
  // 2>&1 adds python's error text to the output, so a failed run shows its traceback in the
  // assertion message.
  auto run = RunCommand("python3 " + ShellQuote(dir / "list.py") + " " + ShellQuote(archive) + " s3cret 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;

  std::istringstream lines(run.output);
  for (const ZipEntry& entry : entries) {
    SCOPED_TRACE(entry.name);
    std::string nameHex, dataHex;
    int encrypted = 0, method = 0;
    // The >> operator skips spaces and line ends, so four reads take one printed line. Line and
    // entry are paired by position, which checks the order as well.
    ASSERT_TRUE(lines >> nameHex >> encrypted >> method >> dataHex);
    EXPECT_EQ(nameHex, Hex(entry.name));
    // Holds for empty.txt too: an entry without data is still marked as protected.
    EXPECT_EQ(encrypted, 1);
    EXPECT_EQ(method, 8);  // deflate
    const std::string expected = Hex(std::string(entry.data.begin(), entry.data.end()));
    EXPECT_EQ(dataHex, expected.empty() ? "-" : expected);
  }

  // The script does not catch the exception a wrong password raises, so python ends with a nonzero
  // status.
  auto wrong =
      RunCommand("python3 " + ShellQuote(dir / "list.py") + " " + ShellQuote(archive) + " wrong >/dev/null 2>&1");
  EXPECT_NE(wrong.status, 0);
}

TEST_F(ZipInteropTest, PythonArchiveReadsInOrderWithoutFolders) {
  const std::string archive = dir / "python.zip";
  WriteText(dir / "make.py",
            "import sys, zipfile\n"
            "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
            "    z.writestr('b_first.csv', 'id,name\\n1,a\\n', compress_type=zipfile.ZIP_DEFLATED)\n"
            "    z.writestr('folder/', '')\n"
            "    z.writestr('folder/stored.bin', bytes(range(256)), compress_type=zipfile.ZIP_STORED)\n"
            "    z.writestr('a_last.txt', 'x' * 10000, compress_type=zipfile.ZIP_DEFLATED)\n");
  auto run = RunCommand("python3 " + ShellQuote(dir / "make.py") + " " + ShellQuote(archive) + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;

  // The same bytes as range(256) in the script, so the stored entry covers each byte value once.
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  auto read = ZipArchive::ReadFile(archive);
  ASSERT_TRUE(read) << read.message();
  // Entries come in the order they were written, b_first before a_last, so the reader must not
  // sort by name.
  ExpectSameEntries(*read, {{"b_first.csv", Bytes("id,name\n1,a\n")},
                            {"folder/stored.bin", all},
                            {"a_last.txt", Bytes(std::string(10000, 'x'))}});
}

// The zip tool writes protected archives the way other makers do; ours must
// open them and tell a wrong or missing password apart from damage.
TEST_F(ZipInteropTest, ZipToolProtectedArchive) {
  if (!CommandExists("zip")) GTEST_SKIP() << "the zip tool is not installed";
  std::filesystem::create_directories(dir / "src/sub");
  WriteText(dir / "src/one.txt", std::string(5000, 'q'));
  WriteText(dir / "src/sub/two.txt", "second");
  const std::string archive = dir / "tool.zip";
  // The cd makes the stored names relative to src, "one.txt" rather than a full path. With -r the
  // tool also adds an entry for the folder sub, which the read has to leave out: two entries are
  // expected, not three.
  auto run = RunCommand("cd " + ShellQuote(dir / "src") + " && zip -q -r -P tool-pw " + ShellQuote(archive) +
                        " one.txt sub 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;

  auto read = ZipArchive::ReadFile(archive, "tool-pw");
  ASSERT_TRUE(read) << read.message();
  ExpectSameEntries(*read, {{"one.txt", Bytes(std::string(5000, 'q'))}, {"sub/two.txt", Bytes("second")}});
  EXPECT_EQ(ZipArchive::ReadFile(archive, "nope").error(), IoError::WrongPassword);
  EXPECT_EQ(ZipArchive::ReadFile(archive).error(), IoError::PasswordRequired);
}

}  // namespace
}  // namespace Velmo::Engine
