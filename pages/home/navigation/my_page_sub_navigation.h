// MyPageSubNavigation: what a banner cell or an appeal button holds of its
// transition text. Every call asks the factory anew for the text's logic;
// the caller runs the tap action when it is not empty.
//
//   MyPageSubNavigation nav;
//   nav.SetTransitionString(banner.transition);
//   nav.SetBannerSprite(image, banner.imageJa, false);
//   if (Action tap = nav.GetTransition()) tap();
#pragma once

#include <string>

#include "pages/home/navigation/navigation_logics.h"

namespace Velmo::Pages::Home {

class MyPageSubNavigation {
 public:
  // The texts segment 2 of a campaign transition is compared with.
  enum class CampaignTransitionType { challenge = 0, information = 1 };

  const std::string& TransitionString() const { return _transition; }
  void SetTransitionString(std::string transition) { _transition = std::move(transition); }

  Action GetTransition() const;
  void SetBannerSprite(Engine::Image* target, const std::string& pictureName, bool common) const;

 private:
  std::string _transition;
};

}  // namespace Velmo::Pages::Home
