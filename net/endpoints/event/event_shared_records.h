// Post and answer records that the event endpoints share with the regular
// work and memory-story endpoints: the work end post with its turns, the
// story start and end posts, and the player tables a work answer returns
// (kept whole in the saved work play).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/endpoints/event_api_request.h"
#include "net/endpoints/memory/memory_story_post.h"
#include "net/endpoints/work/work_response.h"

namespace Velmo::API {

// One appeal card set chosen in a work turn.
struct WorkEndWorkSkill {
  std::int32_t userCardId = 0;
  std::int32_t attribute = 0;
};
BOOST_DESCRIBE_STRUCT(WorkEndWorkSkill, (), (userCardId, attribute))

// One played turn: its skills in choice order.
struct WorkEndWorkTurn {
  std::vector<WorkEndWorkSkill> skill;
};
BOOST_DESCRIBE_STRUCT(WorkEndWorkTurn, (), (skill))

// The work end post: the event id (0 for a regular work), the work and its
// turns in play order.
struct WorkEndPostObject : EventAPIRequestPostObject {
  std::int32_t workId = 0;
  std::vector<WorkEndWorkTurn> turns;
};
BOOST_DESCRIBE_STRUCT(WorkEndPostObject, (EventAPIRequestPostObject), (workId, turns))

// The player tables of a work answer.
using WorkResponseUser = WorkResponse::User;

// Story reports: the start and end of a story of an event (or of none),
// the memory endpoints' own records.
using MemoryStoryStartPostObject = MemoryStory::StartPostObject;
using MemoryStoryEndPostObject = MemoryStory::EndPostObject;

}  // namespace Velmo::API
