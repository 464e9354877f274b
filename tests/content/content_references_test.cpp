// The tables of the content set name one another by id: a card its member,
// series, skill and rarity; a lesson stage its chapter, partners, story,
// rewards and missions; a gacha its draw options, bundles and odds; a shop
// row its reward; a reward the row of its kind. Every id named exists, and
// the texts the rows name are in their message tables.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "masterdata/catalogue/catalogue.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "tests/content/content_test_support.h"

namespace {

using namespace Velmo::Testing;
using Velmo::Game::MasterDataAccessor;
using MessageMaster = ::DTO::Accessor::MessageMasterAccessor;

// Collects the distinct ids of any table whose rows have an int `id`. Repeated ids merge, so the
// size of the set counts different ids, not rows. The tests build such a set once and then check
// many references against it.
template <class Row>
std::set<int> Ids(const std::vector<Row>& rows) {
  std::set<int> ids;
  for (const Row& row : rows) ids.insert(row.id);
  return ids;
}

// A reward group has no row of its own: it is the set of `rewardGroup` rows sharing a `groupId`. A
// group therefore exists once one row carries its number, and the set keeps that number once
// however many rewards the group holds.
std::set<int> RewardGroups() {
  std::set<int> groups;
  for (const auto& row : MasterDataAccessor::rewardGroup().All()) groups.insert(row.groupId);
  return groups;
}

// Whether the master row a reward of that kind names exists.
bool RewardTargetExists(int type, int masterId) {
  // Each kind has its own table, and the same `masterId` can mean different rows in different
  // tables, so the kind picks the table before the id is looked up. A lookup whose row has id 0
  // counts as not found. A kind without a case is reported as missing, so a new kind fails these
  // tests until its table is added here.
  switch (type) {
    case 1: return MasterDataAccessor::currency().Find(masterId).id != 0;
    case 2: return MasterDataAccessor::card().Find(masterId).id != 0;
    case 3: return MasterDataAccessor::point().Find(masterId).id != 0;
    case 4: return MasterDataAccessor::item().Find(masterId).id != 0;
    case 5: return MasterDataAccessor::ticket().Find(masterId).id != 0;
    case 6: return MasterDataAccessor::costume().Find(masterId).id != 0;
    case 9: return MasterDataAccessor::inventory().Find(masterId).id != 0;
    case 13:  // an event's own item: of some event of the schedule
      // The reward carries only the item's id and not its event, so the items of each scheduled
      // event are searched and the first match is enough.
      for (const auto& event : MasterDataAccessor::eventManager().All()) {
        for (const auto& item : MasterDataAccessor::eventManager().ItemAll(event.id))
          if (item.id == masterId) return true;
      }
      return false;
    case 14: return MasterDataAccessor::emblem().Find(masterId).id != 0;
    default: return false;
  }
}

// Looks the text up by its message name and, like the row lookups, takes id 0 as not found. Tables
// that hold a message number instead need the integer form of `GetDTOMessage`, as the gacha
// descriptions do.
bool HasMessage(const std::string& name) { return MessageMaster::GetDTOMessage(name).id != 0; }

TEST_F(ContentTablesTest, CardsNameTheirMemberSeriesSkillAndRarityAndCoverEveryRarityAndAttribute) {
  const auto cards = MasterDataAccessor::card().All();
  ASSERT_FALSE(cards.empty());
  // The bounds below apply to distinct member ids, from 8 to 12 inclusive.
  const std::set<int> members = Ids(MasterDataAccessor::chara().All());
  EXPECT_GE(members.size(), 8u);
  EXPECT_LE(members.size(), 12u);
  // Pairs of (rarity, attribute), in that order, filled by the card loop and read afterwards to
  // find combinations no card has.
  std::set<std::pair<int, int>> kinds;
  for (const auto& card : cards) {
    SCOPED_TRACE("card " + std::to_string(card.id));
    EXPECT_TRUE(members.count(card.charaId));
    EXPECT_NE(MasterDataAccessor::cardSeries().Find(card.seriesId).id, 0);
    EXPECT_NE(MasterDataAccessor::cardRarity().Find(card.rarity).id, 0);
    EXPECT_NE(MasterDataAccessor::attribute().Find(card.attribute).id, 0);
    const auto skill = MasterDataAccessor::cardSkill().Find(card.skillId);
    // Fatal, because the message and item fields read next mean something only on a skill that was
    // found. It ends the whole test, so later cards go unchecked until this one is mended.
    ASSERT_NE(skill.id, 0);
    EXPECT_TRUE(HasMessage(skill.message));
    // A skill may use fewer than three items; 0 marks an unused slot and is not looked up.
    for (int item : {skill.itemId1, skill.itemId2, skill.itemId3})
      if (item != 0) {
        EXPECT_NE(MasterDataAccessor::item().Find(item).id, 0) << "skill item " << item;
      }
    kinds.emplace(card.rarity, card.attribute);
    // Its potential: one board per depth of its rarity, every piece there.
    const auto rarity = MasterDataAccessor::cardRarity().Find(card.rarity);
    // Counts the boards that match the card in both rarity and attribute. With a `maxDepth` of 5,
    // exactly five rows must match: a missing board and a surplus one both fail. Unlike item
    // slots, the five piece slots have no empty value, so a 0 there is looked up as well.
    int boards = 0;
    for (const auto& board : MasterDataAccessor::cardCharmBoard().All()) {
      if (board.rarity != card.rarity || board.attribute != card.attribute) continue;
      ++boards;
      for (int piece : {board.pieceId1, board.pieceId2, board.pieceId3, board.pieceId4, board.pieceId5})
        EXPECT_NE(MasterDataAccessor::cardCharmPiece().Find(piece).id, 0) << "piece " << piece;
    }
    EXPECT_EQ(boards, rarity.maxDepth);
  }
  // Runs through the full product of rarities and attributes, so a newly added rarity needs a card
  // in each attribute. The pair is looked up rarity first, as it was stored, while
  // `GetExceedMaterial` takes the attribute first.
  for (int r : Ids(MasterDataAccessor::cardRarity().All()))
    for (int a : Ids(MasterDataAccessor::attribute().All())) {
      EXPECT_TRUE(kinds.count({r, a})) << "no card of rarity " << r << " and attribute " << a;
      // The limit-break material and the sale yield of that kind.
      EXPECT_EQ(Velmo::MasterData::Lookups::Item::GetExceedMaterial(a, r).type, "Flower");
    }
  for (const auto& piece : MasterDataAccessor::cardCharmPiece().All())
    for (int item : {piece.itemId1, piece.itemId2, piece.itemId3})
      if (item != 0) {
        EXPECT_NE(MasterDataAccessor::item().Find(item).id, 0) << "piece " << piece.id;
      }
  for (const auto& reward : MasterDataAccessor::cardCharmReward().All()) {
    const auto card = MasterDataAccessor::card().Find(reward.cardId);
    // The card must be found before its `charaId` can serve as half of the voice key below.
    ASSERT_NE(card.id, 0) << "charm reward " << reward.id;
    // Kind 8 is a member's voice, found by member and voice id together. `RewardTargetExists`
    // takes only one id and has no case for it, so it is checked here.
    if (reward.rewardType4 == 8) {
      EXPECT_NE(MasterDataAccessor::memoryVoice().Find(card.charaId, reward.masterId4).id, 0);
    }
  }
  // The first board is open before any limit break: depth 1 is locked
  // only when it lies beyond exceed + boards - MAX_TALENT.
  const int maxTalent = std::stoi(MasterDataAccessor::constant().Find(3).value);
  // With no limit break yet, `exceed` is 0 and the open depth is boards minus the constant. Five
  // boards against a constant of 4 leave 1, so the first board opens; four boards would leave 0
  // and lock it.
  for (const auto& rarity : MasterDataAccessor::cardRarity().All()) EXPECT_GE(rarity.maxDepth - maxTalent, 1);
}

TEST_F(ContentTablesTest, EveryMemberHasLevelsLinesVoicesAndStories) {
  for (const auto& member : MasterDataAccessor::chara().All()) {
    SCOPED_TRACE("member " + std::to_string(member.id));
    EXPECT_TRUE(HasMessage(member.name));
    // One level row per level up to the member's limit: a limit of 50 needs exactly 50 rows.
    EXPECT_EQ(static_cast<int>(MasterDataAccessor::charaLevel().All(member.id).size()), member.levelUpperLimit);
    EXPECT_FALSE(MasterDataAccessor::charaConciergeHome().All(member.id).empty());
    EXPECT_FALSE(MasterDataAccessor::memoryVoice().All(member.id).empty());
    // A member may have no stories, in which case these loops check nothing; the home lines and
    // voices above must not be empty.
    for (const auto& story : MasterDataAccessor::memoryStoryChara().All(member.id))
      EXPECT_TRUE(RewardGroups().count(story.rewardGroupId)) << "story " << story.id;
    for (const auto& story : MasterDataAccessor::memoryStoryCard().All(member.id))
      EXPECT_EQ(MasterDataAccessor::card().Find(story.cardId).charaId, member.id) << "story " << story.id;
  }
}

TEST_F(ContentTablesTest, LessonStagesNameTheirChapterPartnersStoryRewardsMissionsAndTalks) {
  const std::set<int> groups = RewardGroups();
  const auto stages = MasterDataAccessor::lessonMain().All();
  ASSERT_FALSE(stages.empty());
  int expected = 1;
  for (const auto& stage : stages) {
    SCOPED_TRACE("main stage " + std::to_string(stage.id));
    // A stage opens when the one numbered before it is cleared.
    EXPECT_EQ(stage.id, expected++);
    const auto chapter = MasterDataAccessor::lessonMainChapter().Find(stage.chapterId);
    ASSERT_NE(chapter.id, 0);
    // A chapter with `unlockWorkId` 0 waits for no work. Otherwise both the work and the required
    // level of that same work must exist, so the stage lookup takes the pair.
    if (chapter.unlockWorkId != 0) {
      EXPECT_NE(MasterDataAccessor::work().Find(chapter.unlockWorkId).id, 0);
      EXPECT_NE(MasterDataAccessor::workStage().Find(chapter.unlockWorkId, chapter.workStageLevel).id, 0);
    }
    if (stage.storyId != 0) {
      EXPECT_NE(MasterDataAccessor::memoryStoryMain().Find(stage.storyId).id, 0);
    }
    EXPECT_TRUE(groups.count(stage.rewardGroupId));
    EXPECT_TRUE(RewardTargetExists(stage.rewardTypeId, stage.masterId));
    EXPECT_TRUE(HasMessage(stage.title));
    for (int slot : stage.MissionSlots())
      EXPECT_NE(MasterDataAccessor::lessonMainMission().Find(stage.GetMissionId(slot)).id, 0);
    // The talk tables are keyed by `stageId`, a separate field from the `id` whose sequence is
    // checked above.
    EXPECT_FALSE(MasterDataAccessor::lessonMainTalkTitle().All(stage.stageId).empty());
    for (int slot = 1; slot <= 3; ++slot) {
      if (stage.GetCharaId(slot) == 0) continue;
      EXPECT_NE(MasterDataAccessor::chara().Find(stage.GetCharaId(slot)).id, 0);
      // `partner` is a row count, not a row. Each partner slot has its own talk table, so a stage
      // that fills slot 2 must have lines in the second table; lines in the first do not count for
      // it.
      const auto& partner = slot == 1   ? MasterDataAccessor::lessonMainTalkPartner1().All(stage.stageId).size()
                            : slot == 2 ? MasterDataAccessor::lessonMainTalkPartner2().All(stage.stageId).size()
                                        : MasterDataAccessor::lessonMainTalkPartner3().All(stage.stageId).size();
      EXPECT_GT(partner, 0u) << "partner " << slot;
    }
  }
  std::set<int> openDays;
  for (const auto& chapter : MasterDataAccessor::lessonDailyChapter().All()) {
    const int days[] = {chapter.sunday,   chapter.monday, chapter.tuesday, chapter.wednesday,
                        chapter.thursday, chapter.friday, chapter.saturday};
    // Gathers the open weekdays over all chapters as indices, Sunday 0 to Saturday 6. One chapter
    // open on Sunday and Monday adds 0 and 1, and the others must supply 2 to 6; overlapping days
    // merge.
    for (int d = 0; d < 7; ++d)
      if (days[d] == 1) openDays.insert(d);
  }
  EXPECT_EQ(openDays.size(), 7u) << "a daily lesson every day of the week";
  for (const auto& stage : MasterDataAccessor::lessonDaily().All()) {
    SCOPED_TRACE("daily stage " + std::to_string(stage.id));
    EXPECT_NE(MasterDataAccessor::lessonDailyChapter().Find(stage.chapterId).id, 0);
    EXPECT_NE(MasterDataAccessor::chara().Find(stage.charaId1).id, 0);
    EXPECT_TRUE(groups.count(stage.rewardGroupId));
    EXPECT_FALSE(MasterDataAccessor::lessonDailyTalkPartner1().All(stage.stageId).empty());
  }
  // The tutorial's list: the story stages 1 and 3 around lesson 2, which
  // the tutorial plays, all on the same turns; the stories are rows of the
  // tutorial's story table.
  const auto tutorial = MasterDataAccessor::tutorialLesson().All();
  // Fatal, since the checks below index entries 0 to 2 directly.
  ASSERT_EQ(tutorial.size(), 3u);
  // The detail rows are counted over the whole table, not per lesson, so all three lessons must
  // have that count as their limit.
  for (const auto& lesson : tutorial)
    EXPECT_EQ(static_cast<int>(MasterDataAccessor::tutorialLessonDetail().All().size()), lesson.turnLimit);
  EXPECT_NE(MasterDataAccessor::tutorialStory().Find(tutorial[0].storyId).id, 0);
  EXPECT_EQ(tutorial[1].storyId, 0);
  EXPECT_NE(MasterDataAccessor::tutorialStory().Find(tutorial[2].storyId).id, 0);
  for (const auto& card : MasterDataAccessor::tutorialCard().All())
    EXPECT_NE(MasterDataAccessor::card().Find(card.cardId).id, 0) << "tutorial card " << card.id;
  // The two ids point into different tables: the first to a tutorial card, the second straight to
  // a card of the main table.
  for (const auto& slot : MasterDataAccessor::tutorialDeckLesson().All()) {
    EXPECT_NE(MasterDataAccessor::tutorialCard().Find(slot.tutorialCardId).id, 0);
    EXPECT_NE(MasterDataAccessor::card().Find(slot.tutorialViewCardId).id, 0);
  }
}

TEST_F(ContentTablesTest, RewardsNameRowsOfTheirKind) {
  const std::set<int> rewards = Ids(MasterDataAccessor::reward().All());
  // This loop and the next complete the chain from group to reward to target row. The other tests
  // can therefore stop once a group id is known to exist.
  for (const auto& row : MasterDataAccessor::rewardGroup().All()) EXPECT_TRUE(rewards.count(row.rewardId));
  for (const auto& reward : MasterDataAccessor::reward().All())
    EXPECT_TRUE(RewardTargetExists(reward.rewardTypeId, reward.masterId)) << "reward " << reward.id;
  for (const auto& kind : MasterDataAccessor::rewardType().All()) EXPECT_TRUE(HasMessage(kind.name));
  const std::set<int> groups = RewardGroups();
  for (const auto& present : MasterDataAccessor::rewardSchedule().All()) {
    EXPECT_TRUE(groups.count(present.rewardGroupId));
    EXPECT_NE(MasterDataAccessor::reason().Find(present.reasonId).id, 0);
  }
  for (const auto& bonus : MasterDataAccessor::loginBonus().All()) {
    SCOPED_TRACE("login bonus " + std::to_string(bonus.id));
    const auto days = MasterDataAccessor::loginBonusReward().All(bonus.id);
    // A birthday bonus has a single reward day; every other type has seven.
    EXPECT_EQ(days.size(), bonus.type == "Birthday" ? 1u : 7u);
    for (const auto& day : days) EXPECT_TRUE(groups.count(day.rewardGroupId)) << "day " << day.day;
    // Only the daily and beginner bonuses talk.
    if (bonus.type != "Daily" && bonus.type != "Beginner") continue;
    ASSERT_FALSE(MasterDataAccessor::loginBonusSetting().All(bonus.id).empty());
    for (const auto& talk : MasterDataAccessor::loginBonusSetting().All(bonus.id))
      EXPECT_NE(MasterDataAccessor::chara().Find(talk.charaId1).id, 0);
  }
  // Missions name their content by its type string, not by id, so the types are gathered before
  // the three mission tables are checked against them.
  std::set<std::string> contents;
  for (const auto& content : MasterDataAccessor::challengeContent().All()) {
    contents.insert(content.type);
    EXPECT_TRUE(HasMessage(content.description));
  }
  for (const auto& mission : MasterDataAccessor::challengeBeginner().All())
    EXPECT_TRUE(contents.count(mission.challengeContentType));
  for (const auto& mission : MasterDataAccessor::challengeDaily().All())
    EXPECT_TRUE(contents.count(mission.challengeContentType));
  for (const auto& mission : MasterDataAccessor::challengeCommon().All())
    EXPECT_TRUE(contents.count(mission.challengeContentType));
  for (const auto& step : MasterDataAccessor::challengeBeginnerDetail().All()) {
    EXPECT_NE(MasterDataAccessor::challengeBeginner().Find(step.challengeBeginnerId).id, 0);
    EXPECT_TRUE(groups.count(step.rewardGroupId));
  }
  for (const auto& step : MasterDataAccessor::challengeDailyDetail().All()) {
    EXPECT_NE(MasterDataAccessor::challengeDaily().Find(step.challengeDailyId).id, 0);
    EXPECT_TRUE(groups.count(step.rewardGroupId));
  }
  for (const auto& step : MasterDataAccessor::challengeCommonDetail().All()) {
    EXPECT_NE(MasterDataAccessor::challengeCommon().Find(step.challengeCommonId).id, 0);
    EXPECT_TRUE(groups.count(step.rewardGroupId));
  }
}

TEST_F(ContentTablesTest, GachasNameTheirDrawOptionsBundlesAndOddsAndTheShopItsRewards) {
  const auto gachas = MasterDataAccessor::gacha().All();
  ASSERT_GE(gachas.size(), 2u);
  for (const auto& gacha : gachas) {
    SCOPED_TRACE("gacha " + std::to_string(gacha.id));
    EXPECT_TRUE(HasMessage(gacha.name));
    // The description column holds a message number as text, unlike the name, which is a message
    // name. Text that does not start with a number makes `std::stoi` throw, which fails the test.
    EXPECT_NE(MessageMaster::GetDTOMessage(std::stoi(gacha.description)).id, 0);
    // A common shape for the draw options of the four tables, so that one loop can check them all.
    // Friend gachas are paid in friend points and have no ticket, so their ticket id is set to 0.
    struct Option {
      int bundleId, specialBundleId, ticketId, price;
    };
    std::vector<Option> options;
    if (gacha.type == "Friend") {
      for (const auto& o : MasterDataAccessor::gachaFriend().All(gacha.id))
        options.push_back({o.bundleId, o.specialBundleId, 0, o.friendPoint});
    } else {
      // Counts the rows in the table of the gacha's own kind, then collects from all three tables.
      // The sizes agree only if the other two have none: a beginner gacha with two rows of its own
      // and a stray one among the common rows gives 3 against 2.
      const auto rows = gacha.type == "Tutorial"   ? MasterDataAccessor::gachaTutorial().All(gacha.id).size()
                        : gacha.type == "Beginner" ? MasterDataAccessor::gachaBeginner().All(gacha.id).size()
                                                   : MasterDataAccessor::gachaCommon().All(gacha.id).size();
      for (const auto& o : MasterDataAccessor::gachaTutorial().All(gacha.id))
        options.push_back({o.bundleId, o.specialBundleId, o.ticketId, o.price});
      for (const auto& o : MasterDataAccessor::gachaBeginner().All(gacha.id))
        options.push_back({o.bundleId, o.specialBundleId, o.ticketId, o.price});
      for (const auto& o : MasterDataAccessor::gachaCommon().All(gacha.id))
        options.push_back({o.bundleId, o.specialBundleId, o.ticketId, o.price});
      EXPECT_EQ(options.size(), rows) << "options only in the table of the gacha's kind";
    }
    ASSERT_FALSE(options.empty());
    // Only this gacha's bundles, so an option that names another gacha's bundle fails even though
    // that bundle exists.
    const std::set<int> bundles = Ids(MasterDataAccessor::gachaBundle().All(gacha.id));
    for (const Option& option : options) {
      EXPECT_GE(option.price, 0);
      if (option.ticketId != 0) {
        EXPECT_NE(MasterDataAccessor::ticket().Find(option.ticketId).id, 0);
      }
      for (int bundle : {option.bundleId, option.specialBundleId}) {
        if (bundle == 0) continue;
        EXPECT_TRUE(bundles.count(bundle)) << "bundle " << bundle;
        // The rarity rates of a bundle are percentages that must add up to 100, such as 85, 12 and
        // 3. The small tolerance absorbs float rounding.
        float total = 0;
        for (const auto& rarity : MasterDataAccessor::gachaOddsRarity().All(bundle)) total += rarity.rate;
        EXPECT_NEAR(total, 100.0f, 0.001f) << "bundle " << bundle;
        const auto cards = MasterDataAccessor::gachaOddsReward().All(bundle);
        EXPECT_FALSE(cards.empty()) << "bundle " << bundle;
        // The odds row repeats the card's rarity, and the copy must agree with the card table.
        for (const auto& card : cards) EXPECT_EQ(MasterDataAccessor::card().Find(card.masterId).rarity, card.rarity);
      }
    }
  }
  const std::set<int> rewards = Ids(MasterDataAccessor::reward().All());
  for (const auto& row : MasterDataAccessor::shopItem().All()) {
    EXPECT_TRUE(rewards.count(row.rewardId)) << "shop item " << row.id;
    EXPECT_GT(row.price, 0);
  }
  for (const auto& row : MasterDataAccessor::shopCostume().All()) EXPECT_TRUE(rewards.count(row.rewardId));
  // Inventory and point rows name their target directly, without a reward row between, so they are
  // looked up in their own tables.
  for (const auto& row : MasterDataAccessor::shopInventory().All())
    EXPECT_NE(MasterDataAccessor::inventory().Find(row.masterId).id, 0);
  for (const auto& row : MasterDataAccessor::shopPoint().All())
    EXPECT_NE(MasterDataAccessor::point().Find(row.pointId).id, 0);
  for (const auto& exchange : MasterDataAccessor::shopExchange().All()) {
    EXPECT_NE(MasterDataAccessor::item().Find(exchange.itemId).id, 0);
    const auto trades = MasterDataAccessor::shopExchangeDetail().All(exchange.id);
    EXPECT_FALSE(trades.empty());
    for (const auto& trade : trades) {
      EXPECT_GT(trade.cost, 0);
      // A trade carries kind and id itself, so it goes through the same check as a reward row.
      EXPECT_TRUE(RewardTargetExists(trade.rewardTypeId, trade.masterId)) << "trade " << trade.id;
    }
  }
}

TEST_F(ContentTablesTest, WorksHaveTheirLevelsPartsAndPartSkills) {
  const std::set<int> groups = RewardGroups();
  const auto works = MasterDataAccessor::work().All();
  ASSERT_FALSE(works.empty());
  for (const auto& work : works) {
    SCOPED_TRACE("work " + std::to_string(work.id));
    EXPECT_TRUE(HasMessage(work.name));
    const auto levels = MasterDataAccessor::workStage().All(work.id);
    // A work needs at least as many levels as its `nextUnlockLevel`: a value of 5 with four rows
    // would ask for a level that is not there.
    ASSERT_GE(static_cast<int>(levels.size()), work.nextUnlockLevel);
    // Starts again for each work. Scores must rise strictly in table order and the first must be
    // above 0, so 100, 250, 250 fails at the third level.
    int previous = 0;
    for (const auto& level : levels) {
      EXPECT_GT(level.score, previous) << "level " << level.id;
      previous = level.score;
      EXPECT_TRUE(groups.count(level.rewardGroupId));
    }
    EXPECT_FALSE(MasterDataAccessor::workPart().All(work.id).empty());
    for (const auto& skill : MasterDataAccessor::workSkillPassive().All(work.id))
      for (int member : {skill.charaId1, skill.charaId2, skill.charaId3, skill.charaId4})
        if (member != 0) {
          EXPECT_NE(MasterDataAccessor::chara().Find(member).id, 0);
        }
  }
}

}  // namespace
