#include "framework/storage/local_save.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "framework/storage/local_file.h"
#include "framework/util/crypto_util.h"

namespace Velmo::Storage {
namespace {

constexpr size_t kSeedCharacters = 5;

// Paths whose file failed to read in this run; every access holds the save
// lock, so the set needs no lock of its own.
std::set<std::string>& UnreadablePaths() {
  static std::set<std::string> paths;
  return paths;
}

// Copy 1 of a file is "<name>.unreadable", copy n > 1 "<name>.unreadable-n".
std::string UnreadableCopyName(const std::string& path, uint32_t number) {
  std::string name = path + ".unreadable";
  if (number > 1) name += "-" + std::to_string(number);
  return name;
}

// The kept copies of the file at `path` by number, oldest first.
std::map<uint32_t, std::filesystem::path> UnreadableCopies(const std::string& path, std::error_code& ec) {
  namespace fs = std::filesystem;
  std::map<uint32_t, fs::path> copies;
  const fs::path file(path);
  const std::string prefix = file.filename().string() + ".unreadable";
  for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    uint32_t number = 1;
    if (!rest.empty()) {
      if (rest.front() != '-') continue;
      rest.remove_prefix(1);
      auto [numberEnd, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      if (error != std::errc{} || numberEnd != rest.data() + rest.size() || number < 2) continue;
    }
    copies.emplace(number, it->path());
  }
  return copies;
}

SaveStatus FromLocalFile(const LocalFileStatus& status) {
  if (status.ok()) return SaveStatus::Ok();
  if (status.IsNotEnoughCapacity()) return SaveStatus::Fail(SaveErrorKind::NotEnoughCapacity, status.message());
  return SaveStatus::Fail(SaveErrorKind::Io, status.message());
}

std::string KeySeed(std::string_view password, std::string_view seed) {
  std::string key(password);
  key += seed;
  return key;
}

}  // namespace

std::string_view SaveCipherSeed(std::string_view path) {
  // Characters, not bytes: a UTF-8 continuation byte belongs to the
  // character that starts before it.
  size_t start = path.size();
  size_t characters = 0;
  while (start > 0 && characters < kSeedCharacters) {
    --start;
    if ((static_cast<unsigned char>(path[start]) & 0xC0) != 0x80) ++characters;
  }
  return path.substr(start);
}

SaveResult<std::string> LocalSaveDirect::LoadText(const std::string& path, std::optional<std::string_view> password) {
  SaveLock::Scope lock;
  SaveResult<std::string> result;
  result.path = path;
  if (!LocalFile::IsExistsFile(path)) return result;
  result.found = true;

  if (!password) {
    auto read = LocalFile::LoadString(path);
    if (!read) {
      result.status = FromLocalFile(read.status);
      MarkUnreadable(path);
    } else if (read.value.empty()) {
      result.status = SaveStatus::Fail(SaveErrorKind::EmptyFile, "Save file '" + path + "' is empty");
    } else {
      result.value = std::move(read.value);
    }
    return result;
  }

  auto read = LocalFile::LoadByte(path);
  if (!read) {
    result.status = FromLocalFile(read.status);
    MarkUnreadable(path);
    return result;
  }
  if (read.value.empty()) {
    result.status = SaveStatus::Fail(SaveErrorKind::EmptyFile, "Save file '" + path + "' is empty");
    return result;
  }
  const std::string_view seed = SaveCipherSeed(path);
  auto text = Util::CryptoUtil::AESDecrypt(read.value, seed, KeySeed(*password, seed));
  if (!text) {
    result.status =
        SaveStatus::Fail(SaveErrorKind::Undecryptable, "Cannot decrypt save file '" + path + "': " + text.message());
    MarkUnreadable(path);
    return result;
  }
  result.value = std::move(*text);
  return result;
}

SaveStatus LocalSaveDirect::SaveText(const std::string& path, std::string_view json,
                                     std::optional<std::string_view> password) {
  SaveLock::Scope lock;
  Engine::Bytes cipher;
  std::span<const uint8_t> bytes = Engine::AsBytes(json);
  if (password) {
    const std::string_view seed = SaveCipherSeed(path);
    auto encrypted = Util::CryptoUtil::AESEncrypt(json, seed, KeySeed(*password, seed));
    if (!encrypted) {
      return SaveStatus::Fail(SaveErrorKind::Crypto, "Cannot encrypt save file '" + path + "': " + encrypted.message());
    }
    cipher = std::move(*encrypted);
    bytes = cipher;
  }
  if (SaveStatus kept = KeepUnreadableAside(path); !kept) return kept;
  return FromLocalFile(LocalFile::Save(path, bytes));
}

SaveStatus LocalSaveDirect::Delete(const std::string& path) {
  SaveLock::Scope lock;
  if (SaveStatus kept = KeepUnreadableAside(path); !kept) return kept;
  return FromLocalFile(LocalFile::Delete(path));
}

bool LocalSaveDirect::Exists(const std::string& path) { return LocalFile::IsExistsFile(path); }

bool LocalSaveDirect::IsMarkedUnreadable(const std::string& path) {
  SaveLock::Scope lock;
  return UnreadablePaths().contains(path);
}

void LocalSaveDirect::ForgetUnreadableMarksForTests() {
  SaveLock::Scope lock;
  UnreadablePaths().clear();
}

SaveStatus LocalSaveDirect::MalformedFile(const std::string& path, const std::string& detail) {
  MarkUnreadable(path);
  return SaveStatus::Fail(SaveErrorKind::Malformed, "Cannot read save file '" + path + "': " + detail);
}

void LocalSaveDirect::MarkUnreadable(const std::string& path) {
  SaveLock::Scope lock;
  UnreadablePaths().insert(path);
}

SaveStatus LocalSaveDirect::KeepUnreadableAside(const std::string& path) {
  auto& marks = UnreadablePaths();
  auto mark = marks.find(path);
  if (mark == marks.end()) return SaveStatus::Ok();
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    marks.erase(mark);
    return SaveStatus::Ok();
  }
  // Numbered after the newest copy there is, not into the first free name:
  // once old copies are gone a free low number would pass for an old copy.
  const std::map<uint32_t, fs::path> copies = UnreadableCopies(path, ec);
  const uint32_t number = copies.empty() ? 1 : copies.rbegin()->first + 1;
  const std::string aside = UnreadableCopyName(path, number);
  // A second link keeps the old bytes without copying them, and the atomic
  // replace that follows leaves the linked file as it was. File systems
  // without links get a copy.
  if (!ec) {
    fs::create_hard_link(path, aside, ec);
    if (ec) {
      ec.clear();
      fs::copy_file(path, aside, ec);
    }
  }
  if (ec) {
    return SaveStatus::Fail(SaveErrorKind::Io,
                            "Cannot keep the unreadable save file '" + path + "' as '" + aside + "': " + ec.message());
  }
  marks.erase(mark);
  // A file that is damaged at every start would otherwise fill the folder.
  // The oldest copies go; one that cannot be removed is tried again next
  // time, so that is no reason to fail the write.
  for (const auto& [older, copy] : copies) {
    if (older + kUnreadableCopiesKept > number) break;
    fs::remove(copy, ec);
  }
  return SaveStatus::Ok();
}

std::string SaveFolderPath(SaveFolder folder) {
  switch (folder) {
    case SaveFolder::Persistent: return PersistentFile::GetPersistentPath();
    case SaveFolder::PersistentOld: return PersistentFile::GetPersistentPathOld();
    case SaveFolder::Temporary: return TemporaryFile::GetTemporaryPath();
  }
  return PersistentFile::GetPersistentPath();
}

std::string SavePathIn(SaveFolder folder, std::string_view fileName) {
  std::string path = SaveFolderPath(folder);
  path += '/';
  path += fileName;
  return path;
}

}  // namespace Velmo::Storage
