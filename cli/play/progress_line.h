// The progress line of downloads: files and bytes done of the total, with
// the share done. On a terminal it is rewritten in place while the files
// arrive; the transcript keeps only where the downloads ended, which does
// not depend on how the bytes happened to arrive frame by frame.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/play/play_session.h"

namespace Velmo::Cli::Play {

// "download: 2/5 files, 10240/40960 bytes (25%)"
std::string ProgressLine(const DownloadProgress& progress);

class ProgressMeter {
 public:
  // `live` (a terminal, or none) shows every change in place.
  explicit ProgressMeter(std::ostream* live) : live_(live) {}

  // Where the downloads stood before a step; only a change from here is
  // reported.
  void Begin(const std::optional<DownloadProgress>& progress);
  void Update(const std::optional<DownloadProgress>& progress);
  // The line where the downloads of this step ended; empty when the step
  // fetched nothing. The live line is closed.
  std::string Finish();

 private:
  std::ostream* live_;
  std::optional<DownloadProgress> start_;
  std::optional<DownloadProgress> last_;
  bool shown_ = false;
};

}  // namespace Velmo::Cli::Play
