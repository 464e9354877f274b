// Every kind of story has a master table whose rows carry the story's master
// id (sent to the server) and the id of its script (part of the script
// bundle's name). 0 when no row answers.
#pragma once

#include <string>

namespace Velmo::Pages::Story {

struct StoryIdentity {
  int masterId = 0;
  int storyId = 0;  // the script's id
  std::string title;
  std::string chapter;
  std::string episode;
  bool playEndingMovie = false;
};

int MasterIdToStoryId(int masterId, int charaId, int eventId, int storyType);
int StoryIdToMasterId(int storyId, int charaId, int eventId, int storyType);
// The master row's texts for the title card; false when the kind is not
// one the page plays (1-5) or no row has the master id.
bool ResolveStory(int masterId, int charaId, int eventId, int storyType, StoryIdentity& out);

}  // namespace Velmo::Pages::Story
