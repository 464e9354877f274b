// The bundles that the offline download of the album leaves out, from the
// built-in text "offline/exclude": one entry a line, split at every "\n"
// and never trimmed. A line without "*" names one bundle exactly; a line
// with "*" is a pattern: its stars are dropped and it excludes every name
// that contains the rest of the line ("*voice*" leaves out every bundle
// with "voice" in its name).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Networking::DownloadAsset {

class OfflineExcludeList {
 public:
  static constexpr std::string_view kResourceName = "offline/exclude";

  OfflineExcludeList() = default;
  explicit OfflineExcludeList(std::string_view text);
  // The built-in list; empty (nothing excluded) when the app ships none.
  static OfflineExcludeList FromResources();

  bool Excludes(std::string_view name) const;

 private:
  std::vector<std::string> _names;
  std::vector<std::string> _patterns;  // stars already removed
};

}  // namespace Velmo::Networking::DownloadAsset
