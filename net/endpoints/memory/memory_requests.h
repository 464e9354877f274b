// The memory endpoints: the album reports what the player viewed (memory
// cards, movies, voices) and the story player the start and end of main,
// character and card stories. Every answer but a start's carries the
// changed memory tables in a reward record, merged into the store; a main
// story end or view then asks whether it announced a new main chapter.
#pragma once

#include <cstdint>
#include <memory>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/memory/memory_story_post.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "net/endpoints/reward_response.h"

namespace Velmo::API {

namespace Memory {

struct CharaPost {
  std::int32_t charaId = 0;  // the character whose album page is open
};
BOOST_DESCRIBE_STRUCT(CharaPost, (), (charaId))

struct IdPost {
  std::int32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(IdPost, (), (id))

struct IdCharaPost {
  std::int32_t id = 0;  // the movie, voice or story viewed
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(IdCharaPost, (), (id, charaId))

struct UserResponse : ResponseBase {
  RewardResponse::User User;
};
BOOST_DESCRIBE_STRUCT(UserResponse, (ResponseBase), (User))

// The reward merge, and after it for the main story the chapter check.
void MergeReward(const UserResponse& response);
void MergeRewardAndCheckLesson(const UserResponse& response);

}  // namespace Memory

using Networking::API::NullPost;
template <class Post, void (*Merge)(const Memory::UserResponse&) = &Memory::MergeReward>
using MemoryRequest = MergingRequest<Post, Memory::UserResponse, Merge>;

class MemoryGetRequest : public MemoryRequest<NullPost> {};
class MemoryCardViewRequest : public MemoryRequest<Memory::CharaPost> {};
class MemoryMovieViewRequest : public MemoryRequest<Memory::IdCharaPost> {};
class MemoryVoiceViewRequest : public MemoryRequest<Memory::IdCharaPost> {};
class MemoryStoryMainEndRequest
    : public MemoryRequest<MemoryStoryPost::EndPostObject, &Memory::MergeRewardAndCheckLesson> {};
class MemoryStoryCharaEndRequest : public MemoryRequest<MemoryStoryPost::EndPostObjectWithCharaId> {};
class MemoryStoryCardEndRequest : public MemoryRequest<MemoryStoryPost::EndPostObjectWithCharaId> {};
class MemoryStoryMainViewRequest : public MemoryRequest<Memory::IdPost, &Memory::MergeRewardAndCheckLesson> {};
class MemoryStoryCharaViewRequest : public MemoryRequest<Memory::IdCharaPost> {};
class MemoryStoryCardViewRequest : public MemoryRequest<Memory::IdCharaPost> {};

// Story starts merge nothing. The album sends the character and card
// starts with the record that adds the character id.
using MemoryStoryStartBase =
    Networking::API::JsonAPIRequest<MemoryStoryPost::StartPostObject, Networking::API::NullResponse>;
class MemoryStoryMainStartRequest : public MemoryStoryStartBase {};
class MemoryStoryCharaStartRequest : public MemoryStoryStartBase {};
class MemoryStoryCardStartRequest : public MemoryStoryStartBase {};

}  // namespace Velmo::API

// The record pairs of this area, built once in memory_requests.cpp.
#define VELMO_MEMORY_RECORDS(X) \
  X(NullPost, Memory::UserResponse) \
  X(Memory::CharaPost, Memory::UserResponse) \
  X(Memory::IdCharaPost, Memory::UserResponse) \
  X(MemoryStoryPost::EndPostObject, Memory::UserResponse) \
  X(MemoryStoryPost::EndPostObjectWithCharaId, Memory::UserResponse) \
  X(Memory::IdPost, Memory::UserResponse) \
  X(MemoryStoryPost::StartPostObject, NullResponse)
VELMO_MEMORY_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
