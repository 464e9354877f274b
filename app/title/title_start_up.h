// What the title page does once it is shown, until the title subsystem
// owns it: the save error handler registered (the player's start), the
// settings file read, the resource version applied to both bundle groups
// and their catalogs and manifests prepared, a new player registered when
// no account is stored, then the app's login. One step at a time, each
// from the callback of the one before; a failure of the settings file or
// the catalogs stops the start-up with a reason, a failed registration is
// the app's error popup's (retry or back to the title). Without a nickname
// given, a new player goes to the registration page instead, which
// registers and logs in by itself.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/settings/velmo_save_load_event_hander.h"
#include "app/title/shown_page.h"

namespace Velmo::App {

class TitleStartUp {
 public:
  TitleStartUp(std::string nickName, std::string resourceVersion);
  ~TitleStartUp();
  TitleStartUp(const TitleStartUp&) = delete;
  TitleStartUp& operator=(const TitleStartUp&) = delete;

  // Called each frame; begins the steps once the title page is shown and no
  // transition runs (a page change the login asks for while the title's
  // transition still runs would be dropped).
  void Update();

  // True until the login was asked for or the start-up stopped.
  bool busy() const { return busy_; }
  // Why the start-up stopped; empty while it runs or once it led to the login.
  const std::string& failure() const { return failure_; }

  // The page shown, as the page controller created it.
  const std::string& shownPage() const { return *page_; }

 private:
  void Begin();
  void ApplyResourceVersion();
  void RegisterIfNeeded();
  void OpenRegistration();
  void Login();
  void Fail(const std::string& reason);

  std::string nickName_;
  std::string resourceVersion_;
  std::shared_ptr<const std::string> page_;
  VelmoSaveLoadEventHander saveErrors_;
  bool begun_ = false;
  bool busy_ = true;
  std::string failure_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Velmo::App
