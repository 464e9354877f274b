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

// The one line a terminal rewrites in place. Whatever else goes to the
// terminal while it shows (a console warning) first ends it, so the two
// never run together on one line.
class LiveLine {
 public:
  explicit LiveLine(std::ostream* out) : out_(out) {}
  LiveLine(const LiveLine&) = delete;
  LiveLine& operator=(const LiveLine&) = delete;

  std::ostream* stream() const { return out_; }
  // Writes `text` over the line.
  void Show(const std::string& text);
  // Ends a line that shows; the next Show starts a new one.
  void End();

 private:
  std::ostream* out_;
  bool shown_ = false;
};

// While it lives, the platform console writes to `err`, ending the live
// line first; the console's sink before it comes back at the end.
class ConsoleBesideLiveLine {
 public:
  ConsoleBesideLiveLine(LiveLine& line, std::ostream& err);
  ~ConsoleBesideLiveLine();
  ConsoleBesideLiveLine(const ConsoleBesideLiveLine&) = delete;
  ConsoleBesideLiveLine& operator=(const ConsoleBesideLiveLine&) = delete;
};

class ProgressMeter {
 public:
  // `live` (a terminal's line, or none) shows every change in place.
  explicit ProgressMeter(LiveLine* live) : live_(live) {}

  // Where the downloads stood before a step; only a change from here is
  // reported.
  void Begin(const std::optional<DownloadProgress>& progress);
  void Update(const std::optional<DownloadProgress>& progress);
  // The line where the downloads of this step ended; empty when the step
  // fetched nothing. The live line is closed.
  std::string Finish();

 private:
  LiveLine* live_;
  std::optional<DownloadProgress> start_;
  std::optional<DownloadProgress> last_;
};

}  // namespace Velmo::Cli::Play
