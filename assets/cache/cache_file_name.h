// The rule for names that become files of the cache: bundle hashes and
// catalog file names come from the asset store and from saves, so each is
// checked before it is joined to a folder.
#pragma once

#include <string_view>

namespace Velmo::Networking::DownloadAsset {

// One or more of [0-9A-Za-z_.-], and neither "." nor "..".
bool IsSafeCacheFileName(std::string_view name);

}  // namespace Velmo::Networking::DownloadAsset
