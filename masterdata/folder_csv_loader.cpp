/*
 * Reads one whole file below a root folder into a string, checking the name before a path is built
 * from it.
 */
#include "masterdata/folder_csv_loader.h"

#include <fstream>
#include <system_error>

#include "engine/core/console.h"
#include "masterdata/file_key.h"

namespace Velmo::MasterData {

std::optional<std::string> ReadTextUnderRoot(const std::filesystem::path& root, std::string_view name,
                                             std::string_view extension) {
  if (!FileKey::IsSafe(name)) {
    Engine::Console::Warning("master data: rejected table name \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  std::filesystem::path file = root / std::filesystem::path(std::string(name) + std::string(extension));
  std::error_code ec;
  // The error_code overload reports trouble without throwing; a missing file gives nothing
  // silently, while a rejected name also logs a warning.
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(size));
  // A short read is a failure, since the rest of the buffer would still hold zero bytes.
  if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
  return text;
}

}  // namespace Velmo::MasterData
