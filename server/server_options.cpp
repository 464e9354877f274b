/*
 * Holds the three content folders as process-wide strings and builds option sets from them. The
 * factories copy the folders when called, so a setter changes later option sets but not those
 * already made.
 */
#include "server/server_options.h"

#include <ctime>

namespace Velmo::Server {

namespace {

// Returns a reference to a string set up on first use, which lets the setter replace the value for
// later callers.
std::string& FixturesFolder() {
  static std::string folder = VELMO_SERVER_FIXTURES_DIR;
  return folder;
}

std::string& MasterFolder() {
  static std::string folder = VELMO_SERVER_MASTER_DIR;
  return folder;
}

std::string& WebFolder() {
  static std::string folder = VELMO_SERVER_WEB_DIR;
  return folder;
}

}  // namespace

std::string WebDir() { return WebFolder(); }

void SetWebDir(std::string folder) { WebFolder() = std::move(folder); }

std::string MasterDir() { return MasterFolder(); }

void SetMasterDir(std::string folder) { MasterFolder() = std::move(folder); }

std::string FixturesDir() { return FixturesFolder(); }

void SetFixturesDir(std::string folder) { FixturesFolder() = std::move(folder); }

GameServerOptions GameServerOptions::Defaults() {
  GameServerOptions options;
  // File names are joined with a "/", so the folder is given without one at its end.
  const std::string dir = FixturesDir();
  options.certFile = dir + "/server.pem";
  options.keyFile = dir + "/server.key";
  options.caFile = dir + "/ca.pem";
  options.rsaKeyFile = dir + "/rsa_private.pem";
  options.publicKeyXmlFile = dir + "/rsa_public.xml";
  options.eventFixture = dir + "/events.json";
  options.masterDir = MasterDir();
  options.webDir = WebDir();
  return options;
}

GameServerOptions GameServerOptions::WithFixturePlayer() {
  GameServerOptions options = Defaults();
  options.userInfoFixture = FixturesDir() + "/user_info.json";
  return options;
}

GameServerOptions GameServerOptions::PastTutorial() {
  GameServerOptions options = Defaults();
  // Only the starting step differs from the defaults; the user-info fixture stays empty here.
  options.newPlayerTutorialStep = kTutorialDone;
  return options;
}

std::string ServerTimeText(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // Fills the caller's own struct, unlike localtime, whose shared buffer another thread could
  // overwrite.
  localtime_r(&seconds, &local);
  char text[32];
  // The text is 19 characters, as in "2024-03-05 07:08:09", so it fits the 32-byte buffer with its
  // end mark.
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, n);
}

}  // namespace Velmo::Server
