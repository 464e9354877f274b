// What the event master data needs from the rest of the app, each behind a
// hook with a safe default until its owner installs it:
//   - the master ids of the costumes the player owns, in list order: none
//     until the player state installs its reader;
//   - the sound manager's music calls: nothing plays until the sound
//     manager installs them.
// Event terms are read against the server clock (DateTimeUtil::Now), the
// one clock of the client. Main thread only. Tests install their own hooks
// and call Reset() after.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Velmo::MasterData {

class EventServices {
 public:
  using OwnedCostumes = std::function<std::vector<int>()>;
  using PlayNamedBgm = std::function<void(std::string_view name)>;
  using PlayHomeBgm = std::function<void()>;

  static void SetOwnedCostumes(OwnedCostumes costumes) { State().costumes = std::move(costumes); }
  static bool HasOwnedCostumes() { return static_cast<bool>(State().costumes); }
  static void SetBgmPlayer(PlayNamedBgm named, PlayHomeBgm home) {
    State().namedBgm = std::move(named);
    State().homeBgm = std::move(home);
  }
  static void Reset() { State() = Hooks(); }

  static std::vector<int> OwnedCostumeIds() { return State().costumes ? State().costumes() : std::vector<int>(); }
  static void PlayBgm(std::string_view name) {
    if (State().namedBgm) State().namedBgm(name);
  }
  static void PlayHomeMusic() {
    if (State().homeBgm) State().homeBgm();
  }

 private:
  struct Hooks {
    OwnedCostumes costumes;
    PlayNamedBgm namedBgm;
    PlayHomeBgm homeBgm;
  };
  static Hooks& State() {
    static Hooks hooks;
    return hooks;
  }
};

}  // namespace Velmo::MasterData
