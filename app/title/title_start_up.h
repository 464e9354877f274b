// What the terminal front end adds to the title page: with a nickname
// given (`velmo play --name`), a new player is registered as that name at
// once when the title is first shown and no account is stored, so the
// start tap logs in; without one, nothing. The title page itself (its
// state machine) runs the rest of the start-up. It also hears which page
// is shown.
#pragma once

#include <memory>
#include <string>

#include "app/title/shown_page.h"

namespace Velmo::App {

class TitleStartUp {
 public:
  explicit TitleStartUp(std::string nickName);
  TitleStartUp(const TitleStartUp&) = delete;
  TitleStartUp& operator=(const TitleStartUp&) = delete;

  // Called each frame; registers once the title page is shown and no
  // transition runs.
  void Update();

  // True while the registration runs.
  bool busy() const { return busy_; }
  // Why the registration could not be made; empty otherwise.
  const std::string& failure() const { return failure_; }

  // The page shown, as the page controller created it.
  const std::string& shownPage() const { return *page_; }

 private:
  std::string nickName_;
  std::shared_ptr<const std::string> page_;
  bool begun_ = false;
  bool busy_ = false;
  std::string failure_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Velmo::App
