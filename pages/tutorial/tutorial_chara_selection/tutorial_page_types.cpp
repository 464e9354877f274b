#include "pages/tutorial/tutorial_chara_selection/tutorial_page_types.h"
#include "pages/tutorial/tutorial_chara_selection/tutorial_chara_selection_scene.h"

namespace Velmo::Pages::Tutorial {

void RegisterTutorialPageTypes() { Pages::Tutorial::TutorialCharaSelectionScene::RegisterLayoutType(); }

}  // namespace Velmo::Pages::Tutorial
