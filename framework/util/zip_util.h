// Zip archives for the rest of the client: unpacking into memory (master
// data packages, bundled tables) and packing files into a new archive, with
// the format's traditional password protection. Stateless; main thread.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/io_result.h"
#include "engine/io/zip_archive.h"
#include "framework/util/text_encoding.h"

namespace Velmo::Util {

// Entry name -> content, in archive order. Names are unique: an archive
// that holds one name twice is refused, as different tools would take a
// different copy of it.
using ZipFiles = std::vector<Engine::ZipEntry>;

class ZipUtil {
 public:
  // Every entry that is not a folder, read into memory. A non-empty
  // password opens protected entries.
  static Engine::IoResult<ZipFiles> Unzip(const std::string& path, std::string_view password = {});
  static Engine::IoResult<ZipFiles> Unzip(std::span<const uint8_t> bytes, std::string_view password = {});
  static Engine::IoResult<ZipFiles> Unzip(std::istream& stream, std::string_view password = {});
  // The extraction step over an archive opened already.
  static Engine::IoResult<ZipFiles> FetchFiles(Engine::ZipReader& zip, std::string_view password = {});

  // The first entry as UTF-8 text; an archive with no file is an error.
  static Engine::IoResult<std::string> FetchCSV(std::span<const uint8_t> bytes, std::string_view password = {});

  // Whether the bytes open as an archive; the entries are not tried.
  static bool IsZipFile(std::span<const uint8_t> bytes);

  static constexpr int kBestCompression = 9;

  // A new archive at `outPath` (replaced atomically), entry names in
  // `encode`, compressed at `level` (0 stores, 9 is the best; other values
  // are an error). A file is stored under its own name; a folder under its
  // name with everything below it ("logs/", "logs/a.txt", ...).
  static Engine::IoStatus Zip(const std::string& outPath, const std::vector<std::string>& filePaths,
                              std::string_view password = {}, const TextEncoding& encode = TextEncoding::UTF8(),
                              int level = kBestCompression);
  // One entry per element, names and contents as given.
  static Engine::IoStatus Zip(const std::string& outPath, const ZipFiles& files, std::string_view password = {},
                              const TextEncoding& encode = TextEncoding::UTF8(), int level = kBestCompression);

  // The content stored under `name`, or none.
  static const std::vector<uint8_t>* Find(const ZipFiles& files, std::string_view name);
};

}  // namespace Velmo::Util
