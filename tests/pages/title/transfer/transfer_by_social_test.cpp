// The take-over by social account: install A links its LINE account (the
// development build's test sign-in, which the app's services install) and
// install B signs in to the same account and takes A over. The link calls
// carry the identity token of the sign-in. KakaoTalk signs in through its
// plug-in bridge, one fresh plug-in object a sign-in. Without a sign-in on
// the device the menu reports the failure and leaves nothing waiting.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "boot/app_services.h"
#include "engine/core/runtime.h"
#include "engine/web/kakao_talk_native.h"
#include "engine/web/social_login.h"
#include "framework/game/velmo_save_data.h"
#include "pages/title/transfer/kakao_talk_worker.h"
#include "pages/title/transfer/social_link_manager.h"
#include "pages/title/transfer/transfer_openers.h"
#include "pages/title/transfer/transfer_register_popup.h"
#include "pages/title/transfer/transfer_register_popups.h"
#include "pages/title/transfer/transfer_request_popup.h"
#include "pages/title/transfer/transfer_request_popups.h"
#include "player/store/user_data.h"
#include "tests/pages/title/transfer/transfer_test_support.h"
#include "ui/indicator_manager.h"
#include "ui/message_popup.h"

namespace Velmo::Pages::Title {
namespace {

using Engine::UIDriver;
using Player::UserData;

class TransferBySocialTest : public Testing::TransferTest {
 protected:
  UI::MessagePopup* WaitMessage(const std::string& text) {
    UI::MessagePopup* popup = nullptr;
    RunUntil([&] {
      popup = WaitTop<UI::MessagePopup>(1);
      return popup && popup->_messageText && popup->_messageText->text == text;
    });
    return popup && popup->_messageText && popup->_messageText->text == text ? popup : nullptr;
  }
};

TEST_F(TransferBySocialTest, ALinkedLineAccountMovesThePlayerToAnotherInstall) {
  LoginWithBundlePopups();
  const std::string oldPlayerId = Game::VelmoSaveData::playerID();

  TransferPopups::OpenTransferRegisterPopup();
  ASSERT_TRUE(WaitTop<TransferRegisterPopup>());
  EXPECT_EQ(TopText("Methods/Line/Label"), "LINEと連携") << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/Line")));
  ASSERT_TRUE(WaitMessage("LINEと連携しますか？（LINEのアカウントで引き継げるようになります）"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRegisterCautionPopup>()) << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRegisterUserDataPopup>());
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitMessage("連携しました。")) << Engine::UIDump::Dump();
  const boost::json::value linked = LogFor("link/social/connect").at(0).post;
  EXPECT_EQ(linked.at("type"), 2);
  EXPECT_FALSE(linked.at("idToken").as_string().empty()) << "never a bare id";
  EXPECT_TRUE(UserData::IsAlreadyRegisteredTransferSocial(Player::TransferTarget::LINE));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(RunUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));
  TransferPopups::OpenTransferRegisterPopup();
  ASSERT_TRUE(WaitTop<TransferRegisterPopup>());
  EXPECT_EQ(TopText("Methods/Line/Label"), "LINEの連携を解除");

  SwitchInstall(std::filesystem::path(dir.path()) / "second");
  Register();
  TransferPopups::OpenTransferRequestPopup();
  ASSERT_TRUE(WaitTop<TransferRequestPopup>());
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/Line")));
  ASSERT_TRUE(WaitMessage("LINEのアカウントでデータを引き継ぎますか？"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRequestCautionPopup>()) << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRequestUserDataPopup>()) << Engine::UIDump::Dump();
  EXPECT_EQ(TopText("AfterId"), oldPlayerId);
  const boost::json::value asked = LogFor("link/social/get").at(0).post;
  EXPECT_EQ(asked.at("socialId"), linked.at("socialId"));
  EXPECT_FALSE(asked.at("idToken").as_string().empty());
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitMessage("データの引き継ぎが完了しました。")) << Engine::UIDump::Dump();
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);
}

// KakaoTalk: each sign-in makes the plug-in's scene object, which answers
// the login with the identity token and the profile with the user id, and
// is gone once the sign-in has answered.
TEST_F(TransferBySocialTest, AKakaoTalkAccountLinkedThroughThePluginMovesThePlayerToAnotherInstall) {
  LoginWithBundlePopups();
  const std::string oldPlayerId = Game::VelmoSaveData::playerID();
  const auto pluginObject = [] {
    return Engine::Runtime::Current().Find(SocialLinkManager::kKakaoTalkPluginObjectName);
  };

  TransferPopups::OpenTransferRegisterPopup();
  ASSERT_TRUE(WaitTop<TransferRegisterPopup>());
  EXPECT_EQ(TopText("Methods/KakaoTalk/Label"), "KakaoTalkと連携") << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/KakaoTalk")));
  ASSERT_TRUE(WaitMessage("KakaoTalkと連携しますか？（KakaoTalkのアカウントで引き継げるようになります）"));
  EXPECT_EQ(pluginObject(), nullptr) << "no plug-in before the first sign-in";
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRegisterCautionPopup>()) << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRegisterUserDataPopup>());
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitMessage("連携しました。")) << Engine::UIDump::Dump();
  const boost::json::value linked = LogFor("link/social/connect").at(0).post;
  EXPECT_EQ(linked.at("type"), 3);
  EXPECT_FALSE(linked.at("socialId").as_string().empty());
  EXPECT_FALSE(linked.at("idToken").as_string().empty()) << "never a bare id";
  EXPECT_EQ(pluginObject(), nullptr) << "the plug-in's object goes once the sign-in answered";
  EXPECT_TRUE(UserData::IsAlreadyRegisteredTransferSocial(Player::TransferTarget::KAKAO_TALK));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(RunUntil([] { return UI::PopupManager::instance().OpenedPopupCount() == 0; }));

  SwitchInstall(std::filesystem::path(dir.path()) / "second");
  Register();
  TransferPopups::OpenTransferRequestPopup();
  ASSERT_TRUE(WaitTop<TransferRequestPopup>());
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/KakaoTalk")));
  ASSERT_TRUE(WaitMessage("KakaoTalkのアカウントでデータを引き継ぎますか？"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRequestCautionPopup>()) << Engine::UIDump::Dump();
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitTop<TransferRequestUserDataPopup>()) << Engine::UIDump::Dump();
  EXPECT_EQ(TopText("AfterId"), oldPlayerId);
  const boost::json::value asked = LogFor("link/social/get").at(0).post;
  EXPECT_EQ(asked.at("type"), 3);
  EXPECT_EQ(asked.at("socialId"), linked.at("socialId"));
  EXPECT_FALSE(asked.at("idToken").as_string().empty());
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitMessage("データの引き継ぎが完了しました。")) << Engine::UIDump::Dump();
  EXPECT_EQ(Game::VelmoSaveData::playerID(), oldPlayerId);
}

// The plug-in's error answer ends the sign-in with the menu's failure, and
// the next sign-in gets a fresh plug-in object.
TEST_F(TransferBySocialTest, AKakaoTalkSignInThatFailsReportsItAndTheNextOneStartsAfresh) {
  std::string error;
  bool succeeded = false;
  // No KakaoTalk on this device: the plug-in answers with its error.
  Engine::SocialLogins::Install(3, nullptr);
  SocialLinkManager::StartKakaoTalk([&](const Engine::SocialLoginResult&) { succeeded = true; },
                                    [&](const std::string& text) { error = text; });
  ASSERT_TRUE(RunUntil([&] { return !error.empty(); }));
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(error, Engine::KakaoTalkNative::kNoKakaoTalk);
  EXPECT_EQ(Engine::Runtime::Current().Find(SocialLinkManager::kKakaoTalkPluginObjectName), nullptr);

  TransferPopups::OpenTransferRequestPopup();
  ASSERT_TRUE(WaitTop<TransferRequestPopup>());
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/KakaoTalk")));
  ASSERT_TRUE(WaitMessage("KakaoTalkのアカウントでデータを引き継ぎますか？"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  ASSERT_TRUE(WaitMessage("データ連携に失敗しました。もう一度お試しください。")) << Engine::UIDump::Dump();
  EXPECT_TRUE(LogFor("link/social/get").empty());
}

// A second sign-in started while one runs finds the plug-in already set
// up and waits on it without callbacks of its own: the first gets the id
// and token, the second ends once the first's plug-in is gone.
TEST_F(TransferBySocialTest, ASecondKakaoTalkSignInWhileOneRunsEndsWhenTheFirstsPluginGoes) {
  // Logged in first, as the other sign-ins are: run alone without it, the
  // plug-in's exchange with the local server failed its certificate check.
  LoginWithBundlePopups();
  std::optional<Engine::SocialLoginResult> first;
  std::string firstError, secondError;
  bool secondSucceeded = false;
  SocialLinkManager::StartKakaoTalk([&](const Engine::SocialLoginResult& r) { first = r; },
                                    [&](const std::string& text) { firstError = text; });
  SocialLinkManager::StartKakaoTalk([&](const Engine::SocialLoginResult&) { secondSucceeded = true; },
                                    [&](const std::string& text) { secondError = text; });
  ASSERT_TRUE(RunUntil([&] { return (first || !firstError.empty()) && (secondSucceeded || !secondError.empty()); }));
  ASSERT_TRUE(first.has_value()) << firstError;
  EXPECT_FALSE(first->socialId.empty());
  EXPECT_FALSE(first->idToken.empty());
  EXPECT_FALSE(secondSucceeded);
  EXPECT_EQ(secondError, KakaoTalkWorker::kNoPlugin);
  EXPECT_EQ(Engine::Runtime::Current().Find(SocialLinkManager::kKakaoTalkPluginObjectName), nullptr);
}

TEST_F(TransferBySocialTest, WithoutASignInTheTakeOverMenuReportsTheFailure) {
  // No sign-in on this device, as in a release build, which installs none.
  Engine::SocialLogins::Clear();
  TransferPopups::OpenTransferRequestPopup();
  ASSERT_TRUE(WaitTop<TransferRequestPopup>());
  ASSERT_TRUE(UIDriver::Tap(TopPath("Methods/Line")));
  ASSERT_TRUE(WaitMessage("LINEのアカウントでデータを引き継ぎますか？"));
  ASSERT_TRUE(UIDriver::Tap(TopPath("ButtonRoot/Positive")));
  UI::MessagePopup* error = WaitMessage("データ連携に失敗しました。もう一度お試しください。");
  ASSERT_TRUE(error) << Engine::UIDump::Dump();
  EXPECT_EQ(error->_titleText->text, "データ引き継ぎ");
  EXPECT_TRUE(LogFor("link/social/get").empty());
  EXPECT_FALSE(UI::IndicatorManager::instance().indicator() &&
               UI::IndicatorManager::instance().indicator()->gameObject()->activeInHierarchy() &&
               Engine::UIDump::Dump().find("Connecting/Images/Circle") != std::string::npos);
}

}  // namespace
}  // namespace Velmo::Pages::Title
