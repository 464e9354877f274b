#!/usr/bin/env python3
"""Writes the event kind tables from one description: for every (kind, table)
pair its record, container, accessor (with its conversions) and registry
member, the list of all pairs for tests and fixtures, and the kind dispatch of
the event schedule accessor.

Usage: event_tables_gen.py [REPO_ROOT]   (default: the folder above tools/)

Adding a table is one line in TABLES (and its columns in COLUMNS when they are
new); adding a conversion one line in CONVERSIONS; a dispatch operation one
line in DISPATCH. The output is checked in, so the build needs no Python.
"""
import os
import sys

KINDS = ["Pvr", "Tvr", "Mcp", "Prd", "Dvr", "Ccp", "Bds", "Ssp"]
TYPES = {"i": "int", "t": "Velmo::DTO::Text", "f": "float"}


def cols(spec):
    """'id:i name:t' -> [('id', 'i'), ('name', 't')]"""
    return [tuple(c.split(":")) for c in spec.split()]


STAGE = "id:i level:i score:i userExperience:i rewardTypeId:i masterId:i quantity:i cardExperience:i " \
        "charaExperience:i rewardGroupId:i rewardEventPoint:i"
COMBO = " noPairBonus:i flushBonus:i straightBonus:i straightFlushBonus:i"
WORK_PLAIN = "id:i type:i encountPassId:i name:t encountPassMessage:t image:i successExpression:t " \
             "failureExpression:t attribute:i icon:t bg:t expireTime:i appearanceTime:i"
WORK_MOVIE = "id:i type:i hasMovie:i movieName:t encountPassId:i name:t encountPassMessage:t image:i " \
             "successExpression:t failureExpression:t attribute:i icon:t bg:t expireTime:i appearanceTime:i"
ENCORE_PLAIN = "id:i type:i encountPassId:i name:t image:i successExpression:t failureExpression:t " \
               "attribute:i icon:t bg:t expireTime:i appearanceTime:i"
ENCORE_MOVIE = "id:i type:i hasMovie:i movieName:t encountPassId:i name:t image:i successExpression:t " \
               "failureExpression:t attribute:i icon:t bg:t expireTime:i appearanceTime:i encoreType:t rate:i " \
               "encoreCharaImage:t charaId:i startAt:t endAt:t"
STORY = "id:i storyId:i conditionStoryId1:i conditionStoryId2:i conditionStoryId3:i conditionStoryId4:i " \
        "conditionStoryId5:i conditionStoryId6:i conditionValue:i storypassItemId:i cost:i typeId:i charaId:i " \
        "title:t chapterId:i episode:i startAt:t"
POINT_REWARD = "id:i point:i rewardTypeId:i masterId:i reasonId:i quantity:i isPickup:i isRepeatable:i"
RANKING_REWARD = "id:i startRank:i endRank:i rewardGroupId:i"
SPECIAL_CARD = "id:i cardId:i value0:i value1:i value2:i value3:i value4:i gachaId:i"
ODDS = "id:i rewardType:i itemId:i quantity:i rate:i"
LESSON = "id:i storyId:i stageId:i title:t placeName:t bg:t cost:i turnLimit:i overLayerSd:i charaId1:i " \
         "charaAttribute1:i charaId2:i charaAttribute2:i charaId3:i charaAttribute3:i maxColorPoint:i " \
         "experienceUser:i experienceCard:i experienceChara:i rewardTypeId:i masterId:i quantity:i " \
         "rewardEventPoint:i ticketOddsId:i dropOddsId:i rewardGroupId:i missionId1:i missionValue1:i " \
         "missionCondition1:i missionContinuation1:i missionId2:i missionValue2:i missionCondition2:i " \
         "missionContinuation2:i missionId3:i missionValue3:i missionCondition3:i missionContinuation3:i"

PLAIN_KINDS = {"Pvr", "Tvr", "Dvr"}      # work and encore without movie columns
NO_COMBO_KINDS = {"Pvr", "Dvr"}          # stage tables without combo bonus columns


def columns(table, kind):
    """The CSV columns of a table in a kind, in file order."""
    if table == "Work":
        return cols(WORK_PLAIN if kind in PLAIN_KINDS else WORK_MOVIE)
    if table == "Encore":
        return cols(ENCORE_PLAIN if kind in PLAIN_KINDS else ENCORE_MOVIE)
    if table in ("WorkStage", "EncoreStage"):
        return cols(STAGE + ("" if kind in NO_COMBO_KINDS else COMBO))
    if table == "MemoryStory" and kind == "Tvr":
        return [c for c in cols(STORY) if c[0] != "conditionStoryId6"]
    if table == "SpecialCard" and kind == "Prd":
        c = cols(SPECIAL_CARD)
        return c[:7] + [("cardSeriesId", "i")] + c[7:]
    return cols(COLUMNS[table])


COLUMNS = {
    "ChallengeBoard": "id:i panelName:t conditionPanelId:i rewardGroupId:i",
    "ChallengeBoardPanel": "id:i challengeDetailId:i",
    "ChallengeCommon": "id:i challengeContentType:t condition:t",
    "ChallengeCommonDetail": "id:i challengeCommonId:i value:i step:i rewardGroupId:i",
    "ChallengeContent": "id:i type:t description:t transition:t categoryText:t categoryColor:t "
                        "showNameByCondition:i",
    "ChallengeDaily": "id:i challengeContentType:t condition:t",
    "ChallengeDailyDetail": "id:i challengeDailyId:i value:i step:i rewardGroupId:i",
    "Chara": "id:i charaId:i name:t image:t",
    "CharaGift": POINT_REWARD,
    "EncorePart": "id:i name:t",
    "EncoreReward": "id:i rewardGroupId:i rate:i limited:i isPickup:i",
    "EncoreSkillPassive": "id:i partId:i charaId1:i charaId2:i charaId3:i charaId4:i value:f",
    "Item": "id:i type:t name:t upperLimit:i attribute:i rarity:i effect:i description:t",
    "Lesson": LESSON,
    "LessonMission": "id:i name:t text:t",
    "LessonTalkPartner1": "id:i talkId:i partnerId:i charaId:i syncro:i sequence:i message:t animationId:t "
                          "isPartner:i distance:i showTime:i uiEvent:t",
    "LessonTalkTitle": "id:i talkId:i partnerIndex:i charaId:i title:t",
    "LessonTicketOdds": ODDS,
    "LoginBonus": "id:i day:i rewardGroupId:i",
    "Lottery": "id:i lotteryId:i scheduleId:i lotteryEventItemId:i",
    "LotteryDetail": "id:i startRank:i endRank:i messageId:t animationId:t awardTypeMessageId:t",
    "LotteryMailMessage": "id:i lotteryId:i message:t messageKo:t",
    "LotteryReward": "id:i num:i rewardGroupId:i effectType:t",
    "LotteryRewardDetail": "id:i num:i rewardGroupId:i",
    "MemoryStory": STORY,
    "MemoryType": "id:i type:t",
    "Message": "id:i messageId:t message:t messageKo:t",
    "PointReward": POINT_REWARD,
    "RankingReason": "id:i masterId:i reasonId:i",
    "RankingReward": RANKING_REWARD,
    "RankingTeamReward": RANKING_REWARD,
    "Rehearsal": "id:i stageId:i bg:t cost:i rewardRoulettePoint:i maxRoulettePoint:i experienceUser:i "
                 "experienceCard:i experienceChara:i rewardTypeId:i masterId:i quantity:i rewardEventPoint:i "
                 "ticketLotCount:i ticketOddsId:i rouletteOddsId:i",
    "RehearsalTicketOdds": ODDS,
    "Roulette": "id:i type:i rate:i",
    "RouletteOdds": "id:i rewardType:i itemId:i order:i type:i quantity:i rate:i",
    "Schedule": "id:i name:t startAt:t endAt:t displayEndAt:t",
    "ShopItem": "id:i sort:i name:t description:t price:i rewardGroupId:i upperLimit:i imageName:t startAt:t "
                "endAt:t",
    "SpecialCard": SPECIAL_CARD,
    "SpecialCostume": "id:i masterId:i value:i title:t",
    "TeamBenefit": "id:i rank:i rewardEventPoint:i",
    "TeamConversation": "id:i type:t message:t",
    "TeamPlaystyle": "id:i description:t",
    "TeamPointReward": "id:i point:i rewardTypeId:i masterId:i reasonId:i quantity:i isPickup:i",
    "Tips": "id:i pageKey:t image:t description:t",
    "WorkOdds": "id:i workId:i encoreId:i rate:i",
    "WorkPart": "id:i name:t",
    "WorkSkillPassive": "id:i partId:i charaId1:i charaId2:i charaId3:i charaId4:i value:f",
}

# The catalogue: table, then one letter per kind in EventType order
# (Pvr Tvr Mcp Prd Dvr Ccp Bds Ssp): f one file per event, n one numbered
# file per event and index, - the kind has no such table. The file key is
# "event/<module>/" + the table name split before capitals, lower-cased.
TABLES = """
ChallengeBoard         --f-----
ChallengeBoardPanel    --n-----
ChallengeCommon        ffffffff
ChallengeCommonDetail  ffffffff
ChallengeContent       ffffffff
ChallengeDaily         ff-fffff
ChallengeDailyDetail   ff-fffff
Chara                  ---f----
CharaGift              ---n----
Encore                 ff-fffff
EncorePart             nn-nnnnn
EncoreReward           ---n-nnn
EncoreSkillPassive     nn-nnnnn
EncoreStage            nn-nnnnn
Item                   ff-fffff
Lesson                 ff--ff-f
LessonMission          ff--ff-f
LessonTalkPartner1     nn--nn-n
LessonTalkTitle        nn--nn-n
LessonTicketOdds       nn--nn-n
LoginBonus             ff-fffff
Lottery                ----f---
LotteryDetail          ---f----
LotteryMailMessage     ---f----
LotteryReward          ----n---
LotteryRewardDetail    ----n---
MemoryStory            ff-fffff
MemoryType             ff-fffff
Message                ffffffff
PointReward            ff--nnfn
RankingReason          -----f-f
RankingReward          ff-nfffn
RankingTeamReward      -f------
Rehearsal              ---f----
RehearsalTicketOdds    ---n----
Roulette               ---f----
RouletteOdds           ---n----
Schedule               ----ff-f
ShopItem               ff-fffff
SpecialCard            ff-fffff
SpecialCostume         ff-fffff
TeamBenefit            -f------
TeamConversation       -f------
TeamPlaystyle          -f------
TeamPointReward        -f------
Tips                   ffffffff
Work                   ff-fffff
WorkOdds               ff-fffff
WorkPart               nn-nnnnn
WorkSkillPassive       nn-nnnnn
WorkStage              nn-nnnnn
"""

# Fields of the common shapes the conversions fill, in declaration order.
LESSON_MAIN = [c for c, _ in cols(LESSON) if c not in ("rewardEventPoint", "ticketOddsId")]
LESSON_MAIN.insert(1, "chapterId")
TARGETS = {
    "DTOChallengeContent": "id type description howto transition categoryText categoryColor showNameByCondition",
    "DTOChallengeCommon": "id challengeContentType condition",
    "DTOChallengeCommonDetail": "id challengeCommonId value step rewardGroupId",
    "DTOChallengeDaily": "id challengeContentType condition",
    "DTOChallengeDailyDetail": "id challengeDailyId value step rewardGroupId",
    "DTOTips": "id pageKey image description",
    "DTOWork": "id type hasMovie movieName name image successExpression failureExpression attribute icon bg "
               "nextUnlockLevel expireTime startAt encoreStartAt encoreEndAt encoreCharaImage encoreType "
               "encoreRate encoreCharaId",
    "DTOWorkStage": "id level score userExperience rewardTypeId masterId quantity cardExperience charaExperience "
                    "rewardGroupId",
    "DTOWorkSkillPassive": "id partId charaId1 charaId2 charaId3 charaId4 value",
    "DTOWorkPart": "id name",
    "DTOLessonMain": " ".join(LESSON_MAIN),
    "DTOLessonMainMission": "id name text",
    "DTOLessonMainTalkTitle": "id talkId partnerIndex charaId title",
    "DTOLessonMainTalkPartner1": "id talkId partnerId charaId syncro sequence message animationId isPartner "
                                 "distance showTime uiEvent",
    "DTOItem": "id type name upperLimit attribute rarity effect description startAt endAt",
    "DTOShopItem": "id sort name description price rewardId startAt endAt",
    "DTOMemoryStoryMain": "id chapter episode storyId title isPlayEndingMovie",
}
ALL = "Pvr Tvr Mcp Prd Dvr Ccp Bds Ssp"
NOT_MCP = "Pvr Tvr Prd Dvr Ccp Bds Ssp"
LESSON_KINDS = "Pvr Tvr Dvr Ccp Ssp"

# table, operation, target shape, kinds, name of the file-number argument,
# renames "target<-source", target fields without a source "-field".
CONVERSIONS = [
    ("ChallengeContent", "AllAsMain", "DTOChallengeContent", ALL, None, ""),
    ("ChallengeCommon", "AllAsChallengeCommon", "DTOChallengeCommon", ALL, None, ""),
    ("ChallengeCommonDetail", "AllAsChallengeCommonDetail", "DTOChallengeCommonDetail", ALL, None, ""),
    ("ChallengeDaily", "AllAsChallengeDaily", "DTOChallengeDaily", NOT_MCP, None, ""),
    ("ChallengeDailyDetail", "AllAsChallengeDailyDetail", "DTOChallengeDailyDetail", NOT_MCP, None, ""),
    ("Tips", "AllAsTips", "DTOTips", ALL, None, ""),
    ("Work", "AllAsMain", "DTOWork", NOT_MCP, None, ""),
    ("Encore", "AllAsMain", "DTOWork", NOT_MCP, None,
     "-startAt encoreStartAt<-startAt encoreEndAt<-endAt encoreRate<-rate encoreCharaId<-charaId"),
    ("WorkStage", "AllAsMain", "DTOWorkStage", NOT_MCP, "workId", ""),
    ("EncoreStage", "AllAsMain", "DTOWorkStage", NOT_MCP, "workId", ""),
    ("WorkSkillPassive", "AllAsMain", "DTOWorkSkillPassive", NOT_MCP, "stageId", ""),
    ("EncoreSkillPassive", "AllAsMain", "DTOWorkSkillPassive", NOT_MCP, "stageId", ""),
    ("WorkPart", "AllAsMain", "DTOWorkPart", NOT_MCP, "stageId", ""),
    ("EncorePart", "AllAsMain", "DTOWorkPart", NOT_MCP, "stageId", ""),
    ("Lesson", "AllAsMain", "DTOLessonMain", LESSON_KINDS, None, ""),
    ("LessonMission", "AllAsMain", "DTOLessonMainMission", LESSON_KINDS, None, ""),
    ("LessonTalkTitle", "AllAsMain", "DTOLessonMainTalkTitle", LESSON_KINDS, "index", ""),
    ("LessonTalkPartner1", "AllAsMain", "DTOLessonMainTalkPartner1", LESSON_KINDS, "stageNo", "-distance"),
    ("Item", "AllAsItem", "DTOItem", NOT_MCP, None, ""),
    ("ShopItem", "AllAsItem", "DTOShopItem", NOT_MCP, None, "rewardId<-rewardGroupId"),
    ("MemoryStory", "AllAsPvr", "DTOEventPvrMemoryStory", "Tvr Prd Dvr Ccp Ssp", None, "-conditionStoryId6"),
    ("MemoryStory", "AllAsMain", "DTOMemoryStoryMain", "Tvr", None, "chapter<-chapterId"),
    ("SpecialCard", "AllAsPrd", "DTOEventPrdSpecialCard", "Pvr Tvr Dvr Ccp Bds Ssp", None, ""),
    ("SpecialCostume", "AllAsPvr", "DTOEventPvrSpecialCostume", "Tvr Prd Dvr Ccp Bds Ssp", None, ""),
    ("PointReward", "AllAsPvr", "DTOEventPvrPointReward", "Tvr Bds", None, ""),
    ("PointReward", "AllAsPvr", "DTOEventPvrPointReward", "Dvr Ccp Ssp", "scheduleId", ""),
    ("CharaGift", "AllAsPvr", "DTOEventPvrPointReward", "Prd", "charaId", ""),
    ("RankingReward", "AllAsPvr", "DTOEventPvrRankingReward", "Tvr Dvr Ccp Bds", None, ""),
    ("RankingReward", "AllAsPvr", "DTOEventPvrRankingReward", "Prd", "charaId", ""),
    ("RankingReward", "AllAsPvr", "DTOEventPvrRankingReward", "Ssp", "metaId", ""),
    ("Schedule", "AllAsDvr", "DTOEventDvrSchedule", "Dvr Ccp Ssp", None, ""),
    ("EncoreReward", "AllToCcp", "DTOEventCcpEncoreReward", "Bds Ssp", "encoreId", ""),
]

# Conversions also offered for one row (table, operation), for callers that
# find one row by key: the shop entries, which the shop's icons rebuild one
# by one on every change of the player's state.
ROW_CONVERSIONS = {("ShopItem", "AllAsItem")}

# The kind dispatch of the schedule accessor: operation, result shape,
# further arguments, then the cell of each kind: "Op Table" (call the
# conversion Op of the kind's Table), "All Table" (the kind's own rows),
# "Op Encore/Work" (isEncore picks the first table), "-" (an empty list). The
# file number of a numbered table is the argument named after the "@";
# "@term" is the schedule term of the point rewards.
DISPATCH = [
    ("ChallengeContentAll", "DTOChallengeContent", "", {k: "AllAsMain ChallengeContent" for k in KINDS}),
    ("ChallengeCommonAll", "DTOChallengeCommon", "", {k: "AllAsChallengeCommon ChallengeCommon" for k in KINDS}),
    ("ChallengeCommonDetailAll", "DTOChallengeCommonDetail", "",
     {k: "AllAsChallengeCommonDetail ChallengeCommonDetail" for k in KINDS}),
    ("ChallengeDailyAll", "DTOChallengeDaily", "",
     {k: "AllAsChallengeDaily ChallengeDaily" for k in NOT_MCP.split()}),
    ("ChallengeDailyDetailAll", "DTOChallengeDailyDetail", "",
     {k: "AllAsChallengeDailyDetail ChallengeDailyDetail" for k in NOT_MCP.split()}),
    ("TipsAll", "DTOTips", "", {k: "AllAsTips Tips" for k in KINDS}),
    ("WorkAll", "DTOWork", "bool isEncore", {k: "AllAsMain Encore/Work" for k in NOT_MCP.split()}),
    ("WorkStageAll", "DTOWorkStage", "int workId, bool isEncore",
     {k: "AllAsMain EncoreStage/WorkStage@workId" for k in NOT_MCP.split()}),
    ("WorkSkillPassiveAll", "DTOWorkSkillPassive", "int stageId, bool isEncore",
     {k: "AllAsMain EncoreSkillPassive/WorkSkillPassive@stageId" for k in NOT_MCP.split()}),
    ("WorkPartAll", "DTOWorkPart", "int workId, bool isEncore",
     {k: "AllAsMain EncorePart/WorkPart@workId" for k in NOT_MCP.split()}),
    ("LessonAll", "DTOLessonMain", "", {k: "AllAsMain Lesson" for k in LESSON_KINDS.split()}),
    ("LessonMissionAll", "DTOLessonMainMission", "", {k: "AllAsMain LessonMission" for k in LESSON_KINDS.split()}),
    ("LessonTalkTitleAll", "DTOLessonMainTalkTitle", "int index",
     {k: "AllAsMain LessonTalkTitle@index" for k in LESSON_KINDS.split()}),
    ("LessonTalkPartnerAll", "DTOLessonMainTalkPartner1", "int stageNo",
     {k: "AllAsMain LessonTalkPartner1@stageNo" for k in LESSON_KINDS.split()}),
    ("ItemAll", "DTOItem", "", {k: "AllAsItem Item" for k in NOT_MCP.split()}),
    ("ShopItemAll", "DTOShopItem", "", {k: "AllAsItem ShopItem" for k in NOT_MCP.split()}),
    ("StoryAll", "DTOEventPvrMemoryStory", "",
     {"Pvr": "All MemoryStory", **{k: "AllAsPvr MemoryStory" for k in "Tvr Prd Dvr Ccp Ssp".split()}}),
    ("SpecialCardAll", "DTOEventPrdSpecialCard", "",
     {"Prd": "All SpecialCard", **{k: "AllAsPrd SpecialCard" for k in "Pvr Tvr Dvr Ccp Bds Ssp".split()}}),
    ("SpecialCostumeAll", "DTOEventPvrSpecialCostume", "",
     {"Pvr": "All SpecialCostume", **{k: "AllAsPvr SpecialCostume" for k in "Tvr Prd Dvr Ccp Bds Ssp".split()}}),
    ("PointRewardAll", "DTOEventPvrPointReward", "int metaId",
     {"Pvr": "All PointReward", "Tvr": "AllAsPvr PointReward", "Prd": "AllAsPvr CharaGift@metaId",
      "Dvr": "AllAsPvr PointReward@term", "Ccp": "AllAsPvr PointReward@term", "Bds": "AllAsPvr PointReward",
      "Ssp": "AllAsPvr PointReward@term"}),
    ("RankingRewardAll", "DTOEventPvrRankingReward", "int metaId",
     {"Pvr": "All RankingReward", "Prd": "AllAsPvr RankingReward@metaId", "Ssp": "AllAsPvr RankingReward@metaId",
      **{k: "AllAsPvr RankingReward" for k in "Tvr Dvr Ccp Bds".split()}}),
    ("AllEncoreReward", "DTOEventCcpEncoreReward", "int encoreId",
     {"Ccp": "All EncoreReward@encoreId", "Bds": "AllToCcp EncoreReward@encoreId",
      "Ssp": "AllToCcp EncoreReward@encoreId"}),
    ("ScheduleAll", "DTOEventDvrSchedule", "",
     {"Dvr": "All Schedule", "Ccp": "AllAsDvr Schedule", "Ssp": "AllAsDvr Schedule"}),
    ("TeamPointRewardAll", "DTOEventTvrTeamPointReward", "", {"Tvr": "All TeamPointReward"}),
    ("RankingTeamRewardAll", "DTOEventTvrRankingTeamReward", "", {"Tvr": "All RankingTeamReward"}),
    ("TeamPlaystyleAll", "DTOEventTvrTeamPlaystyle", "", {"Tvr": "All TeamPlaystyle"}),
    ("TeamConversationAll", "DTOEventTvrTeamConversation", "", {"Tvr": "All TeamConversation"}),
    ("ChallengeBoardAll", "DTOEventMcpChallengeBoard", "", {"Mcp": "All ChallengeBoard"}),
    ("ChallengeBoardPanelAll", "DTOEventMcpChallengeBoardPanel", "int boardId",
     {"Mcp": "All ChallengeBoardPanel@boardId"}),
    ("RehearsalAll", "DTOEventPrdRehearsal", "", {"Prd": "All Rehearsal"}),
    ("CharaGiftAll", "DTOEventPrdCharaGift", "int charaId", {"Prd": "All CharaGift@charaId"}),
    ("RouletteOddsAll", "DTOEventPrdRouletteOdds", "int rehearsalId", {"Prd": "All RouletteOdds@rehearsalId"}),
    ("LotteryAll", "DTOEventDvrLottery", "", {"Dvr": "All Lottery"}),
]

EXPECTED_PER_KIND = {"Pvr": 30, "Tvr": 35, "Mcp": 7, "Prd": 33, "Dvr": 34, "Ccp": 33, "Bds": 26, "Ssp": 33}
HEADER_NOTE = "// Written by tools/event_tables_gen.py from its table description; do not edit.\n"


def split_words(name):
    words, word = [], ""
    for ch in name:
        if ch.isupper() and word:
            words.append(word)
            word = ""
        word += ch.lower()
    words.append(word)
    return words


def file_path_and_name(table):
    """FILE_PATH and FILE_NAME of a one-file table; FILE_PATH of a numbered one is both joined."""
    words = split_words(table)
    return "/".join(words[:-1]), words[-1]


def catalogue():
    pairs = []
    for line in TABLES.strip().splitlines():
        table, shapes = line.split()
        assert len(shapes) == 8, table
        for kind, shape in zip(KINDS, shapes):
            if shape != "-":
                pairs.append((kind, table, shape == "n"))
    return pairs


def lower_first(s):
    return s[0].lower() + s[1:]


def conversions_of(kind, table):
    return [c for c in CONVERSIONS if c[0] == table and kind in c[3].split()]


def target_fields(target):
    if target in TARGETS:
        return TARGETS[target].split()
    kind, table = target[len("DTOEvent"):len("DTOEvent") + 3], target[len("DTOEvent") + 3:]
    return [c for c, _ in columns(table, kind)]


def row_conversion(conv):
    """The name of a conversion's one-row form: AllAsItem -> AsItem."""
    return conv[1][len("All"):]


def conversion_body(kind, table, conv):
    _, op, target, _, arg, rules = conv
    renames, none = {}, set()
    for rule in rules.split():
        if rule.startswith("-"):
            none.add(rule[1:])
        else:
            t, s = rule.split("<-")
            renames[t] = s
    source = {c for c, _ in columns(table, kind)}
    lines = []
    for field in target_fields(target):
        if field in none:
            continue
        src = renames.get(field, field)
        if src in source:
            lines.append(f"    out.{field} = row.{src};")
    return lines


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def accessor_name(kind, table):
    return f"Event{kind}{table}MasterAccessor"


def gen_kind_header(kind, pairs):
    out = [HEADER_NOTE,
           f"// The tables of the {kind} event kind: for each its record (one CSV row,\n"
           "// fields as the columns in file order, key `id`), its container and its\n"
           "// accessor, which names the table's file below the event's folder and\n"
           "// carries the table's conversions into the common shapes.\n",
           "#pragma once\n\n#include <boost/describe.hpp>\n#include <string>\n#include <string_view>\n"
           "#include <vector>\n\n#include \"masterdata/csv_container.h\"\n#include \"masterdata/master_accessor.h\"\n"
           + "".join(f"#include \"masterdata/records/{r}.h\"\n" for r in ("challenge", "item", "lesson", "memory", "misc", "shop", "work"))
           + "\n"]
    targets = sorted({c[2] for _, t, _ in pairs for c in conversions_of(kind, t)})
    out.append("namespace DTO {\n\n")
    for target in targets:
        if target.startswith("DTOEvent") and not target.startswith(f"DTOEvent{kind}"):
            out.append(f"struct {target};\n")
    if any(t.startswith("DTOEvent") and not t.startswith(f"DTOEvent{kind}") for t in targets):
        out.append("\n")
    for _, table, _ in pairs:
        rec = f"DTOEvent{kind}{table}"
        c = columns(table, kind)
        out.append(f"struct {rec} {{\n")
        for name, t in c:
            default = " = 0" if t == "i" else (" = 0.0f" if t == "f" else "")
            out.append(f"  {TYPES[t]} {name}{default};\n")
        out.append("};\n")
        names = ", ".join(n for n, _ in c)
        out.append(f"BOOST_DESCRIBE_STRUCT({rec}, (), ({names}))\n")
        out.append(f"class {rec}Container : public Velmo::DTO::MasterDataContainer<int, {rec}> {{}};\n\n")
    out.append("}  // namespace DTO\n\nnamespace DTO::Accessor {\n\n")
    for _, table, numbered in pairs:
        acc, rec = accessor_name(kind, table), f"DTOEvent{kind}{table}"
        base = "EventSequenceMasterAccessor" if numbered else "EventMasterAccessor"
        out.append(f"class {acc}\n    : public Velmo::MasterData::{base}<{acc}, {rec}Container, {rec}> {{\n public:\n")
        path, name = file_path_and_name(table)
        if numbered:
            out.append(f"  static constexpr std::string_view FILE_PATH = \"{'/'.join(split_words(table))}\";\n")
        else:
            out.append(f"  static constexpr std::string_view FILE_PATH = \"{path}\";\n")
            out.append(f"  static constexpr std::string_view FILE_NAME = \"{name}\";\n")
        for conv in conversions_of(kind, table):
            arg = f", int {conv[4]}" if conv[4] else ""
            out.append(f"  std::vector<{conv[2]}> {conv[1]}(int eventId{arg});\n")
            if (table, conv[1]) in ROW_CONVERSIONS:
                out.append(f"  static {conv[2]} {row_conversion(conv)}(const {rec}& row);\n")
        if table == "Message":
            out.append("  // The message of that name in the UI language; the name itself when the\n"
                       "  // table has no row of that name.\n")
            out.append("  std::string GetMessage(int eventId, std::string_view messageId);\n")
        out.append("};\n\n")
    out.append("}  // namespace DTO::Accessor\n")
    return "".join(out)


def gen_kind_source(kind, pairs):
    out = [HEADER_NOTE, f"// The registry members and conversions of the {kind} event kind's tables.\n",
           f"#include \"masterdata/event/generated/event_tables_{kind.lower()}.h\"\n\n",
           "#include \"masterdata/event/event_message_lookup.h\"\n",
           "#include \"masterdata/event/event_tables.h\"\n",
           "#include \"masterdata/event/master_data_accessor_event_tables.h\"\n",
           "#include \"masterdata/master_data_registry.h\"\n\n",
           "namespace {\n// The tables find their event's folder through the schedule table.\n"
           "[[maybe_unused]] const bool kModuleResolver = (Velmo::MasterData::InstallEventModuleResolver(), true);\n"
           "}  // namespace\n\n",
           "namespace Velmo::Game {\n\n"]
    for _, table, _ in pairs:
        acc = accessor_name(kind, table)
        out.append(f"::DTO::Accessor::{acc}& MasterDataAccessorEventTables::event{kind}{table}() {{\n"
                   f"  return MasterDataRegistry::Member<::DTO::Accessor::{acc}>();\n}}\n\n")
    out.append("}  // namespace Velmo::Game\n\nnamespace DTO::Accessor {\n")
    for _, table, numbered in pairs:
        acc = accessor_name(kind, table)
        for conv in conversions_of(kind, table):
            arg = f", int {conv[4]}" if conv[4] else ""
            call = f"All(eventId, {conv[4]})" if conv[4] else "All(eventId)"
            body = conversion_body(kind, table, conv)
            if (table, conv[1]) in ROW_CONVERSIONS:
                out.append(f"\n{conv[2]} {acc}::{row_conversion(conv)}(const DTOEvent{kind}{table}& row) {{\n"
                           f"  {conv[2]} out;\n")
                out.append("\n".join(line[2:] for line in body) + "\n")
                out.append("  return out;\n}\n")
            out.append(f"\nstd::vector<{conv[2]}> {acc}::{conv[1]}(int eventId{arg}) {{\n"
                       f"  std::vector<DTOEvent{kind}{table}> rows = {call};\n"
                       f"  std::vector<{conv[2]}> list;\n  list.reserve(rows.size());\n"
                       f"  for (const auto& row : rows) {{\n    {conv[2]}& out = list.emplace_back();\n")
            out.append("\n".join(body) + "\n" if body else "    (void)row;\n    (void)out;\n")
            out.append("  }\n  return list;\n}\n")
        if table == "Message":
            out.append(f"\nstd::string {acc}::GetMessage(int eventId, std::string_view messageId) {{\n"
                       "  return Velmo::MasterData::EventMessageLookup(All(eventId), messageId);\n}\n")
    out.append("\n}  // namespace DTO::Accessor\n")
    return "".join(out)


def gen_registry(pairs):
    out = [HEADER_NOTE,
           "// The registry members of the event tables: the event schedule and, for\n"
           "// every event kind and table, `event` + kind + table. `MasterDataAccessor`\n"
           "// derives from this struct (`MasterDataAccessor::eventPvrWork().All(id)`).\n"
           "// The accessor classes are only declared here, so that every reader of\n"
           "// the registry does not parse all the event tables: a file that uses an\n"
           "// event table includes its kind's header (or masterdata/event/event_tables.h).\n"
           "#pragma once\n\n#include \"masterdata/event/event_manager_master_accessor.h\"\n"]
    out.append("\nnamespace DTO::Accessor {\n")
    for kind, table, _ in pairs:
        out.append(f"class {accessor_name(kind, table)};\n")
    out.append("}  // namespace DTO::Accessor\n")
    out.append("\nnamespace Velmo::Game {\n\nstruct MasterDataAccessorEventTables {\n"
               "  static ::DTO::Accessor::EventManagerMasterAccessor& eventManager();\n")
    for kind, table, _ in pairs:
        out.append(f"  static ::DTO::Accessor::{accessor_name(kind, table)}& event{kind}{table}();\n")
    out.append("};\n\n}  // namespace Velmo::Game\n")
    return "".join(out)


def gen_list(pairs):
    out = [HEADER_NOTE,
           "// Every event (kind, table) pair as an X-macro, one list per kind and one\n"
           "// of all: FILE(Kind, Table, \"file/key/below/the/event/folder\") for a\n"
           "// one-file table, NUMBERED(Kind, Table, \"folder/of/the/numbered/files\").\n"
           "// Tests and fixture builders expand them; nothing in the client does.\n#pragma once\n\n"]
    for kind in KINDS:
        out.append(f"#define VELMO_EVENT_TABLES_{kind.upper()}(FILE, NUMBERED) \\\n")
        lines = []
        for k, table, numbered in pairs:
            if k != kind:
                continue
            key = "/".join(split_words(table))
            lines.append(f"  {'NUMBERED' if numbered else 'FILE'}({kind}, {table}, \"{key}\")")
        out.append(" \\\n".join(lines) + "\n\n")
    out.append("#define VELMO_EVENT_TABLES(FILE, NUMBERED) \\\n")
    out.append(" \\\n".join(f"  VELMO_EVENT_TABLES_{k.upper()}(FILE, NUMBERED)" for k in KINDS) + "\n")
    return "".join(out)


def parse_cell(cell):
    op, rest = cell.split(" ")
    number = None
    if "@" in rest:
        rest, number = rest.split("@")
    tables = rest.split("/")
    return op, tables, number


def dispatch_decl(entry):
    name, result, args, _ = entry
    a = f", {args}" if args else ""
    return f"  std::vector<::DTO::{result}> {name}(int eventId{a});\n"


def gen_dispatch_header():
    out = [HEADER_NOTE,
           "// The table questions of the event schedule accessor by event kind: each\n"
           "// finds the event's kind, reads that kind's table through its accessor\n"
           "// (converted where a common shape exists) and hands out a new list in one\n"
           "// shape for every kind; an event without a kind, or a kind without the\n"
           "// table, gets an empty list.\n//\n"
           "// The kind records are only declared here; a caller of a question that\n"
           "// answers in a kind's own shape includes that kind's header.\n#pragma once\n\n#include <optional>\n#include <vector>\n\n"
           "#include \"masterdata/event/event_type.h\"\n#include \"masterdata/records/challenge.h\"\n"
           "#include \"masterdata/records/item.h\"\n#include \"masterdata/records/lesson.h\"\n"
           "#include \"masterdata/records/memory.h\"\n#include \"masterdata/records/misc.h\"\n"
           "#include \"masterdata/records/shop.h\"\n#include \"masterdata/records/work.h\"\n\n"
           "namespace DTO {\n" + "".join(f"struct {r};\n" for r in sorted({e[1] for e in DISPATCH if e[1].startswith("DTOEvent")})) + "}  // namespace DTO\n\n"
           "namespace DTO::Accessor {\n\nclass EventTableDispatch {\n public:\n"]
    for entry in DISPATCH:
        out.append(dispatch_decl(entry))
    out.append("\n protected:\n  ~EventTableDispatch() = default;\n\n"
               "  // The schedule term whose point-reward file a Dvr, Ccp or Ssp event reads\n"
               "  // for `metaId`; none when the event has no term to fall back on.\n"
               "  std::optional<int> PointRewardTerm(int eventId, int metaId);\n};\n\n"
               "}  // namespace DTO::Accessor\n")
    return "".join(out)


def gen_dispatch_source():
    out = [HEADER_NOTE, "// The kind dispatch of the event schedule accessor.\n",
           "#include \"masterdata/event/generated/event_dispatch.h\"\n\n"
           "#include \"masterdata/event/event_tables.h\"\n#include \"masterdata/master_data_accessor.h\"\n\n"
           "namespace DTO::Accessor {\n\nusing Velmo::Game::MasterDataAccessor;\n"
           "using EnumList::EventType;\n"]
    for name, result, args, cells in DISPATCH:
        a = f", {args}" if args else ""
        out.append(f"\nstd::vector<::DTO::{result}> EventTableDispatch::{name}(int eventId{a}) {{\n")
        out.append("  switch (MasterDataAccessor::eventManager().GetType(eventId)) {\n")
        for kind in KINDS:
            if kind not in cells:
                continue
            op, tables, number = parse_cell(cells[kind])
            out.append(f"    case EventType::{kind}:")
            pre = ""
            if number == "term":
                out.append(" {\n      std::optional<int> term = PointRewardTerm(eventId, metaId);\n"
                           "      if (!term) return {};\n")
                pre = "      return "
                call_args = "eventId, *term"
            else:
                out.append("\n")
                pre = "      return "
                call_args = f"eventId, {number}" if number else "eventId"

            def call(table):
                return f"MasterDataAccessor::event{kind}{table}().{op}({call_args})"
            if len(tables) == 2:
                out.append(f"{pre}isEncore ? {call(tables[0])}\n                      : {call(tables[1])};\n")
            else:
                out.append(f"{pre}{call(tables[0])};\n")
            if number == "term":
                out.append("    }\n")
        out.append("    default:\n      return {};\n  }\n}\n")
    out.append("\n}  // namespace DTO::Accessor\n")
    return "".join(out)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    pairs = catalogue()
    per_kind = {k: sum(1 for p in pairs if p[0] == k) for k in KINDS}
    assert per_kind == EXPECTED_PER_KIND, per_kind
    assert len(pairs) == 231 and sum(1 for p in pairs if p[2]) == 72, len(pairs)
    for conv in CONVERSIONS:
        for kind in conv[3].split():
            assert any(p[0] == kind and p[1] == conv[0] for p in pairs), (kind, conv)
    base = os.path.join(root, "masterdata", "event")
    for kind in KINDS:
        mine = [p for p in pairs if p[0] == kind]
        write(os.path.join(base, "generated", f"event_tables_{kind.lower()}.h"), gen_kind_header(kind, mine))
        write(os.path.join(base, "generated", f"event_tables_{kind.lower()}.cpp"), gen_kind_source(kind, mine))
    write(os.path.join(base, "master_data_accessor_event_tables.h"), gen_registry(pairs))
    write(os.path.join(base, "generated", "event_table_list.h"), gen_list(pairs))
    write(os.path.join(base, "generated", "event_dispatch.h"), gen_dispatch_header())
    write(os.path.join(base, "generated", "event_dispatch.cpp"), gen_dispatch_source())


if __name__ == "__main__":
    main()
