/*
 * Unpacks archives into memory and packs files or in-memory entries into new ones, leaving the
 * format itself to the engine. The Unzip overloads differ only in how they reach the bytes: all
 * end in FetchFiles, which refuses repeated names. Packing from paths first gathers the contents
 * into a ZipFiles list, then hands over to the other Zip, which does the checks and the writing.
 */
#include "framework/util/zip_util.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <unordered_set>

#include "engine/io/file_system.h"
#include "framework/util/string_util.h"

namespace Velmo::Util {
namespace {

using Engine::IoError;
using Engine::IoFailure;
using Engine::IoResult;
using Engine::IoStatus;

IoResult<ZipFiles> WithUniqueNames(IoResult<ZipFiles> files) {
  if (!files) return files;
  std::unordered_set<std::string_view> seen;
  for (const auto& entry : *files) {
    // The views point into names held by `files`, which stays unchanged during the walk. With
    // a.txt, b.txt, a.txt the third insert fails and the error replaces the whole list.
    if (!seen.insert(entry.name).second)
      return IoFailure{IoError::CorruptArchive, "Zip archive holds '" + entry.name + "' twice"};
  }
  return files;
}

// A folder and everything below it, in name order so archives come out the
// same on every run.
IoStatus AddFolder(const std::filesystem::path& folder, ZipFiles& out) {
  // The folder path must not end in a separator, or filename() is empty and the names start with
  // "/". For out/logs the base is "logs".
  const std::string base = folder.filename().string();
  out.push_back({base + "/", {}});
  std::error_code ec;
  std::vector<std::filesystem::path> paths;
  // A failed step also ends the walk, so only the check of `ec` after the loop tells a broken
  // listing from a finished one.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    paths.push_back(it->path());
  if (ec) return IoStatus::Fail(IoError::Other, "Cannot list folder '" + folder.string() + "': " + ec.message());
  std::sort(paths.begin(), paths.end());
  for (const auto& path : paths) {
    // With folder out/logs, the path out/logs/sub/a.txt is stored as logs/sub/a.txt.
    const std::string name = base + "/" + path.lexically_relative(folder).generic_string();
    if (std::filesystem::is_directory(path, ec)) {
      out.push_back({name + "/", {}});
      continue;
    }
    auto bytes = Engine::FileSystem::ReadAll(path.string());
    if (!bytes) return bytes.status();
    out.push_back({name, std::move(*bytes)});
  }
  return IoStatus::Ok();
}

}  // namespace

IoResult<ZipFiles> ZipUtil::Unzip(const std::string& path, std::string_view password) {
  auto zip = Engine::ZipReader::OpenFile(path);
  if (!zip) return zip.status().failure();
  return FetchFiles(*zip, password);
}

IoResult<ZipFiles> ZipUtil::Unzip(std::span<const uint8_t> bytes, std::string_view password) {
  auto zip = Engine::ZipReader::OpenMemory(bytes);
  if (!zip) return zip.status().failure();
  return FetchFiles(*zip, password);
}

IoResult<ZipFiles> ZipUtil::Unzip(std::istream& stream, std::string_view password) {
  // Takes raw bytes from the stream's current position to its end, whitespace included.
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  if (stream.bad()) return IoFailure{IoError::Other, "Cannot read the zip stream"};
  return Unzip(std::span<const uint8_t>(bytes), password);
}

IoResult<ZipFiles> ZipUtil::FetchFiles(Engine::ZipReader& zip, std::string_view password) {
  return WithUniqueNames(zip.ReadEntries(password));
}

IoResult<std::string> ZipUtil::FetchCSV(std::span<const uint8_t> bytes, std::string_view password) {
  auto files = Unzip(bytes, password);
  if (!files) return files.status().failure();
  if (files->empty()) return IoFailure{IoError::NotFound, "Zip archive holds no file"};
  return StringUtil::BytesToString(files->front().data);
}

bool ZipUtil::IsZipFile(std::span<const uint8_t> bytes) { return Engine::ZipArchive::IsZip(bytes); }

IoStatus ZipUtil::Zip(const std::string& outPath, const std::vector<std::string>& filePaths, std::string_view password,
                      const TextEncoding& encode, int level) {
  ZipFiles files;
  for (const std::string& path : filePaths) {
    if (Engine::FileSystem::DirectoryExists(path)) {
      std::filesystem::path folder(path);
      // "logs/" has no last component, so its parent path "logs" is used to give AddFolder a name.
      if (!folder.has_filename()) folder = folder.parent_path();
      if (auto added = AddFolder(folder, files); !added) return added;
      continue;
    }
    auto bytes = Engine::FileSystem::ReadAll(path);
    if (!bytes) return bytes.status();
    // Only the last component is kept: a/x.txt and b/x.txt both become x.txt, which the other
    // overload refuses.
    files.push_back({std::filesystem::path(path).filename().string(), std::move(*bytes)});
  }
  return Zip(outPath, files, password, encode, level);
}

IoStatus ZipUtil::Zip(const std::string& outPath, const ZipFiles& files, std::string_view password,
                      const TextEncoding& encode, int level) {
  // Both checks come before any writing, so a refused call leaves an existing archive at `outPath`
  // alone.
  if (level < 0 || level > kBestCompression)
    return IoStatus::Fail(IoError::InvalidArgument, "Zip level " + std::to_string(level) + " is not 0 to 9");
  std::unordered_set<std::string_view> seen;
  for (const auto& entry : files) {
    if (!seen.insert(entry.name).second)
      return IoStatus::Fail(IoError::InvalidArgument, "Two files would be stored as '" + entry.name + "'");
  }
  Engine::ZipWriteOptions options;
  options.password = std::string(password);
  options.level = level;
  options.utf8Names = encode.IsUTF8();
  if (options.utf8Names) return Engine::ZipArchive::WriteFile(outPath, files, options);
  ZipFiles encoded;
  encoded.reserve(files.size());
  for (const auto& entry : files) {
    const std::vector<uint8_t> name = StringUtil::StringToBytes(entry.name, encode);
    // The std::string now holds bytes in the target encoding, no longer UTF-8 text. The contents
    // are copied because the input list is const.
    encoded.push_back({std::string(name.begin(), name.end()), entry.data});
  }
  return Engine::ZipArchive::WriteFile(outPath, encoded, options);
}

// Byte-exact search, front to back. The pointer leads into `files` and is void once that list
// changes or goes away; an empty file gives a pointer to an empty vector, not null.
const std::vector<uint8_t>* ZipUtil::Find(const ZipFiles& files, std::string_view name) {
  for (const auto& entry : files)
    if (entry.name == name) return &entry.data;
  return nullptr;
}

}  // namespace Velmo::Util
