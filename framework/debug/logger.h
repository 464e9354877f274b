// The logging facade for development builds and tools: a static logger that
// fans every message out to the registered writers, a logger over one writer
// type, and the writers themselves. No writer is registered at start.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Debug {

class ILogWriter {
 public:
  virtual ~ILogWriter() = default;
  virtual void OnLog(std::string_view msg) = 0;
  virtual void OnLogWarning(std::string_view msg) = 0;
  virtual void OnLogError(std::string_view msg) = 0;
};

class Logger {
 public:
  static void AddWriter(const std::vector<std::shared_ptr<ILogWriter>>& writer);
  static void SetWriter(const std::vector<std::shared_ptr<ILogWriter>>& writer);
  static void Log(std::string_view msg);
  static void LogWarning(std::string_view msg);
  static void LogError(std::string_view msg);
  static const std::vector<std::shared_ptr<ILogWriter>>& writers() { return Writers(); }

 private:
  static std::vector<std::shared_ptr<ILogWriter>>& Writers();
};

// The logger over one writer type, made on first use.
template <class T>
class TypedLogger {
 public:
  static void Log(std::string_view msg) { writer().OnLog(msg); }
  static void LogWarning(std::string_view msg) { writer().OnLogWarning(msg); }
  static void LogError(std::string_view msg) { writer().OnLogError(msg); }
  static T& writer() {
    static T instance;
    return instance;
  }
};

// To the platform console with the "[Velmo][LOG]" style prefixes.
class ConsoleLogWriter : public ILogWriter {
 public:
  void OnLog(std::string_view msg) override;
  void OnLogWarning(std::string_view msg) override;
  void OnLogError(std::string_view msg) override;
};

}  // namespace Velmo::Debug
