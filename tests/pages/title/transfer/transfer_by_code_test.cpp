// The take-over by code between two installs: install A issues a code with
// a password through the transfer-method menu; install B, in an app folder
// of its own, enters the code at the take-over menu, sees both accounts,
// takes A's over and is A's player from then on, also after a restart.
#include <gtest/gtest.h>

#include "app/settings/appli_save_data.h"
#include "framework/game/velmo_save_data.h"
#include "pages/title/transfer/transfer_openers.h"
#include "pages/title/transfer/transfer_register_popup.h"
#include "pages/title/transfer/transfer_register_popups.h"
#include "pages/title/transfer/transfer_request_popup.h"
#include "pages/title/transfer/transfer_request_popups.h"
#include "player/store/user_data.h"
#include "tests/pages/title/transfer/transfer_test_support.h"
#include "ui/message_popup.h"

namespace Velmo::Pages::Title {
namespace {

using Engine::UIDriver;
using Player::UserData;

class TransferByCodeTest : public Testing::TransferTest {
 protected:
  // Install A: a code with the password "Secret_99", through the menu.
  void IssueCode() {
    LoginWithBundlePopups();
    oldPlayerId = Game::VelmoSaveData::playerID();
    TransferPopups::OpenTransferRegisterPopup();
    ASSERT_TRUE(WaitTop<TransferRegisterPopup>()) << Engine::UIDump::Dump();
    EXPECT_EQ(TopText("Methods/Code/Label"), "引き継ぎコードを発行");
    ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/Code")));
    ASSERT_TRUE(WaitTop<TransferRegisterCautionPopup>()) << Engine::UIDump::Dump();
    ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
    ASSERT_TRUE(WaitTop<TransferRegisterUserDataPopup>());
    EXPECT_EQ(TopText("Id"), oldPlayerId);
    EXPECT_EQ(TopText("Name"), "Mio");
    ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));

    // The code is made before its popup opens.
    ASSERT_TRUE(WaitTop<TransferRegisterCodePopup>()) << Engine::UIDump::Dump();
    ASSERT_EQ(LogFor("link/code/create").size(), 1u);
    ASSERT_EQ(UserData::Link().Code.size(), 1u);
    code = UserData::Link().Code[0].code.value_or("");
    EXPECT_EQ(TopText("Code"), code);

    // A confirmation that differs: a toast, the popup stays, nothing sent.
    ASSERT_TRUE(UIDriver::Type(TopPath("PasswordInput"), "Secret_99"));
    ASSERT_TRUE(UIDriver::Type(TopPath("PasswordConfirmInput"), "Secret_9"));
    ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
    StepFrames(3);
    EXPECT_NE(Engine::UIDump::Dump().find("パスワードは8〜34文字で、確認用と同じものを入力してください。"),
              std::string::npos);
    EXPECT_TRUE(WaitTop<TransferRegisterCodePopup>());
    ASSERT_TRUE(UIDriver::Type(TopPath("PasswordConfirmInput"), "9"));
    ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));

    // The created code is confirmed by a reconnect, then shown.
    ASSERT_TRUE(WaitTop<TransferRegisterCodeFinishedPopup>()) << Engine::UIDump::Dump();
    EXPECT_TRUE(LogFor("link/code/connect").empty());
    ASSERT_EQ(LogFor("link/code/reconnect").size(), 1u);
    EXPECT_EQ(LogFor("link/code/reconnect")[0].post, (boost::json::value{{"password", "Secret_99"}}));
    EXPECT_EQ(TopText("Code"), code);
    ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Close")));
    ASSERT_TRUE(RunUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
  }

  std::string oldPlayerId, code;
};

TEST_F(TransferByCodeTest, TheSecondInstallBecomesThePlayer) {
  IssueCode();
  ASSERT_FALSE(code.empty());

  SwitchInstall(std::filesystem::path(dir.path()) / "second");
  Register();
  const std::string newPlayerId = Game::VelmoSaveData::playerID();
  ASSERT_NE(newPlayerId, oldPlayerId);
  App::AppliSaveData::set_bgmVolume(0.25f);

  // The title's transfer state opens the take-over menu.
  TransferPopups::OpenTransferRequestPopup();
  ASSERT_TRUE(WaitTop<TransferRequestPopup>()) << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/Code")));
  ASSERT_TRUE(WaitTop<TransferRequestCautionPopup>());
  EXPECT_EQ(TopText("Caution"), "引き継ぐと、この端末のデータは失われます。");
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRequestCodePopup>());
  std::string typed = code;
  for (char& c : typed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_TRUE(UIDriver::Type(TopPath("CodeInput"), typed));
  EXPECT_NE(Engine::UIDump::Dump().find("input \"" + Lower(code) + "\""), std::string::npos) << "shown in lower case";
  ASSERT_TRUE(UIDriver::Type(TopPath("PasswordInput"), "Secret_99"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));

  // A device with an account compares both.
  ASSERT_TRUE(WaitTop<TransferRequestUserDataPopup>()) << Engine::UIDump::Dump();
  EXPECT_EQ(LogFor("link/code/get").back().post,
            (boost::json::value{{"code", Lower(code)}, {"password", "Secret_99"}}));
  EXPECT_EQ(TopText("BeforeId"), newPlayerId);
  EXPECT_EQ(TopText("AfterId"), oldPlayerId);
  EXPECT_EQ(TopText("AfterName"), "Mio");
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));

  ASSERT_TRUE(RunUntil([] {
    auto* top = dynamic_cast<UI::MessagePopup*>(UI::PopupManager::instance().currentPopup());
    return top && top->_messageText && top->_messageText->text == "データの引き継ぎが完了しました。";
  })) << Engine::UIDump::Dump();
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);
  EXPECT_EQ(Game::VelmoSaveData::immutableData().registerType, Game::REGISTER_TYPE::INHERITANCE);
  EXPECT_EQ(App::AppliSaveData::bgmVolume(), App::AppliSaveData::DataObject{}.bgmVolume)
      << "the settings are back to their defaults";

  // Started again from its folder, the second install logs in as A.
  SwitchInstall(std::filesystem::path(dir.path()) / "second");
  ASSERT_TRUE(Game::VelmoSaveData::LoadImmutableData());
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);
  StartLogin();
  ASSERT_TRUE(RunUntil([&] { return AtMyPage(); })) << Engine::UIDump::Dump();
  EXPECT_EQ(LogFor("session/create").back().playerId, oldPlayerId);
}

// A fresh install has no account to compare: the caution says so and the
// comparison shows the account to be taken over only.
TEST_F(TransferByCodeTest, AFreshInstallSeesOnlyTheAccountItTakesOver) {
  IssueCode();
  SwitchInstall(std::filesystem::path(dir.path()) / "fresh");
  ASSERT_TRUE(Game::VelmoSaveData::playerID().empty());
  TransferPopups::OpenTransferRequestPopup();
  ASSERT_TRUE(WaitTop<TransferRequestPopup>());
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/Code")));
  ASSERT_TRUE(WaitTop<TransferRequestCautionPopup>());
  EXPECT_EQ(TopText("Caution"), "引き継ぎコードとパスワードで、別の端末のデータを引き継ぎます。");
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRequestCodePopup>());
  ASSERT_TRUE(UIDriver::Type(TopPath("CodeInput"), code));
  ASSERT_TRUE(UIDriver::Type(TopPath("PasswordInput"), "Secret_99"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRequestUserDataPopup>()) << Engine::UIDump::Dump();
  EXPECT_EQ(TopText("BeforeId"), "<none>") << "the Small layout";
  EXPECT_EQ(TopText("AfterId"), oldPlayerId);
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(RunUntil([&] { return Game::VelmoSaveData::playerID() == oldPlayerId; }));
}

}  // namespace
}  // namespace Velmo::Pages::Title
