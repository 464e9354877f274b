/*
 * Registers the tutorial's layout types in one call: the marks through their own function, then
 * the talk window and progress display.
 */
#include "app/tutorial/talk/tutorial_talk_types.h"

#include "app/tutorial/talk/tutorial_focus_target.h"
#include "app/tutorial/talk/tutorial_progress.h"
#include "app/tutorial/talk/tutorial_talk.h"

namespace Velmo::Tutorial {

void RegisterTutorialTalkTypes() {
  RegisterTutorialMarkTypes();
  TutorialTalk::RegisterLayoutType();
  TutorialProgress::RegisterLayoutType();
}

}  // namespace Velmo::Tutorial
