// Five small endpoints that save or check a player setting: the decks, the
// worn costume, the emblems on the profile, another player's work decks
// for the profile and guild pages, and the check of a new player's names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/request_templates.h"
#include "net/endpoints/event_api_request.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "player/records/card.h"
#include "player/records/deck.h"
#include "player/records/user_tables.h"

namespace Velmo::API {

// Decks -------------------------------------------------------------------------

// The deck page sends only the decks it changed.
struct DeckSavePost {
  std::vector<Player::WorkDeck> Work;
  std::vector<Player::LessonDeck> Lesson;
  std::vector<Player::SpecialWorkDeck> SpecialWork;
};
BOOST_DESCRIBE_STRUCT(DeckSavePost, (), (Work, Lesson, SpecialWork))

// A list the answer leaves out leaves the stored one as it was; an empty
// one empties it.
struct DeckSaveDecks {
  std::optional<std::vector<Player::WorkDeck>> Work;
  std::optional<std::vector<Player::LessonDeck>> Lesson;
  std::optional<std::vector<Player::SpecialWorkDeck>> SpecialWork;
};
BOOST_DESCRIBE_STRUCT(DeckSaveDecks, (), (Work, Lesson, SpecialWork))

struct DeckSaveUser {
  DeckSaveDecks Deck;
};
BOOST_DESCRIBE_STRUCT(DeckSaveUser, (), (Deck))

struct DeckSaveResponse : ResponseBase {
  DeckSaveUser User;
};
BOOST_DESCRIBE_STRUCT(DeckSaveResponse, (ResponseBase), (User))

void MergeDeckSave(const DeckSaveResponse& response);
class DeckSaveRequest : public MergingRequest<DeckSavePost, DeckSaveResponse, &MergeDeckSave> {};

// Another player's work decks; a guild page sets the event too.
struct DeckProfilePost : EventAPIRequestPostObject {
  std::string playerId;
};
BOOST_DESCRIBE_STRUCT(DeckProfilePost, (EventAPIRequestPostObject), (playerId))

struct DeckProfileDecks {
  std::vector<Player::WorkDeck> Work;
};
BOOST_DESCRIBE_STRUCT(DeckProfileDecks, (), (Work))

struct DeckProfileUser {
  DeckProfileDecks Deck;
  std::vector<Player::Card> Card;  // the cards in those decks
};
BOOST_DESCRIBE_STRUCT(DeckProfileUser, (), (Deck, Card))

struct DeckProfileResponse : EventAPIRequestResponseObject {
  DeckProfileUser User;
};
BOOST_DESCRIBE_STRUCT(DeckProfileResponse, (EventAPIRequestResponseObject), (User))

// The page reads `User`; only the event state is merged.
class DeckProfileRequest : public EventAPIRequestBase<DeckProfilePost, DeckProfileResponse> {
 public:
  using PostObject = DeckProfilePost;
  using ResponseObject = DeckProfileResponse;
};

// Costume, emblems --------------------------------------------------------------

struct CostumeChangePost {
  std::int32_t costumeId = 0;
};
BOOST_DESCRIBE_STRUCT(CostumeChangePost, (), (costumeId))

struct CostumeChangeUser {
  std::int32_t costumeId = 0;
};
BOOST_DESCRIBE_STRUCT(CostumeChangeUser, (), (costumeId))

struct CostumeChangeResponse : ResponseBase {
  CostumeChangeUser User;
};
BOOST_DESCRIBE_STRUCT(CostumeChangeResponse, (ResponseBase), (User))

void MergeCostumeChange(const CostumeChangeResponse& response);
class CostumeChangeRequest : public MergingRequest<CostumeChangePost, CostumeChangeResponse, &MergeCostumeChange> {};

struct EmblemSavePost {
  std::vector<std::int32_t> userEmblemIds;  // the owned emblems to show
};
BOOST_DESCRIBE_STRUCT(EmblemSavePost, (), (userEmblemIds))

struct EmblemSaveUser {
  std::optional<std::vector<Player::UserEmblem>> Emblem;
};
BOOST_DESCRIBE_STRUCT(EmblemSaveUser, (), (Emblem))

struct EmblemSaveResponse : ResponseBase {
  EmblemSaveUser User;
};
BOOST_DESCRIBE_STRUCT(EmblemSaveResponse, (ResponseBase), (User))

void MergeEmblemSave(const EmblemSaveResponse& response);
class EmblemSaveRequest : public MergingRequest<EmblemSavePost, EmblemSaveResponse, &MergeEmblemSave> {};

// Names -------------------------------------------------------------------------

struct CheckNamePost {
  std::string nickName;
  std::string lastName;
  std::string firstName;
};
BOOST_DESCRIBE_STRUCT(CheckNamePost, (), (nickName, lastName, firstName))

struct CheckNameResponse : ResponseBase {
  bool ValidationCheck = false;  // false: the name is refused
};
BOOST_DESCRIBE_STRUCT(CheckNameResponse, (ResponseBase), (ValidationCheck))

// Sent before a player exists, so its answer carries no signature.
class CheckNameRequest : public Networking::API::JsonAPIRequest<CheckNamePost, CheckNameResponse> {
 public:
  using PostObject = CheckNamePost;
  using ResponseObject = CheckNameResponse;
  bool doValidation() const override { return false; }
};

}  // namespace Velmo::API

// The record pairs of this area, built once in setting_requests.cpp.
#define VELMO_SETTING_RECORDS(X) \
  X(DeckSavePost, DeckSaveResponse) \
  X(CostumeChangePost, CostumeChangeResponse) \
  X(EmblemSavePost, EmblemSaveResponse) \
  X(CheckNamePost, CheckNameResponse)
VELMO_SETTING_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
