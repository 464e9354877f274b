// Reading a downloaded story script: the text is parsed with the master-data
// dialect into rows (file order = play order), then checked as a whole, so
// that a script the player cannot play is refused with every fault named by
// its row before anything is built.
//
// Refused: a text that is not a table (empty, a row whose cell count differs
// from the header), a table without rows, two rows with one id, a member
// picture whose name has no "_" (no character id), a `bgShow` that is not a
// decimal number, a `boxEffect` that names no box effect, and a picture or
// sound cue name that is not a plain file name ("/", "\" or ".." in it),
// since the names become bundle and cue names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "story/script/dto_default_story.h"

namespace Velmo::Game::Story {

struct StoryScriptError {
  int row = 0;  // 1-based data row; 0 for the script as a whole
  int id = 0;   // the row's id (0 for the script as a whole)
  std::string message;

  // "row 3 (id 5): ..." or the message alone for the whole script.
  std::string Text() const;
};

struct StoryScript {
  std::vector<DTODefaultStory> rows;
  std::vector<StoryScriptError> errors;

  bool ok() const { return errors.empty(); }
  // Every error on its own line, prefixed "[StoryScript.Read]".
  std::string ErrorText() const;
};

// The box effects of the text step.
enum class BoxEffect { none = 0, shake = 1 };

// "", "none", "0" give none; "shake", "1" give shake, the names in any
// case; false for any other.
bool MessageBoxEffectStringToInt(std::string_view text, BoxEffect& out);

// The change mode of `bgShow`: empty gives 0; false when it is not a
// decimal number.
bool ParseBgShow(std::string_view text, int& out);

StoryScript ReadStoryScript(std::string_view text);

}  // namespace Velmo::Game::Story
