// "user/login": the login of the day, sent by the home page on each entry.
// Its answer names the login bonuses granted today (one entry per bonus,
// with the player's day in it; no "Login" at all when none is due) and the
// account's links. The merge replaces the stored links with the answer's
// (empty lists when the answer has none); nothing else is stored.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "player/records/user_tables.h"

namespace Velmo::API {

namespace UserLogin {

struct Bonus {
  std::int32_t id = 0;
  std::int32_t bonusId = 0;  // the login bonus table's id
  std::int32_t day = 0;      // the player's login day in that bonus, from 1
};
BOOST_DESCRIBE_STRUCT(Bonus, (), (id, bonusId, day))

struct Login {
  std::vector<UserLogin::Bonus> Bonus;
};
BOOST_DESCRIBE_STRUCT(Login, (), (Bonus))

struct LoginUser {
  std::optional<UserLogin::Login> Login;  // absent when the server sends none
  Player::UserLink Link;                  // empty when the server sends none
};
BOOST_DESCRIBE_STRUCT(LoginUser, (), (Login, Link))

struct Response : ResponseBase {
  LoginUser User;
};
BOOST_DESCRIBE_STRUCT(Response, (ResponseBase), (User))

void MergeLogin(const Response& response);

}  // namespace UserLogin

class UserLoginRequest : public MergingRequest<Networking::API::NullPost, UserLogin::Response, &UserLogin::MergeLogin> {
 public:
  using Bonus = UserLogin::Bonus;
  using Login = UserLogin::Login;
  using LoginUser = UserLogin::LoginUser;
};

}  // namespace Velmo::API

// The record pairs of this area, built once in user_login_request.cpp.
#define VELMO_USER_LOGIN_RECORDS(X) X(NullPost, UserLogin::Response)
VELMO_USER_LOGIN_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
