// cli/scripts/concierge.txt as `velmo play --fixture-player` replays it:
// the fixture's home card is of a master of the content set, so the home
// page's concierge shows that member's line for the time of day, and each
// line (the first one and the one a tap brings) plays its voice, loaded from
// the downloaded voice bundles; nothing ends in an error.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "engine/core/runtime.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "pages/home/widgets/mypage_character_concierge_view.h"
#include "player/store/user_data.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"

namespace Velmo::HomeTests {
namespace {

using Pages::Home::MypageCharacterConciergeView;

// The fixture's home card 1000006 is of master 106, member 6's.
constexpr int kMember = 6;

TEST(ConciergeScript, TheHomeCardsMemberSpeaksALineOfTheTimeOfDayAndPlaysEachLinesVoice) {
  Testing::TempFolder dir;
  HomeSession home = PlayScript(dir.path(), true, VELMO_CONCIERGE_SCRIPT, nullptr);
  ASSERT_EQ(home.status, 0) << home.transcript;
  EXPECT_EQ(home.transcript.find("\nerror: "), std::string::npos) << home.transcript;
  EXPECT_EQ(home.transcript.find("note: "), std::string::npos) << home.transcript;
  ASSERT_EQ(home.session->CurrentPage(), "mypage") << home.transcript;

  auto* view = Engine::Runtime::Current().FindObjectOfType<MypageCharacterConciergeView>();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->isInitialized()) << home.transcript;
  EXPECT_EQ(view->charaId(), kMember);
  const MypageCharacterConciergeView::Line& line = view->currentLine();
  ASSERT_NE(line.id, 0);
  EXPECT_TRUE(line.time == 0 || line.time == MypageCharacterConciergeView::GetCurrentTimeType()) << line.time;

  // Every text the speech balloon showed is one of the member's lines; the
  // tap showed another one, and the last one shown is the current line.
  std::set<std::string> lines;
  for (const auto& row : Game::MasterDataAccessor::charaConciergeHome().All(kMember)) {
    lines.insert(MypageCharacterConciergeView::LineText(
        row.serif, Player::UserData::firstName().value_or(std::string()), App::AppliSaveData::GetUILanguage()));
  }
  const std::regex serif("MainContent/Concierge/Balloon/Serif  text \"([^\"]*)\"");
  std::set<std::string> shown;
  std::string last;
  for (auto it = std::sregex_iterator(home.transcript.begin(), home.transcript.end(), serif);
       it != std::sregex_iterator(); ++it) {
    last = (*it)[1];
    EXPECT_TRUE(lines.count(last)) << last;
    shown.insert(last);
  }
  EXPECT_GE(shown.size(), 2u) << home.transcript;
  EXPECT_EQ(last,
            MypageCharacterConciergeView::LineText(line.serif, Player::UserData::firstName().value_or(std::string()),
                                                   App::AppliSaveData::GetUILanguage()));

  // The lines' voices came from their bundles, the current one's too (a
  // line shown again plays the clip its source kept).
  const auto& pool = App::AppliSoundManager::instance().voiceController().soundSourcePool();
  const std::string prefix(App::AppliSoundVoiceController::kBundlePrefix);
  std::set<std::string> voices;
  for (const auto& [key, source] : pool) {
    if (source->HasClip()) voices.insert(source->bundleName);
  }
  // The first line, any the 30 s refresh brought meanwhile, the tap's.
  EXPECT_GE(voices.size(), 2u) << home.transcript;
  for (const std::string& voice : voices) EXPECT_EQ(voice.rfind(prefix + "voice_06_home_", 0), 0u) << voice;
  EXPECT_TRUE(voices.count(prefix + line.voice)) << line.voice;
  EXPECT_NE(home.transcript.find("voice: " + line.voice + ", playing"), std::string::npos) << home.transcript;

  home.session.reset();
  CliTests::ResetClientState();
  Engine::AppFolders::Reset();
}

}  // namespace
}  // namespace Velmo::HomeTests
