// The friend endpoints: lists, searches, requests and their answers,
// removal, the daily gifts and their history. Only the gift endpoints merge
// into the store (sending: the rewards of sending; receiving: the player's
// scalars and items); the other answers are lists the friend page shows as
// they come.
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
#include "net/endpoints/reward_response.h"
#include "player/records/user.h"

namespace Velmo::API {

namespace Friends {

struct ValuePost {
  std::string value;  // the player id or the nickname typed
};
BOOST_DESCRIBE_STRUCT(ValuePost, (), (value))

struct IdPost {
  std::string id;  // another player's id
};
BOOST_DESCRIBE_STRUCT(IdPost, (), (id))

struct IdsPost {
  std::vector<std::string> ids;
};
BOOST_DESCRIBE_STRUCT(IdsPost, (), (ids))

// One friendship row: 1 request sent, 2 request received, 3 friends.
struct Friend {
  std::int32_t id = 0;
  std::string targetPlayerId;
  std::int32_t status = 0;
  std::string sentGiftAt;
  std::string establishedAt;
};
BOOST_DESCRIBE_STRUCT(Friend, (), (id, targetPlayerId, status, sentGiftAt, establishedAt))

// Counters of the register and send-all answers name their target by id,
// those of the send-by-id answer by detail. Not read by the client.
struct Counter {
  std::int32_t id = 0;
  std::int32_t targetType = 0;
  std::string targetId;
  std::int32_t resetType = 0;
  std::int32_t count = 0;
  std::int32_t totalCount = 0;
  std::string countedAt;
};
BOOST_DESCRIBE_STRUCT(Counter, (), (id, targetType, targetId, resetType, count, totalCount, countedAt))

struct DetailCounter {
  std::int32_t id = 0;
  std::int32_t targetType = 0;
  std::string targetDetail;
  std::int32_t resetType = 0;
  std::int32_t count = 0;
  std::int32_t totalCount = 0;
  std::string countedAt;
};
BOOST_DESCRIBE_STRUCT(DetailCounter, (), (id, targetType, targetDetail, resetType, count, totalCount, countedAt))

struct FriendsUser {
  std::vector<Friends::Friend> Friend;
};
BOOST_DESCRIBE_STRUCT(FriendsUser, (), (Friend))

struct ProfilesResponse : ResponseBase {
  std::vector<Logic::Profile> Profile;
};
BOOST_DESCRIBE_STRUCT(ProfilesResponse, (ResponseBase), (Profile))

struct ContentResponse : ResponseBase {
  std::vector<Logic::Profile> Profile;
  FriendsUser User;
};
BOOST_DESCRIBE_STRUCT(ContentResponse, (ResponseBase), (Profile, User))

struct RegisterUser {
  std::vector<Friends::Friend> Friend;
  std::vector<Friends::Counter> Counter;
};
BOOST_DESCRIBE_STRUCT(RegisterUser, (), (Friend, Counter))

struct RegisterResponse : ResponseBase {
  RegisterUser User;
};
BOOST_DESCRIBE_STRUCT(RegisterResponse, (ResponseBase), (User))

struct AcceptResponse : ResponseBase {
  FriendsUser User;
};
BOOST_DESCRIBE_STRUCT(AcceptResponse, (ResponseBase), (User))

// The friendship rows the server removed.
struct DeletedResponse : ResponseBase {
  std::vector<std::int32_t> deletedIds;
};
BOOST_DESCRIBE_STRUCT(DeletedResponse, (ResponseBase), (deletedIds))

template <class CounterType>
struct GiftUser : RewardResponse::User {
  std::vector<Friends::Friend> Friend;
  std::vector<CounterType> Counter;
  BOOST_DESCRIBE_CLASS(GiftUser, (RewardResponse::User), (Friend, Counter), (), ())
};

template <class CounterType>
struct GiftSendResponse : ResponseBase {
  GiftUser<CounterType> User;
  BOOST_DESCRIBE_CLASS(GiftSendResponse, (ResponseBase), (User), (), ())
};

struct GiftReceiveResponse : ResponseBase {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(GiftReceiveResponse, (ResponseBase), (User))

struct Profiles {
  std::vector<Logic::Profile> Profile;
};
BOOST_DESCRIBE_STRUCT(Profiles, (), (Profile))

// One day of the gift history: whom gifts went to, whom they came from.
struct ActivityGift {
  std::string date;
  Profiles sends;
  Profiles receives;
};
BOOST_DESCRIBE_STRUCT(ActivityGift, (), (date, sends, receives))

struct Activity {
  std::vector<ActivityGift> Gift;
};
BOOST_DESCRIBE_STRUCT(Activity, (), (Gift))

struct ActivityFriend {
  Friends::Activity Activity;
};
BOOST_DESCRIBE_STRUCT(ActivityFriend, (), (Activity))

struct ActivityGiftResponse : ResponseBase {
  ActivityFriend Friend;
};
BOOST_DESCRIBE_STRUCT(ActivityGiftResponse, (ResponseBase), (Friend))

// The receive merge: every scalar of the returned record, then its items
// by item id (below 1 removes); no other table.
void MergeGiftReceive(const GiftReceiveResponse& response);

// Sending merges the rewards of sending.
template <class CounterType>
void MergeGiftSend(const GiftSendResponse<CounterType>& response) {
  response.User.UpdateToUserData();
}

}  // namespace Friends

template <class Post, class Response>
using FriendListRequest = Networking::API::JsonAPIRequest<Post, Response>;
using Networking::API::NullPost;

class FriendContentRequest : public FriendListRequest<NullPost, Friends::ContentResponse> {};
class FriendSearchIdRequest : public FriendListRequest<Friends::ValuePost, Friends::ContentResponse> {};
class FriendSearchNameRequest : public FriendListRequest<Friends::ValuePost, Friends::ContentResponse> {};
class FriendSearchRecommendRequest : public FriendListRequest<NullPost, Friends::ProfilesResponse> {};
class FriendRegisterRequest : public FriendListRequest<Friends::IdPost, Friends::RegisterResponse> {};
class FriendAcceptRequest : public FriendListRequest<Friends::IdsPost, Friends::AcceptResponse> {};
class FriendCancelRequest : public FriendListRequest<Friends::IdsPost, Friends::DeletedResponse> {};
class FriendRejectRequest : public FriendListRequest<Friends::IdsPost, Friends::DeletedResponse> {};
class FriendReleaseRequest : public FriendListRequest<Friends::IdPost, Friends::DeletedResponse> {};
class FriendActivityGiftRequest : public FriendListRequest<NullPost, Friends::ActivityGiftResponse> {};
class FriendGiftSendAllRequest : public MergingRequest<NullPost, Friends::GiftSendResponse<Friends::Counter>,
                                                       &Friends::MergeGiftSend<Friends::Counter>> {};
class FriendGiftSendIdRequest
    : public MergingRequest<Friends::IdPost, Friends::GiftSendResponse<Friends::DetailCounter>,
                            &Friends::MergeGiftSend<Friends::DetailCounter>> {};
class FriendGiftReceiveRequest
    : public MergingRequest<NullPost, Friends::GiftReceiveResponse, &Friends::MergeGiftReceive> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in friend_requests.cpp.
#define VELMO_FRIEND_RECORDS(X) \
  X(NullPost, Friends::ContentResponse) \
  X(Friends::ValuePost, Friends::ContentResponse) \
  X(NullPost, Friends::ProfilesResponse) \
  X(Friends::IdPost, Friends::RegisterResponse) \
  X(Friends::IdsPost, Friends::AcceptResponse) \
  X(Friends::IdsPost, Friends::DeletedResponse) \
  X(Friends::IdPost, Friends::DeletedResponse) \
  X(NullPost, Friends::ActivityGiftResponse) \
  X(NullPost, Friends::GiftSendResponse<::Velmo::API::Friends::Counter>) \
  X(Friends::IdPost, Friends::GiftSendResponse<::Velmo::API::Friends::DetailCounter>) \
  X(NullPost, Friends::GiftReceiveResponse)
VELMO_FRIEND_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
