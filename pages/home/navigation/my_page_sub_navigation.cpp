/*
 * Each call builds a fresh logic object that dies with the statement, so the returned action must
 * own all it needs to run later.
 */
#include "pages/home/navigation/my_page_sub_navigation.h"

#include "pages/home/navigation/navigation_logic_factory.h"

namespace Velmo::Pages::Home {

Action MyPageSubNavigation::GetTransition() const {
  return NavigationLogicFactory::GetBannerLogic(_transition)->GetTransition();
}

void MyPageSubNavigation::SetBannerSprite(Engine::Image* target, const std::string& pictureName, bool common) const {
  NavigationLogicFactory::GetBannerLogic(_transition)->SetBannerSprite(target, pictureName, common);
}

}  // namespace Velmo::Pages::Home
