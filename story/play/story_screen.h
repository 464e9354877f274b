// What the story screen shows, written by the row controllers and read by
// the story page (which mirrors it into its layout) and by tests. One per
// story root.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "story/play/story_title_animation.h"

namespace Velmo::Engine {
class BundleAsset;
}

namespace Velmo::Game::Story {

struct StoryLogText {
  std::string name;  // empty: the entry shows no name
  std::string serif;
};

struct StoryMemberSlot {
  bool shown = false;
  std::string spriteName;
  bool hasPicture = false;  // false when the picture failed to load
  int motion = 0;           // animator "idx" of the show
  int effect = 0;           // animator "idx" of the effect overlay
  float x = 0;              // anchored position of the slot's parent
  float y = 0;
  int drawOrder = 0;       // larger is drawn above
  float showProgress = 1;  // 0 to 1 while the show animation runs
};

// The pixel size of a picture the story loaded, by its sprite name.
struct StoryPictureSize {
  int width = 0;
  int height = 0;
};

struct StoryScreen {
  // Shared parts.
  bool messageArea = false;
  bool menuArea = true;
  // The text step.
  bool namePlate = false;
  std::string name;
  std::string line;  // the revealed part, always well-formed markup
  bool nextIcon = false;
  bool autoImage = false;
  int shakes = 0;
  // Menu.
  bool menuFolded = true;
  bool autoOn = false;
  bool logArea = false;
  bool showMessageMask = false;
  bool backButton = false;
  std::vector<StoryLogText> log;
  // Members.
  std::array<StoryMemberSlot, 4> members;
  // Background: the front picture and the one fading in behind it.
  std::string bgFront;
  std::string bgBack;
  float bgFrontAlpha = 1;
  float bgBackAlpha = 0;
  // Screen effects shown in front of and behind the stage (indices).
  std::vector<int> frontEffects;
  std::vector<int> backEffects;
  // Front picture.
  bool frontImage = false;
  std::string frontPicture;
  bool toNextMask = false;
  // Title card.
  bool titleCard = false;
  bool closingCard = false;
  std::string titleText;
  StoryTitleTexts titleTexts;  // filled while the steps are built
  // Every picture shown so far, so the screen can show it at its size.
  std::map<std::string, StoryPictureSize> pictures;

  // Records the size of a loaded sprite; other assets are ignored.
  void NotePicture(const std::shared_ptr<Engine::BundleAsset>& asset);
};

}  // namespace Velmo::Game::Story
