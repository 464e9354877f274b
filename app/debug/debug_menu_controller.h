// The developer overlay's panel: it slides down from the top edge and shows
// the player id, the API server address with a panel to change it, and two
// tabs, the recent log lines in colour and the app's own debug page. Log
// entries arrive through LogCallBack from any code, are kept (the last
// `maxList`) and are shown in the next frame, newest first.
#pragma once

#include "app/debug/debug_build.h"

#if VELMO_DEBUG_MENU

#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "app/debug/log_text.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "framework/debug/log_text_writer.h"
#include "framework/game/action_controller.h"

namespace Velmo::Debug {

// A curve from 0 to 1 over a time from 0 to 1, by keys joined with straight
// lines; the ends hold beyond the first and the last key.
struct SlideCurve {
  std::vector<Engine::Vector2> keys{{0, 0}, {1, 1}};
  float Evaluate(float time) const;
};
BOOST_DESCRIBE_STRUCT(SlideCurve, (), (keys))

class DebugMenuController : public Engine::ComponentBase<DebugMenuController>, public ILogCallBackReceiver {
 public:
  struct LogInfo {
    std::string condition;
    std::string stackTrace;
    LogType type = LogType::Log;
  };

  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kScrollDelaySeconds = 0.1f;

  // Layout references.
  Engine::Handle<Engine::RectTransform> menuPanelGo;
  SlideCurve animCurve;
  Engine::Handle<Engine::Text> textPlayerId;
  Engine::Handle<Engine::Text> textServerUrl;
  Engine::Handle<Engine::GameObject> copyBtnGo;
  Engine::Handle<Engine::GameObject> apiServerSettingPanel;
  Engine::Handle<Engine::InputField> inputServerUrl;
  std::vector<Engine::Handle<Engine::GameObject>> tabContentGoList;
  std::vector<Engine::Handle<Engine::Image>> tabBtnGoList;
  std::vector<std::string> tab1BtnSpriteList;  // 0 selected, 1 not selected
  std::vector<std::string> tab2BtnSpriteList;
  Engine::Handle<Engine::GameObject> logTextTemplate;
  Engine::Handle<Engine::ScrollRect> logScrollView;
  Engine::Handle<Engine::GameObject> logTextWrapper;
  Engine::Handle<LogText> stackTraceLogText;
  // The buttons the panel's actions are bound to.
  Engine::Handle<Engine::Button> openButton;
  Engine::Handle<Engine::Button> closeButton;
  std::vector<Engine::Handle<Engine::Button>> tabButtons;
  Engine::Handle<Engine::Button> serverUrlChangeButton;
  Engine::Handle<Engine::Button> serverUrlChangeExeButton;
  Engine::Handle<Engine::Button> serverUrlPanelCloseButton;

  int maxList = 100;
  int maxTextLength = 3000;  // in characters

  std::vector<Engine::Handle<LogText>> logList;
  bool isLock = false;
  bool isOpen = false;
  std::string currentPlayerId;
  int currentTab = 1;
  std::string currentApiServerUrl = "Default";

  void AddAppliDebugMenu(const Engine::GameObject& go);
  void LogCallBack(const std::string& condition, const std::string& stackTrace, LogType type) override;
  void ErrorLogCallBack(const std::string& condition, const std::string& stackTrace, LogType type);
  void LogCallbackExec(const std::string& condition, const std::string& stackTrace, LogType type);
  const std::vector<LogInfo>& GetLogInfoList() const { return _logInfoList; }

  void OnClickOpen();
  void OnClickClose();
  void OnClickTab(int tabIndex);
  void OnClickCopyUserId() {}
  void OnClickServerUrlChange();
  // Only an https address, or a loopback one, is taken; any other leaves
  // the address as it was and the panel open.
  void OnClickServerUrlChangeExe();
  void OnClickServerUrlChangePanelClose();

  static void RegisterLayoutType();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Routine StartSlidePanel(bool isSlideIn, bool isAnimation);
  void RenewApiServerDisplay(const std::string& url);
  void UpdatePlayerId();
  void FindLogObjects();

  std::vector<LogInfo> _logStack;  // taken from the back: newest first
  std::vector<LogInfo> _logInfoList;
  std::shared_ptr<Game::ActionController> scrollAction_;
};

}  // namespace Velmo::Debug

#endif  // VELMO_DEBUG_MENU
