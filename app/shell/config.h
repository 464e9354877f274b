// Config: the app's fixed design constants, the named constant sets the
// pages share, and the getters of the web-page addresses and of the
// settings-file store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::App::Config {

inline constexpr int CANVAS_WIDTH = 1136;
inline constexpr int CANVAS_HEIGHT = 640;
inline constexpr int FPS_DEFAULT = 30;
inline constexpr float DOWNLOAD_TIME_OUT = 5.0f;
inline constexpr float API_TIME_OUT = 10.0f;
inline constexpr int MAX_COUNT_LAST_NAME = 5;
inline constexpr int MAX_COUNT_FIRST_NAME = 5;
inline constexpr int MAX_COUNT_NICK_NAME = 8;
inline constexpr int MAX_COUNT_INTRODUCTION = 60;
inline constexpr int GENDER_MALE = 1;
inline constexpr int GENDER_FEMALE = 2;
inline constexpr int MEMBER_COUNT = 12;
inline constexpr int MAX_EMBLEMS = 6;
inline constexpr int NORMAL_QUEST_AREA_ID = 1;
inline constexpr int CHANGE_MYPAGE_BGM_EVENT_ID = 5;
inline constexpr float COMPARE_FLOAT_ONE = 1.01f;
inline constexpr float FONT_LINE_SPACING_JP = 0.8f;
inline constexpr float FONT_LINE_SPACING_KR = 1.0f;
inline constexpr std::string_view MOVIE_EXTENSION = ".mp4";
inline constexpr std::string_view MOVIE_PLAY_NAME = "movie_temp_cache";
inline constexpr std::string_view MOVIE_RAW_FILE_PATH = "raw/movie/{0}";

inline constexpr std::string_view COLOR_CODE_WHITE = "#FFFFFFFF";
inline constexpr std::string_view COLOR_CODE_GRAY = "#C7CEE2FF";
inline constexpr std::string_view COLOR_CODE_BLACK = "#58607EFF";
inline constexpr std::string_view COLOR_CODE_BERRY = "#FF2E7AFF";
inline constexpr std::string_view COLOR_CODE_CITRUS = "#FFB606FF";
inline constexpr std::string_view COLOR_CODE_MINT = "#00BC92FF";
inline constexpr std::string_view COLOR_CODE_BLUE = "#0EB6F5FF";
inline constexpr std::string_view COLOR_CODE_RED = "#FD6670FF";
inline constexpr std::string_view COLOR_CODE_PINK = "#FF85BBFF";
inline constexpr std::string_view COLOR_CODE_ORANGE = "#FFB33EFF";
inline constexpr std::string_view COLOR_CODE_GREEN = "#C1E04CFF";
inline constexpr std::string_view COLOR_CODE_PURPLE = "#B89BECFF";

// The value is the point size.
enum class FontSize : std::int32_t {
  SIZE_1_14 = 14,
  SIZE_2_16 = 16,
  SIZE_3_18 = 18,
  SIZE_4_20 = 20,
  SIZE_5_24 = 24,
  SIZE_6_26 = 26,
  SIZE_7_30 = 30,
  SIZE_8_40 = 40,
  SIZE_9_48 = 48,
  SIZE_10_12 = 12,
  SIZE_11_70 = 70,
};

// The value is the colour as 0xRRGGBB.
enum class ColorType : std::uint32_t {
  A = 0xFFFFFF,
  B = 0xC7CEE2,
  C = 0x58607E,
  D = 0xFF2E7A,
  E = 0xFFB606,
  F = 0x00BC92,
  G = 0x0EB6F5,
  L = 0x4D66C3,
  M = 0x8B0030,
  MD = 0xDC61B9,
  N = 0x916BFF,
  ND = 0x4C3DBD,
  O = 0x3CBBC9,
  OD = 0x149698,
  P = 0xFFAE00,
  PD = 0xFF7E00,
};

// The tables built into the app package ("master/" + name).
namespace BuildInMasterFiles {
inline constexpr std::string_view MESSAGE = "message";
inline constexpr std::string_view CHARA = "chara";
inline constexpr std::string_view PROFILE_LASTNAME = "profile/lastname";
inline constexpr std::string_view PROFILE_FIRSTNAME = "profile/firstname";
inline constexpr std::string_view EVENT_MANAGER = "event/manager";
inline constexpr std::string_view TUTORIAL_LESSON = "tutorial/lesson";
inline constexpr std::string_view CONSTANT = "constant";
inline constexpr std::string_view BANK = "bank";
}  // namespace BuildInMasterFiles

namespace ItemId {
inline constexpr std::int32_t ENHANCE_COIN = 4025;
inline constexpr std::int32_t FRIEND_COIN = 4026;
}  // namespace ItemId

// Web-page addresses: the settings record's web-view address (unchecked,
// empty before the first settings file) and a fixed path; "lang" is "ja"
// for the UI language 1 and "ko" for any other value. Each call builds a
// new string.
std::string SETTING_JSON_PATH();      // the settings store's folder
std::string APPLI_URL_INFO_ALL();     // base + "/information/list/android/all/" + lang + ".html"
std::string APPLI_URL_INFO_BUG();     // base + "/information/list/android/bug/" + lang + ".html"
std::string APPLI_URL_INFO_UPDATE();  // base + "/information/list/android/update/" + lang + ".html"
std::string APPLI_URL_INFO_DETAIL();  // base + "/information/detail/" + lang + "/", the article's "<id>.html" follows
std::string APPLI_URL_HELP();         // base + "/help/list/" + lang + ".html"
std::string APPLI_URL_CONTACT();      // base + "/contact/index.html"
std::string AGREEMENT();              // base + "/terms/android.html"
std::string PRIVACYPOLICY();          // base + "/privacy_policy/android.html"
std::string ROWATTENTION();           // base + "/law/android.html"
std::string CURRENCY();               // base + "/currency/android.html"

// The support FAQ address on the support site (a build setting), "jp" or
// "kr" by the UI language, with the player id, nickname, device model,
// operating system, app version and platform code (12 Android, 11 iOS, 10
// otherwise) as query values. Each value is escaped on its own, so a
// nickname holding "&", "=" or "#" stays one value.
std::string APPLI_URL_SUPPORT();

}  // namespace Velmo::App::Config
