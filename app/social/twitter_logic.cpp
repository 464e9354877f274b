/*
 * Runs the Twitter sign-in and the retweet as routines on one shared client. LoginTwitter gets a
 * request token and opens the browser, OnFinishedLogin trades the returned verifier for an access
 * token, and RetweetLogic posts the retweet. The three requests wait alike: Into turns a Pending
 * record into the client's answer, and the routine sleeps until that record is done. The sign-in
 * steps must run in this order, since the callback is checked against the request token the client
 * still holds.
 */
#include "app/social/twitter_logic.h"

#include <boost/describe.hpp>
#include <memory>

#include "app/shell/twitter.h"
#include "engine/core/console.h"
#include "engine/json/record_mapper.h"
#include "engine/web/system_opener.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/popup_manager.h"

namespace Velmo::App {

// The member names given here are the JSON keys the reader looks for, so renaming a member changes
// which error bodies can be read.
BOOST_DESCRIBE_STRUCT(TwitterLogic::TwitterError, (), (code, message))
BOOST_DESCRIBE_STRUCT(TwitterLogic::TwitterErrorWrapper, (), (errors))

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// One answer of the client, awaited by a routine.
struct Pending {
  bool done = false;
  bool ok = false;
  std::string response;
};

// The answer shares ownership of the record, so it can still be written if the routine has gone by
// then. The done flag is set last, after the result it announces.
Engine::ITwitterClient::Answer Into(const std::shared_ptr<Pending>& pending) {
  return [pending](bool ok, const std::string& response) {
    pending->ok = ok;
    pending->response = response;
    pending->done = true;
  };
}

void SetUpClient() {
  const TwitterSetting& setting = Twitter::GetTwitterSetting();
  TwitterLogic::Client().Init(setting.AppConsumerKey(), setting.ConsumerSecret());
  TwitterLogic::Client().SetApiAddress(setting.ApiHost());
}

}  // namespace

Engine::ITwitterClient& TwitterLogic::Client() { return Engine::OAuthTwitterClient::Default(); }

// A body {"errors":[{"code":327,"message":"x"}]} gives {327}. An unreadable body and an empty list
// both give no codes, so callers can't tell them apart.
std::vector<std::int64_t> TwitterLogic::ErrorCodes(const std::string& response) {
  TwitterErrorWrapper wrapper;
  std::vector<std::int64_t> codes;
  if (!Engine::Json::Read(response, wrapper).IsOk()) return codes;
  for (const TwitterError& error : wrapper.errors) codes.push_back(error.code);
  return codes;
}

Engine::Routine TwitterLogic::LoginTwitter() {
  SetUpClient();
  auto pending = std::make_shared<Pending>();
  Client().RequestToken(Twitter::GetDeepLink(), Into(pending));
  const auto answered = [pending] { return pending->done; };
  co_await Engine::WaitUntil(answered);
  if (!pending->ok) {
    Engine::Console::Warning("Twitter sign-in: the request token was refused");
    co_return;
  }
  // The token value is read only after the request has succeeded; OnFinishedLogin later compares
  // the callback with this same value.
  Engine::SystemOpener::OpenURL(Twitter::GetAuthenticateApiUrl(Client().RequestTokenValue()));
}

// The address is taken by value because the routine outlives the call that starts it.
Engine::Routine TwitterLogic::OnFinishedLogin(std::string callbackUrl) {
  // Only the return of the sign-in this app started: a link that any page
  // can open must not complete it.
  if (!Twitter::IsCallbackOf(callbackUrl, Client().RequestTokenValue())) {
    Engine::Console::Warning("Twitter sign-in: a callback of another sign-in was refused");
    co_return;
  }
  const std::optional<std::string> verifier = Twitter::GetOauthVerifier(callbackUrl);
  if (!verifier) {
    Engine::Console::Warning("Twitter sign-in: the callback has no verifier");
    co_return;
  }
  auto pending = std::make_shared<Pending>();
  Client().AccessToken(*verifier, Into(pending));
  const auto answered = [pending] { return pending->done; };
  co_await Engine::WaitUntil(answered);
  if (!pending->ok) {
    Engine::Console::Warning("Twitter sign-in: the access token was refused");
    co_return;
  }
  if (_loginSuccessCallback) _loginSuccessCallback();
}

Engine::Routine RetweetLogic::ExeLogic() {
  auto pending = std::make_shared<Pending>();
  Client().Post(Twitter::GetRetweetEndPoint(TweetId()), {}, Into(pending));
  const auto answered = [pending] { return pending->done; };
  co_await Engine::WaitUntil(answered);
  // The prompt is closed whatever the answer was, and before the callback runs, so that a popup
  // opened by the callback is not the one popped.
  if (UI::PopupManager::exists()) UI::PopupManager::instance().Pop();
  if (pending->ok) {
    if (successCallback()) successCallback()(true, pending->response);
    co_return;
  }
  const std::vector<std::int64_t> codes = ErrorCodes(pending->response);
  // Only "already retweeted" means the retweet stands; a rate limit or any
  // other refusal means it was not made.
  for (std::int64_t code : codes) {
    // The whole list is searched, so {88, 327} counts as done although 327 is not first.
    if (code == kAlreadyRetweeted) {
      if (successCallback()) successCallback()(true, pending->response);
      co_return;
    }
  }
  // Without an access token the next attempt has to sign in again. The success callback is not run
  // on this path.
  Client().ClearAccessToken();
  if (!UI::PopupManager::exists()) co_return;
  // An answer without readable codes shows 0 in the message.
  const std::int64_t first = codes.empty() ? 0 : codes.front();
  UI::PopupManager::instance().OpenMessagePopup(
      MessageMasterAccessor::GetMessage(Velmo::MessageDefine::sns_twitter_retweet_uncatched_exception_title),
      MessageMasterAccessor::GetFormatMessage(Velmo::MessageDefine::sns_twitter_retweet_exception_message, {first}),
      [] { UI::PopupManager::instance().Pop(); });
}

}  // namespace Velmo::App
