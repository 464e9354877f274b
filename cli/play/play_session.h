// What the terminal front end needs of a running client: boot it, run one
// frame, tell whether something is still under way, read the live UI and
// tap a widget by its path. The front end knows nothing else of the app, so
// any boot plugs in behind this interface.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
  // Types `text` into the input field at the path and ends the editing;
  // false as for Tap.
  virtual bool Type(const std::string& path, const std::string& text);
  // Chooses `option` in the drop-down or toggle at the path; false as for
  // Tap, or when there is no such option.
  virtual bool Choose(const std::string& path, const std::string& option);
  // Presses the device back key.
  virtual void Back();
  // Leaves the running app and starts the app of the install `name` (a
  // data folder of its own, fresh the first time) against the same
  // servers; false with `error` set when this session has no such thing.
  virtual bool Install(const std::string& name, std::string& error);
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
