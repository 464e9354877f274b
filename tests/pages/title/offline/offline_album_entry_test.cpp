// The album button as the title runs it, against the local game server and
// asset store: the album notice while announced, the end-of-service notice
// without an account, the first visit that saves the read copy (without
// the transfer code) and asks to download, the album from the saved copy
// with both servers stopped once everything is on the device, and a
// stopped game server ending in the error policy.
#include <gtest/gtest.h>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "boot/page_types.h"
#include "engine/ui/ui_driver.h"
#include "engine/ui/ui_dump.h"
#include "framework/game/velmo_save_data.h"
#include "net/endpoints/account_link/link_requests.h"
#include "pages/title/offline/offline_album_entry.h"
#include "pages/title/offline/offline_album_popups.h"
#include "pages/title/offline_album/offline_album_controller.h"
#include "player/store/user_data.h"
#include "tests/app/download/download_fixture.h"
#include "tools/pinned_clock.h"
#include "ui/popup_manager.h"

namespace Velmo::TitleTests {
namespace {

using UI::PopupManager;

// Lies between 2099-03-01 and 2099-06-01, so the service has ended while refunds still run. The
// next constant lies a month after the refunds close.
constexpr const char* kRefundTerm = "2099-04-01 12:00:00";
constexpr const char* kEndForever = "2099-07-01 12:00:00";

class OfflineAlbumEntryTest : public AppDownloadTests::DownloadFlowTest {
 protected:
  void SetUp() override {
    DownloadFlowTest::SetUp();
    // The phases are the ones the app carries built in: the album from
    // 2099-01-01, the end of the service from 2099-02-01, the refunds from
    // 2099-03-01 to 2099-06-01.
    Tools::AssetStoreFixture fixture = AppDownloadTests::FlowStore(2, {});
    // The served store takes its version from the title object, so the two agree however the
    // built-in value changes. It has to be set before the fixture is served.
    fixture.resourceVersion = title.endServiceResourceVersion;
    ServeAndPrepare(fixture);
    // Counts the calls, so a test can tell that the album button never asked for the error state.
    title.toErrorState = [this] { ++errorStates; };
  }

  // Steps the app until the top popup is a T, active and done with its animation. The lambda looks
  // the popup up again each time, so a popup that opens over another is picked up.
  template <class T>
  T* WaitTop() {
    T* top = nullptr;
    RunUntil([&] {
      top = dynamic_cast<T*>(PopupManager::instance().currentPopup());
      return top && top->gameObject()->activeSelf() && !top->isDoingAnimation();
    });
    // The wait may also end by running out, with top still null or in mid-animation. Checking the
    // same condition again turns that into a null result, which the callers assert on.
    return top && top->gameObject()->activeSelf() && !top->isDoingAnimation() ? top : nullptr;
  }
  // Several notices share the class MessagePopup, so the tests tell them apart by the name of
  // their object. Empty when no popup is open.
  std::string TopName() const {
    auto* top = dynamic_cast<UI::PopupBaseCore*>(PopupManager::instance().currentPopup());
    return top ? top->gameObject()->name() : std::string();
  }
  // The album page's root is on screen.
  static Pages::Title::OfflineAlbumController* Album() {
    auto* album = Engine::Runtime::Current().FindObjectOfType<Pages::Title::OfflineAlbumController>();
    return album && album->gameObject()->activeInHierarchy() ? album : nullptr;
  }
  bool AtAlbum() const { return Album() != nullptr; }
  // Size of the server's request log. Tests take it before a tap and compare afterwards to show
  // that nothing was sent.
  std::size_t Sent() const { return server->Log().Size(); }

  Pages::Title::OfflineAlbumTitle title;
  int errorStates = 0;
};

TEST_F(OfflineAlbumEntryTest, AnnouncedOrWithoutAnAccountOnlyANoticeOpens) {
  {
    // Between the album's start on 2099-01-01 and the end of the service on 2099-02-01. The inner
    // block ends this pin before the next clock is made.
    Tools::PinnedClock clock(Engine::DateTime::Parse("2099-01-15 12:00:00").value());
    const std::size_t sent = Sent();
    Pages::Title::OnClickAlbumButton(title);
    ASSERT_NE(WaitTop<Pages::Title::AlbumNotificationPopup>(), nullptr) << Engine::UIDump::Dump();
    EXPECT_EQ(Sent(), sent);
    // The first notice has to be gone, or the second wait could look at a popup left from the
    // first tap.
    PopupManager::instance().Clear();
    StepFrames(10);
  }
  // This test does not register, and the second half depends on that: with an account the same
  // date leads to the download question instead.
  ASSERT_TRUE(Game::VelmoSaveData::playerID().empty()) << "no account yet";
  Tools::PinnedClock clock(Engine::DateTime::Parse(kRefundTerm).value());
  Pages::Title::OnClickAlbumButton(title);
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr);
  EXPECT_EQ(TopName(), "ServiceEndInformationPopup");
}

TEST_F(OfflineAlbumEntryTest, AFirstVisitSavesTheReadCopyWithoutSecretsAndAsksToDownload) {
  RegisterAndLogin();
  // A transfer code the user info then carries.
  auto code = App::AppliAPIManager::CreateRequest<API::LinkCodeCreateRequest>();
  ASSERT_TRUE(code);
  bool created = false;
  // The answer arrives while frames are stepped, so the flag is set by reference and waited for
  // below. An answer with an empty code leaves it false and fails the wait.
  code->Send([&](const auto& answer) { created = answer && !answer->User.Link.Code.empty(); }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return created; }));
  Tools::PinnedClock clock(Engine::DateTime::Parse(kRefundTerm).value());
  Pages::Title::OnClickAlbumButton(title);
  ASSERT_NE(WaitTop<Pages::Title::AlbumDataDownloadPopup>(), nullptr) << Engine::UIDump::Dump();
  EXPECT_TRUE(*title.hasDlJsonSettingFile);
  EXPECT_EQ(LogFor("event/memory/story/info").size(), 1u);
  const Player::User& copy = App::AppliSaveData::offlineUser();
  ASSERT_FALSE(copy.Memory.Story.Tutorial.empty());
  EXPECT_EQ(copy.Memory.Story.Tutorial.front().readMasterId, 3);
  EXPECT_TRUE(copy.Link.Code.empty()) << "no transfer code in the offline copy";
  // Guards the check above: had the live data carried no code, an empty one in the copy would
  // prove nothing.
  EXPECT_FALSE(Player::UserData::Link().Code.empty()) << "the user info the copy came from had it";
  EXPECT_EQ(errorStates, 0);

  ASSERT_TRUE(Engine::UIDriver::Tap("PopupManager/AlbumDataDownloadPopup/PopupBody/ButtonRoot/Positive"));
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr);
  EXPECT_EQ(TopName(), "DownloadConfirmationPopup");
}

TEST_F(OfflineAlbumEntryTest, AfterTheEndWithAnythingMissingTheNoticeOpensAndNothingIsDownloaded) {
  RegisterAndLogin();
  Tools::PinnedClock clock(Engine::DateTime::Parse(kEndForever).value());
  // Taken after the login, so that its requests do not count as sent by the tap.
  const std::size_t sent = Sent();
  Pages::Title::OnClickAlbumButton(title);
  ASSERT_NE(WaitTop<UI::MessagePopup>(), nullptr) << Engine::UIDump::Dump();
  EXPECT_EQ(TopName(), "ServiceEndInformationPopup");
  EXPECT_EQ(Sent(), sent);
}

TEST_F(OfflineAlbumEntryTest, WithTheGameServerStoppedTheSaveLoginEndsInTheErrorPolicy) {
  RegisterAndLogin();
  Tools::PinnedClock clock(Engine::DateTime::Parse(kRefundTerm).value());
  *title.hasDlJsonSettingFile = true;
  // Stopped only after registering, which needs the server; the account is then in place when the
  // button is tapped.
  server->Stop();
  Pages::Title::OnClickAlbumButton(title);
  ASSERT_NE(WaitForPopup(), nullptr) << Engine::UIDump::Dump();
  EXPECT_NE(TopName(), "");
  EXPECT_FALSE(AtAlbum());
}

TEST_F(OfflineAlbumEntryTest, WithEverythingOnTheDeviceTheAlbumOpensFromTheCopyWithBothServersStopped) {
  RegisterAndLogin();
  {
    Tools::PinnedClock clock(Engine::DateTime::Parse(kRefundTerm).value());
    Pages::Title::OnClickAlbumButton(title);
    ASSERT_NE(WaitTop<Pages::Title::AlbumDataDownloadPopup>(), nullptr) << Engine::UIDump::Dump();
    // The question is dismissed and the bundle fetched directly, so this test does not depend on
    // the popups' buttons.
    PopupManager::instance().Clear();
    bool downloaded = false;
    downloads().DownloadOfflineBundle([&] { downloaded = true; });
    ASSERT_TRUE(RunUntil([&] { return downloaded; }));
    // Nothing may be left to fetch, since the same date with files missing ends on the notice, as
    // the test above shows.
    ASSERT_EQ(downloads().CreateOfflineDownloadInfo().totalFileCount(), 0);
  }
  const std::string savedName = App::AppliSaveData::offlineUser().nickName.value_or("");
  // Empties the live user data after the saved name was read, so a matching name later can only
  // have come from the saved copy.
  Player::UserData::set_data(Player::User{});
  // Taken before the servers stop; the log can still be read afterwards for the comparison.
  const std::size_t sent = Sent();
  server->Stop();
  store->Stop();
  Tools::PinnedClock clock(Engine::DateTime::Parse(kEndForever).value());
  Pages::Title::OnClickAlbumButton(title);
  ASSERT_TRUE(RunUntil([&] { return AtAlbum(); })) << Engine::UIDump::Dump();
  EXPECT_EQ(Sent(), sent) << "offline, nothing is sent";
  EXPECT_EQ(Player::UserData::nickName().value_or(""), savedName) << "the store holds the saved copy";
  EXPECT_EQ(PopupManager::instance().OpenedPopupCount(), 0);
  // The store and the screen are checked apart: this one looks for the name in the dump's own line
  // format, path, two spaces, then the quoted text.
  EXPECT_NE(Engine::UIDump::Dump().find("MainContent/PlayerName  text \"" + savedName + "\""), std::string::npos)
      << Engine::UIDump::Dump();
}

}  // namespace
}  // namespace Velmo::TitleTests
