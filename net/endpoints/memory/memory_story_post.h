// The post records of story reports, shared by the memory, event story and
// tutorial endpoints. Each begins with the event id (0 outside events). A
// record with the character id may be sent where the plain one is
// declared; it is written whole.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe.hpp>

#include "engine/json/record_mapper.h"
#include "net/endpoints/event_api_request.h"

namespace Velmo::API {

namespace MemoryStory {

struct StartPostObject : EventAPIRequestPostObject {
  std::int32_t id = 0;  // the story's master id
};
BOOST_DESCRIBE_STRUCT(StartPostObject, (EventAPIRequestPostObject), (id))
VELMO_JSON_DERIVED(StartPostObject);

struct StartPostObjectWithCharaId : StartPostObject {
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(StartPostObjectWithCharaId, (StartPostObject), (charaId))
VELMO_JSON_DERIVED(StartPostObjectWithCharaId);

struct EndPostObject : EventAPIRequestPostObject {
  std::int32_t id = 0;
  std::string storyClosedBy;        // "skip" or "done"
  std::int32_t storySkippedAt = 0;  // the step skipped at; 0 when not skipped
  std::int32_t playTime = 0;        // milliseconds from start to end
  std::int32_t isCollection = 0;    // 1: opened from the memory album

  // How the story closed: skipped at that step, or run to its end.
  void SetClosed(bool skipped, std::int32_t step) {
    storyClosedBy = skipped ? "skip" : "done";
    storySkippedAt = skipped ? step : 0;
  }
};
BOOST_DESCRIBE_STRUCT(EndPostObject, (EventAPIRequestPostObject),
                      (id, storyClosedBy, storySkippedAt, playTime, isCollection))
VELMO_JSON_DERIVED(EndPostObject);

struct EndPostObjectWithCharaId : EndPostObject {
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(EndPostObjectWithCharaId, (EndPostObject), (charaId))
VELMO_JSON_DERIVED(EndPostObjectWithCharaId);

}  // namespace MemoryStory

// The holder under the name the endpoints use.
struct MemoryStoryPost {
  using StartPostObject = MemoryStory::StartPostObject;
  using StartPostObjectWithCharaId = MemoryStory::StartPostObjectWithCharaId;
  using EndPostObject = MemoryStory::EndPostObject;
  using EndPostObjectWithCharaId = MemoryStory::EndPostObjectWithCharaId;
};

}  // namespace Velmo::API
