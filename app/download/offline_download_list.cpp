/*
 * Builds the two name lists of the offline download from text resources, catalog data and names
 * passed in by the caller. InitialInfo filters the needed bundles through IsExcluded and adds up
 * their sizes, while ExtraNames joins three sources and then cleans the result in one pass. Both
 * read their resource through ResourceLines, where a missing resource simply gives no lines.
 */
#include "app/download/offline_download_list.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/resources.h"

namespace Velmo::AppDownload {

namespace DA = Networking::DownloadAsset;

namespace {

std::string Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> ResourceLines(const char* path) {
  const auto text = Engine::Resources::LoadText(path);
  return text ? OfflineDownloadList::SplitLines(*text) : std::vector<std::string>{};
}

}  // namespace

// Splits at "\n" only and keeps empty lines: "a\nb\n" gives "a", "b" and "", and empty text gives
// one empty line. A "\r" stays at the end of its line.
std::vector<std::string> OfflineDownloadList::SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool OfflineDownloadList::IsExcluded(std::string_view name, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (line.find('*') == std::string::npos) {
      if (line == name) return true;
      continue;
    }
    std::string reduced = line;
    std::erase(reduced, '*');
    // The name is searched for in the reduced line, not the line in the name: "page/a*" becomes
    // "page/a" and matches the name "page/a" but not "page/a/b". A line of nothing but "*" reduces
    // to empty and excludes nothing.
    if (!reduced.empty() && reduced.find(name) != std::string::npos) return true;
  }
  return false;
}

DA::DownloadAssetInfo OfflineDownloadList::InitialInfo(const DA::AssetBundleController& initial) {
  DA::DownloadAssetInfo info;
  const auto needed = initial.CreateNeededDownloadAssetInfo();
  if (!needed) return info;
  const std::vector<std::string> lines = ResourceLines(kExcludeResource);
  for (const std::string& name : needed->files) {
    if (IsExcluded(name, lines)) continue;
    info.files.push_back(name);
    // A name without a catalog row stays in the list but adds nothing to the total size.
    if (const DA::DTODownloadAsset* row = initial.FindAssetInfo(name)) info.totalByteSize += row->size;
  }
  return info;
}

std::vector<std::string> OfflineDownloadList::ExtraNames(const std::vector<std::string>& partialCatalogNames,
                                                         const std::vector<std::string>& userAssets) {
  std::vector<std::string> names;
  for (const std::string& line : ResourceLines(kAssetResource)) names.push_back(Trim(line));
  // Matched anywhere in the name, not only at its start.
  static constexpr std::string_view kPartialParts[] = {"partial/page/event/top/animations/",
                                                       "partial/page/event/top/components/",
                                                       "partial/page/event/top/base/", "partial/materials"};
  for (const std::string& name : partialCatalogNames) {
    if (std::any_of(std::begin(kPartialParts), std::end(kPartialParts),
                    [&](std::string_view part) { return name.find(part) != std::string::npos; })) {
      names.push_back(name);
    }
  }
  names.insert(names.end(), userAssets.begin(), userAssets.end());

  std::vector<std::string> out;
  std::unordered_set<std::string> seen;
  // Names are compared as they arrive and trimmed only on output. Blank resource lines end here as
  // empty names and are dropped.
  for (const std::string& name : names) {
    if (!seen.insert(name).second) continue;
    // The word counts at any position, so a name such as "initial/audio/voice/x" is left out even
    // when it comes from userAssets.
    if (name.find("initial") != std::string::npos) continue;
    std::string trimmed = Trim(name);
    if (!trimmed.empty()) out.push_back(std::move(trimmed));
  }
  return out;
}

}  // namespace Velmo::AppDownload
