// One line of the debug menu's log view, and the stack-trace text: its text
// coloured by the log type, and the name of that type.
#pragma once

#include "app/debug/debug_build.h"

#if VELMO_DEBUG_MENU

#include <string>

#include "engine/ui/text.h"
#include "framework/debug/log_text_writer.h"

namespace Velmo::Debug {

const char* LogTypeName(LogType type);

class LogText : public Engine::ComponentBase<LogText> {
 public:
  Engine::Handle<Engine::Text> logText;  // the line's own text when not set
  std::string logType;

  void SetText(const std::string& text, const std::string& stackTrace, LogType type);
  void Delete();

  static void RegisterLayoutType();

 protected:
  void Awake() override { TextWidget(); }
  void RemapReferences(const Engine::ReferenceMap& map) override { logText.Remap(map); }

 private:
  Engine::Text* TextWidget();
};

}  // namespace Velmo::Debug

#endif  // VELMO_DEBUG_MENU
