// The account link endpoints: a transfer code with its password, or a
// social-login account, is attached to the account on the old device; on
// the new device the account is shown (get) and taken over (transfer),
// which installs its player id and common key.
//
// Merges: code create, connect, reconnect and disconnect replace the stored
// transfer codes with the server's; a social connect upserts the linked
// providers by id; a transfer stores the taken-over identity, and only when
// its answer names the player and carries a usable "x-authorization-key"
// (otherwise it fails with 900000 and the stored keys stay).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "player/records/user.h"
#include "player/store/user_data.h"

namespace Velmo::API {

namespace Link {

using Networking::API::APIResponseDataBase;

struct PasswordPost {
  std::string password;
};
BOOST_DESCRIBE_STRUCT(PasswordPost, (), (password))

struct CodePost {
  std::string code;
  std::string password;
};
BOOST_DESCRIBE_STRUCT(CodePost, (), (code, password))

// `type` is the provider as a transfer target (1 Facebook .. 4 Apple).
struct SocialTypePost {
  std::int32_t type = 0;
};
BOOST_DESCRIBE_STRUCT(SocialTypePost, (), (type))

// The provider's identity token travels with every call that names a
// social id (connect, get, transfer): the server takes no bare id.
struct SocialLoginPost {
  std::int32_t type = 0;
  std::string socialId;
  std::string idToken;
};
BOOST_DESCRIBE_STRUCT(SocialLoginPost, (), (type, socialId, idToken))

// The full player record; only its link part is read.
struct UserResponse : ResponseBase {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserResponse, (ResponseBase), (User))

struct PlainUserResponse : APIResponseDataBase {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(PlainUserResponse, (APIResponseDataBase), (User))

struct LinkCodeUser {
  Player::UserLink Link;
};
BOOST_DESCRIBE_STRUCT(LinkCodeUser, (), (Link))

struct ReconnectResponse : APIResponseDataBase {
  LinkCodeUser User;
};
BOOST_DESCRIBE_STRUCT(ReconnectResponse, (APIResponseDataBase), (User))

struct CurrencySummary {
  std::int32_t paid = 0;
  std::int32_t free = 0;
};
BOOST_DESCRIBE_STRUCT(CurrencySummary, (), (paid, free))

// The account as the take-over page shows it, by code ...
struct CodeAccount {
  std::string playerId;
  std::string nickName;
  std::int32_t level = 0;
  std::vector<CurrencySummary> Currency;
};
BOOST_DESCRIBE_STRUCT(CodeAccount, (), (playerId, nickName, level, Currency))

// ... and by social login.
struct SocialAccount {
  std::string playerId;
  std::string nickName;
  std::string firstName;
  std::string lastName;
  std::int32_t gender = 0;
  std::string introduction;
  std::int32_t level = 0;
  std::int32_t experience = 0;
  std::vector<CurrencySummary> Currency;
};
BOOST_DESCRIBE_STRUCT(SocialAccount, (),
                      (playerId, nickName, firstName, lastName, gender, introduction, level, experience, Currency))

// Before: the account now on this device; after: the one to be taken over.
template <class Account>
struct TransferUser {
  Account User;
  BOOST_DESCRIBE_CLASS(TransferUser, (), (User), (), ())
};

template <class Account>
struct Transfer {
  TransferUser<Account> before;
  TransferUser<Account> after;
  BOOST_DESCRIBE_CLASS(Transfer, (), (before, after), (), ())
};

template <class Account>
struct TransferList {
  std::vector<Link::Transfer<Account>> Transfer;
  BOOST_DESCRIBE_CLASS(TransferList, (), (Transfer), (), ())
};

template <class Account>
struct GetResponse : ResponseBase {
  TransferList<Account> Link;
  BOOST_DESCRIBE_CLASS(GetResponse, (ResponseBase), (Link), (), ())
};

struct TransferredUser {
  std::string playerId;  // the account taken over
};
BOOST_DESCRIBE_STRUCT(TransferredUser, (), (playerId))

struct TransferResponse : ResponseBase {
  TransferredUser User;
};
BOOST_DESCRIBE_STRUCT(TransferResponse, (ResponseBase), (User))

// The post of a connect, get or transfer after a sign-in of that provider.
inline SocialLoginPost SocialPost(Player::TransferTarget target, std::string socialId, std::string idToken) {
  return SocialLoginPost{static_cast<std::int32_t>(target), std::move(socialId), std::move(idToken)};
}

// The merges, callable on a record without an exchange.
void ReplaceCodes(const Player::UserLink& link);
void UpsertSocial(const Player::UserLink& link);
template <class Response>
void ReplaceCodesOf(const Response& response) {
  ReplaceCodes(response.User.Link);
}
template <class Response>
void UpsertSocialOf(const Response& response) {
  UpsertSocial(response.User.Link);
}

// The take-over of both transfer endpoints: the answer must name the player
// and carry a key that unmasks with the request's GUID.
bool AcceptTransfer(const Engine::HttpHeaderMap& headers, const TransferResponse& response, const std::string& guid);
void StoreTransfer(const Engine::HttpHeaderMap& headers, const TransferResponse& response, const std::string& guid);

template <class Post>
class TransferRequestBase : public Networking::API::JsonAPIRequestWithGUID<Post, TransferResponse> {
 public:
  bool doValidation() const override { return false; }

 protected:
  bool AcceptResponse(const Engine::HttpHeaderMap& headers, const TransferResponse& response) override {
    return AcceptTransfer(headers, response, this->guid());
  }
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<TransferResponse>& response) override {
    if (response) StoreTransfer(headers, *response, this->guid());
  }
};

template <class Post, class Account>
class GetRequestBase : public Networking::API::JsonAPIRequestWithGUID<Post, GetResponse<Account>> {
 public:
  bool doValidation() const override { return false; }
};

}  // namespace Link

using Networking::API::NullPost;

class LinkCodeCreateRequest
    : public MergingRequest<NullPost, Link::UserResponse, &Link::ReplaceCodesOf<Link::UserResponse>> {};
class LinkCodeConnectRequest : public MergingRequest<Link::PasswordPost, Link::PlainUserResponse,
                                                     &Link::ReplaceCodesOf<Link::PlainUserResponse>> {};
class LinkCodeReconnectRequest : public MergingRequest<Link::PasswordPost, Link::ReconnectResponse,
                                                       &Link::ReplaceCodesOf<Link::ReconnectResponse>> {};
class LinkCodeDisconnectRequest
    : public MergingRequest<NullPost, Link::UserResponse, &Link::ReplaceCodesOf<Link::UserResponse>> {};
class LinkSocialConnectRequest : public MergingRequest<Link::SocialLoginPost, Link::PlainUserResponse,
                                                       &Link::UpsertSocialOf<Link::PlainUserResponse>> {};

// The unlink answer carries no table: the stored entry stays until the
// next full user info.
class LinkSocialDisconnectRequest
    : public Networking::API::JsonAPIRequest<Link::SocialTypePost, Networking::API::NullResponse> {};

class LinkCodeGetRequest : public Link::GetRequestBase<Link::CodePost, Link::CodeAccount> {};
class LinkSocialGetRequest : public Link::GetRequestBase<Link::SocialLoginPost, Link::SocialAccount> {};
class LinkCodeTransferRequest : public Link::TransferRequestBase<Link::CodePost> {};
class LinkSocialTransferRequest : public Link::TransferRequestBase<Link::SocialLoginPost> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in link_requests.cpp.
#define VELMO_LINK_RECORDS(X) \
  X(NullPost, Link::UserResponse) \
  X(Link::PasswordPost, Link::PlainUserResponse) \
  X(Link::PasswordPost, Link::ReconnectResponse) \
  X(Link::SocialLoginPost, Link::PlainUserResponse) \
  X(Link::SocialTypePost, NullResponse) \
  X(Link::CodePost, Link::GetResponse<::Velmo::API::Link::CodeAccount>) \
  X(Link::SocialLoginPost, Link::GetResponse<::Velmo::API::Link::SocialAccount>) \
  X(Link::CodePost, Link::TransferResponse) \
  X(Link::SocialLoginPost, Link::TransferResponse)
VELMO_LINK_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
