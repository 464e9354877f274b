/*
 * Parses a story script into rows and gathers every fault found, instead of stopping at the first.
 * ReadStoryScript returns early with a single error when there is no table or no row; otherwise it
 * walks the rows once, compares ids with earlier rows and hands each row to CheckRow. The checks
 * call the public value parsers just for their verdict, so the rows keep their raw text.
 */
#include "story/script/story_script_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <unordered_map>

#include "masterdata/csv_parser.h"

namespace Velmo::Game::Story {

namespace {

bool PlainFileName(std::string_view name) {
  // ".." is refused anywhere, even inside "a..b", while a single dot passes, so names with an
  // extension are fine.
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

// Pictures and sound cues: the names become bundle and cue names.
void CheckPicture(std::string_view column, const std::string& name, int row, int id,
                  std::vector<StoryScriptError>& errors) {
  if (name.empty() || PlainFileName(name)) return;
  errors.push_back({row, id, std::string(column) + " \"" + name + "\" is not a plain name"});
}

void CheckRow(const DTODefaultStory& r, int row, std::vector<StoryScriptError>& errors) {
  for (int slot = 0; slot < DTODefaultStory::kSlots; ++slot) {
    // MemberAt returns a temporary, but its img is a reference to the row's own string, so this
    // binding stays valid after the temporary is gone.
    const std::string& img = r.MemberAt(slot).img;
    const std::string column = "chara" + std::to_string(slot + 1) + "Img";
    CheckPicture(column, img, row, r.id, errors);
    if (img.empty()) continue;
    // Follows the split of ReCreateCharacterImageName: the leading "p" goes first, then a "_" must
    // end the id. "p01_002" passes, "p01" is reported.
    std::string_view rest(img);
    if (rest.front() == 'p') rest.remove_prefix(1);
    if (rest.find('_') == std::string_view::npos) {
      errors.push_back({row, r.id, column + " \"" + img + "\" names no character (no \"_\")"});
    }
  }
  CheckPicture("frontImg", r.frontImg, row, r.id, errors);
  CheckPicture("bg", r.bg, row, r.id, errors);
  CheckPicture("se", r.se, row, r.id, errors);
  CheckPicture("voice", r.voice, row, r.id, errors);
  CheckPicture("bgm", r.bgm, row, r.id, errors);
  int mode = 0;
  if (!ParseBgShow(r.bgShow, mode)) errors.push_back({row, r.id, "bgShow \"" + r.bgShow + "\" is not a number"});
  BoxEffect effect = BoxEffect::none;
  if (!MessageBoxEffectStringToInt(r.boxEffect, effect)) {
    errors.push_back({row, r.id, "boxEffect \"" + r.boxEffect + "\" names no box effect"});
  }
}

}  // namespace

std::string StoryScriptError::Text() const {
  // Data rows count from 1, so 0 is free to mark an error of the whole script.
  if (row == 0) return message;
  return "row " + std::to_string(row) + " (id " + std::to_string(id) + "): " + message;
}

std::string StoryScript::ErrorText() const {
  std::string out;
  for (const StoryScriptError& error : errors) {
    if (!out.empty()) out.push_back('\n');
    out += "[StoryScript.Read]" + error.Text();
  }
  return out;
}

bool MessageBoxEffectStringToInt(std::string_view text, BoxEffect& out) {
  // Lowers just the text's side, so the names compared against must be lowercase. The sizes are
  // compared first because std::equal reads as many characters of the name as the text has. The
  // cast is needed since tolower is undefined for negative char values, which non-ASCII bytes can
  // give.
  const auto is = [text](std::string_view name) {
    return text.size() == name.size() && std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  };
  if (text.empty() || is("none") || text == "0") {
    out = BoxEffect::none;
    return true;
  }
  if (is("shake") || text == "1") {
    out = BoxEffect::shake;
    return true;
  }
  // An unknown name leaves out as the caller set it.
  return false;
}

bool ParseBgShow(std::string_view text, int& out) {
  out = 0;
  if (text.empty()) return true;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  if (ec != std::errc() || ptr != end) {
    // A partial parse has already stored its number, 12 for "12x", so it is put back to 0.
    out = 0;
    return false;
  }
  return true;
}

StoryScript ReadStoryScript(std::string_view text) {
  StoryScript script;
  if (!DTO::CSVParser<DTODefaultStory>().TryParse(text, script.rows)) {
    // Drops any rows filled in before the parse failed, so a refused text leaves none behind.
    script.rows.clear();
    script.errors.push_back({0, 0, "the script is not a table (empty, or a row whose cells do not match the header)"});
    return script;
  }
  if (script.rows.empty()) {
    script.errors.push_back({0, 0, "the script has no rows"});
    return script;
  }
  std::unordered_map<std::int32_t, int> firstRow;
  for (std::size_t i = 0; i < script.rows.size(); ++i) {
    const DTODefaultStory& r = script.rows[i];
    const int row = static_cast<int>(i) + 1;
    // emplace keeps the first entry of an id, so if rows 2, 5 and 9 share one, the errors of 5 and
    // 9 both point to row 2.
    auto [it, added] = firstRow.emplace(r.id, row);
    if (!added) {
      script.errors.push_back({row, r.id, "the id is already used by row " + std::to_string(it->second)});
    }
    // The largest 32-bit id has no successor that a row added at the end could take.
    if (r.id == std::numeric_limits<std::int32_t>::max()) {
      script.errors.push_back({row, r.id, "the id leaves no id for the closing row"});
    }
    CheckRow(r, row, script.errors);
  }
  return script;
}

}  // namespace Velmo::Game::Story
