// The platform console: three levels, one sink. The engine reports escaped
// exceptions here; the framework's logger writes to it through its console
// writer. Tests swap the sink to read what was written.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmo::Engine {

enum class LogLevel { Info, Warning, Error };

class Console {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Log(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Replaces the sink; an empty sink restores the default (stderr).
  static void SetSink(Sink sink);

 private:
  static Sink& CurrentSink();
};

}  // namespace Velmo::Engine
