/*
 * Turns named calls from the app into sign-in state and sends the outcome back as named messages
 * to one scene object. Call picks the branch by method name; "kakaoTalkInit" has to come first, as
 * Send drops a message while the receiver name is empty. Login hands over to the provider that
 * SocialLogins holds, while answers known at once wait for the end of the frame through Answer.
 * One PluginState is shared by all of this, and its generation ties a pending answer to the run
 * that asked for it.
 */
#include "engine/web/kakao_talk_native.h"

#include <memory>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/web/social_login.h"

namespace Velmo::Engine {

namespace {

struct PluginState {
  std::string receiver;
  std::string userId;
  std::string idToken;
  bool signingIn = false;
  // Bumped by Reset: an answer of an earlier run is dropped.
  unsigned generation = 0;
};

PluginState& State() {
  static PluginState state;
  return state;
}

// The message goes to the object named now, in a later frame.
void Answer(std::string method, std::string argument = {}) {
  // Taken when the answer is queued and compared when it is delivered: with 2 here and a Reset
  // before the frame ends, 3 != 2 and nothing is sent.
  const unsigned generation = State().generation;
  Runtime::Current().CallAtEndOfFrame([generation, method = std::move(method), argument = std::move(argument)] {
    if (State().generation != generation) return;
    NativeMessages::Send(State().receiver, method, argument);
  });
}

void Login() {
  PluginState& state = State();
  std::shared_ptr<ISocialLogin> provider = SocialLogins::Find(KakaoTalkNative::kProvider);
  if (!provider) {
    Answer("OnMessageApiError", KakaoTalkNative::kNoKakaoTalk);
    return;
  }
  // A second login while one runs is the same login: it gets that one's
  // answer.
  if (state.signingIn) return;
  state.signingIn = true;
  const unsigned generation = state.generation;
  provider->Login([generation](const SocialLoginResult& result) {
    PluginState& now = State();
    // A result from before a Reset must not touch signingIn, which may by now belong to a login of
    // the new run.
    if (now.generation != generation) return;
    now.signingIn = false;
    if (result.outcome == SocialLoginResult::Outcome::Cancelled) {
      NativeMessages::Send(now.receiver, "OnMessageApiError", KakaoTalkNative::kCancelled);
      return;
    }
    // A success without an id or a token counts as an error, since "kakaoTalkGetProfile" takes an
    // empty userId to mean not signed in.
    if (!result.Succeeded() || result.socialId.empty() || result.idToken.empty()) {
      NativeMessages::Send(now.receiver, "OnMessageApiError", result.error.empty() ? "Unknown Error" : result.error);
      return;
    }
    now.userId = result.socialId;
    now.idToken = result.idToken;
    NativeMessages::Send(now.receiver, "OnMessageAccessTokenReceived", now.idToken);
    NativeMessages::Send(now.receiver, "OnMessageLoginSuccess");
  });
}

}  // namespace

bool NativeMessages::Send(const std::string& objectName, const std::string& method, const std::string& argument) {
  if (objectName.empty() || !Runtime::HasCurrent()) return false;
  GameObject* object = Runtime::Current().Find(objectName);
  if (object == nullptr) return false;
  bool delivered = false;
  for (INativeMessageReceiver* receiver : object->GetComponents<INativeMessageReceiver>()) {
    receiver->OnNativeMessage(method, argument);
    delivered = true;
  }
  return delivered;
}

bool KakaoTalkNative::Call(const std::string& method, const std::vector<std::string>& arguments) {
  if (!Runtime::HasCurrent()) return false;
  PluginState& state = State();
  if (method == "kakaoTalkInit") {
    if (arguments.size() != 1) return false;
    state.receiver = arguments[0];
    return true;
  }
  if (method == "kakaoTalkLogin") {
    Login();
    return true;
  }
  if (method == "kakaoTalkLogout") {
    state.userId.clear();
    state.idToken.clear();
    Answer("OnMessageLogoutSuccess");
    return true;
  }
  if (method == "kakaoTalkGetProfile") {
    if (state.userId.empty()) {
      Answer("OnMessageApiError", kNotSignedIn);
    } else {
      Answer("OnMessageProfileReceived", state.userId);
    }
    return true;
  }
  return false;
}

const std::string& KakaoTalkNative::ReceiverName() { return State().receiver; }

void KakaoTalkNative::Reset() {
  PluginState& state = State();
  // Worked out before the state is replaced, because a fresh PluginState starts at 0, a number
  // that a waiting answer could still hold.
  const unsigned next = state.generation + 1;
  state = PluginState{};
  state.generation = next;
}

}  // namespace Velmo::Engine
