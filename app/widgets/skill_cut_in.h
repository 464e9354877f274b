// Plays one member's lesson skill cut-in: the member's cut-in layout from
// the components bundle "initial/components/skillcutin" (its template
// "SkillCutIn<member, two digits>") and the member's skill character,
// built by the skill skeleton factory, are put together under the given
// parent and played; at the end the cut-in is destroyed and `onFinished`
// runs, once. Every wait ends: a layout or a character that cannot be had
// ends the cut-in at once, and a cut-in whose motion never finishes ends
// at its layout's time limit. `onStarted`, when given, hears the cut-in's
// root once the motion has begun (never when the cut-in ends before); a
// caller that destroys that root ends the cut-in without `onFinished`.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace Velmo::App {

class SkillCutIn {
 public:
  static constexpr const char* kBundle = "initial/components/skillcutin";

  // "SkillCutIn03" for member 3.
  static std::string TemplateName(int memberId);
  static void Play(int memberId, Engine::GameObject* parent, std::function<void()> onFinished,
                   std::function<void(Engine::GameObject* root)> onStarted = nullptr);
};

}  // namespace Velmo::App
