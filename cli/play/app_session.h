// The play session over the app itself: the app's start-up (AppliController)
// opens the title page, whose start tap runs the settings file, the resource
// version, the catalogs and the login (or the terms and the registration
// page for a new player); the login leads through the download question to
// the download page and, after the download, to the home page. It runs against
// the local game server and asset store of LocalServices, at 30 frames a
// second (a second install plays against the same two servers); the page, the progress and what is under way are read
// from the app's own navigator, API queue and download manager.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/play/picture_names.h"
#include "cli/play/play_session.h"
#include "server/fault_switches.h"

namespace Velmo::Engine {
class Runtime;
}

namespace Velmo::App {
class TitleStartUp;
}

namespace Velmo::Cli::Play {

class LocalServices;

struct AppSessionOptions {
  std::string dataDir;         // the app's folders are set up by the caller; the players go below
  std::string contentDir;      // the share folder: built-in layouts, store tree, server files
  std::string nickName;        // empty: the registration page
  bool fixturePlayer = false;  // a new player starts from the user-info fixture
  // The tutorial step the local server registers a new player at (0: the
  // whole first-run tutorial; Server::GameServerOptions::kTutorialDone
  // starts past it).
  std::int64_t newPlayerTutorialStep = 0;
  // The local game server's clock (none: the system clock); tests move it
  // to a later game day.
  std::function<std::chrono::system_clock::time_point()> serverClock;
  // The seed of the local game server's dice (none: a fresh one at every
  // start); tests and replayed runs name one.
  std::optional<std::uint64_t> outcomeSeed;
  // Where the game's clock starts (none: now), and the faults the local
  // game server makes from the start.
  std::optional<std::chrono::system_clock::time_point> startDate;
  std::vector<Server::Fault> faults;
  // Each start of the app seeds the device's random source with this, as
  // the local game server seeds its outcomes, so the same commands play
  // the same run (the daily bonus member, the concierge's line).
  std::uint32_t randomSeed = 1;
  // A person plays (at the terminal or in the browser view): each frame
  // waits on the sockets while an answer is under way, also one the local
  // servers hold back, so a time-out takes its real length. Otherwise (a
  // script, a test) the frames run on their own clock and do not wait for
  // an answer that cannot come: a time-out takes its frames, not seconds.
  bool realTime = false;
};

class AppSession : public PlaySession {
 public:
  explicit AppSession(AppSessionOptions options);
  ~AppSession() override;
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  bool Start(std::string& error) override;
  void Step() override;
  double FrameSeconds() const override;
  bool IsBusy() const override;
  std::string CurrentPage() const override;
  std::optional<DownloadProgress> Progress() const override;
  std::string Notice() const override;
  bool PlaysOn() const override;
  // The UI dump with the pictures a player reads (PictureNames).
  std::string DumpUI() const override;
  std::optional<std::chrono::system_clock::time_point> GameDate() const override;
  bool MoveGameDate(const DateMove& move, std::string& error) override;

  // The app of the install `name`: its folders under the data folder's
  // "installs/NAME", the servers and their players kept.
  bool Install(const std::string& name, std::string& error) override;
  bool Restart(std::string& error) override;

  // The local servers of this session; null before Start.
  LocalServices* services() const { return services_.get(); }
  // The folder of the install `name` (see Install).
  std::string InstallFolder(const std::string& name) const;

 private:
  class DownloadCounter;

  void StartClient(const std::string& nickName);
  void StopClient();
  void Shutdown();

  AppSessionOptions options_;
  std::unique_ptr<PlayClock> clock_;
  std::unique_ptr<LocalServices> services_;
  std::unique_ptr<Engine::Runtime> runtime_;
  std::unique_ptr<DownloadCounter> counter_;
  std::unique_ptr<App::TitleStartUp> startUp_;
  // Whether the local servers hold back the answer on a connection, by its
  // port on this side; none when the frames wait in real time.
  std::function<bool(int)> answerHeld_;
  mutable PictureNames pictures_;
  bool booted_ = false;
};

}  // namespace Velmo::Cli::Play
