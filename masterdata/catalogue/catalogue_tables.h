// Every ordinary game table with the file key it must read and its shape:
// record name without "DTO", registry member, file key (for a numbered table
// the key before the index), One (one file) or Numbered (one file per index).
// The keys are spelled out here, not computed, so a slip in an accessor's
// constants or in the key rule shows as a mismatch.
//
// Each family list takes a macro X(Name, member, "key", Shape); the tests
// expand the lists they need.
#pragma once

// Each row is one call of the caller's macro, with nothing between rows, so X must supply its own
// semicolon or comma. The backslashes make the list one logical line; they are joined before
// comments are stripped, so a // comment after a row would swallow the rows below it. The last
// segment of a key doesn't settle the shape: "campaign/voting/reward" is Numbered,
// "campaign/twitter/reward" is One.
#define VELMO_CATALOGUE_CAMPAIGN(X) \
  X(CampaignChallenge, campaignChallenge, "campaign/challenge", One) \
  X(CampaignChallengeBoardDetail, campaignChallengeBoardDetail, "campaign/challenge/board/detail", Numbered) \
  X(CampaignChallengeBoardManager, campaignChallengeBoardManager, "campaign/challenge/board/manager", One) \
  X(CampaignChallengeBoardMission, campaignChallengeBoardMission, "campaign/challenge/board/mission", One) \
  X(CampaignChallengeBoardMissionDetail, campaignChallengeBoardMissionDetail, \
    "campaign/challenge/board/mission/detail", Numbered) \
  X(CampaignChallengeBoardPanel, campaignChallengeBoardPanel, "campaign/challenge/board/panel", Numbered) \
  X(CampaignChallengeBoardTips, campaignChallengeBoardTips, "campaign/challenge/board/tips", Numbered) \
  X(CampaignChallengeCommonDetail, campaignChallengeCommonDetail, "campaign/challenge/common/detail", Numbered) \
  X(CampaignChallengeCommonType, campaignChallengeCommonType, "campaign/challenge/common/type", Numbered) \
  X(CampaignFreebieDetail, campaignFreebieDetail, "campaign/freebie/detail", Numbered) \
  X(CampaignFreebieManager, campaignFreebieManager, "campaign/freebie/manager", One) \
  X(CampaignFreebieTips, campaignFreebieTips, "campaign/freebie/tips", Numbered) \
  X(CampaignLessonDailyUnlock, campaignLessonDailyUnlock, "campaign/lesson/daily/unlock", One) \
  X(CampaignLessonExtend, campaignLessonExtend, "campaign/lesson/extend", One) \
  X(CampaignLessonMessage, campaignLessonMessage, "campaign/lesson/message", One) \
  X(CampaignSnsManager, campaignSnsManager, "campaign/sns/manager", One) \
  X(CampaignSnsMember, campaignSnsMember, "campaign/sns/member", One) \
  X(CampaignSnsType, campaignSnsType, "campaign/sns/type", One) \
  X(CampaignSnsTypeTweet, campaignSnsTypeTweet, "campaign/sns/type/tweet", One) \
  X(CampaignTwitterReward, campaignTwitterReward, "campaign/twitter/reward", One) \
  X(CampaignVotingDetail, campaignVotingDetail, "campaign/voting/detail", Numbered) \
  X(CampaignVotingManager, campaignVotingManager, "campaign/voting/manager", One) \
  X(CampaignVotingMessage, campaignVotingMessage, "campaign/voting/message", One) \
  X(CampaignVotingReward, campaignVotingReward, "campaign/voting/reward", Numbered) \
  X(CampaignVotingTips, campaignVotingTips, "campaign/voting/tips", Numbered) \
  X(CampaignWorkExtend, campaignWorkExtend, "campaign/work/extend", One) \
  X(CampaignWorkMessage, campaignWorkMessage, "campaign/work/message", One)

// All rows are One, and each key equals the FILE_PATH and FILE_NAME of the matching class in
// card_accessors.h: `CardCharmPiece` has "card/charm" and "piece", giving "card/charm/piece".
// Changing a constant there means changing the row here as well, or the two disagree.
#define VELMO_CATALOGUE_CARD(X) \
  X(Card, card, "card", One) \
  X(CardCharmBoard, cardCharmBoard, "card/charm/board", One) \
  X(CardCharmPiece, cardCharmPiece, "card/charm/piece", One) \
  X(CardCharmReward, cardCharmReward, "card/charm/reward", One) \
  X(CardExceed, cardExceed, "card/exceed", One) \
  X(CardLevel, cardLevel, "card/level", One) \
  X(CardRarity, cardRarity, "card/rarity", One) \
  X(CardReward, cardReward, "card/reward", One) \
  X(CardSell, cardSell, "card/sell", One) \
  X(CardSeries, cardSeries, "card/series", One) \
  X(CardSkill, cardSkill, "card/skill", One)

// A key can name a table and also be the folder of others: "challenge/beginner" is a table of its
// own and the prefix of "challenge/beginner/complete" and "challenge/beginner/detail". The detail
// tables here are One, unlike those in the campaign list, which are Numbered.
#define VELMO_CATALOGUE_CHALLENGE(X) \
  X(ChallengeBeginner, challengeBeginner, "challenge/beginner", One) \
  X(ChallengeBeginnerComplete, challengeBeginnerComplete, "challenge/beginner/complete", One) \
  X(ChallengeBeginnerDetail, challengeBeginnerDetail, "challenge/beginner/detail", One) \
  X(ChallengeCommon, challengeCommon, "challenge/common", One) \
  X(ChallengeCommonDetail, challengeCommonDetail, "challenge/common/detail", One) \
  X(ChallengeContent, challengeContent, "challenge/content", One) \
  X(ChallengeDaily, challengeDaily, "challenge/daily", One) \
  X(ChallengeDailyDetail, challengeDailyDetail, "challenge/daily/detail", One)

// Neighbouring keys differ in shape: "chara/concierge/home" is Numbered, while
// "chara/concierge/home/type" below it is One. For the Numbered rows (home, memory and level) the
// string is the part before the index, so it isn't a complete file key by itself.
#define VELMO_CATALOGUE_CHARA(X) \
  X(Chara, chara, "chara", One) \
  X(CharaConciergeHome, charaConciergeHome, "chara/concierge/home", Numbered) \
  X(CharaConciergeHomeType, charaConciergeHomeType, "chara/concierge/home/type", One) \
  X(CharaConciergeLessonResult, charaConciergeLessonResult, "chara/concierge/lesson/result", One) \
  X(CharaConciergeMemory, charaConciergeMemory, "chara/concierge/memory", Numbered) \
  X(CharaConciergeMessage, charaConciergeMessage, "chara/concierge/message", One) \
  X(CharaConciergeWorkResult, charaConciergeWorkResult, "chara/concierge/work/result", One) \
  X(CharaLevel, charaLevel, "chara/level", Numbered)

// Only `Gacha` and `GachaOddsRarityCsv` are One. The latter's key lies under "gacha/odds/rarity",
// which is itself Numbered, and the digits in its last segment belong to the file name; they are
// not an index. That segment can't be worked out from the record name, so it has to be kept
// literally.
#define VELMO_CATALOGUE_GACHA(X) \
  X(Gacha, gacha, "gacha", One) \
  X(GachaBeginner, gachaBeginner, "gacha/beginner", Numbered) \
  X(GachaBundle, gachaBundle, "gacha/bundle", Numbered) \
  X(GachaCommon, gachaCommon, "gacha/common", Numbered) \
  X(GachaFriend, gachaFriend, "gacha/friend", Numbered) \
  X(GachaOddsRarity, gachaOddsRarity, "gacha/odds/rarity", Numbered) \
  X(GachaOddsRarityCsv, gachaOddsRarityCsv, "gacha/odds/rarity/150703csv", One) \
  X(GachaOddsReward, gachaOddsReward, "gacha/odds/reward", Numbered) \
  X(GachaStep, gachaStep, "gacha/step", Numbered) \
  X(GachaTutorial, gachaTutorial, "gacha/tutorial", Numbered)

// The family isn't always the first segment of the key: `CampaignMypageLesson` and
// `CampaignMypageWork` are listed here although their keys start with "campaign/". Expanding the
// campaign list alone therefore misses them. `LoginBonus` is One, but its reward and setting
// tables are Numbered.
#define VELMO_CATALOGUE_HOME(X) \
  X(BannerDetail, bannerDetail, "banner/detail", One) \
  X(BannerType, bannerType, "banner/type", One) \
  X(Birthday, birthday, "birthday", One) \
  X(CampaignMypageLesson, campaignMypageLesson, "campaign/mypage/lesson", One) \
  X(CampaignMypageWork, campaignMypageWork, "campaign/mypage/work", One) \
  X(Introduce, introduce, "introduce", One) \
  X(LoginBonus, loginBonus, "login/bonus", One) \
  X(LoginBonusReward, loginBonusReward, "login/bonus/reward", Numbered) \
  X(LoginBonusSetting, loginBonusSetting, "login/bonus/setting", Numbered) \
  X(Review, review, "review", One) \
  X(ReviewType, reviewType, "review/type", One)

// Each key is a single segment, equal to the member name. Four of them, costume, inventory, item
// and point, return as the last segment of keys in the shop list, where "shop/item" is a different
// table from "item".
#define VELMO_CATALOGUE_ITEM(X) \
  X(Costume, costume, "costume", One) \
  X(Currency, currency, "currency", One) \
  X(Emblem, emblem, "emblem", One) \
  X(Inventory, inventory, "inventory", One) \
  X(Item, item, "item", One) \
  X(Point, point, "point", One) \
  X(Real, real, "real", One) \
  X(Ticket, ticket, "ticket", One)

// The digit in partner1, partner2 and partner3 is part of the file name, and the index of a
// Numbered table comes on top of it. Main and plain talks have three partner tables, daily talks
// just the first. Talk titles are Numbered too, whereas talk messages are One. `Level` has the key
// "level", with no "lesson" in front.
#define VELMO_CATALOGUE_LESSON(X) \
  X(Lesson, lesson, "lesson", One) \
  X(LessonDaily, lessonDaily, "lesson/daily", One) \
  X(LessonDailyChapter, lessonDailyChapter, "lesson/daily/chapter", One) \
  X(LessonDailyMission, lessonDailyMission, "lesson/daily/mission", One) \
  X(LessonDailyTalkMessage, lessonDailyTalkMessage, "lesson/daily/talk/message", One) \
  X(LessonDailyTalkPartner1, lessonDailyTalkPartner1, "lesson/daily/talk/partner1", Numbered) \
  X(LessonDailyTalkTitle, lessonDailyTalkTitle, "lesson/daily/talk/title", Numbered) \
  X(LessonDropOdds, lessonDropOdds, "lesson/drop/odds", Numbered) \
  X(LessonEntrymessage, lessonEntrymessage, "lesson/entrymessage", One) \
  X(LessonMain, lessonMain, "lesson/main", One) \
  X(LessonMainChapter, lessonMainChapter, "lesson/main/chapter", One) \
  X(LessonMainMission, lessonMainMission, "lesson/main/mission", One) \
  X(LessonMainTalkMessage, lessonMainTalkMessage, "lesson/main/talk/message", One) \
  X(LessonMainTalkPartner1, lessonMainTalkPartner1, "lesson/main/talk/partner1", Numbered) \
  X(LessonMainTalkPartner2, lessonMainTalkPartner2, "lesson/main/talk/partner2", Numbered) \
  X(LessonMainTalkPartner3, lessonMainTalkPartner3, "lesson/main/talk/partner3", Numbered) \
  X(LessonMainTalkTitle, lessonMainTalkTitle, "lesson/main/talk/title", Numbered) \
  X(LessonTalkMessage, lessonTalkMessage, "lesson/talk/message", One) \
  X(LessonTalkPartner1, lessonTalkPartner1, "lesson/talk/partner1", Numbered) \
  X(LessonTalkPartner2, lessonTalkPartner2, "lesson/talk/partner2", Numbered) \
  X(LessonTalkPartner3, lessonTalkPartner3, "lesson/talk/partner3", Numbered) \
  X(LessonTalkTitle, lessonTalkTitle, "lesson/talk/title", Numbered) \
  X(Level, level, "level", One)

// Two pairs are easy to mix up: `MemorySchedule` reads "memory/schedule" but `Schedule` reads
// "schedule", and `MemoryScheduleGacha` reads "memory/schedule/gacha" but `ScheduleGacha` reads
// "schedule/gacha". These are four tables with four record types. Under "memory/story", card and
// chara are Numbered and main is One.
#define VELMO_CATALOGUE_MEMORY(X) \
  X(MemoryMessage, memoryMessage, "memory/message", One) \
  X(MemoryMovie, memoryMovie, "memory/movie", Numbered) \
  X(MemorySchedule, memorySchedule, "memory/schedule", One) \
  X(MemoryScheduleChapter, memoryScheduleChapter, "memory/schedule/chapter", One) \
  X(MemoryScheduleEvent, memoryScheduleEvent, "memory/schedule/event", One) \
  X(MemoryScheduleEventCard, memoryScheduleEventCard, "memory/schedule/event/card", Numbered) \
  X(MemoryScheduleGacha, memoryScheduleGacha, "memory/schedule/gacha", One) \
  X(MemoryScheduleGachaCard, memoryScheduleGachaCard, "memory/schedule/gacha/card", Numbered) \
  X(MemoryStoryCard, memoryStoryCard, "memory/story/card", Numbered) \
  X(MemoryStoryChara, memoryStoryChara, "memory/story/chara", Numbered) \
  X(MemoryStoryMain, memoryStoryMain, "memory/story/main", One) \
  X(MemoryVoice, memoryVoice, "memory/voice", Numbered) \
  X(Schedule, schedule, "schedule", One) \
  X(ScheduleGacha, scheduleGacha, "schedule/gacha", One)

// All rows are One. Capitals in the record name mark where the key is split: `ProfileFirstname`
// gives "profile/firstname", `LotteryMailMessage` gives "lottery/mail/message", and `Ngword` stays
// one segment. Respelling a record as `FirstName` would suggest a split that the key doesn't have.
#define VELMO_CATALOGUE_MISC(X) \
  X(Attribute, attribute, "attribute", One) \
  X(Bank, bank, "bank", One) \
  X(Constant, constant, "constant", One) \
  X(Grade, grade, "grade", One) \
  X(GradeDetail, gradeDetail, "grade/detail", One) \
  X(Help, help, "help", One) \
  X(HelpDetail, helpDetail, "help/detail", One) \
  X(HelpMessage, helpMessage, "help/message", One) \
  X(InformationType, informationType, "information/type", One) \
  X(Lottery, lottery, "lottery", One) \
  X(LotteryMailMessage, lotteryMailMessage, "lottery/mail/message", One) \
  X(Music, music, "music", One) \
  X(Ngword, ngword, "ngword", One) \
  X(ProfileFirstname, profileFirstname, "profile/firstname", One) \
  X(ProfileLastname, profileLastname, "profile/lastname", One) \
  X(Tips, tips, "tips", One)

// All rows are One. Reward tables that belong to another family, such as "card/reward" or
// "login/bonus/reward", are listed with that family, so this list doesn't cover every key that
// ends in "reward".
#define VELMO_CATALOGUE_REWARD(X) \
  X(Reason, reason, "reason", One) \
  X(Reward, reward, "reward", One) \
  X(RewardGroup, rewardGroup, "reward/group", One) \
  X(RewardSchedule, rewardSchedule, "reward/schedule", One) \
  X(RewardType, rewardType, "reward/type", One)

// Only `ShopExchangeDetail` is Numbered; its parent "shop/exchange" is a single file. No table has
// the bare key "shop", which serves purely as a folder here.
#define VELMO_CATALOGUE_SHOP(X) \
  X(ShopCostume, shopCostume, "shop/costume", One) \
  X(ShopExchange, shopExchange, "shop/exchange", One) \
  X(ShopExchangeDetail, shopExchangeDetail, "shop/exchange/detail", Numbered) \
  X(ShopInventory, shopInventory, "shop/inventory", One) \
  X(ShopItem, shopItem, "shop/item", One) \
  X(ShopPoint, shopPoint, "shop/point", One)

// `TutorialTalk` is Numbered under "tutorial/talk", apart from the talk tables under
// "tutorial/lesson/talk". Those start at partner2: there is no partner1 row, so code that counts
// partners from 1, as the lesson list would allow, finds no match here.
#define VELMO_CATALOGUE_TUTORIAL(X) \
  X(TutorialCard, tutorialCard, "tutorial/card", One) \
  X(TutorialCostume, tutorialCostume, "tutorial/costume", One) \
  X(TutorialDeckLesson, tutorialDeckLesson, "tutorial/deck/lesson", One) \
  X(TutorialDeckWork, tutorialDeckWork, "tutorial/deck/work", One) \
  X(TutorialLesson, tutorialLesson, "tutorial/lesson", One) \
  X(TutorialLessonChapter, tutorialLessonChapter, "tutorial/lesson/chapter", One) \
  X(TutorialLessonDetail, tutorialLessonDetail, "tutorial/lesson/detail", One) \
  X(TutorialLessonMission, tutorialLessonMission, "tutorial/lesson/mission", One) \
  X(TutorialLessonTalkPartner2, tutorialLessonTalkPartner2, "tutorial/lesson/talk/partner2", Numbered) \
  X(TutorialLessonTalkPartner3, tutorialLessonTalkPartner3, "tutorial/lesson/talk/partner3", Numbered) \
  X(TutorialLessonTalkTitle, tutorialLessonTalkTitle, "tutorial/lesson/talk/title", Numbered) \
  X(TutorialMessage, tutorialMessage, "tutorial/message", One) \
  X(TutorialNominate, tutorialNominate, "tutorial/nominate", One) \
  X(TutorialStory, tutorialStory, "tutorial/story", One) \
  X(TutorialTalk, tutorialTalk, "tutorial/talk", Numbered)

// "work" is a single file and the three tables below it are Numbered, so X has to handle both
// shapes even for this short list. `CampaignWorkExtend` and `CampaignWorkMessage` are in the
// campaign list, not here.
#define VELMO_CATALOGUE_WORK(X) \
  X(Work, work, "work", One) \
  X(WorkPart, workPart, "work/part", Numbered) \
  X(WorkSkillPassive, workSkillPassive, "work/skill/passive", Numbered) \
  X(WorkStage, workStage, "work/stage", Numbered)

// X is handed on without parentheses, so it travels as a bare name and is expanded only where a
// row writes X(...). A new family list has to be added here too, or users of the full list skip
// its tables without any error. A row placed in two families would be expanded twice, which breaks
// an X that defines something per table.
#define VELMO_CATALOGUE_ALL(X) \
  VELMO_CATALOGUE_CAMPAIGN(X) \
  VELMO_CATALOGUE_CARD(X) \
  VELMO_CATALOGUE_CHALLENGE(X) \
  VELMO_CATALOGUE_CHARA(X) \
  VELMO_CATALOGUE_GACHA(X) \
  VELMO_CATALOGUE_HOME(X) \
  VELMO_CATALOGUE_ITEM(X) \
  VELMO_CATALOGUE_LESSON(X) \
  VELMO_CATALOGUE_MEMORY(X) \
  VELMO_CATALOGUE_MISC(X) \
  VELMO_CATALOGUE_REWARD(X) \
  VELMO_CATALOGUE_SHOP(X) \
  VELMO_CATALOGUE_TUTORIAL(X) \
  VELMO_CATALOGUE_WORK(X)
