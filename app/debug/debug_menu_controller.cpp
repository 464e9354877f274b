/*
 * Runs the overlay's panel: sliding, tabs, the player id and server address, and the log view.
 * Awake finds the log objects and binds the buttons, Start moves the panel to its closed place,
 * and Update polls the id and address and empties the queue that LogCallBack fills. Log lines are
 * therefore built in Update, not in the code that logs. The click handlers and the slide routine
 * share isLock, so one slide ends before another can begin.
 */
#include "app/debug/debug_menu_controller.h"

#if VELMO_DEBUG_MENU

#include <execinfo.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/console.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "net/game/api_manager.h"
#include "net/http/http_client_pump.h"

namespace Velmo::Debug {

namespace {

// The call stack of the app at this point, one frame a line.
std::string CurrentStackTrace() {
  void* frames[64];
  const int count = ::backtrace(frames, 64);
  // backtrace_symbols returns a single malloc'd block that holds the strings too, so one free of
  // the array releases everything. It may return null, and the text is then empty.
  std::unique_ptr<char*, void (*)(void*)> names(::backtrace_symbols(frames, count), std::free);
  std::string text;
  // Frame 0 is this helper itself, so the listing starts at 1.
  for (int i = 1; names && i < count; ++i) {
    text += names.get()[i];
    text += '\n';
  }
  return text;
}

// The first `limit` characters (code points) of a UTF-8 text.
std::string CutToCharacters(const std::string& text, int limit) {
  int characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    // The cut falls on a lead byte, so no character is split. With limit 1, "aé" (61 C3 A9) counts
    // 'a', reaches C3 with the limit met and returns "a". A limit of 0 gives an empty text.
    if (characters == limit) return text.substr(0, at);
    ++characters;
  }
  return text;
}

// The first object of that name in the tree below `root`, itself included.
Engine::GameObject* FindInTree(Engine::GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  // Depth first, parent before children: with two objects of the same name, the one met first in
  // child order wins.
  if (root->name() == name) return root;
  for (std::size_t i = 0; i < root->childCount(); ++i) {
    if (Engine::GameObject* found = FindInTree(root->GetChild(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

float SlideCurve::Evaluate(float time) const {
  // Without keys the curve is the straight line y = time.
  if (keys.empty()) return time;
  if (time <= keys.front().x) return keys.front().y;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Engine::Vector2 a = keys[i - 1];
    const Engine::Vector2 b = keys[i];
    // With keys (0,0), (0.5,0.8), (1,1) and time 0.75, the second segment gives 0.8 + 0.2 * 0.25 /
    // 0.5 = 0.9. The width test avoids a division by zero for two keys at the same time. Keys must
    // be in rising time order, as the first segment ending at or after `time` is taken.
    if (time <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
  }
  return keys.back().y;
}

void DebugMenuController::FindLogObjects() {
  // The menu's own objects first: while its copy is being made the scene
  // may not list them yet.
  Engine::Runtime& runtime = Engine::Runtime::Current();
  auto find = [&](std::string_view name) {
    Engine::GameObject* found = FindInTree(gameObject(), name);
    return found ? found : runtime.Find(name);
  };
  // A reference is replaced only when an object of that name turns up; a failed search keeps what
  // was there. The names must match the objects in the layout.
  if (Engine::GameObject* wrapper = find("DebugLogTextWrapper")) logTextWrapper = wrapper;
  if (Engine::GameObject* stack = find("StackTraceText")) stackTraceLogText = stack->GetComponent<LogText>();
}

void DebugMenuController::Awake() {
  FindLogObjects();
  auto bind = [](const Engine::Handle<Engine::Button>& button, std::function<void()> action) {
    // Buttons the layout leaves unset are skipped, so a menu without, say, a server panel still
    // works.
    if (Engine::Button* b = button.get()) b->onClick.AddListener(std::move(action));
  };
  bind(openButton, [this] { OnClickOpen(); });
  bind(closeButton, [this] { OnClickClose(); });
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    // Tab numbers start at 1, as in currentTab, while the lists start at 0.
    bind(tabButtons[i], [this, i] { OnClickTab(static_cast<int>(i) + 1); });
  }
  bind(serverUrlChangeButton, [this] { OnClickServerUrlChange(); });
  bind(serverUrlChangeExeButton, [this] { OnClickServerUrlChangeExe(); });
  bind(serverUrlPanelCloseButton, [this] { OnClickServerUrlChangePanelClose(); });
}

void DebugMenuController::Start() {
  // Second chance for objects that could not be found during Awake.
  if (!logTextWrapper || !stackTraceLogText) FindLogObjects();
  // The layout holds the panel in its open position; this moves it up by its own height without
  // animation, which matches isOpen being false.
  StartRoutine(StartSlidePanel(false, false));
  if (copyBtnGo) {
    if (auto* button = copyBtnGo->GetComponent<Engine::Button>())
      button->onClick.AddListener([this] { OnClickCopyUserId(); });
  }
}

void DebugMenuController::Update() {
  UpdatePlayerId();
  const std::string& url = Game::APIManager::instance().baseURL();
  // currentApiServerUrl starts as "Default", which differs from an empty address too, so the first
  // frame fills the label even when no server is set.
  if (url != currentApiServerUrl) RenewApiServerDisplay(url);
  while (!_logStack.empty()) {
    // The entry is moved out and popped before it is shown, so a log call made while showing it
    // can push to the queue without disturbing it. Entries A, B, C of one frame come out as C, B,
    // A.
    LogInfo entry = std::move(_logStack.back());
    _logStack.pop_back();
    LogCallbackExec(entry.condition, entry.stackTrace, entry.type);
  }
}

void DebugMenuController::UpdatePlayerId() {
  const std::string& playerId = Game::VelmoSaveData::playerID();
  if (!playerId.empty() && playerId != currentPlayerId) {
    currentPlayerId = playerId;
    if (textPlayerId) textPlayerId->text = "プレイヤーID：" + playerId;
    if (copyBtnGo) copyBtnGo->SetActive(true);
  } else if (playerId.empty() && currentPlayerId.empty()) {
    // "0" marks that the "not generated" text is on display, so this branch does not run again
    // every frame. A real id differs from it and replaces the text later.
    currentPlayerId = "0";
    if (textPlayerId) textPlayerId->text = "プレイヤーID：未生成";
    if (copyBtnGo) copyBtnGo->SetActive(false);
  }
}

void DebugMenuController::RenewApiServerDisplay(const std::string& url) {
  currentApiServerUrl = url;
  if (textServerUrl) textServerUrl->text = "APIサーバー : " + (url.empty() ? std::string("未設定") : url);
}

void DebugMenuController::AddAppliDebugMenu(const Engine::GameObject& go) {
  // The app's page goes into the second tab, index 1; without that tab the call does nothing.
  if (tabContentGoList.size() < 2 || !tabContentGoList[1]) return;
  Engine::Runtime::Current().Instantiate(go, tabContentGoList[1].get());
}

void DebugMenuController::LogCallBack(const std::string& condition, const std::string& stackTrace, LogType type) {
  // Each entry is stored twice: in the queue that Update empties, and in the history that
  // GetLogInfoList returns.
  _logStack.push_back(LogInfo{condition, stackTrace, type});
  // Dropping the oldest before adding keeps the history at maxList: with 100 held, one goes and
  // one comes. The empty test protects the erase when maxList is 0, in which case one entry is
  // still kept.
  if (static_cast<int>(_logInfoList.size()) >= maxList && !_logInfoList.empty())
    _logInfoList.erase(_logInfoList.begin());
  _logInfoList.push_back(LogInfo{condition, stackTrace, type});
}

void DebugMenuController::ErrorLogCallBack(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) {
    LogCallBack(condition, stackTrace, type);
  }
}

void DebugMenuController::LogCallbackExec(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (static_cast<int>(logList.size()) >= maxList && !logList.empty()) {
    // The handle may already be empty if the line's object is gone; its slot is removed either
    // way.
    if (LogText* oldest = logList.front().get()) oldest->Delete();
    logList.erase(logList.begin());
  }
  if ((type == LogType::Error || type == LogType::Assert) && stackTraceLogText) {
    stackTraceLogText->SetText(CurrentStackTrace(), "", type);
  }
  const std::string text = CutToCharacters(condition, maxTextLength);
  if (!logTextTemplate || !logTextWrapper) return;
  Engine::GameObject* line = Engine::Runtime::Current().Instantiate(*logTextTemplate, logTextWrapper.get());
  // The copy is switched on here, so the template itself can stay inactive in the layout.
  line->SetActive(true);
  LogText* lineText = line->GetComponent<LogText>();
  // A template without a LogText gets one, so logList can track and later delete the line.
  if (!lineText) lineText = line->AddComponent<LogText>();
  lineText->SetText(text, stackTrace, type);
  logList.emplace_back(lineText);
  Engine::Handle<Engine::ScrollRect> scroll = logScrollView;
  // The action holds its own copy of the handle and checks it when it runs, because the view may
  // be gone after the delay. Keeping the action in a member keeps it alive until then.
  scrollAction_ = std::make_shared<Game::ActionController>(
      [scroll] {
        if (Engine::ScrollRect* view = scroll.get()) view->SetVerticalNormalizedPosition(0);
      },
      kScrollDelaySeconds);
}

void DebugMenuController::OnClickOpen() {
  if (isLock || isOpen) return;
  // The lock is taken before the routine starts and given back at its end; clicks in between are
  // ignored, since a slide measures its path from wherever the panel stands.
  isLock = true;
  isOpen = true;
  StartRoutine(StartSlidePanel(true, true));
}

void DebugMenuController::OnClickClose() {
  if (isLock || !isOpen) return;
  isLock = true;
  isOpen = false;
  StartRoutine(StartSlidePanel(false, true));
}

Engine::Routine DebugMenuController::StartSlidePanel(bool isSlideIn, bool isAnimation) {
  Engine::RectTransform* panel = menuPanelGo.get();
  if (panel) {
    const Engine::Vector2 start = panel->anchoredPosition;
    // Positions are relative: a panel 600 high and closed at y 600 opens to 0, and closing adds
    // the 600 again.
    const float distance = isSlideIn ? -panel->sizeDelta.y : panel->sizeDelta.y;
    const Engine::Vector2 end{start.x, start.y + distance};
    if (isAnimation) {
      double elapsed = 0;
      // Halfway, at 0.1 s of 0.2, the default curve gives 0.5 and the panel has covered half its
      // height.
      while (elapsed < kSlideSeconds) {
        panel->anchoredPosition = {
            start.x, start.y + distance * animCurve.Evaluate(static_cast<float>(elapsed / kSlideSeconds))};
        co_await Engine::NextFrame();
        elapsed += Engine::Time::deltaTime();
      }
    }
    // Sets the exact end whatever the last frame or the curve gave. Any remainder would add up, as
    // the next slide starts from here.
    panel->anchoredPosition = end;
  }
  // Released even without a panel; otherwise the open and close buttons would stay dead after the
  // first click.
  isLock = false;
}

void DebugMenuController::OnClickTab(int tabIndex) {
  // currentTab starts at 1, so the layout must show the first tab at the start: a click on it then
  // changes nothing.
  if (tabIndex == currentTab) return;
  currentTab = tabIndex;
  const bool first = tabIndex == 1;
  const bool shown[2] = {first, !first};
  const std::vector<std::string>* looks[2] = {&tab1BtnSpriteList, &tab2BtnSpriteList};
  for (std::size_t i = 0; i < 2; ++i) {
    if (i < tabContentGoList.size() && tabContentGoList[i]) tabContentGoList[i]->SetActive(shown[i]);
    // Look 0 is the selected sprite and 1 the other; a list too short for the look leaves the
    // button's sprite alone.
    const std::size_t look = shown[i] ? 0 : 1;
    if (i < tabBtnGoList.size() && tabBtnGoList[i] && look < looks[i]->size()) {
      tabBtnGoList[i]->sprite = (*looks[i])[look];
    }
  }
}

void DebugMenuController::OnClickServerUrlChange() {
  if (apiServerSettingPanel) apiServerSettingPanel->SetActive(true);
}

void DebugMenuController::OnClickServerUrlChangeExe() {
  // A missing input field gives an empty address, which goes through the same check.
  const std::string url = inputServerUrl ? inputServerUrl->text() : std::string();
  if (!Networking::HTTP::IsAllowedAddress(url)) {
    Engine::Console::Warning("debug menu: the API server must be an https or a loopback address");
    return;
  }
  // The label is not touched here; Update sees the changed base address and renews it.
  Game::APIManager::instance().set_baseURL(url);
  if (apiServerSettingPanel) apiServerSettingPanel->SetActive(false);
}

void DebugMenuController::OnClickServerUrlChangePanelClose() {
  if (apiServerSettingPanel) apiServerSettingPanel->SetActive(false);
}

void DebugMenuController::RemapReferences(const Engine::ReferenceMap& map) {
  // Every handle field of the class has to pass through here, lists element by element; a new one
  // must be added too.
  menuPanelGo.Remap(map);
  textPlayerId.Remap(map);
  textServerUrl.Remap(map);
  copyBtnGo.Remap(map);
  apiServerSettingPanel.Remap(map);
  inputServerUrl.Remap(map);
  for (auto& h : tabContentGoList) h.Remap(map);
  for (auto& h : tabBtnGoList) h.Remap(map);
  logTextTemplate.Remap(map);
  logScrollView.Remap(map);
  logTextWrapper.Remap(map);
  stackTraceLogText.Remap(map);
  openButton.Remap(map);
  closeButton.Remap(map);
  for (auto& h : tabButtons) h.Remap(map);
  serverUrlChangeButton.Remap(map);
  serverUrlChangeExeButton.Remap(map);
  serverUrlPanelCloseButton.Remap(map);
  for (auto& h : logList) h.Remap(map);
}

void DebugMenuController::RegisterLayoutType() {
  using C = DebugMenuController;
  // The strings are the keys layout files use, so renaming one means changing the layouts.
  // logTextWrapper is not among them and is found by name instead.
  Engine::ComponentRegistry::Register<C>("DebugMenuController")
      .Field("menuPanelGo", &C::menuPanelGo)
      .Field("animCurve", &C::animCurve)
      .Field("textPlayerId", &C::textPlayerId)
      .Field("textServerUrl", &C::textServerUrl)
      .Field("copyBtnGo", &C::copyBtnGo)
      .Field("apiServerSettingPanel", &C::apiServerSettingPanel)
      .Field("inputServerUrl", &C::inputServerUrl)
      .Field("tabContentGoList", &C::tabContentGoList)
      .Field("tabBtnGoList", &C::tabBtnGoList)
      .Field("tab1BtnSpriteList", &C::tab1BtnSpriteList)
      .Field("tab2BtnSpriteList", &C::tab2BtnSpriteList)
      .Field("logTextTemplate", &C::logTextTemplate)
      .Field("logScrollView", &C::logScrollView)
      .Field("stackTraceLogText", &C::stackTraceLogText)
      .Field("openButton", &C::openButton)
      .Field("closeButton", &C::closeButton)
      .Field("tabButtons", &C::tabButtons)
      .Field("serverUrlChangeButton", &C::serverUrlChangeButton)
      .Field("serverUrlChangeExeButton", &C::serverUrlChangeExeButton)
      .Field("serverUrlPanelCloseButton", &C::serverUrlPanelCloseButton)
      .Field("maxList", &C::maxList)
      .Field("maxTextLength", &C::maxTextLength);
}

}  // namespace Velmo::Debug

#endif  // VELMO_DEBUG_MENU
