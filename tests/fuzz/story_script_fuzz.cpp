// The story script reader over any text: never a crash; a script it accepts
// has rows with distinct ids, member pictures with a character id, plain
// picture and sound cue names whose bundle paths stay below their prefixes,
// a numeric bgShow and a known box effect, and its closing row takes an id
// above every other (negative ids too); every line's markup splits into
// spans inside the line, and the reveal ends in the whole line's pure text
// when the line has no spans.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "story/play/story_builder.h"
#include "story/script/story_resource_path.h"
#include "story/script/story_script_reader.h"
#include "story/script/story_serif.h"
#include "tests/fuzz/fuzz_check.h"

using namespace Velmo::Game::Story;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Velmo::Fuzz::Run([&] {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StoryScript script = ReadStoryScript(text);
    if (!script.ok()) {
      VELMO_FUZZ_CHECK(script.ErrorText().rfind("[StoryScript.Read]", 0) == 0);
      return;
    }
    VELMO_FUZZ_CHECK(!script.rows.empty());
    std::set<std::int32_t> ids;
    StoryResourcePathController paths;
    for (const DTODefaultStory& row : script.rows) {
      VELMO_FUZZ_CHECK(ids.insert(row.id).second);
      int mode = 0;
      VELMO_FUZZ_CHECK(ParseBgShow(row.bgShow, mode));
      BoxEffect effect = BoxEffect::none;
      VELMO_FUZZ_CHECK(MessageBoxEffectStringToInt(row.boxEffect, effect));
      DTODefaultStory out;
      paths.ReworkDTO(row, out);
      for (const std::string* path : {&out.bg, &out.frontImg, &out.chara1Img, &out.chara4Img}) {
        VELMO_FUZZ_CHECK(path->find("..") == std::string::npos);
      }
      if (!out.bg.empty()) VELMO_FUZZ_CHECK(out.bg.rfind(StoryResourcePathController::kBackgroundPrefix, 0) == 0);
      for (const std::string* cue : {&row.se, &row.voice, &row.bgm}) {
        VELMO_FUZZ_CHECK(cue->find_first_of("/\\") == std::string::npos && cue->find("..") == std::string::npos);
      }
      const StorySerif serif(row.message);
      for (const RichText& tag : serif.richTextTags()) {
        VELMO_FUZZ_CHECK(tag.startTagPos >= 0 && tag.startTagPos < tag.endTagPos &&
                         static_cast<std::size_t>(tag.endTagPos) <= serif.pureLength());
      }
      SerifReveal reveal;
      reveal.Reset(&serif);
      reveal.RevealTo(serif.pureLength() / 2);
      const std::string& shown = reveal.RevealTo(serif.pureLength());
      VELMO_FUZZ_CHECK(reveal.complete());
      if (serif.richTextTags().empty()) VELMO_FUZZ_CHECK(shown == serif.pure());
    }
    std::vector<DTODefaultStory> rows = script.rows;
    const StoryBuild build = StoryBuilder({}).CreateActionList(rows);
    VELMO_FUZZ_CHECK(build.error.empty() && rows.size() == script.rows.size() + 1);
    VELMO_FUZZ_CHECK(*ids.rbegin() < rows.back().id && build.idToActionIndex.size() == rows.size());
  });
}
