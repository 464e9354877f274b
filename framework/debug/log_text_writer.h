// A log writer that feeds the debug menu's log view. It looks for a live
// receiver in the scene on each message until it finds one, and drops
// messages while there is none.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "framework/debug/logger.h"

namespace Velmo::Debug {

// The platform's log types, with its numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Implemented by the debug menu's controller.
class ILogCallBackReceiver {
 public:
  virtual ~ILogCallBackReceiver() = default;
  virtual void LogCallBack(const std::string& condition, const std::string& stackTrace, LogType type) = 0;
};

class LogTextWriter : public ILogWriter {
 public:
  bool CheckDebugMenu();
  void OnLog(std::string_view msg) override { Forward(msg, LogType::Log); }
  void OnLogWarning(std::string_view msg) override { Forward(msg, LogType::Warning); }
  void OnLogError(std::string_view msg) override { Forward(msg, LogType::Error); }

 private:
  void Forward(std::string_view msg, LogType type);
  Engine::Handle<Engine::Component> logController;
};

}  // namespace Velmo::Debug
