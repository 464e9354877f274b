// The profile endpoints: another player's profile, and the edits of the
// player's own heroine name, nickname, introduction, gender and profile
// deck. An edit stores the server's answer, not the value posted, each
// through the store's setter (stored and marked only when it changed).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "net/api/json_api_request.h"
#include "net/api/request_templates.h"
#include "net/endpoints/merging_request.h"
#include "net/endpoints/response_base.h"
#include "player/records/progress.h"
#include "player/store/user_data.h"

namespace Velmo::API {

namespace Profile {

// The player to look up is named by a string id, unlike the integer ids of the other posts here.
struct ViewPost {
  std::string playerId;
};
BOOST_DESCRIBE_STRUCT(ViewPost, (), (playerId))

struct ViewResponse : ResponseBase {
  // A list even though one player is asked for, so check that it is not empty before taking the
  // first entry.
  std::vector<Logic::Profile> Profile;
};
BOOST_DESCRIBE_STRUCT(ViewResponse, (ResponseBase), (Profile))

struct Name {
  // This record serves as the post and, inside EditResponse, as the answer. A field added here
  // therefore changes both directions.
  std::string firstName;
  std::string lastName;
};
// Boost.Describe exposes each member under its spelling here, and a member left out of this list
// is invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(Name, (), (firstName, lastName))

struct Nickname {
  std::string nickName;
};
BOOST_DESCRIBE_STRUCT(Nickname, (), (nickName))

struct Introduction {
  std::string introduction;
};
BOOST_DESCRIBE_STRUCT(Introduction, (), (introduction))

struct Gender {
  // The default 0 is neither of the two values, so set it before sending.
  std::int32_t gender = 0;  // 1 male, 2 female
};
BOOST_DESCRIBE_STRUCT(Gender, (), (gender))

struct DeckPost {
  // The deck edit needs separate post and answer records because the same choice is called deckNo
  // when sent and profileDeckNo when returned.
  std::int32_t deckNo = 0;
};
BOOST_DESCRIBE_STRUCT(DeckPost, (), (deckNo))

struct Deck {
  std::int32_t profileDeckNo = 0;
};
BOOST_DESCRIBE_STRUCT(Deck, (), (profileDeckNo))

// The answer of an edit: the stored value under "User".
template <class Value>
struct EditResponse : ResponseBase {
  // Value is the record type that selects the matching Store overload in StoreEdit.
  Value User;
  // Described inside the class so that each instantiation brings its own description; the
  // namespace-level macro would need one line per concrete type.
  BOOST_DESCRIBE_CLASS(EditResponse, (ResponseBase), (User), (), ())
};

// Combines the fields of Name, Nickname and Introduction in one post. Its request answers with
// EmptyResponse and has no merge, so sending it would leave the stored names and introduction as
// they were.
struct EditPost {
  std::string firstName;
  std::string lastName;
  std::string nickName;
  std::string introduction;
};
BOOST_DESCRIBE_STRUCT(EditPost, (), (firstName, lastName, nickName, introduction))

struct TrophyPost {
  std::int32_t no = 0;
  std::int32_t masterId = 0;
};
BOOST_DESCRIBE_STRUCT(TrophyPost, (), (no, masterId))

struct EmptyResponse : ResponseBase {};
BOOST_DESCRIBE_STRUCT(EmptyResponse, (ResponseBase), ())

inline void Store(const Name& value) {
  // The two names go through separate setters, so a change to one is handled apart from the other.
  Player::UserData::set_firstName(value.firstName);
  Player::UserData::set_lastName(value.lastName);
}
inline void Store(const Nickname& value) { Player::UserData::set_nickName(value.nickName); }
inline void Store(const Introduction& value) { Player::UserData::set_introduction(value.introduction); }
inline void Store(const Gender& value) { Player::UserData::set_gender(value.gender); }
// Takes the answer's Deck, not DeckPost, so the stored number is the one the server returned.
inline void Store(const Deck& value) { Player::UserData::set_profileDeckNo(value.profileDeckNo); }

// Overload resolution on the type of User picks the setter. A new kind of edit needs its own Store
// overload, or this template fails to compile for it.
template <class Value>
void StoreEdit(const EditResponse<Value>& response) {
  Store(response.User);
}

// Ties the post, the answer and the merge together, so an edit request names just its two records.
// The merge is fixed at compile time as a template argument.
template <class Post, class Value>
using EditRequestBase = MergingRequest<Post, EditResponse<Value>, &StoreEdit<Value>>;

}  // namespace Profile

// Uses the plain request base without a merge, because the profile viewed belongs to another
// player and must not overwrite the stored one.
class ProfileViewRequest : public Networking::API::JsonAPIRequest<Profile::ViewPost, Profile::ViewResponse> {};
class ProfileEditNameRequest : public Profile::EditRequestBase<Profile::Name, Profile::Name> {};
class ProfileEditNicknameRequest : public Profile::EditRequestBase<Profile::Nickname, Profile::Nickname> {};
class ProfileEditIntroductionRequest : public Profile::EditRequestBase<Profile::Introduction, Profile::Introduction> {};
class ProfileEditGenderRequest : public Profile::EditRequestBase<Profile::Gender, Profile::Gender> {};
// The one edit here whose post and answer types differ.
class ProfileEditDeckRequest : public Profile::EditRequestBase<Profile::DeckPost, Profile::Deck> {};
// Sent by no page.
class ProfileEditRequest : public Networking::API::JsonAPIRequest<Profile::EditPost, Profile::EmptyResponse> {};
// The answer has no fields beyond those of ResponseBase and no merge is attached, so nothing here
// writes the new trophy to the store.
class ProfileTrophyRequest : public Networking::API::JsonAPIRequest<Profile::TrophyPost, Profile::EmptyResponse> {};

}  // namespace Velmo::API

// The record pairs of this area, built once in profile_requests.cpp.
#define VELMO_PROFILE_RECORDS(X) \
  X(Profile::ViewPost, Profile::ViewResponse) \
  X(Profile::Name, Profile::EditResponse<::Velmo::API::Profile::Name>) \
  X(Profile::Nickname, Profile::EditResponse<::Velmo::API::Profile::Nickname>) \
  X(Profile::Introduction, Profile::EditResponse<::Velmo::API::Profile::Introduction>) \
  X(Profile::Gender, Profile::EditResponse<::Velmo::API::Profile::Gender>) \
  X(Profile::DeckPost, Profile::EditResponse<::Velmo::API::Profile::Deck>) \
  X(Profile::EditPost, Profile::EmptyResponse) \
  X(Profile::TrophyPost, Profile::EmptyResponse)
// Expanded after the namespace is closed, which is why the template arguments in the list carry
// their full path. The .cpp expands the same list, so a new pair is added there once for both.
VELMO_PROFILE_RECORDS(VELMO_REQUEST_RECORDS_EXTERN)
