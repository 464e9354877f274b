/*
 * Registers the layout types of the profile page in one call, gathering each component's own field
 * bindings.
 */
#include "pages/profile/top/profile_page_types.h"

#include "pages/profile/top/profile_edit_popups.h"
#include "pages/profile/top/profile_top_scene.h"

namespace Velmo::Pages::Profile {

void RegisterProfilePageTypes() {
  ProfileTopScene::RegisterLayoutType();
  ProfileContent::RegisterLayoutType();
  PlayRecordContent::RegisterLayoutType();
  ProfileTrophyItem::RegisterLayoutType();
  TrophyListItem::RegisterLayoutType();
  TrophyListContent::RegisterLayoutType();
  ProfileDeckContainer::RegisterLayoutType();
  ProfileEmblemItem::RegisterLayoutType();
  ProfileEmblemContainer::RegisterLayoutType();
  // The edit popups register behind their own function, so a new popup type belongs there.
  RegisterProfileEditPopupTypes();
}

}  // namespace Velmo::Pages::Profile
