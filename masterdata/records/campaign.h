// Records of the campaign tables: challenge and board campaigns, freebie and
// voting campaigns, lesson and work bonus campaigns, SNS and retweet campaigns.
// Each record is one CSV row: fields named and typed as the columns, key `id`;
// each container holds one file of its table in file order.
#pragma once

#include <boost/describe.hpp>
#include <string>

#include "masterdata/csv_container.h"

namespace DTO {

// The period is two plain strings, not parsed times, so code that compares it with a clock has to
// parse it first. A default-constructed record has id 0 and empty texts.
struct DTOCampaignChallenge {
  int id = 0;
  std::string type;
  std::string startAt;
  std::string endAt;
};
// RecordFields walks this description, not the struct: a member left out of the list gets no cell
// reader and keeps its default when a row is read. The names must match the header's spelling,
// case included. The empty parentheses say that the record has no bases.
BOOST_DESCRIBE_STRUCT(DTOCampaignChallenge, (), (id, type, startAt, endAt))
class DTOCampaignChallengeContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallenge> {};

// The item and the reward group are held as bare numbers, 0 by default, and nothing in the record
// checks that they exist.
struct DTOCampaignChallengeBoardDetail {
  int id = 0;
  int extendItemId = 0;
  int rewardGroupId = 0;
};
// List order sets the position RecordFields gives each field: `id` is 0, `extendItemId` is 1 and
// `rewardGroupId` is 2.
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeBoardDetail, (), (id, extendItemId, rewardGroupId))
class DTOCampaignChallengeBoardDetailContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeBoardDetail> {};

struct DTOCampaignChallengeBoardManager {
  int id = 0;
  int eventManagerId = 0;
  std::string startAt;
  std::string endAt;
};
// A renamed member must be renamed here too, or the build fails. Renaming both still compiles, but
// the field then no longer matches the old column name.
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeBoardManager, (), (id, eventManagerId, startAt, endAt))
class DTOCampaignChallengeBoardManagerContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeBoardManager> {};

// Both mission fields are texts, so code that branches on them compares exact spellings, not
// numbers.
struct DTOCampaignChallengeBoardMission {
  int id = 0;
  std::string missionContentType;
  std::string missionCondition;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeBoardMission, (), (id, missionContentType, missionCondition))
class DTOCampaignChallengeBoardMissionContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeBoardMission> {};

// `missionId` is an ordinary column and `id` is the key, so a key lookup with a mission's id finds
// the wrong row or none.
struct DTOCampaignChallengeBoardMissionDetail {
  int id = 0;
  int missionId = 0;
  int missionValue = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeBoardMissionDetail, (), (id, missionId, missionValue, rewardGroupId))
class DTOCampaignChallengeBoardMissionDetailContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeBoardMissionDetail> {};

// There is no column for a panel's place on its board; besides the key, a row holds just the two
// ids.
struct DTOCampaignChallengeBoardPanel {
  int id = 0;
  int boardId = 0;
  int missionDetailId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeBoardPanel, (), (id, boardId, missionDetailId))
class DTOCampaignChallengeBoardPanelContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeBoardPanel> {};

// DTOCampaignFreebieTips and DTOCampaignVotingTips have the same four columns but are separate
// types, as each table has its own record and container. A column added to one does not reach the
// others.
struct DTOCampaignChallengeBoardTips {
  int id = 0;
  std::string pageKey;
  std::string image;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeBoardTips, (), (id, pageKey, image, description))
class DTOCampaignChallengeBoardTipsContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeBoardTips> {};

// The columns equal those of DTOChallengeCommonDetail in challenge.h, yet the types are unrelated,
// so a function written for one does not accept the other.
struct DTOCampaignChallengeCommonDetail {
  int id = 0;
  int challengeCommonId = 0;
  int value = 0;
  int step = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeCommonDetail, (), (id, challengeCommonId, value, step, rewardGroupId))
class DTOCampaignChallengeCommonDetailContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeCommonDetail> {};

// The texts are std::string here, while the similar DTOChallengeCommon uses Text; RecordFields
// accepts both field types.
struct DTOCampaignChallengeCommonType {
  int id = 0;
  std::string challengeContentType;
  std::string condition;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignChallengeCommonType, (), (id, challengeContentType, condition))
class DTOCampaignChallengeCommonTypeContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignChallengeCommonType> {};

// The three message and animation ids are strings despite their names, so a message lookup with
// them takes the by-name overload of GetMessage, not the one by number.
struct DTOCampaignFreebieDetail {
  int id = 0;
  int total = 0;
  std::string messageId;
  std::string animationId;
  std::string awardTypeMessageId;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignFreebieDetail, (), (id, total, messageId, animationId, awardTypeMessageId))
class DTOCampaignFreebieDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignFreebieDetail> {};

// `isChara` is an int because a bool member would fail the field-type check in RecordFields. The
// five times are texts, and nothing here enforces their order.
struct DTOCampaignFreebieManager {
  int id = 0;
  int itemId = 0;
  int isChara = 0;
  std::string startAt;
  std::string applyAt;
  std::string endAt;
  std::string aggregatedAt;
  std::string completedAt;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignFreebieManager, (),
                      (id, itemId, isChara, startAt, applyAt, endAt, aggregatedAt, completedAt))
class DTOCampaignFreebieManagerContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignFreebieManager> {};

struct DTOCampaignFreebieTips {
  int id = 0;
  std::string pageKey;
  std::string image;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignFreebieTips, (), (id, pageKey, image, description))
class DTOCampaignFreebieTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignFreebieTips> {};

// The period belongs to the row and `chapterId` is not the key, so the layout allows several
// periods for one chapter.
struct DTOCampaignLessonDailyUnlock {
  int id = 0;
  int chapterId = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignLessonDailyUnlock, (), (id, chapterId, startAt, endAt))
class DTOCampaignLessonDailyUnlockContainer
    : public Velmo::DTO::MasterDataContainer<int, DTOCampaignLessonDailyUnlock> {};

// The float columns default to 0.0f, not 1.0f, so a default-constructed record would wipe out a
// product it is multiplied into. `messageMasterId` is a number, unlike the text ids of
// DTOCampaignLessonMessage.
struct DTOCampaignLessonExtend {
  int id = 0;
  int messageMasterId = 0;
  float experienceUser = 0.0f;
  float experienceCard = 0.0f;
  float experienceChara = 0.0f;
  float quantity = 0.0f;
  float dropOdds = 0.0f;
  std::string startAt;
  std::string endAt;
};
// Changing one of these floats to double stops the build, since double is not among the field
// types RecordFields accepts.
BOOST_DESCRIBE_STRUCT(DTOCampaignLessonExtend, (),
                      (id, messageMasterId, experienceUser, experienceCard, experienceChara, quantity, dropOdds,
                       startAt, endAt))
class DTOCampaignLessonExtendContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignLessonExtend> {};

// The eight text ids form four pairs, a plain one and a `Value` one. Their names differ by little
// and their types not at all, so the compiler cannot catch a swapped pair.
struct DTOCampaignLessonMessage {
  int id = 0;
  std::string chapterMessageId;
  std::string chapterValueMessageId;
  std::string resultCardMessageId;
  std::string resultCardValueMessageId;
  std::string resultCharaMessageId;
  std::string resultCharaValueMessageId;
  std::string resultProducerMessageId;
  std::string resultProducerValueMessageId;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignLessonMessage, (),
                      (id, chapterMessageId, chapterValueMessageId, resultCardMessageId, resultCardValueMessageId,
                       resultCharaMessageId, resultCharaValueMessageId, resultProducerMessageId,
                       resultProducerValueMessageId))
class DTOCampaignLessonMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignLessonMessage> {};

struct DTOCampaignSnsManager {
  int id = 0;
  int isDaily = 0;
  int upperLimit = 0;
  int rewardGroupId = 0;
  int memberId = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignSnsManager, (), (id, isDaily, upperLimit, rewardGroupId, memberId, startAt, endAt))
class DTOCampaignSnsManagerContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignSnsManager> {};

// Three numbered pairs stand in for a list because the record's fields are fixed columns. A
// default slot has id 0 and an empty image, so a loop over the slots has to allow for that.
struct DTOCampaignSnsMember {
  int id = 0;
  int charaId1 = 0;
  std::string charaImage1;
  int charaId2 = 0;
  std::string charaImage2;
  int charaId3 = 0;
  std::string charaImage3;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignSnsMember, (),
                      (id, charaId1, charaImage1, charaId2, charaImage2, charaId3, charaImage3))
class DTOCampaignSnsMemberContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignSnsMember> {};

// The text `type` and the number `masterId` sit side by side, with no check here that they fit
// together.
struct DTOCampaignSnsType {
  int id = 0;
  int managerId = 0;
  std::string type;
  int masterId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignSnsType, (), (id, managerId, type, masterId))
class DTOCampaignSnsTypeContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignSnsType> {};

// The body and the tag stay separate strings; the record does not join them.
struct DTOCampaignSnsTypeTweet {
  int id = 0;
  std::string body;
  std::string hashTag;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignSnsTypeTweet, (), (id, body, hashTag))
class DTOCampaignSnsTypeTweetContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignSnsTypeTweet> {};

struct DTOCampaignTwitterReward {
  int id = 0;
  std::string recoverRewardType;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignTwitterReward, (), (id, recoverRewardType))
class DTOCampaignTwitterRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignTwitterReward> {};

// The answers are texts whatever `answerType` holds, and no column counts them, so a reader cannot
// assume that all five are filled.
struct DTOCampaignVotingDetail {
  int id = 0;
  std::string questionMessageKey;
  int answerType = 0;
  std::string answerValue1;
  std::string answerValue2;
  std::string answerValue3;
  std::string answerValue4;
  std::string answerValue5;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignVotingDetail, (),
                      (id, questionMessageKey, answerType, answerValue1, answerValue2, answerValue3, answerValue4,
                       answerValue5))
class DTOCampaignVotingDetailContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignVotingDetail> {};

// The layout follows DTOCampaignFreebieManager, except that `canVoteAt` takes the place of
// `applyAt` and there is no `isChara`.
struct DTOCampaignVotingManager {
  int id = 0;
  int itemId = 0;
  std::string startAt;
  std::string canVoteAt;
  std::string endAt;
  std::string aggregatedAt;
  std::string completedAt;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignVotingManager, (), (id, itemId, startAt, canVoteAt, endAt, aggregatedAt, completedAt))
class DTOCampaignVotingManagerContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignVotingManager> {};

// The texts are in the row itself, with `messageKo` as a column of its own, apart from the table
// MessageMasterAccessor serves. `messageId` is a text and must not be confused with the integer
// key `id`.
struct DTOCampaignVotingMessage {
  int id = 0;
  std::string messageId;
  std::string message;
  std::string messageKo;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignVotingMessage, (), (id, messageId, message, messageKo))
class DTOCampaignVotingMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignVotingMessage> {};

// Rows keep file order and `value` is not the key, so code that walks them must not assume that
// the values ascend.
struct DTOCampaignVotingReward {
  int id = 0;
  int value = 0;
  int rewardGroupId = 0;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignVotingReward, (), (id, value, rewardGroupId))
class DTOCampaignVotingRewardContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignVotingReward> {};

struct DTOCampaignVotingTips {
  int id = 0;
  std::string pageKey;
  std::string image;
  std::string description;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignVotingTips, (), (id, pageKey, image, description))
class DTOCampaignVotingTipsContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignVotingTips> {};

// Compared with DTOCampaignLessonExtend, this record has no `dropOdds` but adds four bonus floats
// and `workId`. Code shared by the two can use just the common columns.
struct DTOCampaignWorkExtend {
  int id = 0;
  int messageMasterId = 0;
  float experienceUser = 0.0f;
  float experienceCard = 0.0f;
  float experienceChara = 0.0f;
  float quantity = 0.0f;
  float noPairBonus = 0.0f;
  float flushBonus = 0.0f;
  float straightBonus = 0.0f;
  float straightFlushBonus = 0.0f;
  int workId = 0;
  std::string startAt;
  std::string endAt;
};
BOOST_DESCRIBE_STRUCT(DTOCampaignWorkExtend, (),
                      (id, messageMasterId, experienceUser, experienceCard, experienceChara, quantity, noPairBonus,
                       flushBonus, straightBonus, straightFlushBonus, workId, startAt, endAt))
class DTOCampaignWorkExtendContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignWorkExtend> {};

struct DTOCampaignWorkMessage {
  int id = 0;
  std::string chapterMessageId;
  std::string chapterValueMessageId;
  std::string resultCardMessageId;
  std::string resultCardValueMessageId;
  std::string resultCharaMessageId;
  std::string resultCharaValueMessageId;
  std::string resultProducerMessageId;
  std::string resultProducerValueMessageId;
};
// The `chapter` names must stay even though this is the work table, because columns are matched by
// exact name.
BOOST_DESCRIBE_STRUCT(DTOCampaignWorkMessage, (),
                      (id, chapterMessageId, chapterValueMessageId, resultCardMessageId, resultCardValueMessageId,
                       resultCharaMessageId, resultCharaValueMessageId, resultProducerMessageId,
                       resultProducerValueMessageId))
class DTOCampaignWorkMessageContainer : public Velmo::DTO::MasterDataContainer<int, DTOCampaignWorkMessage> {};

}  // namespace DTO
