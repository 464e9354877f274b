/*
 * Shows a log entry in a text widget, coloured by its type. The widget is looked up on first need,
 * so SetText also works before Awake has run.
 */
#include "app/debug/log_text.h"

#if VELMO_DEBUG_MENU

#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"

namespace Velmo::Debug {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // Reached only by a value outside the enum; it counts as a plain log.
  return "Log";
}

Engine::Text* LogText::TextWidget() {
  if (!logText) logText = GetComponent<Engine::Text>();
  return logText.get();
}

void LogText::SetText(const std::string& text, const std::string&, LogType type) {
  // The type name is stored even when there is no widget to write to.
  logType = LogTypeName(type);
  Engine::Text* widget = TextWidget();
  if (!widget) return;
  widget->text = text;
  switch (type) {
    case LogType::Warning: widget->color = Engine::Color{1, 1, 0, 1}; break;
    case LogType::Error:
    case LogType::Exception: widget->color = Engine::Color{1, 0, 0, 1}; break;
    case LogType::Assert: widget->color = Engine::Color{1, 0, 1, 1}; break;
    case LogType::Log: widget->color = Engine::Color{1, 1, 1, 1}; break;
  }
}

// Destroys the whole line object, not just this component, so callers must drop their handle.
void LogText::Delete() { Engine::Runtime::Current().Destroy(gameObject()); }

void LogText::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LogText>("LogText").Field("logText", &LogText::logText);
}

}  // namespace Velmo::Debug

#endif  // VELMO_DEBUG_MENU
