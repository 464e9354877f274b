// What the terminal front end needs of a running client: boot it, run one
// frame, tell whether something is still under way, read the live UI and
// tap a widget by its path. The front end knows nothing else of the app, so
// any boot plugs in behind this interface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/play/play_clock.h"

namespace Velmo::Cli::Play {

// Where the downloads of the moment stand: whole files and bytes.
struct DownloadProgress {
  int filesDone = 0;
  int filesTotal = 0;
  std::int64_t bytesDone = 0;
  std::int64_t bytesTotal = 0;

  friend bool operator==(const DownloadProgress&, const DownloadProgress&) = default;
};

class PlaySession {
 public:
  // How long a long press holds, in game time: past the widgets' long-tap
  // time.
  static constexpr double kHoldSeconds = 1.0;
  // The frames a drag takes.
  static constexpr int kDragSteps = 4;

  virtual ~PlaySession() = default;

  // Boots the client; false with `error` set when it could not start.
  virtual bool Start(std::string& error) = 0;
  // Runs one frame.
  virtual void Step() = 0;
  virtual double FrameSeconds() const = 0;
  // True while the UI will change without a tap: a page change, a popup
  // moving, a server exchange or a download in progress.
  virtual bool IsBusy() const = 0;
  // The name of the page on top; empty before the first page.
  virtual std::string CurrentPage() const = 0;
  // The live UI as the engine's dump writes it.
  virtual std::string DumpUI() const;
  // False when no active widget at the path took the tap, or when the
  // widget lies outside TapScope.
  virtual bool Tap(const std::string& path);
  // Sets the input field at the path to `text` as a person does (selects
  // all and types, each character passing the field's rules) and ends the
  // editing; false as for Tap.
  virtual bool Type(const std::string& path, const std::string& text);
  // Empties the input field at the path and ends the editing.
  virtual bool Clear(const std::string& path);
  // A long press: the finger stays on the widget for kHoldSeconds of game
  // time, the client running meanwhile, then lifts (no tap follows).
  virtual bool Hold(const std::string& path);
  // Scrolls the list or scroll view at the path by `cells` cells.
  virtual bool Scroll(const std::string& path, int cells);
  // A finger's drag from the widget by (dx, dy) screen units, x to the
  // right and y upwards, over a few frames.
  virtual bool Drag(const std::string& path, float dx, float dy);
  // Chooses `option` in the drop-down or toggle at the path; false as for
  // Tap, or when there is no such option.
  virtual bool Choose(const std::string& path, const std::string& option);
  // Presses the device back key.
  virtual void Back();
  // The app goes to the background (true) or comes back (false).
  virtual void Pause(bool background);
  // The game's clock, as the server keeps it; none when this session has
  // no clock of its own to show or move.
  virtual std::optional<std::chrono::system_clock::time_point> GameDate() const { return std::nullopt; }
  // Moves the game's clock, the server's and the device's together; false
  // with `error` set when this session cannot.
  virtual bool MoveGameDate(const DateMove& move, std::string& error);
  // True once the app asked the host to end it (the home page's quit).
  virtual bool QuitRequested() const;
  // True while something the page runs by itself is under way and will
  // end on its own: a routine waiting out a span of time (a delay, a timed
  // view), a tween, a movie.
  virtual bool PlaysOn() const { return false; }
  // What sounds and movies are playing now, one line each ("se: se_ok",
  // "video: opening"); looping music is left to the dump.
  virtual std::vector<std::string> PlayingMedia() const;
  // Leaves the running app and starts the app of the install `name` (a
  // data folder of its own, fresh the first time) against the same
  // servers; false with `error` set when this session has no such thing.
  virtual bool Install(const std::string& name, std::string& error);
  // Ends the running app and starts it again on the folders it ran on, as
  // after the app was killed; false with `error` set when this session
  // cannot.
  virtual bool Restart(std::string& error);
  // The path under which taps land while a modal layer (an open popup) is
  // up; empty when every widget can be tapped.
  virtual std::string TapScope() const;
  // One plain line on why the UI stands where it does (a start-up step
  // that failed, the error popup on top); empty when there is nothing to
  // say.
  virtual std::string Notice() const { return {}; }
  // The downloads running or last finished; none when nothing was fetched.
  virtual std::optional<DownloadProgress> Progress() const { return std::nullopt; }
};

}  // namespace Velmo::Cli::Play
