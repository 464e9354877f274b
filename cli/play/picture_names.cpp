/*
 * Chooses the wording for an image by whether it has a pixel size: with one, its stored bundle is
 * looked up and the shortened bundle path is used; without one, the sprite name is used unless it
 * counts as a plain face. An empty result means there is nothing to say. Failed lookups are
 * remembered for the life of the object, so later calls go straight to the sprite name.
 */
#include "cli/play/picture_names.h"

#include <array>
#include <string_view>

namespace Velmo::Cli::Play {

namespace {

// "partial/textures/card/m/bg/1000101" -> "card/m/bg/1000101".
std::string Shortened(std::string_view bundle) {
  for (std::string_view group : {"initial/", "partial/"})
    if (bundle.starts_with(group)) bundle.remove_prefix(group.size());
  // 9 is the length of "textures/"; the group has to go first, since this prefix is tested at the
  // start of what is left.
  if (bundle.starts_with("textures/")) bundle.remove_prefix(9);
  return std::string(bundle);
}

std::string Quoted(const std::string& text) {
  std::string out = "picture \"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c == '\n' ? ' ' : c);
  }
  return out + "\"";
}

}  // namespace

// Compares whole words between underscores: "card_frame_01" is plain through "frame", while
// "framework_icon" is not.
bool PictureNames::IsPlainFace(const std::string& sprite) {
  static constexpr std::array<std::string_view, 13> kWords = {
      "bg", "frame", "line", "band", "mask", "shadow", "curtain", "base", "blur", "panel", "entry", "cell", "pip"};
  if (sprite.starts_with("btn_common_") || sprite.starts_with("popup_")) return true;
  size_t start = 0;
  for (;;) {
    const size_t end = sprite.find('_', start);
    // For the last word `end` is npos, and substr cuts the oversized count down to the rest of the
    // name.
    const std::string_view word = std::string_view(sprite).substr(start, end - start);
    for (std::string_view plain : kWords)
      if (word == plain) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

std::string PictureNames::Describe(const Engine::Image& image) {
  if (image.sprite.empty()) return {};
  if (image.spriteWidth > 0 && image.spriteHeight > 0) {
    // Looked for once: the dump is read every frame.
    const std::string key = WebSprites::Key(image.sprite, image.spriteWidth, image.spriteHeight);
    if (unknown_.contains(key)) return Quoted(image.sprite);
    const auto stored = stored_.FindStored(image.sprite, image.spriteWidth, image.spriteHeight);
    if (!stored || stored->bundle.empty()) {
      unknown_.insert(key);
      return Quoted(image.sprite);
    }
    return Quoted(Shortened(stored->bundle));
  }
  if (IsPlainFace(image.sprite)) return {};
  return Quoted(image.sprite);
}

}  // namespace Velmo::Cli::Play
