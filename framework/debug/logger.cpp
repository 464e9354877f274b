/*
 * Delivers every log message at once, on the caller's thread, to each writer in one process-wide
 * list, in the order they were added. The writers defined here end in the platform console with a
 * prefix, in a receiver component found in the scene, or in a text file with a time stamp.
 */
#include "framework/debug/logger.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "framework/debug/log_text_writer.h"
#include "framework/debug/sample_log_writer.h"

namespace Velmo::Debug {

// The list is built on the first call, so code that logs during static initialization still finds
// it constructed.
std::vector<std::shared_ptr<ILogWriter>>& Logger::Writers() {
  static std::vector<std::shared_ptr<ILogWriter>> writers;
  return writers;
}

// Null pointers are dropped here, which lets the log loops call through without a check. A writer
// added twice gets each message twice.
void Logger::AddWriter(const std::vector<std::shared_ptr<ILogWriter>>& writer) {
  for (const auto& w : writer)
    if (w) Writers().push_back(w);
}

// An empty list turns logging off.
void Logger::SetWriter(const std::vector<std::shared_ptr<ILogWriter>>& writer) {
  Writers().clear();
  AddWriter(writer);
}

// A writer must not add or replace writers from inside its callback, since that changes the list
// being walked.
void Logger::Log(std::string_view msg) {
  for (const auto& w : Writers()) w->OnLog(msg);
}

void Logger::LogWarning(std::string_view msg) {
  for (const auto& w : Writers()) w->OnLogWarning(msg);
}

void Logger::LogError(std::string_view msg) {
  for (const auto& w : Writers()) w->OnLogError(msg);
}

void ConsoleLogWriter::OnLog(std::string_view msg) { Engine::Console::Log("[Velmo][LOG]" + std::string(msg)); }

void ConsoleLogWriter::OnLogWarning(std::string_view msg) {
  Engine::Console::Warning("[Velmo][WARN]" + std::string(msg));
}

void ConsoleLogWriter::OnLogError(std::string_view msg) { Engine::Console::Error("[Velmo][ERR]" + std::string(msg)); }

bool LogTextWriter::CheckDebugMenu() {
  if (logController) return true;
  if (!Engine::Runtime::HasCurrent()) return false;
  if (auto* receiver = Engine::Runtime::Current().FindObjectOfType<ILogCallBackReceiver>()) {
    // The receiver interface is no component itself, so the cast goes across to the object's
    // component side. A receiver without one leaves the handle empty, and the search repeats at
    // the next message.
    logController = dynamic_cast<Engine::Component*>(receiver);
  }
  return static_cast<bool>(logController);
}

void LogTextWriter::Forward(std::string_view msg, LogType type) {
  if (!CheckDebugMenu()) return;
  if (auto* receiver = dynamic_cast<ILogCallBackReceiver*>(logController.get())) {
    receiver->LogCallBack(std::string(msg), "", type);
  }
}

}  // namespace Velmo::Debug

namespace VelmoDebugGameSample {

void SampleLogWriter::Append(std::string_view marker, std::string_view msg) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // Fills the local struct rather than the C library's shared buffer.
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
  std::ofstream out(path, std::ios::app);
  out << stamp << marker << msg << '\n';
}

}  // namespace VelmoDebugGameSample
