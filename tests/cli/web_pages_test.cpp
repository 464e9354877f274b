// The web pages the app opens come from the local game server of the
// session, through the addresses the start-up gives the app: the settings
// file's web-view address and the support site. The play script opens
// each of them through its button (the title's and the menu's support, the
// news tabs, the menu's how to play), and every address the app builds,
// in both languages, answers 200 with its page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/appli_save_data.h"
#include "app/shell/config.h"
#include "cli/play/app_session.h"
#include "cli/play/local_services.h"
#include "engine/io/app_folders.h"
#include "engine/net/http_client.h"
#include "engine/web/web_page_text.h"
#include "net/networking_config.h"
#include "server/game_server.h"
#include "tests/cli/client_state.h"
#include "tests/cli/first_run_session.h"
#include "tests/engine/io/temp_folder.h"

namespace {

using namespace Velmo;
namespace Config = App::Config;

constexpr const char* kScript = VELMO_SOURCE_DIR "/cli/scripts/web_pages.txt";

class WebPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    played = CliTests::PlayScript(dir.path(), VELMO_SHARE_DIR, kScript);
    ASSERT_EQ(played.status, 0) << played.transcript;
  }
  void TearDown() override {
    played.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }

  // The page at `url` as the web view reads it: status and title.
  std::pair<int, std::string> Fetch(const std::string& url) {
    Engine::HttpClient client;
    client.SetCaFile(Networking::NetworkingConfig::settings().caFile);
    std::unique_ptr<Engine::HttpRequest> request = client.CreateRequest(url, "GET");
    if (!request->Start()) return {0, request->Error()};
    // Waits on the socket, up to 30 s: a count of bare polls can run out
    // before a loaded machine answers.
    for (int wait = 0; wait < 6000 && !request->IsDone(); ++wait) {
      client.WaitForActivity(5);
      client.Poll();
    }
    const auto& body = request->Body();
    return {request->StatusCode(), Engine::WebPageText::Read(std::string(body.begin(), body.end())).title};
  }

  Testing::TempFolder dir;
  CliTests::PlayedSession played;
};

TEST_F(WebPagesTest, EachButtonShowsItsPageFromTheLocalServer) {
  const std::string& transcript = played.transcript;
  for (const char* shown :
       {"web page \"お知らせ\"", "web page \"アップデート\"", "web page \"不具合\"", "web page \"遊び方\"",
        "web page \"よくある質問 / 자주 묻는 질문\"", "サービス開始のお知らせ", "レッスン"})
    EXPECT_NE(transcript.find(shown), std::string::npos) << shown << "\n" << transcript;
  EXPECT_EQ(transcript.find("web page not loaded"), std::string::npos) << transcript;
  EXPECT_EQ(played.session->CurrentPage(), "mypage");
}

TEST_F(WebPagesTest, EveryAddressTheAppBuildsAnswersItsPageInBothLanguages) {
  const std::string base = App::AppliSaveData::Url().webViewUrl;
  ASSERT_EQ(base.rfind(played.session->services()->server().Origin(), 0), 0u) << base;
  for (std::int32_t language : {App::AppliSaveData::kLanguageJapanese, App::AppliSaveData::kLanguageKorean}) {
    App::AppliSaveData::set_uiLanguage(language);
    const bool ja = language == App::AppliSaveData::kLanguageJapanese;
    const std::vector<std::pair<std::string, std::string>> pages = {
        {Config::APPLI_URL_INFO_ALL(), ja ? "お知らせ" : "공지사항"},
        {Config::APPLI_URL_INFO_UPDATE(), ja ? "アップデート" : "업데이트"},
        {Config::APPLI_URL_INFO_BUG(), ja ? "不具合" : "오류"},
        {Config::APPLI_URL_INFO_DETAIL() + "1.html", ja ? "サービス開始のお知らせ" : "서비스 시작 안내"},
        {Config::APPLI_URL_HELP(), ja ? "遊び方" : "플레이 방법"},
        {Config::APPLI_URL_SUPPORT(), "よくある質問 / 자주 묻는 질문"},
        {Config::APPLI_URL_CONTACT(), "お問い合わせ / 문의하기"},
        {Config::AGREEMENT(), "利用規約 / 이용약관"},
        {Config::PRIVACYPOLICY(), "プライバシーポリシー / 개인정보 처리방침"},
        {Config::ROWATTENTION(), "特定商取引法に基づく表記 / 전자상거래법에 따른 표기"},
        {Config::CURRENCY(), "資金決済法に基づく表示 / 자금결제법에 따른 표시"},
    };
    for (const auto& [url, title] : pages) {
      EXPECT_EQ(url.rfind(played.session->services()->server().Origin(), 0), 0u)
          << url << " is an address of the local server";
      EXPECT_EQ(Fetch(url), std::make_pair(200, title)) << url;
    }
  }
}

}  // namespace
