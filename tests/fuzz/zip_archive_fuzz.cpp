// The zip reader over any bytes, with and without a password: a read gives
// the file entries or an error, never a crash; what was read writes as a new
// archive (protected with the same password, when one was given) that reads
// back to the same entries. The unpacking step of the client agrees with the
// reader, less the archives that name one entry twice.
//
// First byte: bit 0 read with a password; bit 1 the rest is not an archive
// but entries ("name\0content\0..."), packed here first, so the fuzzer
// reaches the entry data of well-formed archives.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/bytes.h"
#include "engine/io/zip_archive.h"
#include "framework/util/zip_util.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using Velmo::Engine::IoError;
using Velmo::Engine::ZipArchive;
using Velmo::Engine::ZipEntry;
using Velmo::Engine::ZipWriteOptions;

constexpr std::string_view kPassword = "zip-pass";

bool SameEntries(const std::vector<ZipEntry>& a, const std::vector<ZipEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].data != b[i].data) return false;
  }
  return true;
}

std::vector<ZipEntry> EntriesOf(Velmo::Fuzz::InputReader& input) {
  std::vector<ZipEntry> entries;
  while (!input.empty() && entries.size() < 16) {
    ZipEntry entry;
    entry.name = std::string(input.TextUntil('\0'));
    const std::string_view content = input.TextUntil('\0');
    entry.data.assign(content.begin(), content.end());
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    Velmo::Fuzz::InputReader input(data, size);
    const uint8_t mode = input.Byte();
    const std::string_view password = (mode & 1) ? kPassword : std::string_view();
    ZipWriteOptions options;
    options.password = std::string(password);
    options.modified = 1700000000;

    std::vector<uint8_t> archive;
    if (mode & 2) {
      const std::vector<ZipEntry> entries = EntriesOf(input);
      auto packed = ZipArchive::WriteMemory(entries, options);
      if (!packed.ok()) return;
      archive = std::move(*packed);
    } else {
      archive.assign(input.Rest().begin(), input.Rest().end());
    }

    auto read = ZipArchive::ReadMemory(archive, password);
    auto unzipped = Velmo::Util::ZipUtil::Unzip(std::span<const uint8_t>(archive), password);
    if (!read.ok()) {
      VELMO_FUZZ_CHECK(!unzipped.ok());
      return;
    }
    for (const ZipEntry& entry : *read) VELMO_FUZZ_CHECK(entry.name.empty() || entry.name.back() != '/');
    std::set<std::string> names;
    bool repeated = false;
    for (const ZipEntry& entry : *read) repeated |= !names.insert(entry.name).second;
    VELMO_FUZZ_CHECK(unzipped.ok() == !repeated);
    if (unzipped.ok()) VELMO_FUZZ_CHECK(SameEntries(*unzipped, *read));

    // Without the password a protected archive is refused, not misread.
    if (!password.empty()) {
      auto bare = ZipArchive::ReadMemory(archive);
      VELMO_FUZZ_CHECK(!bare.ok() || SameEntries(*bare, *read));
    }

    auto rewritten = ZipArchive::WriteMemory(*read, options);
    // Names the writer cannot store (empty, NUL inside) end the round trip.
    if (!rewritten.ok()) {
      VELMO_FUZZ_CHECK(rewritten.error() == IoError::InvalidArgument);
      return;
    }
    auto back = ZipArchive::ReadMemory(*rewritten, password);
    VELMO_FUZZ_CHECK_MSG(back.ok(), back.message());
    VELMO_FUZZ_CHECK(SameEntries(*back, *read));
  });
}
