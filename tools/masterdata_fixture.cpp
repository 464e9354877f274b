#include "tools/masterdata_fixture.h"

#include <fstream>
#include <system_error>

#include "masterdata/file_key.h"

namespace Velmo::Tools {

bool MasterDataFixture::AppendCell(std::string& out, std::string_view cell) {
  // A double quote is never stored, and a carriage return would read back
  // as a line feed: neither survives the trip.
  if (cell.find_first_of("\"\r") != std::string_view::npos) return false;
  bool quote = cell.find_first_of(",\n") != std::string_view::npos;
  if (quote) out.push_back('"');
  out.append(cell);
  if (quote) out.push_back('"');
  return true;
}

bool MasterDataFixture::WriteFile(const std::filesystem::path& root, std::string_view fileKey, std::string_view csv) {
  if (!MasterData::FileKey::IsSafe(fileKey)) return false;
  std::filesystem::path file = root / std::filesystem::path(std::string(fileKey) + ".csv");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
  return static_cast<bool>(out);
}

}  // namespace Velmo::Tools
