// The registry members of the ordinary game tables, one per table, in the
// order of their accessor class names. `MasterDataAccessor` derives from this
// struct, so callers write `MasterDataAccessor::card().Find(id)`.
//
// The members are defined out of line, one file per table family: making an
// accessor instantiates the parser and container of its record, and doing
// that for every table in every file that reads one of them would cost
// minutes of build time.
#pragma once

#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/challenge_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/catalogue/home_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/catalogue/memory_accessors.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/catalogue/reward_accessors.h"
#include "masterdata/catalogue/shop_accessors.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/catalogue/work_accessors.h"

namespace Velmo::Game {

// Gives callers one typed entry point per table and holds no data itself. A call goes from the
// static member to MasterDataRegistry::Member, which is asked for the accessor by its type, and
// comes back as a reference on which the caller runs its query. References alone would need just
// forward declarations, but using the result needs the complete class, which is why the family
// headers are included above. A new table needs a class in its family header, a declaration here
// and a definition in the family's source file.
struct MasterDataAccessorTables {
  // Static, like every member here, so no object of this struct is needed. The struct keyword also
  // makes the members public without an access label.
  static ::DTO::Accessor::AttributeMasterAccessor& attribute();
  static ::DTO::Accessor::BankMasterAccessor& bank();
  // The list runs by class name, not by family. The two banner members and birthday are defined in
  // home_accessors.cpp, next to introduce, the login bonus members and the review members, which
  // appear much further down.
  static ::DTO::Accessor::BannerDetailMasterAccessor& bannerDetail();
  static ::DTO::Accessor::BannerTypeMasterAccessor& bannerType();
  static ::DTO::Accessor::BirthdayMasterAccessor& birthday();
  static ::DTO::Accessor::CampaignChallengeBoardDetailMasterAccessor& campaignChallengeBoardDetail();
  static ::DTO::Accessor::CampaignChallengeBoardManagerMasterAccessor& campaignChallengeBoardManager();
  static ::DTO::Accessor::CampaignChallengeBoardMissionDetailMasterAccessor& campaignChallengeBoardMissionDetail();
  // Comes after campaignChallengeBoardMissionDetail although its own name is shorter, because the
  // full class names are compared: at the point where they part, the D of Detail sorts before the
  // M of MasterAccessor.
  static ::DTO::Accessor::CampaignChallengeBoardMissionMasterAccessor& campaignChallengeBoardMission();
  static ::DTO::Accessor::CampaignChallengeBoardPanelMasterAccessor& campaignChallengeBoardPanel();
  static ::DTO::Accessor::CampaignChallengeBoardTipsMasterAccessor& campaignChallengeBoardTips();
  static ::DTO::Accessor::CampaignChallengeCommonDetailMasterAccessor& campaignChallengeCommonDetail();
  static ::DTO::Accessor::CampaignChallengeCommonTypeMasterAccessor& campaignChallengeCommonType();
  // The same rule puts the general challenge table behind its Board and Common relatives: B and C
  // both come before the M of MasterAccessor.
  static ::DTO::Accessor::CampaignChallengeMasterAccessor& campaignChallenge();
  static ::DTO::Accessor::CampaignFreebieDetailMasterAccessor& campaignFreebieDetail();
  static ::DTO::Accessor::CampaignFreebieManagerMasterAccessor& campaignFreebieManager();
  static ::DTO::Accessor::CampaignFreebieTipsMasterAccessor& campaignFreebieTips();
  static ::DTO::Accessor::CampaignLessonDailyUnlockMasterAccessor& campaignLessonDailyUnlock();
  static ::DTO::Accessor::CampaignLessonExtendMasterAccessor& campaignLessonExtend();
  static ::DTO::Accessor::CampaignLessonMessageMasterAccessor& campaignLessonMessage();
  // This member and campaignMypageWork stand among the campaign tables by name, but their classes
  // come from home_accessors.h and their definitions are in home_accessors.cpp.
  static ::DTO::Accessor::CampaignMypageLessonMasterAccessor& campaignMypageLesson();
  static ::DTO::Accessor::CampaignMypageWorkMasterAccessor& campaignMypageWork();
  static ::DTO::Accessor::CampaignSnsManagerMasterAccessor& campaignSnsManager();
  static ::DTO::Accessor::CampaignSnsMemberMasterAccessor& campaignSnsMember();
  static ::DTO::Accessor::CampaignSnsTypeMasterAccessor& campaignSnsType();
  static ::DTO::Accessor::CampaignSnsTypeTweetMasterAccessor& campaignSnsTypeTweet();
  static ::DTO::Accessor::CampaignTwitterRewardMasterAccessor& campaignTwitterReward();
  static ::DTO::Accessor::CampaignVotingDetailMasterAccessor& campaignVotingDetail();
  static ::DTO::Accessor::CampaignVotingManagerMasterAccessor& campaignVotingManager();
  static ::DTO::Accessor::CampaignVotingMessageMasterAccessor& campaignVotingMessage();
  static ::DTO::Accessor::CampaignVotingRewardMasterAccessor& campaignVotingReward();
  static ::DTO::Accessor::CampaignVotingTipsMasterAccessor& campaignVotingTips();
  static ::DTO::Accessor::CampaignWorkExtendMasterAccessor& campaignWorkExtend();
  static ::DTO::Accessor::CampaignWorkMessageMasterAccessor& campaignWorkMessage();
  static ::DTO::Accessor::CardCharmBoardMasterAccessor& cardCharmBoard();
  static ::DTO::Accessor::CardCharmPieceMasterAccessor& cardCharmPiece();
  static ::DTO::Accessor::CardCharmRewardMasterAccessor& cardCharmReward();
  static ::DTO::Accessor::CardExceedMasterAccessor& cardExceed();
  static ::DTO::Accessor::CardLevelMasterAccessor& cardLevel();
  // Shows the naming rule used throughout: drop MasterAccessor from the class name and make the
  // first letter lower case, so CardMasterAccessor becomes card. Keeping to it lets a reader get
  // from a call to its class without a search.
  static ::DTO::Accessor::CardMasterAccessor& card();
  static ::DTO::Accessor::CardRarityMasterAccessor& cardRarity();
  static ::DTO::Accessor::CardRewardMasterAccessor& cardReward();
  static ::DTO::Accessor::CardSellMasterAccessor& cardSell();
  static ::DTO::Accessor::CardSeriesMasterAccessor& cardSeries();
  static ::DTO::Accessor::CardSkillMasterAccessor& cardSkill();
  static ::DTO::Accessor::ChallengeBeginnerCompleteMasterAccessor& challengeBeginnerComplete();
  static ::DTO::Accessor::ChallengeBeginnerDetailMasterAccessor& challengeBeginnerDetail();
  // Follows its Complete and Detail tables for the same sorting reason, so look for a family's
  // plain table in the middle or at the end of its group rather than at the start.
  static ::DTO::Accessor::ChallengeBeginnerMasterAccessor& challengeBeginner();
  static ::DTO::Accessor::ChallengeCommonDetailMasterAccessor& challengeCommonDetail();
  static ::DTO::Accessor::ChallengeCommonMasterAccessor& challengeCommon();
  static ::DTO::Accessor::ChallengeContentMasterAccessor& challengeContent();
  static ::DTO::Accessor::ChallengeDailyDetailMasterAccessor& challengeDailyDetail();
  static ::DTO::Accessor::ChallengeDailyMasterAccessor& challengeDaily();
  // Reads chara/concierge/home as a sequence table. The next member, charaConciergeHomeType, uses
  // the same directory but reads the single name type, through the other base class.
  static ::DTO::Accessor::CharaConciergeHomeMasterAccessor& charaConciergeHome();
  static ::DTO::Accessor::CharaConciergeHomeTypeMasterAccessor& charaConciergeHomeType();
  static ::DTO::Accessor::CharaConciergeLessonResultMasterAccessor& charaConciergeLessonResult();
  static ::DTO::Accessor::CharaConciergeMemoryMasterAccessor& charaConciergeMemory();
  static ::DTO::Accessor::CharaConciergeMessageMasterAccessor& charaConciergeMessage();
  static ::DTO::Accessor::CharaConciergeWorkResultMasterAccessor& charaConciergeWorkResult();
  static ::DTO::Accessor::CharaLevelMasterAccessor& charaLevel();
  // Last of the character group, since CharaC and CharaL sort before CharaM.
  static ::DTO::Accessor::CharaMasterAccessor& chara();
  static ::DTO::Accessor::ConstantMasterAccessor& constant();
  // Costume, currency and emblem belong to the item family, as do inventory, item, point, real and
  // ticket. All eight are defined in item_accessors.cpp although they are scattered through this
  // list.
  static ::DTO::Accessor::CostumeMasterAccessor& costume();
  static ::DTO::Accessor::CurrencyMasterAccessor& currency();
  static ::DTO::Accessor::EmblemMasterAccessor& emblem();
  static ::DTO::Accessor::GachaBeginnerMasterAccessor& gachaBeginner();
  static ::DTO::Accessor::GachaBundleMasterAccessor& gachaBundle();
  static ::DTO::Accessor::GachaCommonMasterAccessor& gachaCommon();
  static ::DTO::Accessor::GachaFriendMasterAccessor& gachaFriend();
  static ::DTO::Accessor::GachaMasterAccessor& gacha();
  // Not a different view of gachaOddsRarity: it has its own container and record types, and its
  // file name does not follow from its class name. Check which of the two a caller needs before
  // changing a call.
  static ::DTO::Accessor::GachaOddsRarityCsvMasterAccessor& gachaOddsRarityCsv();
  static ::DTO::Accessor::GachaOddsRarityMasterAccessor& gachaOddsRarity();
  static ::DTO::Accessor::GachaOddsRewardMasterAccessor& gachaOddsReward();
  static ::DTO::Accessor::GachaStepMasterAccessor& gachaStep();
  static ::DTO::Accessor::GachaTutorialMasterAccessor& gachaTutorial();
  static ::DTO::Accessor::GradeDetailMasterAccessor& gradeDetail();
  static ::DTO::Accessor::GradeMasterAccessor& grade();
  static ::DTO::Accessor::HelpDetailMasterAccessor& helpDetail();
  static ::DTO::Accessor::HelpMasterAccessor& help();
  static ::DTO::Accessor::HelpMessageMasterAccessor& helpMessage();
  static ::DTO::Accessor::InformationTypeMasterAccessor& informationType();
  // A home page table, directly followed by two item tables. Neighbouring lines here say nothing
  // about which source file holds the definition.
  static ::DTO::Accessor::IntroduceMasterAccessor& introduce();
  static ::DTO::Accessor::InventoryMasterAccessor& inventory();
  static ::DTO::Accessor::ItemMasterAccessor& item();
  static ::DTO::Accessor::LessonDailyChapterMasterAccessor& lessonDailyChapter();
  static ::DTO::Accessor::LessonDailyMasterAccessor& lessonDaily();
  static ::DTO::Accessor::LessonDailyMissionMasterAccessor& lessonDailyMission();
  static ::DTO::Accessor::LessonDailyTalkMessageMasterAccessor& lessonDailyTalkMessage();
  // The daily group has no partner2 or partner3 member, unlike the main and plain talk groups
  // below. A helper written over all three groups has to allow for that.
  static ::DTO::Accessor::LessonDailyTalkPartner1MasterAccessor& lessonDailyTalkPartner1();
  static ::DTO::Accessor::LessonDailyTalkTitleMasterAccessor& lessonDailyTalkTitle();
  static ::DTO::Accessor::LessonDropOddsMasterAccessor& lessonDropOdds();
  static ::DTO::Accessor::LessonEntrymessageMasterAccessor& lessonEntrymessage();
  static ::DTO::Accessor::LessonMainChapterMasterAccessor& lessonMainChapter();
  static ::DTO::Accessor::LessonMainMasterAccessor& lessonMain();
  static ::DTO::Accessor::LessonMainMissionMasterAccessor& lessonMainMission();
  static ::DTO::Accessor::LessonMainTalkMessageMasterAccessor& lessonMainTalkMessage();
  // Each partner number is a member of its own with its own return type. Choosing by a number
  // known only at run time therefore takes a branch at the call site.
  static ::DTO::Accessor::LessonMainTalkPartner1MasterAccessor& lessonMainTalkPartner1();
  static ::DTO::Accessor::LessonMainTalkPartner2MasterAccessor& lessonMainTalkPartner2();
  static ::DTO::Accessor::LessonMainTalkPartner3MasterAccessor& lessonMainTalkPartner3();
  static ::DTO::Accessor::LessonMainTalkTitleMasterAccessor& lessonMainTalkTitle();
  // Separates the main group from the plain talk group. Its file is called lesson, while
  // lessonMain above reads lesson/main.
  static ::DTO::Accessor::LessonMasterAccessor& lesson();
  static ::DTO::Accessor::LessonTalkMessageMasterAccessor& lessonTalkMessage();
  static ::DTO::Accessor::LessonTalkPartner1MasterAccessor& lessonTalkPartner1();
  static ::DTO::Accessor::LessonTalkPartner2MasterAccessor& lessonTalkPartner2();
  static ::DTO::Accessor::LessonTalkPartner3MasterAccessor& lessonTalkPartner3();
  static ::DTO::Accessor::LessonTalkTitleMasterAccessor& lessonTalkTitle();
  // Returns a different type from cardLevel and charaLevel, so confusing these tables usually
  // shows up as soon as the result is bound to a named type. It is defined in
  // lesson_accessors.cpp.
  static ::DTO::Accessor::LevelMasterAccessor& level();
  // The base table of three: it reads login/bonus, while the reward and setting members below read
  // locations beneath that same prefix.
  static ::DTO::Accessor::LoginBonusMasterAccessor& loginBonus();
  static ::DTO::Accessor::LoginBonusRewardMasterAccessor& loginBonusReward();
  static ::DTO::Accessor::LoginBonusSettingMasterAccessor& loginBonusSetting();
  static ::DTO::Accessor::LotteryMailMessageMasterAccessor& lotteryMailMessage();
  static ::DTO::Accessor::LotteryMasterAccessor& lottery();
  static ::DTO::Accessor::MemoryMessageMasterAccessor& memoryMessage();
  static ::DTO::Accessor::MemoryMovieMasterAccessor& memoryMovie();
  static ::DTO::Accessor::MemoryScheduleChapterMasterAccessor& memoryScheduleChapter();
  static ::DTO::Accessor::MemoryScheduleEventCardMasterAccessor& memoryScheduleEventCard();
  static ::DTO::Accessor::MemoryScheduleEventMasterAccessor& memoryScheduleEvent();
  static ::DTO::Accessor::MemoryScheduleGachaCardMasterAccessor& memoryScheduleGachaCard();
  // ScheduleGachaCard precedes this member because C sorts before M. Take care not to confuse it
  // with scheduleGacha further down, which returns another accessor type.
  static ::DTO::Accessor::MemoryScheduleGachaMasterAccessor& memoryScheduleGacha();
  static ::DTO::Accessor::MemoryScheduleMasterAccessor& memorySchedule();
  static ::DTO::Accessor::MemoryStoryCardMasterAccessor& memoryStoryCard();
  static ::DTO::Accessor::MemoryStoryCharaMasterAccessor& memoryStoryChara();
  static ::DTO::Accessor::MemoryStoryMainMasterAccessor& memoryStoryMain();
  static ::DTO::Accessor::MemoryVoiceMasterAccessor& memoryVoice();
  static ::DTO::Accessor::MusicMasterAccessor& music();
  static ::DTO::Accessor::NgwordMasterAccessor& ngword();
  static ::DTO::Accessor::PointMasterAccessor& point();
  static ::DTO::Accessor::ProfileFirstnameMasterAccessor& profileFirstname();
  static ::DTO::Accessor::ProfileLastnameMasterAccessor& profileLastname();
  // Defined with the item tables. Its place between point and ticket in item_accessors.cpp follows
  // the same class-name order as this list.
  static ::DTO::Accessor::RealMasterAccessor& real();
  static ::DTO::Accessor::ReasonMasterAccessor& reason();
  // Review and reviewType are home page tables, though the reward members that follow have similar
  // names. The sort places them together because Rev comes just before Rew.
  static ::DTO::Accessor::ReviewMasterAccessor& review();
  static ::DTO::Accessor::ReviewTypeMasterAccessor& reviewType();
  static ::DTO::Accessor::RewardGroupMasterAccessor& rewardGroup();
  static ::DTO::Accessor::RewardMasterAccessor& reward();
  static ::DTO::Accessor::RewardScheduleMasterAccessor& rewardSchedule();
  static ::DTO::Accessor::RewardTypeMasterAccessor& rewardType();
  static ::DTO::Accessor::ScheduleGachaMasterAccessor& scheduleGacha();
  static ::DTO::Accessor::ScheduleMasterAccessor& schedule();
  static ::DTO::Accessor::ShopCostumeMasterAccessor& shopCostume();
  static ::DTO::Accessor::ShopExchangeDetailMasterAccessor& shopExchangeDetail();
  static ::DTO::Accessor::ShopExchangeMasterAccessor& shopExchange();
  static ::DTO::Accessor::ShopInventoryMasterAccessor& shopInventory();
  static ::DTO::Accessor::ShopItemMasterAccessor& shopItem();
  static ::DTO::Accessor::ShopPointMasterAccessor& shopPoint();
  // The last item-family member in the list; its definition also closes item_accessors.cpp.
  static ::DTO::Accessor::TicketMasterAccessor& ticket();
  static ::DTO::Accessor::TipsMasterAccessor& tips();
  static ::DTO::Accessor::TutorialCardMasterAccessor& tutorialCard();
  static ::DTO::Accessor::TutorialCostumeMasterAccessor& tutorialCostume();
  static ::DTO::Accessor::TutorialDeckLessonMasterAccessor& tutorialDeckLesson();
  static ::DTO::Accessor::TutorialDeckWorkMasterAccessor& tutorialDeckWork();
  static ::DTO::Accessor::TutorialLessonChapterMasterAccessor& tutorialLessonChapter();
  static ::DTO::Accessor::TutorialLessonDetailMasterAccessor& tutorialLessonDetail();
  static ::DTO::Accessor::TutorialLessonMasterAccessor& tutorialLesson();
  static ::DTO::Accessor::TutorialLessonMissionMasterAccessor& tutorialLessonMission();
  // The tutorial talk members start at partner2 and have no partner1, so the numbering cannot be
  // taken as a gapless range beginning at 1.
  static ::DTO::Accessor::TutorialLessonTalkPartner2MasterAccessor& tutorialLessonTalkPartner2();
  static ::DTO::Accessor::TutorialLessonTalkPartner3MasterAccessor& tutorialLessonTalkPartner3();
  static ::DTO::Accessor::TutorialLessonTalkTitleMasterAccessor& tutorialLessonTalkTitle();
  static ::DTO::Accessor::TutorialMessageMasterAccessor& tutorialMessage();
  static ::DTO::Accessor::TutorialNominateMasterAccessor& tutorialNominate();
  static ::DTO::Accessor::TutorialStoryMasterAccessor& tutorialStory();
  static ::DTO::Accessor::TutorialTalkMasterAccessor& tutorialTalk();
  // Leads its group, unlike card or gacha, because the names after it begin with P and S, which
  // sort behind the M of MasterAccessor.
  static ::DTO::Accessor::WorkMasterAccessor& work();
  static ::DTO::Accessor::WorkPartMasterAccessor& workPart();
  static ::DTO::Accessor::WorkSkillPassiveMasterAccessor& workSkillPassive();
  static ::DTO::Accessor::WorkStageMasterAccessor& workStage();
};

}  // namespace Velmo::Game
