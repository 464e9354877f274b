/*
 * Formats download progress and decides when it is shown. ProgressMeter compares snapshots: a
 * change goes to the live line as it comes, and Finish returns one closing line for the whole
 * step. LiveLine remembers whether an unended line stands on the terminal, so that the console
 * sink can end it before writing a message.
 */
#include "cli/play/progress_line.h"

#include "engine/core/console.h"

namespace Velmo::Cli::Play {

// The share is rounded down, so 2 of 3 bytes reads 200 / 3 = 66%, and it stays at 100 if more
// bytes arrive than the total said.
std::string ProgressLine(const DownloadProgress& p) {
  // A total of nothing counts as done, so a download of empty files reads
  // 100% rather than dividing by zero.
  const std::int64_t percent = p.bytesTotal > 0 ? std::min<std::int64_t>(100, p.bytesDone * 100 / p.bytesTotal)
                                                : (p.filesDone >= p.filesTotal ? 100 : 0);
  return "download: " + std::to_string(p.filesDone) + "/" + std::to_string(p.filesTotal) + " files, " +
         std::to_string(p.bytesDone) + "/" + std::to_string(p.bytesTotal) + " bytes (" + std::to_string(percent) + "%)";
}

void LiveLine::Show(const std::string& text) {
  if (!out_) return;
  *out_ << "\r" << text << std::flush;
  shown_ = true;
}

void LiveLine::End() {
  // Calling End again writes no second line break, because `shown_` is cleared below.
  if (shown_ && out_) *out_ << "\n" << std::flush;
  shown_ = false;
}

ConsoleBesideLiveLine::ConsoleBesideLiveLine(LiveLine& line, std::ostream& err) {
  // The sink keeps references to both arguments, so the line and the stream must outlive this
  // object.
  Engine::Console::SetSink([&line, &err](Engine::LogLevel level, std::string_view text) {
    line.End();
    const char* tag = level == Engine::LogLevel::Error     ? "error: "
                      : level == Engine::LogLevel::Warning ? "warning: "
                                                           : "";
    err << tag << text << "\n" << std::flush;
  });
}

ConsoleBesideLiveLine::~ConsoleBesideLiveLine() { Engine::Console::SetSink(nullptr); }

void ProgressMeter::Begin(const std::optional<DownloadProgress>& progress) {
  start_ = progress;
  last_ = progress;
}

void ProgressMeter::Update(const std::optional<DownloadProgress>& progress) {
  if (!progress || progress == last_) return;
  last_ = progress;
  if (live_) live_->Show(ProgressLine(*progress));
}

std::string ProgressMeter::Finish() {
  if (live_) live_->End();
  std::string line;
  if (last_ && last_ != start_) line = ProgressLine(*last_);
  // The end of this step becomes the next baseline; a second Finish without a change returns an
  // empty line.
  start_ = last_;
  return line;
}

}  // namespace Velmo::Cli::Play
