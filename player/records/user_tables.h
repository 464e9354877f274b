// The nested records of the player record: one per kind of owned thing or
// progress. Plain data, field names as the server's JSON members; every
// record that holds lists starts with them empty, so a table a response
// leaves out reads as empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "player/records/campaign.h"
#include "player/records/deck.h"
#include "player/records/progress.h"

namespace Velmo::Player {

// Decks are held by value, so a SpecialWorkDeck put into Work is cut down to its WorkDeck part and
// loses the centre character and the special slots. A pointer to a deck lasts only until its list
// grows or is replaced.
struct UserDeck {
  std::vector<WorkDeck> Work;
  std::vector<LessonDeck> Lesson;
};
// Boost.Describe exposes only the members named here, so a field added to a struct but not to its
// list stays out of anything that walks the description. The names are the JSON members, so
// renaming a field changes the wire format.
BOOST_DESCRIBE_STRUCT(UserDeck, (), (Work, Lesson))

struct UserItem {
  std::int32_t id = 0;
  // The row does not record which table this id belongs to: Logic::Item looks it up among the
  // plain items or an event's items, by the event id its caller passes.
  std::int32_t itemId = 0;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(UserItem, (), (id, itemId, number))

struct UserCostume {
  std::int32_t id = 0;
  std::int32_t masterId = 0;
};
BOOST_DESCRIBE_STRUCT(UserCostume, (), (id, masterId))

struct UserCurrency {
  std::int32_t id = 0;
  std::int32_t masterId = 0;
  std::int32_t paid = 0;
  std::int32_t free = 0;
};
BOOST_DESCRIBE_STRUCT(UserCurrency, (), (id, masterId, paid, free))

struct UserTicket {
  std::int32_t id = 0;
  std::int32_t ticketId = 0;
  std::string expireAt;
};
BOOST_DESCRIBE_STRUCT(UserTicket, (), (id, ticketId, expireAt))

struct UserCount {
  std::int32_t id = 0;
  std::int32_t masterId = 0;
  std::int32_t number = 0;
};
BOOST_DESCRIBE_STRUCT(UserCount, (), (id, masterId, number))

struct UserGachaCount {
  std::int32_t id = 0;
  std::int32_t masterId = 0;  // the gacha
  std::int32_t gachaDetailId = 0;
  std::int32_t drawCount = 0;
  std::string updatedAt;
};
BOOST_DESCRIBE_STRUCT(UserGachaCount, (), (id, masterId, gachaDetailId, drawCount, updatedAt))

struct UserGacha {
  std::vector<UserGachaCount> Count;
};
BOOST_DESCRIBE_STRUCT(UserGacha, (), (Count))

struct UserLessonMainTalk {
  std::int32_t id = 0;
  std::int32_t lessonId = 0;
  // Title 1 is bit 0, so titles 1 and 3 unlocked give 1 + 4 = 5. Build masks from a 64-bit one, as
  // a 32-bit one cannot reach titles above 32. Title 64 lands on the sign bit, so test with != 0
  // rather than > 0.
  std::int64_t unlockedTalkTitleIds = 0;  // bit (talk title id - 1)
};
BOOST_DESCRIBE_STRUCT(UserLessonMainTalk, (), (id, lessonId, unlockedTalkTitleIds))

struct UserLessonTalk {
  // Main and Daily share a row type, so only the list a row sits in tells which kind of lesson its
  // lessonId means.
  std::vector<UserLessonMainTalk> Main;
  std::vector<UserLessonMainTalk> Daily;
};
BOOST_DESCRIBE_STRUCT(UserLessonTalk, (), (Main, Daily))

struct UserLessonStatus {
  std::int32_t id = 0;
  std::int32_t lessonType = 0;  // 0 none, 1 main, 2 daily, 3 tutorial, 4 event
  // Read it together with lessonType: main, daily and tutorial stages are looked up in separate
  // tables, and the same number can occur in each.
  std::int32_t lessonId = 0;
  std::int32_t status = 0;  // 1 or more: running
  std::int32_t deckNo = 0;
  std::int32_t eventId = 0;
};
BOOST_DESCRIBE_STRUCT(UserLessonStatus, (), (id, lessonType, lessonId, status, deckNo, eventId))

struct UserLesson {
  // A stage caches its master row inside itself, so the reference Master() returns points into the
  // list element and dies when the list grows or is replaced. The cache is left out of the stage's
  // description.
  std::vector<Logic::TutorialLesson> Tutorial;
  std::vector<Logic::MainLesson> Main;
  std::vector<Logic::DailyLesson> Daily;
  UserLessonTalk Talk;
  std::vector<UserLessonStatus> Status;
};
BOOST_DESCRIBE_STRUCT(UserLesson, (), (Tutorial, Main, Daily, Talk, Status))

struct UserMemoryTutorialStory {
  // A high-water mark, not a set: 3 covers ids 1, 2 and 3, so lowering it would mark later stories
  // unread again.
  std::int32_t readMasterId = 0;  // read up to this id
};
BOOST_DESCRIBE_STRUCT(UserMemoryTutorialStory, (), (readMasterId))

struct UserMemoryMainStory {
  std::int32_t id = 0;
  std::int32_t unlockedMasterId = 0;
  std::int32_t maleReadMasterId = 0;
  std::int32_t femaleReadMasterId = 0;
};
BOOST_DESCRIBE_STRUCT(UserMemoryMainStory, (), (id, unlockedMasterId, maleReadMasterId, femaleReadMasterId))

struct UserMemoryCharaStory {
  std::int32_t id = 0;
  std::int32_t unlockedMasterId = 0;
  std::int32_t readMasterId = 0;
  std::int32_t charaId = 0;
  // Gender is part of the row here, not split into two fields as in the main story, so a search by
  // charaId alone can stop at a row for the other gender.
  std::int32_t gender = 0;
};
BOOST_DESCRIBE_STRUCT(UserMemoryCharaStory, (), (id, unlockedMasterId, readMasterId, charaId, gender))

// Card stories of one character as 32-bit sets.
struct UserMemoryCardStory {
  std::int32_t id = 0;
  std::int32_t groupNo = 0;
  // The set sits in a signed value: 5 has bits 0 and 2 on, and bit 31 makes the number negative.
  // Test a masked bit with != 0, since > 0 misses bit 31. The two read sets below need the same
  // care.
  std::int32_t unlockedMasterIds = 0;
  std::int32_t charaId = 0;
  std::int32_t maleReadMasterIds = 0;
  std::int32_t femaleReadMasterIds = 0;
};
BOOST_DESCRIBE_STRUCT(UserMemoryCardStory, (),
                      (id, groupNo, unlockedMasterIds, charaId, maleReadMasterIds, femaleReadMasterIds))

struct UserMemoryStoryRoot {
  std::vector<UserMemoryTutorialStory> Tutorial;
  std::vector<UserMemoryMainStory> Main;
  std::vector<UserMemoryCharaStory> Chara;
  std::vector<UserMemoryCardStory> Card;
};
BOOST_DESCRIBE_STRUCT(UserMemoryStoryRoot, (), (Tutorial, Main, Chara, Card))

// Member movies and voices of one character as 32-bit sets.
struct UserMemoryMovie {
  std::int32_t id = 0;
  std::int32_t groupNo = 0;
  std::int32_t unlockedMasterIds = 0;
  // One read set serves both genders here, unlike the card stories with their male and female
  // sets.
  std::int32_t readMasterIds = 0;
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(UserMemoryMovie, (), (id, groupNo, unlockedMasterIds, readMasterIds, charaId))

struct UserMemoryVoice {
  std::int32_t id = 0;
  std::int32_t groupNo = 0;
  std::int32_t unlockedMasterIds = 0;
  std::int32_t readMasterIds = 0;
  std::int32_t charaId = 0;
};
BOOST_DESCRIBE_STRUCT(UserMemoryVoice, (), (id, groupNo, unlockedMasterIds, readMasterIds, charaId))

struct UserMemoryCard {
  std::int32_t id = 0;
  std::int32_t charaId = 0;
  std::int32_t masterId = 0;
  // The time the card was first viewed. Empty and absent both mean not
  // viewed yet, but only an empty one raises the memory button's badge.
  std::optional<std::string> viewedAt;
  std::int32_t isSpecial = 0;
};
BOOST_DESCRIBE_STRUCT(UserMemoryCard, (), (id, charaId, masterId, viewedAt, isSpecial))

struct UserMemory {
  UserMemoryStoryRoot Story;
  std::vector<UserMemoryMovie> Movie;
  std::vector<UserMemoryVoice> Voice;
  std::vector<UserMemoryCard> Card;
};
BOOST_DESCRIBE_STRUCT(UserMemory, (), (Story, Movie, Voice, Card))

struct UserChallengeCommon {
  std::int32_t id = 0;
  std::int32_t challengeCommonId = 0;
  std::int32_t currentStep = 0;
  std::int32_t receivedStep = 0;
  std::int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(UserChallengeCommon, (), (id, challengeCommonId, currentStep, receivedStep, value))

struct UserChallengeBeginner {
  std::int32_t id = 0;
  // The row matches the common one except for this id, whose name is the JSON member; folding the
  // two types into one would change the wire format.
  std::int32_t challengeBeginnerId = 0;
  std::int32_t currentStep = 0;
  std::int32_t receivedStep = 0;
  std::int32_t value = 0;
};
BOOST_DESCRIBE_STRUCT(UserChallengeBeginner, (), (id, challengeBeginnerId, currentStep, receivedStep, value))

struct UserChallengeDaily {
  std::int32_t id = 0;
  std::int32_t challengeDailyId = 0;
  std::int32_t currentStep = 0;
  std::int32_t receivedStep = 0;
  std::int32_t value = 0;
  std::string updatedCurrentStepAt;
};
BOOST_DESCRIBE_STRUCT(UserChallengeDaily, (),
                      (id, challengeDailyId, currentStep, receivedStep, value, updatedCurrentStepAt))

struct UserChallengeAchieve {
  std::vector<UserChallengeCommon> Common;
  std::vector<UserChallengeBeginner> Beginner;
  std::vector<UserChallengeDaily> Daily;
};
BOOST_DESCRIBE_STRUCT(UserChallengeAchieve, (), (Common, Beginner, Daily))

struct UserChallenge {
  UserChallengeAchieve Achieve;
};
BOOST_DESCRIBE_STRUCT(UserChallenge, (), (Achieve))

// A common mission of one campaign.
struct UserCampaignChallengeCommon : UserChallengeCommon {
  // Copying a row into a list of UserChallengeCommon compiles but drops this id, and with it the
  // link to the campaign.
  std::int32_t campaignId = 0;
};
BOOST_DESCRIBE_STRUCT(UserCampaignChallengeCommon, (UserChallengeCommon), (campaignId))

struct UserCampaignChallenge {
  std::vector<UserCampaignChallengeCommon> Common;
  // Beginner and daily rows reuse the plain types, so unlike the common rows they carry no
  // campaign id.
  std::vector<UserChallengeBeginner> Beginner;
  std::vector<UserChallengeDaily> Daily;
  CampaignResponse::ChallengeBoard Board;
};
BOOST_DESCRIBE_STRUCT(UserCampaignChallenge, (), (Common, Beginner, Daily, Board))

struct UserCampaign {
  UserCampaignChallenge Challenge;
  // Separate from RetweetInfo in the User record, which holds rows of the same type; filling one
  // does not fill the other.
  std::vector<CampaignResponse::UserRetweet> Retweet;
  CampaignFreebieInfoRequest::Freebie Freebie;
};
BOOST_DESCRIBE_STRUCT(UserCampaign, (), (Challenge, Retweet, Freebie))

struct Exchange {
  std::int32_t id = 0;
  std::int32_t shopExchangeId = 0;
  std::int32_t shopExchangeDetailId = 0;
  std::int32_t times = 0;
};
BOOST_DESCRIBE_STRUCT(Exchange, (), (id, shopExchangeId, shopExchangeDetailId, times))

struct UserShop {
  // The type is qualified because the member has the same name: an unqualified Exchange would
  // change meaning inside the struct, which C++ does not allow.
  std::vector<Player::Exchange> Exchange;
};
BOOST_DESCRIBE_STRUCT(UserShop, (), (Exchange))

struct UserBonus {
  std::vector<Logic::LoginBonus> Daily;
  std::vector<Logic::LoginBonus> Beginner;
  std::vector<Logic::LoginBonus> Limited;
  std::vector<Logic::LoginBonus> Birthday;
};
BOOST_DESCRIBE_STRUCT(UserBonus, (), (Daily, Beginner, Limited, Birthday))

struct UserLogin {
  // User holds this record through a shared pointer that starts null, so check it before reading;
  // copies of a User share one login record.
  UserBonus Bonus;
};
BOOST_DESCRIBE_STRUCT(UserLogin, (), (Bonus))

// A transfer code and its password in the server's encrypted form.
struct UserCode {
  std::int32_t id = 0;
  std::optional<std::string> code;
  // Check for both cases: has_value() alone would count an empty text as a password.
  std::optional<std::string> cryptedPassword;  // unset or empty: no password set
};
BOOST_DESCRIBE_STRUCT(UserCode, (), (id, code, cryptedPassword))

struct UserSocial {
  std::int32_t id = 0;
  std::int32_t type = 0;  // the transfer target: 1 Facebook, 2 LINE, 3 KakaoTalk, 4 Apple
  std::string socialId;   // a number or a text on the wire
};
BOOST_DESCRIBE_STRUCT(UserSocial, (), (id, type, socialId))

struct UserLink {
  // GetCode returns a copy, so changing its result leaves this list as it was.
  std::vector<UserCode> Code;
  std::vector<UserSocial> Social;

  // The first transfer code, or a new empty record that is not added.
  UserCode GetCode() const { return Code.empty() ? UserCode() : Code.front(); }
};
BOOST_DESCRIBE_STRUCT(UserLink, (), (Code, Social))

struct UserCashPost {
  std::int32_t id = 0;
  std::string siteManagementNumber;
  std::int32_t paid = 0;
  std::int32_t amount = 0;
  std::int32_t guidanceMethod = 0;
  std::string templateCode;
  std::string authenticationKey1, authenticationKey2, authenticationKey3;
  std::string email;
  std::string zipcode;
  std::string streetAddress1, streetAddress2, streetAddress3;
  std::string address1;
  std::string honorificTitle1;
  std::string address2;
  std::string honorificTitle2;
  std::int32_t language = 0;
};
BOOST_DESCRIBE_STRUCT(UserCashPost, (),
                      (id, siteManagementNumber, paid, amount, guidanceMethod, templateCode, authenticationKey1,
                       authenticationKey2, authenticationKey3, email, zipcode, streetAddress1, streetAddress2,
                       streetAddress3, address1, honorificTitle1, address2, honorificTitle2, language))

struct UserAccountTransfer {
  std::int32_t id = 0;
  std::int32_t paid = 0;
  std::int32_t amount = 0;
  // Account, phone and postal numbers are text, so leading zeros and separators survive; turning
  // them into integers would lose them.
  std::string bankNameKr, bankNameJp, accountNumber, accountNameKr, accountNameEng, phoneNumber, zipcode, address,
      email;
  std::int32_t language = 0;
};
BOOST_DESCRIBE_STRUCT(UserAccountTransfer, (),
                      (id, paid, amount, bankNameKr, bankNameJp, accountNumber, accountNameKr, accountNameEng,
                       phoneNumber, zipcode, address, email, language))

struct UserContactUs {
  std::int32_t id = 0;
  std::int32_t paid = 0;
  std::string countryCode, bankName, accountNumber, accountName, accountNameEng, phoneNumber, zipcode, address, email;
  std::int32_t language = 0;
};
BOOST_DESCRIBE_STRUCT(UserContactUs, (),
                      (id, paid, countryCode, bankName, accountNumber, accountName, accountNameEng, phoneNumber,
                       zipcode, address, email, language))

struct UserRepayment {
  // User::DropSecrets empties these three lists by name, so a further list of applications has to
  // be added there too, or it stays in the save file.
  std::vector<UserCashPost> Cashpost;
  std::vector<UserAccountTransfer> Accounttransfer;
  std::vector<UserContactUs> Contactus;
  std::vector<std::string> countryCodes;

  // The first application of a kind, or a new empty record that is not added.
  UserCashPost GetCashPost() const { return Cashpost.empty() ? UserCashPost() : Cashpost.front(); }
  // Both branches yield a value, so the caller gets its own copy; returning a reference would
  // leave the empty case pointing at a destroyed temporary.
  UserAccountTransfer GetAccountTransfer() const {
    return Accounttransfer.empty() ? UserAccountTransfer() : Accounttransfer.front();
  }
  UserContactUs GetContactUs() const { return Contactus.empty() ? UserContactUs() : Contactus.front(); }
};
BOOST_DESCRIBE_STRUCT(UserRepayment, (), (Cashpost, Accounttransfer, Contactus, countryCodes))

}  // namespace Velmo::Player
