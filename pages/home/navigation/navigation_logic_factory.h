// NavigationLogicFactory: the navigation logic of a transition text's kind.
#pragma once

#include <memory>
#include <string>

#include "pages/home/navigation/navigation_logics.h"

namespace Velmo::Pages::Home {

class NavigationLogicFactory {
 public:
  static std::unique_ptr<NavigationTypeLogicBase> GetBannerLogic(const std::string& transition);
};

}  // namespace Velmo::Pages::Home
