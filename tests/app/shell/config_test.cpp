// The web-page addresses: the settings record's web-view address with each
// page's path and language, and the support FAQ address whose query values
// (the nickname among them) are escaped one by one.
#include "app/shell/config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "engine/core/device.h"
#include "engine/core/testing/frame_harness.h"
#include "engine/ui/layout_files.h"
#include "framework/config/game_config.h"
#include "framework/game/velmo_save_data.h"
#include "player/store/user_data.h"

namespace Velmo::App {
namespace {

// Checks the web page addresses that Config builds against complete expected strings. The fixture
// first puts known values into the game config, the settings record, the save data and the device
// state; each test then varies only the language, nickname or platform and compares the result.
// That state is reached through static calls and outlives a test object, so it is reset on both
// sides of a test. The last test needs no fixture: it reads the item master from the content
// folder and looks up each row's kind among the names in Config.
class WebAddresses : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::VelmoSaveData::ResetForTests();
    Engine::Device::Reset();
    // The current config is copied, changed in one field and stored back, so the other settings
    // keep the values they had. The settings record's address below is handled the same way.
    Game::GameConfigValues config = Game::GameConfig::Get();
    config.SupportSiteUrl = "https://support.example";
    Game::GameConfig::Set(config);
    Networking::DownloadAsset::Url url = AppliSaveData::Url();
    url.webViewUrl = "https://web.example";
    AppliSaveData::set_Url(url);
    // This id comes back as the userAppId value of the support address.
    Game::VelmoSaveData::immutableData().playerID = "p1";
    Engine::DeviceState& device = Engine::Device::state();
    // The spaces in the model and system names matter: they must appear as %20 in the support
    // address.
    device.deviceModel = "Pixel 7";
    device.operatingSystem = "Android OS 14";
    device.appVersion = "2.1.0";
    device.platform = Engine::RuntimePlatform::Android;
  }
  // The language and web-view address live in the settings record, so it is replaced by an empty
  // one here. Without that, a language chosen by one test would leak into the next.
  void TearDown() override {
    Game::VelmoSaveData::ResetForTests();
    Engine::Device::Reset();
    Game::GameConfig::Reset();
    AppliSaveData::set_data({});
  }
  Engine::Testing::FrameHarness harness;
};

// Language 1 selects the ja pages, while 0 and 2 both lead to ko. The android part of the paths
// comes from the platform set in SetUp.
TEST_F(WebAddresses, PagesUseTheWebViewAddressAndTheUiLanguage) {
  struct Case {
    std::int32_t language;
    std::string all, detail, help;
  };
  const Case cases[] = {
      {0, "https://web.example/information/list/android/all/ko.html", "https://web.example/information/detail/ko/",
       "https://web.example/help/list/ko.html"},
      {1, "https://web.example/information/list/android/all/ja.html", "https://web.example/information/detail/ja/",
       "https://web.example/help/list/ja.html"},
      {2, "https://web.example/information/list/android/all/ko.html", "https://web.example/information/detail/ko/",
       "https://web.example/help/list/ko.html"},
  };
  for (const Case& c : cases) {
    AppliSaveData::set_uiLanguage(c.language);
    EXPECT_EQ(Config::APPLI_URL_INFO_ALL(), c.all) << c.language;
    EXPECT_EQ(Config::APPLI_URL_INFO_DETAIL(), c.detail) << c.language;
    EXPECT_EQ(Config::APPLI_URL_HELP(), c.help) << c.language;
  }
  // The loop leaves the language at 2, so these two lists are expected in ko. The pages after them
  // have no language in their path.
  EXPECT_EQ(Config::APPLI_URL_INFO_BUG(), "https://web.example/information/list/android/bug/ko.html");
  EXPECT_EQ(Config::APPLI_URL_INFO_UPDATE(), "https://web.example/information/list/android/update/ko.html");
  EXPECT_EQ(Config::APPLI_URL_CONTACT(), "https://web.example/contact/index.html");
  EXPECT_EQ(Config::AGREEMENT(), "https://web.example/terms/android.html");
  EXPECT_EQ(Config::PRIVACYPOLICY(), "https://web.example/privacy_policy/android.html");
  EXPECT_EQ(Config::ROWATTENTION(), "https://web.example/law/android.html");
  EXPECT_EQ(Config::CURRENCY(), "https://web.example/currency/android.html");
}

TEST_F(WebAddresses, TheSupportAddressEscapesEachValueOnItsOwn) {
  // This tail is the same for each case because it depends only on the device state: %20 for the
  // spaces and netType 12 for Android.
  const std::string device = "&device=Pixel%207&os=Android%20OS%2014&appVersion=2.1.0&netType=12";
  struct Case {
    std::int32_t language;
    std::string nickName;
    std::string expected;
  };
  // Language 1 gives the jp code, 0 and 2 the kr code. In the third nickname & becomes %26, =
  // becomes %3D and # becomes %23, so it can neither start a new query value nor cut the address
  // short. The last one is two Korean letters of three UTF-8 bytes each, escaped byte by byte into
  // six %XX groups.
  const Case cases[] = {
      {1, "Mio", "https://support.example/faq/index.html?code=zemra-prod-jp&userAppId=p1&userName=Mio" + device},
      {0, "Mio Ai",
       "https://support.example/faq/index.html?code=zemra-prod-kr&userAppId=p1&userName=Mio%20Ai" + device},
      // A nickname that looks like more query values stays one value.
      {2, "a&os=x#y",
       "https://support.example/faq/index.html?code=zemra-prod-kr&userAppId=p1&userName=a%26os%3Dx%23y" + device},
      {2, "\xEB\xAF\xB8\xEC\x98\xA4",
       "https://support.example/faq/index.html?code=zemra-prod-kr&userAppId=p1&userName=%EB%AF%B8%EC%98%A4" + device},
  };
  for (const Case& c : cases) {
    AppliSaveData::set_uiLanguage(c.language);
    Player::UserData::set_nickName(c.nickName);
    EXPECT_EQ(Config::APPLI_URL_SUPPORT(), c.expected) << c.nickName;
  }
}

TEST_F(WebAddresses, BeforeRegistrationTheNicknameIsEmptyAndOtherPlatformsAre10) {
  // With the user data instance gone there is no nickname to read; the userName key stays in the
  // address with nothing after it. No language is chosen here either, and the code is the kr one.
  Player::UserData::DestroyInstance();
  Engine::Device::state().platform = Engine::RuntimePlatform::LinuxPlayer;
  EXPECT_EQ(Config::APPLI_URL_SUPPORT(),
            "https://support.example/faq/index.html?code=zemra-prod-kr&userAppId=p1&userName=&device=Pixel%207"
            "&os=Android%20OS%2014&appVersion=2.1.0&netType=10");
  // Only the platform changes from the check above, so looking for the netType part is enough.
  Engine::Device::state().platform = Engine::RuntimePlatform::IPhonePlayer;
  EXPECT_NE(Config::APPLI_URL_SUPPORT().find("&netType=11"), std::string::npos);
}

}  // namespace
}  // namespace Velmo::App

namespace Velmo::App {
namespace {

// Every kind the content set's item master writes is one the app names.
TEST(ConfigNames, TheItemMastersKindsAreNamed) {
  const std::vector<std::string_view> named = {
      Config::ItemType::CANDY,           Config::ItemType::FLOWER,  Config::ItemType::LESSON,
      Config::ItemType::ACTIVITY,        Config::ItemType::ENHANCE, Config::ItemType::FRIEND,
      Config::ItemType::STORY_PASS,      Config::ItemType::MEDAL,   Config::ItemType::ENCOUNT_PASS,
      Config::ItemType::SPECIAL_ENCOUNT, Config::ItemType::LOTTERY, Config::ItemType::PREFERENTINAL};
  // This is the real content table, not a fixture, so a new kind added there without a name in
  // Config fails here.
  std::ifstream table(Engine::LayoutFiles::SourceFolder().parent_path() / "content" / "master" / "item.csv");
  ASSERT_TRUE(table);
  std::string line;
  std::getline(table, line);
  // The loop below takes the second column by position, so the header must begin with id and type.
  // rfind with start 0 only matches at the very beginning of the line.
  ASSERT_EQ(line.rfind("id,type,", 0), 0u) << line;
  size_t rows = 0;
  while (std::getline(table, line)) {
    if (line.empty()) continue;
    const size_t first = line.find(',');
    // The kind is the text between the first two commas. For "7,ABC,x" they are at 1 and 5, so 5 -
    // 1 - 1 = 3 characters are taken from position 2, giving "ABC".
    const std::string type = line.substr(first + 1, line.find(',', first + 1) - first - 1);
    EXPECT_NE(std::find(named.begin(), named.end(), type), named.end()) << type;
    ++rows;
  }
  // A table with a header and no rows would otherwise pass without a single kind being compared.
  EXPECT_GT(rows, 0u);
}

}  // namespace
}  // namespace Velmo::App
