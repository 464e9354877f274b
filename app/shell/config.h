// Config: the app's fixed design constants, the named constant sets the
// pages share, and the getters of the web-page addresses and of the
// settings-file store.
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <string_view>

namespace Velmo::App::Config {

// Width and height belong together: 1136 / 640 = 1.775, just under 16:9 (1.778), and changing one
// alone changes the ratio.
inline constexpr int CANVAS_WIDTH = 1136;
inline constexpr int CANVAS_HEIGHT = 640;
inline constexpr int FPS_DEFAULT = 30;
inline constexpr float DOWNLOAD_TIME_OUT = 5.0f;
inline constexpr float API_TIME_OUT = 10.0f;
inline constexpr int MAX_COUNT_LAST_NAME = 5;
inline constexpr int MAX_COUNT_FIRST_NAME = 5;
inline constexpr int MAX_COUNT_NICK_NAME = 8;
inline constexpr int MAX_COUNT_INTRODUCTION = 60;
// The numbering starts at 1, so a zero-initialised gender equals neither constant.
inline constexpr int GENDER_MALE = 1;
inline constexpr int GENDER_FEMALE = 2;
inline constexpr int MEMBER_COUNT = 12;
inline constexpr int MAX_EMBLEMS = 6;
inline constexpr int NORMAL_QUEST_AREA_ID = 1;
inline constexpr int CHANGE_MYPAGE_BGM_EVENT_ID = 5;
inline constexpr float COMPARE_FLOAT_ONE = 1.01f;
inline constexpr float FONT_LINE_SPACING_JP = 0.8f;
inline constexpr float FONT_LINE_SPACING_KR = 1.0f;
// The extension brings its own dot and MOVIE_PLAY_NAME has none, so joining the two gives
// "movie_temp_cache.mp4".
inline constexpr std::string_view MOVIE_EXTENSION = ".mp4";
inline constexpr std::string_view MOVIE_PLAY_NAME = "movie_temp_cache";
// A pattern, not a path: "{0}" has to be replaced before use, so with "a" it becomes
// "raw/movie/a".
inline constexpr std::string_view MOVIE_RAW_FILE_PATH = "raw/movie/{0}";

// Colours as text, "#RRGGBBAA": the first six digits are the colour and the final FF is full
// opacity. White to blue repeat ColorType A to G in the same order, but nothing links the two
// lists, so a change to one of these colours has to be made in both.
inline constexpr std::string_view COLOR_CODE_WHITE = "#FFFFFFFF";
inline constexpr std::string_view COLOR_CODE_GRAY = "#C7CEE2FF";
inline constexpr std::string_view COLOR_CODE_BLACK = "#58607EFF";
inline constexpr std::string_view COLOR_CODE_BERRY = "#FF2E7AFF";
inline constexpr std::string_view COLOR_CODE_CITRUS = "#FFB606FF";
inline constexpr std::string_view COLOR_CODE_MINT = "#00BC92FF";
inline constexpr std::string_view COLOR_CODE_BLUE = "#0EB6F5FF";
// From here to purple the colours have no counterpart in ColorType.
inline constexpr std::string_view COLOR_CODE_RED = "#FD6670FF";
inline constexpr std::string_view COLOR_CODE_PINK = "#FF85BBFF";
inline constexpr std::string_view COLOR_CODE_ORANGE = "#FFB33EFF";
inline constexpr std::string_view COLOR_CODE_GREEN = "#C1E04CFF";
inline constexpr std::string_view COLOR_CODE_PURPLE = "#B89BECFF";

// The value is the point size.
enum class FontSize : std::int32_t {
  // The first number in a name is its place in the list, the second the size. The places do not
  // follow the sizes: SIZE_10_12 is the smallest and SIZE_11_70 the largest, so compare the
  // values, not the names.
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
  // There is no alpha byte, so opacity has to come from elsewhere. B = 0xC7CEE2 splits into red
  // 0xC7 = 199, green 0xCE = 206 and blue 0xE2 = 226.
  A = 0xFFFFFF,
  B = 0xC7CEE2,
  C = 0x58607E,
  D = 0xFF2E7A,
  E = 0xFFB606,
  F = 0x00BC92,
  G = 0x0EB6F5,
  // The letters skip from G to L; from here on no COLOR_CODE text has the same colour.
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
// Lets code list the enumerators and their names at compile time through Boost.Describe. The macro
// does not read the enum's body, so a colour added above but not here still compiles and is just
// missing from that list. It has to stand in the enum's own namespace.
BOOST_DESCRIBE_ENUM(ColorType, A, B, C, D, E, F, G, L, M, MD, N, ND, O, OD, P, PD)

// The tables built into the app package ("master/" + name).
namespace BuildInMasterFiles {
// The names leave out the "master/" folder because the loader puts it in front: "event/manager" is
// read as "master/event/manager". A name that held the folder would get it twice.
inline constexpr std::string_view MESSAGE = "message";
inline constexpr std::string_view CHARA = "chara";
inline constexpr std::string_view PROFILE_LASTNAME = "profile/lastname";
inline constexpr std::string_view PROFILE_FIRSTNAME = "profile/firstname";
// The DateTimeUtil rules load this table and CONSTANT through literals of their own, so a renamed
// table has to be changed there too.
inline constexpr std::string_view EVENT_MANAGER = "event/manager";
inline constexpr std::string_view TUTORIAL_LESSON = "tutorial/lesson";
inline constexpr std::string_view CONSTANT = "constant";
inline constexpr std::string_view BANK = "bank";
}  // namespace BuildInMasterFiles

namespace ItemId {
inline constexpr std::int32_t ENHANCE_COIN = 4025;
inline constexpr std::int32_t FRIEND_COIN = 4026;
}  // namespace ItemId

// Page names. RESOURCES_TOP, RESOURCES_USER_REGISTER and RESOURCES_ALBUM
// name layouts of the app's built-in resources; every other one is a page
// path for the navigator, delivered in a bundle.
namespace PageSceneName {
// In spite of its prefix this is a navigator page path; the built-in layouts are the ones that
// start with "page/" and end in "/MainContent".
inline constexpr std::string_view RESOURCES_DOWNLOAD = "download/index";
inline constexpr std::string_view RESOURCES_USER_REGISTER = "page/user_register/index/MainContent";
inline constexpr std::string_view RESOURCES_TOP = "page/top/index/MainContent";
inline constexpr std::string_view RESOURCES_ALBUM = "page/offline_album/index/MainContent";
// The texts follow no single pattern: "loginbonus" and "cardtop" run together, "gacha_top" uses an
// underscore and "work/list/index" a folder. Use the constant and do not derive a path from its
// name.
inline constexpr std::string_view LOGIN_BONUS = "loginbonus";
inline constexpr std::string_view MYPAGE = "mypage";
inline constexpr std::string_view GACHA_TOP = "gacha_top";
inline constexpr std::string_view MEMORY_MEMBER_LIST = "memory_member_list";
// Longer paths such as "memory_member_list" start with this text, so a test for this page must
// compare the whole string, not a prefix.
inline constexpr std::string_view MEMORY_MEMBER = "memory_member";
inline constexpr std::string_view MEMORY_MEMBER_CARD_STORY = "memory_member_card_story";
inline constexpr std::string_view MEMORY_MEMBER_CARD_LIST = "memory_member_card_list";
inline constexpr std::string_view MEMORY_MEMBER_VOICE_LIST = "memory_member_voice_list";
inline constexpr std::string_view MEMORY_MEMBER_MOVIE_LIST = "memory_member_movie_list";
inline constexpr std::string_view MEMORY_PROFILE = "memory_profile";
inline constexpr std::string_view STORY = "story";
inline constexpr std::string_view LESSON_LIST = "lesson_list";
inline constexpr std::string_view LESSON_DETAIL = "lesson_detail";
inline constexpr std::string_view WORK_LIST = "work/list/index";
inline constexpr std::string_view WORK_DETAIL = "work/detail/index";
inline constexpr std::string_view WORK_INGAME = "work/game/index";
inline constexpr std::string_view WORK_RESULT = "work/result/index";
inline constexpr std::string_view WORK_ENCORE_INFO = "work/encore_info/index";
inline constexpr std::string_view CARD_TOP = "cardtop";
inline constexpr std::string_view CARD_LIST = "cardlist";
inline constexpr std::string_view CARD_DETAIL = "carddetail";
inline constexpr std::string_view SHOP = "shop";
inline constexpr std::string_view FRIEND = "friend";
inline constexpr std::string_view DECK = "deck";
inline constexpr std::string_view CHALLENGE_BEGINNER = "challenge/beginner";
inline constexpr std::string_view CHALLENGE_LIST = "challenge/list";
// Also the beginning of "lesson_list", "lesson_detail" and "lesson_result", so it too needs a
// comparison of the whole string.
inline constexpr std::string_view LESSON = "lesson";
inline constexpr std::string_view LESSON_RESULT = "lesson_result";
inline constexpr std::string_view POTENTIAL = "potential/index";
inline constexpr std::string_view MENU = "menu";
inline constexpr std::string_view GACHA_ANIMATION = "gacha_animation";
inline constexpr std::string_view GACHA_RESULT = "gacha_result";
inline constexpr std::string_view CHANGE_COSTUME = "change_costume";
inline constexpr std::string_view TUTORIAL_CHARA_SELECTION = "tutorial_chara_selection";
inline constexpr std::string_view ITEM_LIST = "itemlist";
inline constexpr std::string_view PROFILE = "profile/top";
inline constexpr std::string_view SETTING = "setting";
inline constexpr std::string_view MOVIE = "movie";
inline constexpr std::string_view STREAMING_MOVIE = "streaming_movie/index";
inline constexpr std::string_view CAMPAIGN_SNS = "campaign_sns";
inline constexpr std::string_view ALBUM_TOP = "album/top/index";
inline constexpr std::string_view ALBUM_EVENT_TOP = "album/event/top/index";
inline constexpr std::string_view ALBUM_EVENT_CARD = "album/event/card/index";
inline constexpr std::string_view ALBUM_GACHA_CARD = "album/gacha/card/index";
inline constexpr std::string_view EVENT_RANKING = "event/ranking/index";
inline constexpr std::string_view EVENT_STORY = "event/story/index";
inline constexpr std::string_view EVENT_GUILD = "event/guild/index";
inline constexpr std::string_view EVENT_GUILDINFO = "event/guild_info/index";
inline constexpr std::string_view EVENT_GUILDEDIT = "event/guild_edit/index";
inline constexpr std::string_view EVENT_GUILDTOP = "event/guild_top/index";
inline constexpr std::string_view EVENT_TOP = "event/top/index";
inline constexpr std::string_view EVENT_CHALLENGE_BOARD = "event/challenge_board/index";
inline constexpr std::string_view EVENT_REHEARSALDETAIL = "event/rehearsal_detail/index";
inline constexpr std::string_view EVENT_REHEARSAL = "event/rehearsal/index";
inline constexpr std::string_view EVENT_REHEARSALRESULT = "event/rehearsal_result/index";
inline constexpr std::string_view EVENT_LOTTERY_ANIMATION = "event/lottery_animation/index";
inline constexpr std::string_view EVENT_LOTTERY_RESULT = "event/lottery_result/index";
inline constexpr std::string_view REAL_GOODS_APPLICANT_FORM_SCENE = "real_event_application/index";
// The voting pages lie in "campaign_voting/", a folder of their own, so a prefix test with
// "campaign/" covers this page and the lottery animation but not them.
inline constexpr std::string_view CAMPAIGN_TOP_SCENE = "campaign/top/index";
inline constexpr std::string_view VOTING_RESULT_ANIM_SCENE = "campaign_voting/result_anim/index";
inline constexpr std::string_view VOTING_REWARD_SCENE = "campaign_voting/reward_list/index";
inline constexpr std::string_view SUMMARY_INFO_SCENE = "summary_info/index";
inline constexpr std::string_view CAMPAIGN_LOTTERY_ANIMATION_SCENE = "campaign/lottery_result_anim/index";
}  // namespace PageSceneName

// Item kinds as the item master writes them.
namespace ItemType {
// Kinds are compared as text, so case and spelling must equal the master's: "StoryPass" and
// "story_pass" would be different kinds.
inline constexpr std::string_view CANDY = "Candy";
inline constexpr std::string_view FLOWER = "Flower";
inline constexpr std::string_view LESSON = "Lesson";
inline constexpr std::string_view ACTIVITY = "Activity";
inline constexpr std::string_view ENHANCE = "Enhance";
inline constexpr std::string_view FRIEND = "Friend";
inline constexpr std::string_view STORY_PASS = "StoryPass";
inline constexpr std::string_view MEDAL = "Medal";
inline constexpr std::string_view ENCOUNT_PASS = "EncountPass";
inline constexpr std::string_view SPECIAL_ENCOUNT = "SpecialEncount";
inline constexpr std::string_view LOTTERY = "Lottery";
inline constexpr std::string_view PREFERENTINAL = "Preferential";
}  // namespace ItemType

// Keys of the first-visit tips of pages.
namespace TipsPageKey {
// A key is matched by its exact text; once the text is changed, anything noted under the old key
// no longer matches.
inline constexpr std::string_view BEGINNER_CHALLENGE = "BeginnerChallenge";
inline constexpr std::string_view NORMAL_CHALLENGE = "NormalChallenge";
inline constexpr std::string_view MEDAL_SHOP = "MedalShop";
inline constexpr std::string_view TROPHY = "Trophy";
inline constexpr std::string_view MAIN_STORY = "MainStory";
inline constexpr std::string_view MEMORY_TOP = "MemoryTop";
inline constexpr std::string_view MEMORY_CARD_STORY = "MemoryCardStory";
inline constexpr std::string_view MEMORY_MOVIE = "MemoryMovie";
inline constexpr std::string_view LESSON_DAILY = "LessonDaily";
inline constexpr std::string_view LESSON_EVENT = "LessonEvent";
inline constexpr std::string_view LESSON_CHAPTER_LIST = "LessonChapterList";
inline constexpr std::string_view WORK_STAGE_LIST = "WorkStageList";
inline constexpr std::string_view WORK_DETAIL = "WorkDetail";
// CARD_TOP, DECK, EVENT_TOP and others also exist in PageSceneName with different texts ("CardTop"
// here, "cardtop" there). A page path therefore cannot serve as a tips key, and the names need
// their namespace where both are in use.
inline constexpr std::string_view CARD_TOP = "CardTop";
inline constexpr std::string_view CARD_DETAIL = "CardDetail";
inline constexpr std::string_view POTENTIAL = "Potential";
inline constexpr std::string_view DECK = "Deck";
inline constexpr std::string_view EVENT_TOP = "EventTop";
inline constexpr std::string_view EVENT_GUILD = "EventGuild";
inline constexpr std::string_view EVENT_GUILD_USER = "EventGuildUser";
inline constexpr std::string_view EVENT_CHALLENGE_BOARD = "EventChallengeBoard";
inline constexpr std::string_view COSTUME_CHANGE = "CostumeChange";
inline constexpr std::string_view GRADE = "Grade";
inline constexpr std::string_view EVENT_GIFT = "EventGift";
inline constexpr std::string_view EVENT_SPECIAL_WORK = "EventSpecialWork";
inline constexpr std::string_view EVENT_REHEARSAL = "EventRehearsal";
inline constexpr std::string_view EVENT_CHALLENGE_ENCORE = "EventChallengeEncore";
inline constexpr std::string_view VOTING_TOP = "VotingTop";
inline constexpr std::string_view FREEBIE_TOP = "FreebieTop";
inline constexpr std::string_view CHALLENGE_BOARD_TOP = "CampaignBoardTop";
}  // namespace TipsPageKey

// Kinds of team conversation messages.
namespace TeamConversationType {
inline constexpr std::string_view USER_CHAT = "user_chat";
}  // namespace TeamConversationType

// Result codes of the check of a prize winner's contact form.
namespace CommonInformationValidation {
enum class ValidationCode : std::int32_t {
  // A value-initialised code holds zero, which lies outside the error range 1901 to 1925.
  NONE = 0,
  // Each error is numbered explicitly, so reordering the lines changes no code. The numbers run
  // without a gap, and inserting one in the middle would mean renumbering those after it.
  FIRST_NAME_EMPTY = 1901,
  FIRST_NAME_KANA_EMPTY = 1902,
  LAST_NAME_EMPTY = 1903,
  LAST_NAME_KANA_EMPTY = 1904,
  // The four name checks again, for the parent, each numbered 4 higher: FIRST_NAME_EMPTY is 1901
  // and PARENT_FIRST_NAME_EMPTY 1905.
  PARENT_FIRST_NAME_EMPTY = 1905,
  PARENT_FIRST_NAME_KANA_EMPTY = 1906,
  PARENT_LAST_NAME_EMPTY = 1907,
  PARENT_LAST_NAME_KANA_EMPTY = 1908,
  BIRTHDAY_EMPTY = 1909,
  BIRTHDAY_INVALID_FORMAT = 1910,
  // The postal code has four separate results: missing, a wrong character, a wrong length and not
  // found. The telephone number has only the first two.
  ZIPCODE_EMPTY = 1911,
  ZIPCODE_INVALID_CHAR = 1912,
  ZIPCODE_INVALID_LENGTH = 1913,
  ZIPCODE_NOT_FOUND = 1914,
  PREFECTURES_EMPTY = 1915,
  PREFECTURES_KANA_EMPTY = 1916,
  CITY_EMPTY = 1917,
  CITY_KANA_EMPTY = 1918,
  ADDRESS_EMPTY = 1919,
  ADDRESS_KANA_EMPTY = 1920,
  TEL_EMPTY = 1921,
  TEL_INVALID_CHAR = 1922,
  EMAIL_EMPTY = 1923,
  EMAIL_INVALID = 1924,
  LANGUAGE_INVALID = 1925,
};
}  // namespace CommonInformationValidation
// Web-page addresses: the settings record's web-view address (unchecked,
// empty before the first settings file) and a fixed path; "lang" is "ja"
// for the UI language 1 and "ko" for any other value. Each call builds a
// new string.
std::string SETTING_JSON_PATH();      // the settings store's folder
// The language is the file name here, "ja.html" or "ko.html". It is read at the call, so an
// address kept across a language change still points to the old language.
std::string APPLI_URL_INFO_ALL();     // base + "/information/list/android/all/" + lang + ".html"
std::string APPLI_URL_INFO_BUG();     // base + "/information/list/android/bug/" + lang + ".html"
std::string APPLI_URL_INFO_UPDATE();  // base + "/information/list/android/update/" + lang + ".html"
// Not a page by itself: for article 42 in Korean the caller adds "42.html" and gets base +
// "/information/detail/ko/42.html".
std::string APPLI_URL_INFO_DETAIL();  // base + "/information/detail/" + lang + "/", the article's "<id>.html" follows
std::string APPLI_URL_HELP();         // base + "/help/list/" + lang + ".html"
// This address and the four below carry no language, so both UI languages get the same page.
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
