// The phone's KakaoTalk plug-in as the app reaches it. The app calls
// methods of the host's activity by name: "kakaoTalkInit" with the name of
// the scene object that receives the answers, "kakaoTalkLogin",
// "kakaoTalkLogout" and "kakaoTalkGetProfile". The plug-in answers with a
// named message of at most one text to that object, which receives it as
// an INativeMessageReceiver: "OnMessageApiError" (text),
// "OnMessageLoginSuccess", "OnMessageLogoutSuccess",
// "OnMessageProfileReceived" (the user id), "OnMessageAccessTokenReceived"
// (the identity token the game server checks, sent before
// "OnMessageLoginSuccess").
//
// This host has no KakaoTalk app: the plug-in signs in through the
// KakaoTalk provider of the platform's social sign-ins (SocialLogins,
// provider 3), which the app's start-up installs. Every answer comes in a
// later frame, never inside the call.
#pragma once

#include <string>
#include <vector>

namespace Velmo::Engine {

class INativeMessageReceiver {
 public:
  virtual ~INativeMessageReceiver() = default;
  virtual void OnNativeMessage(const std::string& method, const std::string& argument) = 0;
};

class NativeMessages {
 public:
  // Hands `method` with `argument` to every receiver of the live scene
  // object named `objectName`. False when there is no such object or none
  // of its components receives native messages.
  static bool Send(const std::string& objectName, const std::string& method, const std::string& argument = {});
};

class KakaoTalkNative {
 public:
  static constexpr int kProvider = 3;
  static constexpr const char* kNoKakaoTalk = "KakaoTalk is not available on this device";
  static constexpr const char* kNotSignedIn = "not signed in to KakaoTalk";
  static constexpr const char* kCancelled = "the KakaoTalk sign-in was cancelled";

  // One method of the host's activity. False (the call failed) for a
  // method the plug-in does not have or a call without the frames its
  // answers need.
  static bool Call(const std::string& method, const std::vector<std::string>& arguments = {});
  // The object that receives the answers ("" before "kakaoTalkInit").
  static const std::string& ReceiverName();
  // Forgets the receiver and the signed-in account (a new run).
  static void Reset();
};

}  // namespace Velmo::Engine
