// "user/register": a new player. The answer's "x-authorization-key" holds
// the common key masked with this request's GUID; the merge stores it with
// the new player id. No signature: there is no session yet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>
#include <boost/json/value.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"

namespace Velmo::API {

struct UserRegisterPost {
  std::string nickName;
  std::string lastName;
  std::string firstName;
  std::int32_t gender = 0;
};
BOOST_DESCRIBE_STRUCT(UserRegisterPost, (), (nickName, lastName, firstName, gender))

struct UserRegisterDevice {
  std::string id;
  std::string osType;
  std::string udid;
};
BOOST_DESCRIBE_STRUCT(UserRegisterDevice, (), (id, osType, udid))

// The client reads nothing of it but playerId.
struct UserRegisterUser {
  std::string playerId;
  std::string nickName;
  std::string firstName;
  std::string lastName;
  std::string introduction;
  std::int32_t trophyId1 = 0;
  std::int32_t trophyId2 = 0;
  std::int32_t experience = 0;
  std::int32_t card = 0;
  std::int32_t training = 0;
  std::int32_t friend_ = 0;
  std::int32_t gacha = 0;
  std::int32_t actionStock = 0;
  std::string actionRecoveryAt;
  std::int32_t battleStock = 0;
  std::string battleRecoveryAt;
  std::int32_t questCharaId = 0;
  boost::json::value startAt;
  boost::json::value loginAt;
  boost::json::value giftAt;
  std::int32_t flagLimitation = 0;
  std::vector<UserRegisterDevice> Device;
};
BOOST_DESCRIBE_STRUCT(UserRegisterUser, (),
                      (playerId, nickName, firstName, lastName, introduction, trophyId1, trophyId2, experience, card,
                       training, friend_, gacha, actionStock, actionRecoveryAt, battleStock, battleRecoveryAt,
                       questCharaId, startAt, loginAt, giftAt, flagLimitation, Device))
VELMO_JSON_RENAME(UserRegisterUser, {"friend_", "friend"})

struct UserRegisterResponse : Networking::API::APIResponseDataBase {
  UserRegisterUser User;
};
BOOST_DESCRIBE_STRUCT(UserRegisterResponse, (Networking::API::APIResponseDataBase), (User))

class UserRegisterRequest : public Networking::API::JsonAPIRequestWithGUID<UserRegisterPost, UserRegisterResponse> {
 public:
  bool doValidation() const override { return false; }
  bool doCheckResourcesVersion() const override { return false; }

 protected:
  // The answer must name the player and carry a usable key; otherwise the
  // stored identity is kept as it is.
  bool AcceptResponse(const Engine::HttpHeaderMap& headers, const UserRegisterResponse& response) override;
  void OnReceived(const Engine::HttpHeaderMap& headers, const std::shared_ptr<UserRegisterResponse>& response) override;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in user_register_request.cpp.
#define VELMO_USER_REGISTER_RECORDS(X) X(UserRegisterPost, UserRegisterResponse)
VELMO_USER_REGISTER_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
