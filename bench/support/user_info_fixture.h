// The realistic user info of the local server (server/fixtures/user_info.json,
// the path in VELMO_USER_INFO_FIXTURE) for the benchmarks: its bytes, and the
// record it reads into.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <boost/describe.hpp>

#include "player/records/user.h"

namespace Velmo::Bench {

struct UserInfo {
  Player::User User;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (), (User))

inline const std::string& UserInfoFixture() {
  static const std::string text = [] {
    std::ifstream in(VELMO_USER_INFO_FIXTURE, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }();
  return text;
}

}  // namespace Velmo::Bench
