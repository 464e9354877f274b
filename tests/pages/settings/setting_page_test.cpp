// The settings page in the app against the local servers: the volume label
// rule, the volumes live while a slider moves and stored when the drag
// ends, the switches stored at each change, the apply button following the
// pending choice, the voice language alone (no request, back to the title
// with the sound rebuilt), the gender with the UI language (stored after
// the server's yes; a refusal keeps all three as they were), the
// download-all question and the cache clear that leaves for the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/settings/appli_save_data.h"
#include "app/sound/appli_sound_manager.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/settings/setting/setting_apply_confirm_popup.h"
#include "pages/settings/setting/setting_controller.h"
#include "pages/title/top/top_controller.h"
#include "server/result_code.h"
#include "tests/engine/io/temp_folder.h"
#include "tests/pages/home/home_session.h"
#include "ui/message_popup.h"
#include "ui/popup_manager.h"

namespace Velmo::SettingTests {
namespace {

namespace json = boost::json;
using App::AppliSaveData;
using Engine::UIDriver;
using HomeTests::LivePage;
using HomeTests::TopIsReady;
using HomeTests::TopPopup;
using Pages::Settings::SettingController;

constexpr const char* kPage = "AppliSceneManager/MainContent/";

std::string Message(int id) { return ::DTO::Accessor::MessageMasterAccessor::GetMessage(id); }

TEST(SettingVolumeLabel, IsTheWholePercentageRoundedDown) {
  const std::pair<float, int> cases[] = {{0.0f, 0}, {0.4f, 40}, {0.7f, 70}, {0.29f, 29}, {0.999f, 99}, {1.0f, 100}};
  for (const auto& [value, percent] : cases) EXPECT_EQ(SettingController::VolumePercent(value), percent) << value;
}

class SettingPageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    home.session.reset();
    CliTests::ResetClientState();
    Engine::AppFolders::Reset();
  }
  bool Idle() {
    return home.StepUntil([&] { return !home.session->IsBusy(); });
  }
  bool Tap(const std::string& path) {
    const bool tapped = UIDriver::Tap(path);
    for (int frame = 0; frame < 12; ++frame) home.session->Step();
    return tapped && Idle();
  }
  // The settings page through the home page's menu.
  SettingController* OpenSettings() {
    home = HomeTests::PlayToHome(dir.path(), false);
    EXPECT_EQ(home.status, 0) << home.transcript;
    EXPECT_TRUE(home.WaitForForcedInformation());
    UI::PopupManager::instance().Clear();
    EXPECT_TRUE(Tap("Header/Bar/MenuButton"));
    EXPECT_TRUE(home.StepUntil([&] { return home.session->CurrentPage() == "menu" && !home.session->IsBusy(); }));
    EXPECT_TRUE(Tap(std::string(kPage) + "ShowSetting"));
    SettingController* page = nullptr;
    EXPECT_TRUE(home.StepUntil([&] {
      page = LivePage<SettingController>();
      return page && page->isLoadingFinish() && !home.session->IsBusy() &&
             !Game::SceneManager::instance().isProgressing();
    })) << Engine::UIDump::Dump();
    return page;
  }
  bool WaitForPopup() {
    return home.StepUntil([] { return TopIsReady(); });
  }
  std::string TopPopupMessage() {
    const auto* popup = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
    if (!popup || !popup->_titleText.get() || !popup->_messageText.get()) return "<none>";
    return popup->_titleText.get()->text + "|" + popup->_messageText.get()->text;
  }
  bool TapPopup(const char* button) {
    Engine::GameObject* top = TopPopup();
    Engine::GameObject* target = top ? top->Find(std::string("PopupBody/ButtonRoot/") + button) : nullptr;
    return target && UIDriver::Tap(target) && Idle();
  }
  bool OnTitle() {
    return home.StepUntil([&] {
      return LivePage<Pages::Title::TopController>() != nullptr && !LivePage<SettingController>() &&
             !home.session->IsBusy() && !Game::SceneManager::instance().isProgressing();
    });
  }
  std::size_t Count(const std::string& path) const {
    const auto paths = home.Paths();
    return static_cast<std::size_t>(std::count(paths.begin(), paths.end(), path));
  }
  static std::string Text(const char* path) {
    const Engine::GameObject* object = UIDriver::Find(std::string(kPage) + path);
    const auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  bool ApplyEnabled() {
    const Engine::GameObject* object = UIDriver::Find(std::string(kPage) + "GamePage/ApplyButton");
    const auto* button = object ? object->GetComponent<UI::ButtonBase>() : nullptr;
    return button && button->IsEnable();
  }
  std::int64_t StoredGender() {
    const auto ids = home.server().Players().PlayerIds();
    if (ids.size() != 1u) return -1;
    const auto player = home.server().Players().Find(ids.front());
    const json::value* user = player ? player->state.if_contains("User") : nullptr;
    const json::value* gender = user && user->is_object() ? user->as_object().if_contains("gender") : nullptr;
    return gender && gender->is_int64() ? gender->as_int64() : 0;
  }

  Testing::TempFolder dir;
  HomeTests::HomeSession home;
};

TEST_F(SettingPageTest, VolumesAndSwitchesTheApplyButtonAndTheDataSubPage) {
  SettingController* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->pageType(), SettingController::PageType::GAME);
  EXPECT_FALSE(ApplyEnabled());

  // Volumes: live while the slider moves, stored when the drag ends.
  ASSERT_TRUE(Tap(std::string(kPage) + "VolumeTab"));
  EXPECT_EQ(page->pageType(), SettingController::PageType::VOLUME);
  EXPECT_EQ(Text("VolumePage/SE/Value"), "40%");
  auto* se = UIDriver::Find(std::string(kPage) + "VolumePage/SE/Slider")->GetComponent<Engine::Slider>();
  ASSERT_NE(se, nullptr);
  se->SetValue(0.25f);
  EXPECT_FLOAT_EQ(App::AppliSoundManager::instance().GetSEVolume(), 0.25f);
  EXPECT_EQ(Text("VolumePage/SE/Value"), "25%");
  EXPECT_FLOAT_EQ(AppliSaveData::seVolume(), 0.4f) << "stored only when the drag ends";
  // A drag of a tenth of the width ends the move: stored.
  ASSERT_TRUE(UIDriver::Drag(std::string(kPage) + "VolumePage/BGM/Slider", {44, 0}, 4));
  home.StepUntil([] { return false; }, 3);
  EXPECT_NEAR(AppliSaveData::bgmVolume(), 0.5f, 1e-4);
  EXPECT_NEAR(App::AppliSoundManager::instance().GetBGMVolume(), 0.5f, 1e-4);
  EXPECT_EQ(Text("VolumePage/BGM/Value"), "50%");
  EXPECT_FLOAT_EQ(AppliSaveData::seVolume(), 0.4f) << "the SE drag never ended";

  // Switches: stored at each change, the check graphic following.
  ASSERT_TRUE(Tap(std::string(kPage) + "NotificationTab"));
  ASSERT_TRUE(AppliSaveData::isNotificationLp());
  ASSERT_TRUE(Tap(std::string(kPage) + "NotificationPage/LessonPoint/Toggle"));
  EXPECT_FALSE(AppliSaveData::isNotificationLp());
  EXPECT_FALSE(AppliSaveData::isDirty()) << "written at once";
  EXPECT_FALSE(UIDriver::Find(std::string(kPage) + "NotificationPage/LessonPoint/Toggle/Check")->activeSelf());
  EXPECT_TRUE(AppliSaveData::isNotificationAp());
  ASSERT_TRUE(Tap(std::string(kPage) + "NotificationPage/LateAtNight/Toggle"));
  EXPECT_FALSE(AppliSaveData::isNotificationLateAtNight());

  // The apply button follows the pending choice; choosing back disables it.
  ASSERT_TRUE(Tap(std::string(kPage) + "GameTab"));
  const int ui = AppliSaveData::uiLanguage();
  ASSERT_TRUE(Tap(std::string(kPage) + (ui == 2 ? "GamePage/UiLanguage/JP" : "GamePage/UiLanguage/KR")));
  EXPECT_TRUE(ApplyEnabled());
  ASSERT_TRUE(Tap(std::string(kPage) + (ui == 2 ? "GamePage/UiLanguage/KR" : "GamePage/UiLanguage/JP")));
  EXPECT_FALSE(ApplyEnabled());

  // Download all: the question names the megabytes, or says that nothing
  // is left; either way the title is message 151.
  ASSERT_TRUE(Tap(std::string(kPage) + "DataTab"));
  ASSERT_TRUE(Tap(std::string(kPage) + "DataPage/DownloadAll"));
  ASSERT_TRUE(WaitForPopup()) << Engine::UIDump::Dump();
  EXPECT_EQ(TopPopupMessage().rfind(Message(MessageDefine::option_submenu_data_download_all) + "|", 0), 0u)
      << TopPopupMessage();
  UI::PopupManager::instance().Clear();
  ASSERT_TRUE(Idle());

  // Cache clear: the question, then the notice; closing it by its negative
  // button still leaves for the title, since the page's bundles are gone.
  ASSERT_TRUE(Tap(std::string(kPage) + "DataPage/ClearCache"));
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(TopPopupMessage().rfind(Message(MessageDefine::dialog_cache_clear) + "|", 0), 0u);
  ASSERT_TRUE(TapPopup("Negative"));
  EXPECT_EQ(LivePage<SettingController>(), page) << "the question's negative button only closes it";
  ASSERT_TRUE(Tap(std::string(kPage) + "DataPage/ClearCache"));
  ASSERT_TRUE(WaitForPopup());
  ASSERT_TRUE(TapPopup("Positive"));
  ASSERT_TRUE(WaitForPopup());
  EXPECT_EQ(TopPopupMessage(),
            Message(MessageDefine::dialog_cache_clear) + "|" + Message(MessageDefine::dialog_cache_clear_text));
  home.session->Back();
  ASSERT_TRUE(OnTitle()) << Engine::UIDump::Dump();
}

// The voice language alone: only its row shows, nothing is sent, and the
// app starts again from the title with the sound rebuilt from the stored
// volumes.
TEST_F(SettingPageTest, TheVoiceLanguageAloneGoesToTheTitleWithoutARequest) {
  SettingController* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  const int voice = AppliSaveData::voiceLanguage();
  const int ui = AppliSaveData::uiLanguage();
  const int other = voice == 2 ? 1 : 2;
  ASSERT_TRUE(Tap(std::string(kPage) + (other == 1 ? "GamePage/VoiceLanguage/JP" : "GamePage/VoiceLanguage/KR")));
  ASSERT_TRUE(ApplyEnabled());
  ASSERT_TRUE(Tap(std::string(kPage) + "GamePage/ApplyButton"));
  ASSERT_TRUE(WaitForPopup());
  auto* confirm = dynamic_cast<Pages::Settings::SettingApplyConfirmPopup*>(UI::PopupManager::instance().currentPopup());
  ASSERT_NE(confirm, nullptr);
  EXPECT_FALSE(TopPopup()->Find("PopupBody/UiRow")->activeSelf());
  EXPECT_TRUE(TopPopup()->Find("PopupBody/VoiceRow")->activeSelf());
  EXPECT_FALSE(TopPopup()->Find("PopupBody/GenderRow")->activeSelf());
  ASSERT_TRUE(TapPopup("Positive"));
  ASSERT_TRUE(OnTitle()) << Engine::UIDump::Dump();
  EXPECT_EQ(AppliSaveData::voiceLanguage(), other);
  EXPECT_EQ(AppliSaveData::uiLanguage(), ui);
  EXPECT_EQ(Count("profile/edit/gender"), 0u);
  EXPECT_FLOAT_EQ(App::AppliSoundManager::instance().GetVoiceVoluem(), AppliSaveData::voiceVolume());
}

// The gender with the UI language: the request carries the pending gender;
// once the server says yes all three are stored and the title comes.
TEST_F(SettingPageTest, TheGenderAndTheUiLanguageAreStoredAfterTheServerAgrees) {
  SettingController* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  const std::int64_t before = StoredGender();
  ASSERT_EQ(AppliSaveData::gender(), before);
  const int gender = before == 2 ? 1 : 2;
  const int ui = AppliSaveData::uiLanguage() == 2 ? 1 : 2;
  ASSERT_TRUE(Tap(std::string(kPage) + (gender == 1 ? "GamePage/Gender/Male" : "GamePage/Gender/Female")));
  ASSERT_TRUE(Tap(std::string(kPage) + (ui == 1 ? "GamePage/UiLanguage/JP" : "GamePage/UiLanguage/KR")));
  ASSERT_TRUE(Tap(std::string(kPage) + "GamePage/ApplyButton"));
  ASSERT_TRUE(WaitForPopup());
  EXPECT_TRUE(TopPopup()->Find("PopupBody/UiRow")->activeSelf());
  EXPECT_FALSE(TopPopup()->Find("PopupBody/VoiceRow")->activeSelf());
  EXPECT_TRUE(TopPopup()->Find("PopupBody/GenderRow")->activeSelf());
  ASSERT_TRUE(TapPopup("Positive"));
  ASSERT_TRUE(OnTitle()) << Engine::UIDump::Dump();
  EXPECT_EQ(Count("profile/edit/gender"), 1u);
  for (const auto& record : home.server().Log().Entries()) {
    if (record.path == "profile/edit/gender") {
      EXPECT_EQ(record.post, (json::value{{"gender", gender}}));
    }
  }
  EXPECT_EQ(StoredGender(), gender);
  EXPECT_EQ(AppliSaveData::gender(), gender);
  EXPECT_EQ(AppliSaveData::uiLanguage(), ui);
}

// A refused gender: the app still goes back to the title, and neither the
// gender nor the languages chosen with it are stored.
TEST_F(SettingPageTest, ARefusedGenderKeepsTheStoredGenderAndLanguages) {
  SettingController* page = OpenSettings();
  ASSERT_NE(page, nullptr);
  const int ui = AppliSaveData::uiLanguage();
  const int voice = AppliSaveData::voiceLanguage();
  const int gender = AppliSaveData::gender();
  ASSERT_EQ(StoredGender(), gender);
  home.server().Handlers().Register("profile/edit/gender", [](const json::value&, Server::PlayerContext&) {
    return Server::HandlerResult::Error(Server::ResultCode::kShowMessage, "no gender changes today");
  });
  ASSERT_TRUE(Tap(std::string(kPage) + (gender == 2 ? "GamePage/Gender/Male" : "GamePage/Gender/Female")));
  ASSERT_TRUE(Tap(std::string(kPage) + (voice == 2 ? "GamePage/VoiceLanguage/JP" : "GamePage/VoiceLanguage/KR")));
  ASSERT_TRUE(Tap(std::string(kPage) + "GamePage/ApplyButton"));
  ASSERT_TRUE(WaitForPopup());
  ASSERT_TRUE(TapPopup("Positive"));
  // The error policy's popup, then the title.
  for (int guard = 0; guard < 4 && !LivePage<Pages::Title::TopController>(); ++guard) {
    home.StepUntil([] { return TopIsReady() || LivePage<Pages::Title::TopController>() != nullptr; });
    if (TopIsReady()) {
      Engine::GameObject* top = TopPopup();
      for (const char* button :
           {"PopupBody/ButtonRoot/Positive", "PopupBody/ButtonRoot/Close", "PopupBody/ButtonRoot/Negative"}) {
        Engine::GameObject* target = top->Find(button);
        if (target && target->activeInHierarchy()) {
          UIDriver::Tap(target);
          break;
        }
      }
      Idle();
    }
  }
  ASSERT_TRUE(OnTitle()) << Engine::UIDump::Dump();
  EXPECT_EQ(Count("profile/edit/gender"), 1u);
  EXPECT_EQ(AppliSaveData::gender(), gender);
  EXPECT_EQ(AppliSaveData::uiLanguage(), ui);
  EXPECT_EQ(AppliSaveData::voiceLanguage(), voice);
  EXPECT_EQ(StoredGender(), gender);
}

}  // namespace
}  // namespace Velmo::SettingTests
