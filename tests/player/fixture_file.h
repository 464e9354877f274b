// The user-info fixture the local server hands out, read whole.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace Velmo::PlayerTests {

inline std::string ReadUserInfoFixture() {
  std::ifstream in(VELMO_USER_INFO_FIXTURE, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace Velmo::PlayerTests
