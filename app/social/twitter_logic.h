// The shared Twitter logic of the features that reward a retweet (the
// gacha ticket, the retweet campaigns): the sign-in through the system
// browser and the app's callback address, and the Twitter action of the
// logic's class. The features create a logic, set its tweet and callbacks,
// register it with TwitterLogicDelegator (which brings the browser's
// return), sign in when the client holds no access token and start DoLogic
// from the retweet prompt.
//
// The sign-in is taken only from a callback whose "oauth_token" is the
// request token this sign-in asked for, and its verifier only from the
// "oauth_verifier" pair. A retweet counts as done when Twitter accepts it,
// or refuses it with 327 (already retweeted); any other refusal (a rate
// limit included) is a failure: the access token is cleared and the error
// popup names the first code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/web/twitter_client.h"

namespace Velmo::App {

class TwitterLogic {
 public:
  using Success = std::function<void(bool success, const std::string& response)>;

  // The code that counts a refused retweet as done.
  static constexpr std::int64_t kAlreadyRetweeted = 327;

  struct TwitterError {
    std::int64_t code = 0;
    std::string message;
  };
  struct TwitterErrorWrapper {
    std::vector<TwitterError> errors;
  };
  // The codes of an error body in order; none for a body without a
  // readable error list.
  static std::vector<std::int64_t> ErrorCodes(const std::string& response);

  virtual ~TwitterLogic() = default;

  void SetTweetId(std::string id) { _tweetId = std::move(id); }
  const std::string& TweetId() const { return _tweetId; }
  void SetSuccessCallback(Success callback) { _successCallback = std::move(callback); }
  void SetLoginSuccessCallback(std::function<void()> callback) { _loginSuccessCallback = std::move(callback); }

  // The run's Twitter client.
  static Engine::ITwitterClient& Client();

  // Asks for a request token and opens the authenticate page in the
  // browser; ends once the token's answer is in.
  Engine::Routine LoginTwitter();
  // The browser's return to the app: exchanges the verifier for an access
  // token and runs the sign-in callback.
  virtual Engine::Routine OnFinishedLogin(std::string callbackUrl);
  Engine::Routine DoLogic() { return ExeLogic(); }

 protected:
  virtual Engine::Routine ExeLogic() { co_return; }
  const Success& successCallback() const { return _successCallback; }

 private:
  std::string _tweetId;
  Success _successCallback;
  std::function<void()> _loginSuccessCallback;
};

class RetweetLogic : public TwitterLogic {
 protected:
  Engine::Routine ExeLogic() override;
};

}  // namespace Velmo::App
