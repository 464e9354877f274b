// The device facade: screen, frame rate, sleep timeout, input settings and
// what the phone runtime tells about the device. Every value is settable so
// tests and the command-line client can play any device.
#pragma once

#include <string>
#include <string_view>

namespace Velmo::Engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, OSXPlayer, WindowsPlayer, WebGLPlayer };

enum class SystemLanguage {
  Unknown,
  English,
  Japanese,
  Korean,
  ChineseSimplified,
  ChineseTraditional,
  French,
  German,
  Spanish,
  Italian,
  Portuguese,
  Russian,
  Thai,
  Vietnamese,
  Indonesian
};
// The language's English name as the platform's enumeration spells it.
std::string_view SystemLanguageName(SystemLanguage language);

// The screen's orientation as the app sets it; the app starts in
// landscape-left.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Sleep timeout values of the platform: -1 never sleep, -2 the system
// setting, a positive number of seconds otherwise.
constexpr int kSleepNever = -1;
constexpr int kSleepSystemSetting = -2;

struct DeviceState {
  int screenWidth = 1136;
  int screenHeight = 640;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  int sleepTimeout = kSleepSystemSetting;
  bool multiTouchEnabled = true;
  SystemLanguage systemLanguage = SystemLanguage::Japanese;
  std::string appVersion = "1.0.0";
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string deviceModel;      // filled from the host when empty
  std::string operatingSystem;  // likewise
  int osApiLevel = 0;           // Android's SDK level; 0 elsewhere
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string storeCurrencyCode = "JPY";  // ISO 4217 code of the phone store's region
  bool quitRequested = false;             // the app asked the host to end it
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

class Device {
 public:
  static DeviceState& state();
  // Back to the host's own values.
  static void Reset();

  static int screenWidth() { return state().screenWidth; }
  static int screenHeight() { return state().screenHeight; }
  static void SetScreenSize(int width, int height) {
    state().screenWidth = width;
    state().screenHeight = height;
  }
  static int targetFrameRate() { return state().targetFrameRate; }
  static void SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
  static int vSyncCount() { return state().vSyncCount; }
  static void SetVSyncCount(int count) { state().vSyncCount = count; }
  static int sleepTimeout() { return state().sleepTimeout; }
  static void SetSleepTimeout(int value) { state().sleepTimeout = value; }
  static bool multiTouchEnabled() { return state().multiTouchEnabled; }
  static void SetMultiTouchEnabled(bool on) { state().multiTouchEnabled = on; }
  static SystemLanguage systemLanguage() { return state().systemLanguage; }
  static const std::string& appVersion() { return state().appVersion; }
  static const std::string& storeCurrencyCode() { return state().storeCurrencyCode; }
  static RuntimePlatform platform() { return state().platform; }
  static const std::string& deviceModel() { return state().deviceModel; }
  static const std::string& operatingSystem() { return state().operatingSystem; }
  static int osApiLevel() { return state().osApiLevel; }
  static NetworkReachability internetReachability() { return state().reachability; }
  static bool isReachable() { return state().reachability != NetworkReachability::NotReachable; }
  static ScreenOrientation orientation() { return state().orientation; }
  static void SetOrientation(ScreenOrientation value) { state().orientation = value; }
  // The app's own quit: the host ends the run when it sees the request.
  static void Quit() { state().quitRequested = true; }
  static bool quitRequested() { return state().quitRequested; }
};

}  // namespace Velmo::Engine
