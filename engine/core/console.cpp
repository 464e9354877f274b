/*
 * Passes console text to one replaceable sink, which starts out writing to stderr.
 */
#include "engine/core/console.h"

#include <cstdio>

namespace Velmo::Engine {

namespace {
void WriteToStderr(LogLevel level, std::string_view text) {
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // A string_view need not end in a zero byte, so its length is given as the precision.
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
}
}  // namespace

Console::Sink& Console::CurrentSink() {
  static Sink sink = WriteToStderr;
  return sink;
}

void Console::Write(LogLevel level, std::string_view text) {
  Sink& sink = CurrentSink();
  if (sink) sink(level, text);
}

void Console::SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr); }

}  // namespace Velmo::Engine
