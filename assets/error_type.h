// The codes of every bundle download and load failure, handed to each error
// callback of asset delivery. The values are part of what the error popups
// and the logs show, so they never change.
#pragma once

#include <cstdint>
#include <string_view>

namespace Velmo::Networking::DownloadAsset {

enum class ErrorType : std::int32_t {
  None = 0,
  Prepare = 100,
  CatalogSerializeFailed = 101,
  ManifestNotFind = 102,
  ManifestLoadFailed = 103,
  Download = 200,
  Timeout = 201,
  Error403 = 202,
  Error404 = 203,
  Aborted = 204,
  ValidateFailed = 205,
  DiskFull = 206,
  NotReachable = 207,
  Load = 300,
  NotExistsBundleInCache = 301,
  LoadFailedBundle = 302,
  Common = 10000,
  NotFindBundle = 10001,
  DependencyInitialToPartial = 10002,
  Unknown = 10003,
};

std::string_view ErrorTypeName(ErrorType type);

}  // namespace Velmo::Networking::DownloadAsset
