// One row of a story script: a step of the story with its line of text, up
// to four members on stage, the background, the screen effects, a front
// picture and the sound cues. Columns bind by name, so their order in the
// script is free.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

namespace Velmo::Game::Story {

// The UI language that picks the Korean columns.
inline constexpr std::int32_t kLanguageKorean = 2;

struct DTODefaultStory {
  std::int32_t id = 0;
  std::string name;
  std::string nameko;
  std::string message;
  std::string messageko;
  std::string boxEffect;
  std::string frontImg;
  std::string chara1Img;
  std::int32_t chara1Action = 0;
  std::int32_t chara1Show = 0;
  std::string chara2Img;
  std::int32_t chara2Action = 0;
  std::int32_t chara2Show = 0;
  std::string chara3Img;
  std::int32_t chara3Action = 0;
  std::int32_t chara3Show = 0;
  std::string chara4Img;
  std::int32_t chara4Action = 0;
  std::int32_t chara4Show = 0;
  std::string bg;
  std::string bgShow;
  std::int32_t bgEffectFront = 0;
  std::int32_t bgEffectBack = 0;
  std::string voice;
  std::string bgm;
  std::string se;

  // The line and the speaker in the UI language (Korean for 2, otherwise
  // Japanese, also while the language is still unset).
  const std::string& GetMessageByLanguage(std::int32_t uiLanguage) const {
    return uiLanguage == kLanguageKorean ? messageko : message;
  }
  const std::string& GetCharacterNameByLanguage(std::int32_t uiLanguage) const {
    return uiLanguage == kLanguageKorean ? nameko : name;
  }

  // The member columns of slot 0-3 (column 1-4).
  struct Member {
    const std::string& img;
    std::int32_t action;
    std::int32_t show;
  };
  Member MemberAt(int slot) const {
    switch (slot) {
      case 0: return {chara1Img, chara1Action, chara1Show};
      case 1: return {chara2Img, chara2Action, chara2Show};
      case 2: return {chara3Img, chara3Action, chara3Show};
      default: return {chara4Img, chara4Action, chara4Show};
    }
  }
  std::string& MemberImg(int slot) {
    switch (slot) {
      case 0: return chara1Img;
      case 1: return chara2Img;
      case 2: return chara3Img;
      default: return chara4Img;
    }
  }
  static constexpr int kSlots = 4;
};
BOOST_DESCRIBE_STRUCT(DTODefaultStory, (),
                      (id, name, nameko, message, messageko, boxEffect, frontImg, chara1Img, chara1Action, chara1Show,
                       chara2Img, chara2Action, chara2Show, chara3Img, chara3Action, chara3Show, chara4Img,
                       chara4Action, chara4Show, bg, bgShow, bgEffectFront, bgEffectBack, voice, bgm, se))

}  // namespace Velmo::Game::Story
