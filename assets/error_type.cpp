/*
 * Maps an error code to its enumerator's name, returned as a view of a string literal, so callers
 * may keep it without copying.
 */
#include "assets/error_type.h"

namespace Velmo::Networking::DownloadAsset {

std::string_view ErrorTypeName(ErrorType type) {
  // There is no default label, so a compiler that warns about unhandled enumerators can point at a
  // new code that has no case here.
  switch (type) {
    case ErrorType::None: return "None";
    case ErrorType::Prepare: return "Prepare";
    case ErrorType::CatalogSerializeFailed: return "CatalogSerializeFailed";
    case ErrorType::ManifestNotFind: return "ManifestNotFind";
    case ErrorType::ManifestLoadFailed: return "ManifestLoadFailed";
    case ErrorType::Download: return "Download";
    case ErrorType::Timeout: return "Timeout";
    case ErrorType::Error403: return "Error403";
    case ErrorType::Error404: return "Error404";
    case ErrorType::Aborted: return "Aborted";
    case ErrorType::ValidateFailed: return "ValidateFailed";
    case ErrorType::DiskFull: return "DiskFull";
    case ErrorType::NotReachable: return "NotReachable";
    case ErrorType::Load: return "Load";
    case ErrorType::NotExistsBundleInCache: return "NotExistsBundleInCache";
    case ErrorType::LoadFailedBundle: return "LoadFailedBundle";
    case ErrorType::Common: return "Common";
    case ErrorType::NotFindBundle: return "NotFindBundle";
    case ErrorType::DependencyInitialToPartial: return "DependencyInitialToPartial";
    case ErrorType::Unknown: return "Unknown";
  }
  // Reached by a value outside the enumerators, which the fixed underlying type allows: 999 cast
  // to ErrorType ends here and reads the same as code 10003.
  return "Unknown";
}

}  // namespace Velmo::Networking::DownloadAsset
