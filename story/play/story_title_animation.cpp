/*
 * Fills a title card from raw texts and ids in one static call, taking fixed wording from the
 * message master and member names from the character master.
 */
#include "story/play/story_title_animation.h"

#include <charconv>

#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Game::Story {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

// The character row's name is a message key, not the display text, so a name takes two lookups.
std::string CharaName(std::int32_t charaId) {
  return MessageMasterAccessor::GetMessage(std::string_view(MasterDataAccessor::chara().Find(charaId).name));
}

// The episode read as a whole number and written back (leading zeros drop);
// a text that is no number shows nothing rather than a wrong one.
std::string EpisodeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that is no digit, so the end check refuses "12a" where
  // the error code alone would let 12 through; "007" gives "7", and an empty or overflowing text
  // gives "".
  if (error != std::errc() || ptr != end) return {};
  return std::to_string(value);
}

}  // namespace

StoryTitleTexts StoryTitleAnimation::Create([[maybe_unused]] const std::string& storyIdText,
                                            const std::string& episodeText, const std::string& chapterText,
                                            std::int32_t charaId, const std::string& title, std::int32_t storyType) {
  StoryTitleTexts card;
  if (!chapterText.empty())
    card.storyId = MessageMasterAccessor::GetFormatMessage(MessageDefine::form_number, {chapterText});
  card.chapterId = EpisodeNumber(episodeText);
  // Set before the switch, so a kind without a case keeps its picture number while its kind text
  // stays empty.
  card.imageIndex = storyType;
  switch (storyType) {
    case 1:
    case 4: card.storyType = MessageMasterAccessor::GetMessage(MessageDefine::main_story_title); break;
    case 3: card.storyType = MessageMasterAccessor::GetMessage(MessageDefine::card_story_title); break;
    case 2: card.storyType = CharaName(charaId); break;
    case 5:
      // Kind 5 names a member from id 1 up; 0 or a negative id gives the general event title.
      card.storyType =
          charaId < 1 ? MessageMasterAccessor::GetMessage(MessageDefine::story_event_title) : CharaName(charaId);
      break;
    default: break;
  }
  card.title = title;
  return card;
}

}  // namespace Velmo::Game::Story
