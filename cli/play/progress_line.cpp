#include "cli/play/progress_line.h"

namespace Velmo::Cli::Play {

std::string ProgressLine(const DownloadProgress& p) {
  // A total of nothing counts as done, so a download of empty files reads
  // 100% rather than dividing by zero.
  const std::int64_t percent = p.bytesTotal > 0 ? std::min<std::int64_t>(100, p.bytesDone * 100 / p.bytesTotal)
                                                : (p.filesDone >= p.filesTotal ? 100 : 0);
  return "download: " + std::to_string(p.filesDone) + "/" + std::to_string(p.filesTotal) + " files, " +
         std::to_string(p.bytesDone) + "/" + std::to_string(p.bytesTotal) + " bytes (" + std::to_string(percent) + "%)";
}

void ProgressMeter::Begin(const std::optional<DownloadProgress>& progress) {
  start_ = progress;
  last_ = progress;
  shown_ = false;
}

void ProgressMeter::Update(const std::optional<DownloadProgress>& progress) {
  if (!progress || progress == last_) return;
  last_ = progress;
  if (live_) {
    *live_ << "\r" << ProgressLine(*progress) << std::flush;
    shown_ = true;
  }
}

std::string ProgressMeter::Finish() {
  if (shown_ && live_) *live_ << "\n" << std::flush;
  shown_ = false;
  std::string line;
  if (last_ && last_ != start_) line = ProgressLine(*last_);
  start_ = last_;
  return line;
}

}  // namespace Velmo::Cli::Play
