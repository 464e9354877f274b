#include "engine/io/zip_archive.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/io/file_system.h"
#include "engine/io/zip_crypto.h"

namespace Velmo::Engine {
namespace {

// minizip reads and writes through a table of callbacks; this one keeps the
// archive in a byte vector, so archives held in memory never touch the disk.
struct MemoryStream {
  std::vector<uint8_t> bytes;
  uint64_t position = 0;
};

voidpf MemoryOpen(voidpf opaque, const void*, int) {
  auto* stream = static_cast<MemoryStream*>(opaque);
  stream->position = 0;
  return stream;
}

uLong MemoryRead(voidpf, voidpf handle, void* buffer, uLong size) {
  auto* stream = static_cast<MemoryStream*>(handle);
  if (stream->position >= stream->bytes.size()) return 0;
  const uint64_t available = stream->bytes.size() - stream->position;
  const uLong count = static_cast<uLong>(std::min<uint64_t>(size, available));
  std::memcpy(buffer, stream->bytes.data() + stream->position, count);
  stream->position += count;
  return count;
}

uLong MemoryWrite(voidpf, voidpf handle, const void* buffer, uLong size) {
  auto* stream = static_cast<MemoryStream*>(handle);
  const uint64_t end = stream->position + size;
  if (end > stream->bytes.size()) stream->bytes.resize(end);
  std::memcpy(stream->bytes.data() + stream->position, buffer, size);
  stream->position = end;
  return size;
}

ZPOS64_T MemoryTell(voidpf, voidpf handle) { return static_cast<MemoryStream*>(handle)->position; }

long MemorySeek(voidpf, voidpf handle, ZPOS64_T offset, int origin) {
  auto* stream = static_cast<MemoryStream*>(handle);
  uint64_t base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = stream->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = stream->bytes.size(); break;
    default: return -1;
  }
  // Offsets come from the archive itself and may be anything.
  if (offset > stream->bytes.size() || base > stream->bytes.size() - offset) return -1;
  stream->position = base + offset;
  return 0;
}

int MemoryClose(voidpf, voidpf) { return 0; }
int MemoryError(voidpf, voidpf) { return 0; }

zlib_filefunc64_def MemoryFunctions(MemoryStream* stream) {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = MemoryOpen;
  functions.zread_file = MemoryRead;
  functions.zwrite_file = MemoryWrite;
  functions.ztell64_file = MemoryTell;
  functions.zseek64_file = MemorySeek;
  functions.zclose_file = MemoryClose;
  functions.zerror_file = MemoryError;
  functions.opaque = stream;
  return functions;
}

constexpr char kMemoryName[] = "memory";

IoFailure Corrupt(std::string message) { return IoFailure{IoError::CorruptArchive, std::move(message)}; }

bool HasNonAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

tm_zip ZipTime(std::time_t when) {
  if (when == 0) when = std::time(nullptr);
  std::tm local{};
  localtime_r(&when, &local);
  tm_zip out{};
  out.tm_sec = static_cast<uInt>(local.tm_sec);
  out.tm_min = static_cast<uInt>(local.tm_min);
  out.tm_hour = static_cast<uInt>(local.tm_hour);
  out.tm_mday = static_cast<uInt>(local.tm_mday);
  out.tm_mon = static_cast<uInt>(local.tm_mon);
  // The format counts years from 1980 and cannot go before it.
  out.tm_year = static_cast<uInt>(std::max(local.tm_year + 1900, 1980));
  return out;
}

// What a failed read of a protected entry means: with the traditional
// scheme a wrong password is only seen as data that does not inflate or
// whose checksum does not match.
IoFailure EntryFailure(bool encrypted, const std::string& name, std::string_view what) {
  if (encrypted) return IoFailure{IoError::WrongPassword, "Wrong password for entry '" + name + "'"};
  return Corrupt("Damaged entry '" + name + "': " + std::string(what));
}

IoResult<std::vector<uint8_t>> ReadPlain(unzFile file, const unz_file_info64& info, const std::string& name) {
  if (unzOpenCurrentFile(file) != UNZ_OK) return Corrupt("Cannot open entry '" + name + "'");
  std::vector<uint8_t> data;
  // The declared size is only a hint: a forged one must not reserve
  // gigabytes before a byte is read.
  data.reserve(static_cast<size_t>(std::min<uint64_t>(info.uncompressed_size, 64u << 20)));
  std::vector<uint8_t> chunk(size_t{64} * 1024);
  for (;;) {
    const int got = unzReadCurrentFile(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0) {
      unzCloseCurrentFile(file);
      return EntryFailure(false, name, "data does not inflate");
    }
    if (got == 0) break;
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  }
  // minizip checks the CRC only when the whole declared size was read, so
  // a stream that ends early is caught by its length.
  const int closed = unzCloseCurrentFile(file);
  if (data.size() != info.uncompressed_size) return EntryFailure(false, name, "data ends early");
  if (closed == UNZ_CRCERROR) return EntryFailure(false, name, "checksum mismatch");
  if (closed != UNZ_OK) return Corrupt("Damaged entry '" + name + "'");
  return data;
}

// Protected entries are read as raw bytes and opened here (zip_crypto.h).
IoResult<std::vector<uint8_t>> ReadProtected(unzFile file, const unz_file_info64& info, const std::string& name,
                                             const std::string& password) {
  int method = 0;
  int level = 0;
  if (unzOpenCurrentFile2(file, &method, &level, 1) != UNZ_OK) return Corrupt("Cannot open entry '" + name + "'");
  std::vector<uint8_t> sealed;
  sealed.reserve(static_cast<size_t>(std::min<uint64_t>(info.compressed_size, 64u << 20)));
  std::vector<uint8_t> chunk(size_t{64} * 1024);
  for (;;) {
    const int got = unzReadCurrentFile(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0) {
      unzCloseCurrentFile(file);
      return Corrupt("Damaged entry '" + name + "': data cannot be read");
    }
    if (got == 0) break;
    sealed.insert(sealed.end(), chunk.begin(), chunk.begin() + got);
  }
  unzCloseCurrentFile(file);
  if (sealed.size() != info.compressed_size) return Corrupt("Damaged entry '" + name + "': data ends early");

  // Entries written with a trailing data descriptor check against the
  // high byte of their DOS time, the others against the CRC's.
  const uint8_t checkByte =
      (info.flag & 8) ? static_cast<uint8_t>(info.dosDate >> 8) : static_cast<uint8_t>(info.crc >> 24);
  auto plain = ZipCrypto::Open(sealed, password, checkByte);
  if (!plain) {
    if (plain.error() == IoError::WrongPassword) return EntryFailure(true, name, "");
    return Corrupt("Damaged entry '" + name + "': " + plain.message());
  }
  std::vector<uint8_t> data;
  if (method == 0) {
    data = std::move(*plain);
  } else if (method == Z_DEFLATED) {
    auto inflated = ZipCrypto::InflateRaw(*plain, info.uncompressed_size);
    // The check byte lets one wrong password in 256 through; the data
    // then fails here or at the CRC.
    if (!inflated) return EntryFailure(true, name, inflated.message());
    data = std::move(*inflated);
  } else {
    return Corrupt("Entry '" + name + "' uses an unsupported compression method");
  }
  if (data.size() != info.uncompressed_size || ZipCrypto::Crc32(data) != info.crc)
    return EntryFailure(true, name, "checksum mismatch");
  return data;
}

}  // namespace

namespace {

// An archive of no entries is its end record alone, possibly with a
// comment. minizip does not find that record when it starts the file, so
// the archives our own writer makes of no entries are recognised here.
bool IsEmptyArchive(std::span<const uint8_t> bytes) {
  constexpr size_t kEndRecord = 22;
  if (bytes.size() < kEndRecord) return false;
  static constexpr uint8_t kSignature[] = {'P', 'K', 5, 6};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) return false;
  // Disk numbers, entry counts, directory size and offset are all zero.
  if (std::any_of(bytes.begin() + 4, bytes.begin() + 20, [](uint8_t b) { return b != 0; })) return false;
  const size_t comment = bytes[20] | (size_t{bytes[21]} << 8);
  return bytes.size() == kEndRecord + comment;
}

}  // namespace

struct ZipReader::State {
  std::unique_ptr<MemoryStream> memory;
  unzFile file = nullptr;
  bool empty = false;  // an archive of no entries, which minizip cannot open
  uint64_t entryCount = 0;
  ~State() {
    if (file) unzClose(file);
  }
};

ZipReader::ZipReader(std::unique_ptr<State> state) : state_(std::move(state)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

uint64_t ZipReader::EntryCount() const { return state_ ? state_->entryCount : 0; }

IoResult<ZipReader> ZipReader::OpenFile(const std::string& path) {
  // minizip says only "cannot open"; the file system says why.
  if (!FileSystem::FileExists(path)) {
    auto size = FileSystem::FileSize(path);
    return size.ok() ? Corrupt("Cannot open zip archive '" + path + "'") : size.status().failure();
  }
  auto state = std::make_unique<State>();
  zlib_filefunc64_def functions{};
  fill_fopen64_filefunc(&functions);
  state->file = unzOpen2_64(path.c_str(), &functions);
  if (!state->file) {
    auto bytes = FileSystem::ReadAll(path);
    if (bytes.ok() && IsEmptyArchive(*bytes)) {
      state->empty = true;
      return ZipReader(std::move(state));
    }
    return Corrupt("Not a zip archive or damaged: '" + path + "'");
  }
  unz_global_info64 info{};
  if (unzGetGlobalInfo64(state->file, &info) != UNZ_OK) return Corrupt("Damaged zip directory: '" + path + "'");
  state->entryCount = info.number_entry;
  return ZipReader(std::move(state));
}

IoResult<ZipReader> ZipReader::OpenMemory(std::span<const uint8_t> bytes) {
  auto state = std::make_unique<State>();
  state->memory = std::make_unique<MemoryStream>();
  state->memory->bytes.assign(bytes.begin(), bytes.end());
  zlib_filefunc64_def functions = MemoryFunctions(state->memory.get());
  state->file = unzOpen2_64(kMemoryName, &functions);
  if (!state->file) {
    if (!IsEmptyArchive(bytes)) return Corrupt("Not a zip archive or damaged");
    state->empty = true;
    return ZipReader(std::move(state));
  }
  unz_global_info64 info{};
  if (unzGetGlobalInfo64(state->file, &info) != UNZ_OK) return Corrupt("Damaged zip directory");
  state->entryCount = info.number_entry;
  return ZipReader(std::move(state));
}

IoResult<std::vector<ZipEntry>> ZipReader::ReadEntries(std::string_view password) {
  if (state_ && state_->empty) return std::vector<ZipEntry>{};
  if (!state_ || !state_->file) return Corrupt("Zip archive is not open");
  unzFile file = state_->file;
  const std::string passwordText(password);
  std::vector<ZipEntry> entries;

  int rc = unzGoToFirstFile(file);
  if (rc == UNZ_END_OF_LIST_OF_FILE) return entries;
  std::vector<uint8_t> chunk(size_t{64} * 1024);
  while (rc == UNZ_OK) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      return Corrupt("Damaged zip directory entry");
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(file, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr, 0) !=
        UNZ_OK)
      return Corrupt("Damaged zip directory entry");

    const bool isFolder = !name.empty() && name.back() == '/';
    if (!isFolder) {
      const bool encrypted = (info.flag & 1) != 0;
      if (encrypted && passwordText.empty()) {
        return IoFailure{IoError::PasswordRequired, "Entry '" + name + "' is protected and no password was given"};
      }
      auto data = encrypted ? ReadProtected(file, info, name, passwordText) : ReadPlain(file, info, name);
      if (!data) return data.status().failure();
      entries.push_back(ZipEntry{name, std::move(*data)});
    }
    rc = unzGoToNextFile(file);
  }
  if (rc != UNZ_END_OF_LIST_OF_FILE) return Corrupt("Damaged zip directory");
  return entries;
}

IoResult<std::vector<ZipEntry>> ZipArchive::ReadFile(const std::string& path, std::string_view password) {
  auto reader = ZipReader::OpenFile(path);
  if (!reader) return reader.status().failure();
  return reader->ReadEntries(password);
}

IoResult<std::vector<ZipEntry>> ZipArchive::ReadMemory(std::span<const uint8_t> bytes, std::string_view password) {
  auto reader = ZipReader::OpenMemory(bytes);
  if (!reader) return reader.status().failure();
  return reader->ReadEntries(password);
}

bool ZipArchive::IsZip(std::span<const uint8_t> bytes) { return !bytes.empty() && ZipReader::OpenMemory(bytes).ok(); }

IoResult<std::vector<uint8_t>> ZipArchive::WriteMemory(const std::vector<ZipEntry>& entries,
                                                       const ZipWriteOptions& options) {
  for (const ZipEntry& entry : entries) {
    if (entry.name.empty() || entry.name.size() > 0xFFFF || entry.name.find('\0') != std::string::npos) {
      return IoFailure{IoError::InvalidArgument, "Zip entry name is empty, too long or holds a NUL"};
    }
  }
  const int level = std::clamp(options.level, 0, 9);
  MemoryStream out;
  zlib_filefunc64_def functions = MemoryFunctions(&out);
  zipFile zip = zipOpen2_64(kMemoryName, APPEND_STATUS_CREATE, nullptr, &functions);
  if (!zip) return IoFailure{IoError::Other, "Cannot start a zip archive"};

  auto fail = [&](const std::string& message) -> IoResult<std::vector<uint8_t>> {
    zipClose(zip, nullptr);
    return IoFailure{IoError::Other, message};
  };

  for (const ZipEntry& entry : entries) {
    const bool isFolder = entry.name.back() == '/';
    zip_fileinfo info{};
    info.tmz_date = ZipTime(options.modified);
    info.external_fa = isFolder ? 0x10 : 0;  // the DOS folder attribute
    const unsigned long crc = ZipCrypto::Crc32(entry.data);
    const bool protect = !options.password.empty() && !isFolder;
    const bool zip64 = entry.data.size() >= 0xFFFFFFFFull;
    // Bit 11 marks names as UTF-8, so readers do not take them for CP437.
    uLong flagBase = options.utf8Names && HasNonAscii(entry.name) ? (1u << 11) : 0;
    // A protected entry is deflated and sealed here and handed over raw,
    // with bit 0 set to mark it as protected.
    std::vector<uint8_t> sealed;
    // Sealing works on the whole entry in memory, through zlib's 32-bit
    // counters; nothing the app protects comes near that size.
    if (protect && entry.data.size() > (UINT_MAX >> 1))
      return fail("Zip entry '" + entry.name + "' is too large to protect");
    if (protect) {
      sealed = ZipCrypto::Seal(ZipCrypto::DeflateRaw(entry.data, level), options.password, static_cast<uint32_t>(crc));
      flagBase |= 1;
    }
    const std::vector<uint8_t>& payload = protect ? sealed : entry.data;
    int rc = zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                     isFolder ? 0 : Z_DEFLATED, level, protect ? 1 : 0, -MAX_WBITS, 8,
                                     Z_DEFAULT_STRATEGY, nullptr, 0, 0, flagBase, zip64 ? 1 : 0);
    if (rc != ZIP_OK) return fail("Cannot add zip entry '" + entry.name + "'");
    size_t offset = 0;
    while (offset < payload.size()) {
      const size_t count = std::min<size_t>(payload.size() - offset, 1u << 30);
      rc = zipWriteInFileInZip(zip, payload.data() + offset, static_cast<unsigned>(count));
      if (rc != ZIP_OK) return fail("Cannot write zip entry '" + entry.name + "'");
      offset += count;
    }
    rc = protect ? zipCloseFileInZipRaw64(zip, entry.data.size(), crc) : zipCloseFileInZip(zip);
    if (rc != ZIP_OK) return fail("Cannot finish zip entry '" + entry.name + "'");
  }
  if (zipClose(zip, nullptr) != ZIP_OK) return IoFailure{IoError::Other, "Cannot finish zip archive"};
  return std::move(out.bytes);
}

IoStatus ZipArchive::WriteFile(const std::string& path, const std::vector<ZipEntry>& entries,
                               const ZipWriteOptions& options) {
  auto bytes = WriteMemory(entries, options);
  if (!bytes) return bytes.status();
  return FileSystem::WriteAtomic(path, *bytes);
}

}  // namespace Velmo::Engine
