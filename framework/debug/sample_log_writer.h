// A log writer that appends lines to a text file, opened and closed for
// every message so the file survives a crash.
#pragma once

#include <string>

#include "framework/debug/logger.h"

namespace VelmoDebugGameSample {

class SampleLogWriter : public Velmo::Debug::ILogWriter {
 public:
  SampleLogWriter() : path("./logtest.log") {}
  explicit SampleLogWriter(std::string p) : path(std::move(p)) {}

  void OnLog(std::string_view msg) override { Append("", msg); }
  void OnLogWarning(std::string_view msg) override { Append("WARN!! ", msg); }
  void OnLogError(std::string_view msg) override { Append("ERR!! ", msg); }

  std::string path;

 private:
  void Append(std::string_view marker, std::string_view msg);
};

}  // namespace VelmoDebugGameSample
