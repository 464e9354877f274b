// What the message texts need from the rest of the app, each behind a hook
// with a safe default until its owner installs it:
//   - the UI language (the app settings record): 1 Japanese by default;
//   - the Korean particle fix-up of the popups and UI kit: unchanged text.
// The clock of "time since last login" is the server clock (GameDateTime),
// read as civil time like the server's date texts; tests move it through
// the device clock and GameDateTime themselves.
// Main thread only. Tests install their own hooks and call Reset() after.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace Velmo::MasterData {

class MessageServices {
 public:
  using LanguageProvider = std::function<int()>;
  using ParticleFixer = std::function<std::string(std::string_view)>;

  static void SetUILanguageProvider(LanguageProvider provider) { State().language = std::move(provider); }
  static void SetParticleFixer(ParticleFixer fixer) { State().particles = std::move(fixer); }
  static void Reset() { State() = Hooks(); }

  static int UILanguage() { return State().language ? State().language() : 1; }
  static std::string FixParticles(std::string_view text) {
    return State().particles ? State().particles(text) : std::string(text);
  }
  // The server clock's now, as seconds since 1970-01-01 00:00:00 of the
  // civil time it shows.
  static std::chrono::sys_seconds Now();

 private:
  struct Hooks {
    LanguageProvider language;
    ParticleFixer particles;
  };
  static Hooks& State() {
    static Hooks hooks;
    return hooks;
  }
};

}  // namespace Velmo::MasterData
