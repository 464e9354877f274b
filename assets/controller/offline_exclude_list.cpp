/*
 * Sorts the exclude text into two lists while it is constructed, so a query needs one equality
 * search and one substring search.
 */
#include "assets/controller/offline_exclude_list.h"

#include <algorithm>

#include "engine/core/resources.h"

namespace Velmo::Networking::DownloadAsset {

OfflineExcludeList::OfflineExcludeList(std::string_view text) {
  std::size_t start = 0;
  while (start <= text.size()) {
    // Clamping the missing newline to the text's size lets the last line end there: "a\nb" gives
    // [0,1) and [2,3), then start is 4 and the loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    if (line.find('*') == std::string_view::npos) {
      _names.emplace_back(line);
    } else {
      std::string reduced(line);
      // A star inside a line goes too, so "a*b" matches names containing "ab".
      std::erase(reduced, '*');
      _patterns.push_back(std::move(reduced));
    }
    start = end + 1;
  }
}

OfflineExcludeList OfflineExcludeList::FromResources() {
  const std::optional<std::string> text = Engine::Resources::LoadText(std::string(kResourceName));
  return text ? OfflineExcludeList(*text) : OfflineExcludeList();
}

bool OfflineExcludeList::Excludes(std::string_view name) const {
  if (std::find(_names.begin(), _names.end(), name) != _names.end()) return true;
  return std::any_of(_patterns.begin(), _patterns.end(),
                     [name](const std::string& pattern) { return name.find(pattern) != std::string_view::npos; });
}

}  // namespace Velmo::Networking::DownloadAsset
