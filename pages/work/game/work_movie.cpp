/*
 * Finds a work's movie by probing the download catalog for numbered bundles. Both path functions
 * list the candidates through GetAllWorkMovieFileInPath and return a path without the bundle
 * prefix; the plain one draws among the files found, the event one accepts only the file its row
 * names. A missing row, movie flag or file ends in the empty text.
 */
#include "pages/work/game/work_movie.h"

#include "assets/download_asset_manager.h"
#include "masterdata/catalogue/work_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "player/event/event_master_rules.h"
#include "player/logic/work_logic.h"

namespace Velmo::Pages::Work {

namespace {

constexpr const char* kMovieBundlePrefix = "raw/movie/";

// The file's name without folder and extension.
std::string FileStem(const std::string& name) {
  // The folder is cut before the extension, so a dot in a folder name does no harm:
  // "raw/movie/work/a.b/3" gives "3".
  const std::size_t slash = name.rfind('/');
  std::string stem = slash == std::string::npos ? name : name.substr(slash + 1);
  const std::size_t dot = stem.rfind('.');
  if (dot != std::string::npos) stem.resize(dot);
  return stem;
}

}  // namespace

std::vector<std::string> GetAllWorkMovieFileInPath(std::int32_t workId, const std::string& container) {
  std::vector<std::string> names;
  if (Game::MasterDataAccessor::work().Find(workId).id == 0) return names;
  const auto& assets = Networking::DownloadAsset::DownloadAssetManager::instance();
  // A missing number is skipped and does not end the search: with only 1 and 3 in the catalog,
  // both are returned.
  for (int i = 1; i <= kMaxWorkMovieFiles; ++i) {
    std::string name = kMovieBundlePrefix + container + "/" + std::to_string(i);
    if (assets.FindDownloadAssetInfo(name)) names.push_back(std::move(name));
  }
  return names;
}

std::string GetRandomPlayMoviePath(std::int32_t workId) {
  const ::DTO::DTOWork row = Game::MasterDataAccessor::work().Find(workId);
  if (row.id == 0 || row.hasMovie == 0) return {};
  const std::vector<std::string> files = GetAllWorkMovieFileInPath(workId, "work/" + row.movieName);
  if (files.empty()) return {};
  const std::string& file =
      files[static_cast<std::size_t>(Logic::WorkLogic::RandomIndex(static_cast<std::int32_t>(files.size())))];
  return "work/" + row.movieName + "/" + FileStem(file);
}

std::string GetEventMoviePath(std::int32_t workId, std::int32_t eventId, bool isEncore) {
  for (const ::DTO::DTOWork& row : Logic::EventMasterRules::Get().WorkAll(eventId, isEncore)) {
    if (row.id != workId) continue;
    if (row.hasMovie == 0) return {};
    const std::string container = "work/event/" + std::to_string(eventId);
    for (const std::string& file : GetAllWorkMovieFileInPath(workId, container)) {
      // Stems here are plain numbers, so a row named "2" in event 7 gives "work/event/7/2".
      if (FileStem(file) == row.movieName) return container + "/" + row.movieName;
    }
    return {};
  }
  return {};
}

}  // namespace Velmo::Pages::Work
