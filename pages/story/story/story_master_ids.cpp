/*
 * Translates between a story's master id and its script id across five master tables chosen by
 * storyType. ResolveStory finds the row by master id and copies its texts; MasterIdToStoryId is
 * built on it, while StoryIdToMasterId searches the rows the other way. Kinds 2 and 3 need charaId
 * and kind 5 needs eventId; the others use neither for the lookup.
 */
#include "pages/story/story/story_master_ids.h"

#include "engine/core/console.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/event/event_tables.h"
#include "masterdata/event/master_data_accessor_event_tables.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"

namespace Velmo::Pages::Story {

namespace {

using Game::MasterDataAccessor;
namespace Lookups = MasterData::Lookups;

template <class Row>
bool Fill(const Row& row, StoryIdentity& out) {
  // An id of 0 marks a row that was not found; out is then left as it is.
  if (row.id == 0) return false;
  out.masterId = row.id;
  out.storyId = row.storyId;
  out.chapter = std::to_string(row.chapter);
  out.episode = std::to_string(row.episode);
  out.title = Lookups::MemoryMessage::GetMessage(row.title);
  return true;
}

void NotFound(const char* what, int id, int charaId, int storyType) {
  Engine::Console::Error(std::string("Not Find Story Master :  ") + what + "=" + std::to_string(id) +
                         " , charaId=" + std::to_string(charaId) + " , storyTyp" + std::to_string(storyType));
}

}  // namespace

bool ResolveStory(int masterId, int charaId, int eventId, int storyType, StoryIdentity& out) {
  // Cleared first, so a reused identity carries no texts or ending flag over from an earlier
  // story.
  out = StoryIdentity{};
  switch (storyType) {
    case 1: {
      const auto row = MasterDataAccessor::memoryStoryMain().Find(masterId);
      // Set here because Fill serves tables of several kinds and copies just the fields they
      // share.
      out.playEndingMovie = row.isPlayEndingMovie > 0;
      return Fill(row, out);
    }
    case 2: return Fill(MasterDataAccessor::memoryStoryChara().Find(charaId, masterId), out);
    case 3: return Fill(MasterDataAccessor::memoryStoryCard().Find(charaId, masterId), out);
    case 4: {
      const auto row = MasterDataAccessor::tutorialStory().Find(masterId);
      if (row.id == 0) return false;
      out.masterId = row.id;
      out.storyId = row.storyId;
      // Tutorial rows get a fixed chapter; row 4 shows as chapter 0, episode 4.
      out.chapter = "0";
      out.episode = std::to_string(row.id);
      out.title = Lookups::TutorialMessage::GetMessage(row.title);
      return true;
    }
    case 5:
      // Event stories are searched row by row within the event, and the first row with the id
      // wins.
      for (const auto& row : MasterDataAccessor::eventManager().StoryAll(eventId)) {
        if (row.id != masterId) continue;
        out.masterId = row.id;
        out.storyId = row.storyId;
        out.chapter = std::to_string(row.chapterId);
        out.episode = std::to_string(row.episode);
        // The row names its title in the event's own message table.
        out.title = MasterDataAccessor::eventManager().GetMessage(eventId, row.title);
        return true;
      }
      return false;
    default: Engine::Console::Error("Not Supported Story type : " + std::to_string(storyType)); return false;
  }
}

int MasterIdToStoryId(int masterId, int charaId, int eventId, int storyType) {
  StoryIdentity identity;
  // A row that exists but names no script counts as not found as well.
  if (!ResolveStory(masterId, charaId, eventId, storyType, identity) || identity.storyId == 0) {
    NotFound("masterId", masterId, charaId, storyType);
    return 0;
  }
  return identity.storyId;
}

int StoryIdToMasterId(int storyId, int charaId, int eventId, int storyType) {
  int found = 0;
  // If rows share a script id, the first in table order answers: with ids 4 and 9 both on script
  // 20, asking for 20 gives 4.
  const auto first = [&](const auto& rows) {
    for (const auto& row : rows) {
      if (row.storyId == storyId) return row.id;
    }
    return 0;
  };
  switch (storyType) {
    case 1: found = first(MasterDataAccessor::memoryStoryMain().All()); break;
    case 2: found = first(MasterDataAccessor::memoryStoryChara().All(charaId)); break;
    case 3: found = first(MasterDataAccessor::memoryStoryCard().All(charaId)); break;
    case 4: found = first(MasterDataAccessor::tutorialStory().All()); break;
    case 5: found = first(MasterDataAccessor::eventManager().StoryAll(eventId)); break;
    default: Engine::Console::Error("Not Supported Story type : " + std::to_string(storyType)); break;
  }
  if (found == 0) NotFound("storyId", storyId, charaId, storyType);
  return found;
}

}  // namespace Velmo::Pages::Story
