// The conversions of kind tables into the common shapes: field tables per
// family, texts without a source unset and apart from empty ones, and lists
// that are independent copies.
#include "event_test_support.h"

namespace {

using Velmo::Game::MasterDataAccessor;

// Events 1 to 4 are a pvr, a ccp, a tvr and a bds event with the folders m1 to m4, so a test picks
// a kind by the event id it passes and writes only the tables it is going to read.
class EventConversionTest : public EventMasterTest {
 protected:
  void SetUp() override {
    EventMasterTest::SetUp();
    // The fourth value of a row names the event's folder: "2,ccp,0,m2" sends reads for event 2 to
    // the files under event/m2. The cells after it stay empty because no conversion here needs a
    // term.
    WriteTable("event/manager", ScheduleHeader() +
                                    "1,pvr,0,m1,,,,,,,,,,,\n2,ccp,0,m2,,,,,,,,,,,\n"
                                    "3,tvr,0,m3,,,,,,,,,,,\n4,bds,0,m4,,,,,,,,,,,\n");
  }
};

TEST_F(EventConversionTest, ChallengeAndTipsRowsKeepTheirColumnsAndLeaveHowtoUnset) {
  WriteTable("event/m1/challenge/content",
             "id,type,description,transition,categoryText,categoryColor,showNameByCondition\n"
             "3,login,desc,,cat,red,1\n1,play,d2,t,c,blue,0\n");
  // This goes straight to the pvr accessor, without the dispatch by kind that Events() does; the
  // argument is still the event id, not a row id.
  std::vector<DTO::DTOChallengeContent> rows = MasterDataAccessor::eventPvrChallengeContent().AllAsMain(1);
  ASSERT_EQ(rows.size(), 2u);
  // The file lists id 3 before id 1, so these two checks also pin that rows come back in file
  // order and are not sorted by id.
  EXPECT_EQ(rows[0].id, 3);
  EXPECT_EQ(rows[1].id, 1);
  EXPECT_EQ(rows[0].type, "login");
  EXPECT_EQ(rows[0].categoryColor, "red");
  EXPECT_EQ(rows[0].showNameByCondition, 1);
  EXPECT_FALSE(rows[0].howto.IsSet());
  EXPECT_FALSE(rows[0].transition.IsSet());  // an empty cell is no value
  EXPECT_TRUE(rows[1].transition.IsSet());

  WriteTable("event/m1/tips", "id,pageKey,image,description\n1,page,img,text\n");
  // The row is copied out of the temporary list and so outlives it. On an empty list at(0) throws,
  // which fails the test instead of reading past the end.
  DTO::DTOTips tip = Events().TipsAll(1).at(0);
  EXPECT_EQ(tip.pageKey, "page");
  EXPECT_EQ(tip.description, "text");
}

TEST_F(EventConversionTest, WorkRowsGiveDTOWorkWithTheEncoreFieldsUnset) {
  WriteTable("event/m1/work",
             "id,type,hasMovie,movieName,encountPassId,name,image,icon,bg,expireTime\n"
             "5,2,1,movie,77,work,9,ic,bg1,30\n");
  // The bds file gets the same movie cells as the pvr one, so the different results below can only
  // come from the kind's own field table.
  WriteTable("event/m4/work", "id,type,hasMovie,movieName,name\n5,2,1,movie,work\n");
  DTO::DTOWork pvr = Events().WorkAll(1, false).at(0);
  // Pvr has no movie columns: an extra column in the file is ignored.
  EXPECT_EQ(pvr.hasMovie, 0);
  EXPECT_FALSE(pvr.movieName.IsSet());
  EXPECT_EQ(pvr.name, "work");
  EXPECT_EQ(pvr.image, 9);
  EXPECT_EQ(pvr.expireTime, 30);
  // Text fields without a source must be unset, not just empty. The loop asks IsSet() because
  // comparing with "" would pass for both; the number fields after it are checked for 0 instead.
  for (const Velmo::DTO::Text* text :
       {&pvr.startAt, &pvr.encoreStartAt, &pvr.encoreEndAt, &pvr.encoreCharaImage, &pvr.encoreType})
    EXPECT_FALSE(text->IsSet());
  EXPECT_EQ(pvr.nextUnlockLevel, 0);
  EXPECT_EQ(pvr.encoreRate, 0);
  EXPECT_EQ(pvr.encoreCharaId, 0);
  DTO::DTOWork bds = Events().WorkAll(4, false).at(0);
  EXPECT_EQ(bds.hasMovie, 1);
  EXPECT_EQ(bds.movieName, "movie");
}

TEST_F(EventConversionTest, EncoreRowsFillTheEncoreFieldsWhereTheKindHasThem) {
  WriteTable("event/m2/encore",
             "id,type,encoreType,rate,encoreCharaImage,charaId,startAt,endAt\n"
             "8,1,extra,30,chara_img,12,2030-03-01 00:00:00,2030-03-02 00:00:00\n");
  // The pvr row repeats the rate, charaId and startAt of the ccp row on purpose: the checks at the
  // end of the test expect none of them to reach the pvr result.
  WriteTable("event/m1/encore", "id,type,encoreType,rate,charaId,startAt\n8,1,extra,30,12,2030-03-01 00:00:00\n");
  DTO::DTOWork ccp = Events().WorkAll(2, true).at(0);
  EXPECT_EQ(ccp.encoreStartAt, "2030-03-01 00:00:00");
  EXPECT_EQ(ccp.encoreEndAt, "2030-03-02 00:00:00");
  // The startAt column of an encore file lands in encoreStartAt, so the field that shares the
  // column's name has to stay unset.
  EXPECT_FALSE(ccp.startAt.IsSet());
  EXPECT_EQ(ccp.encoreRate, 30);
  EXPECT_EQ(ccp.encoreCharaId, 12);
  EXPECT_EQ(ccp.encoreType, "extra");
  EXPECT_EQ(ccp.encoreCharaImage, "chara_img");
  DTO::DTOWork pvr = Events().WorkAll(1, true).at(0);
  EXPECT_FALSE(pvr.encoreStartAt.IsSet());
  EXPECT_FALSE(pvr.encoreType.IsSet());
  EXPECT_EQ(pvr.encoreRate, 0);
  EXPECT_EQ(pvr.encoreCharaId, 0);
}

TEST_F(EventConversionTest, StagesPassivesAndPartsCarryTheirSharedColumns) {
  const char* stage =
      "id,level,score,userExperience,rewardTypeId,masterId,quantity,cardExperience,"
      "charaExperience,rewardGroupId,rewardEventPoint";
  // The number closing the path is the second argument of WorkStageAll: stage/4 is read by passing
  // 4.
  WriteTable("event/m1/work/stage/4", std::string(stage) + "\n2,3,100,4,5,6,7,8,9,10,11\n");
  WriteTable("event/m3/work/stage/4",
             std::string(stage) +
                 ",noPairBonus,flushBonus,straightBonus,straightFlushBonus\n2,3,100,4,5,6,7,8,9,10,11,1,2,3,4\n");
  std::vector<DTO::DTOWorkStage> plain = Events().WorkStageAll(1, 4, false);
  std::vector<DTO::DTOWorkStage> combo = Events().WorkStageAll(3, 4, false);
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(combo.size(), 1u);
  // An empty diff means that all compared fields match. The four bonus columns of the tvr file
  // therefore leave no trace in the common stage shape.
  EXPECT_EQ(Velmo::Testing::DiffRecords(plain[0], combo[0]), "");
  EXPECT_EQ(plain[0].rewardGroupId, 10);

  // The header leaves out charaId2 and charaId3, so charaId4 gets its 4 only if cells are matched
  // by column name. 1.5 has an exact float value, which makes the plain equality check sound.
  WriteTable("event/m1/work/skill/passive/2", "id,partId,charaId1,charaId4,value\n1,2,3,4,1.5\n");
  DTO::DTOWorkSkillPassive passive = Events().WorkSkillPassiveAll(1, 2, false).at(0);
  EXPECT_EQ(passive.value, 1.5f);
  EXPECT_EQ(passive.charaId4, 4);
}

TEST_F(EventConversionTest, LessonRowsGiveTheMainLessonShapes) {
  WriteTable("event/m2/lesson",
             "id,storyId,stageId,title,rewardEventPoint,ticketOddsId,dropOddsId,missionId1,"
             "missionId2,missionValue2,missionId3\n9,4,7,stage,50,60,70,11,12,13,14\n");
  DTO::DTOLessonMain lesson = Events().LessonAll(2).at(0);
  // The row has storyId 4 but no chapterId column; the story id must not slip into the chapter,
  // which stays 0.
  EXPECT_EQ(lesson.chapterId, 0);
  EXPECT_EQ(lesson.stageId, 7);
  EXPECT_EQ(lesson.dropOddsId, 70);
  EXPECT_EQ(lesson.missionId1, 11);
  EXPECT_EQ(lesson.missionId2, 12);
  EXPECT_EQ(lesson.missionValue2, 13);
  EXPECT_EQ(lesson.missionId3, 14);
  EXPECT_FALSE(lesson.placeName.IsSet());

  WriteTable("event/m2/lesson/talk/partner1/7",
             "id,talkId,partnerId,charaId,syncro,sequence,message,animationId,isPartner,distance,showTime,uiEvent\n"
             "1,2,3,4,5,6,hello,Wave,1,9,10,ui\n");
  WriteTable("event/m2/lesson/talk/title/7", "id,talkId,partnerIndex,charaId,title\n1,2,3,4,t7\n");
  WriteTable("event/m2/lesson/talk/title/8", "id,talkId,partnerIndex,charaId,title\n1,2,3,4,t8\n");
  DTO::DTOLessonMainTalkPartner1 line = Events().LessonTalkPartnerAll(2, 7).at(0);
  EXPECT_EQ(line.message, "hello");
  EXPECT_EQ(line.animationId, "Wave");
  EXPECT_EQ(line.showTime, 10);
  // The file gives distance 9, yet the common shape is expected to hold 0, unlike showTime, which
  // keeps its 10.
  EXPECT_EQ(line.distance, 0);
  EXPECT_EQ(Events().LessonTalkTitleAll(2, 7).at(0).title, "t7");
  // Both title files belong to one event and differ only in their number. Reading 8 after 7 would
  // give "t7" again if the loaded rows were kept without regard to the number.
  EXPECT_EQ(Events().LessonTalkTitleAll(2, 8).at(0).title, "t8");
}

TEST_F(EventConversionTest, ItemShopStoryAndEventShapes) {
  WriteTable("event/m3/item", "id,type,name,upperLimit,description\n1,EncountPass,pass,5,\n");
  DTO::DTOItem item = Events().ItemAll(3).at(0);
  EXPECT_EQ(item.upperLimit, 5);
  EXPECT_FALSE(item.startAt.IsSet());
  EXPECT_FALSE(item.endAt.IsSet());

  WriteTable("event/m3/shop/item",
             "id,sort,name,price,rewardGroupId,upperLimit,imageName,startAt\n1,2,s,300,12,4,i,x\n");
  DTO::DTOShopItem shop = Events().ShopItemAll(3).at(0);
  // The shop's rewardGroupId column feeds rewardId, a field with another name.
  EXPECT_EQ(shop.rewardId, 12);
  EXPECT_EQ(shop.price, 300);
  // "x" is no date, so this shows that the text is handed over as written, without parsing.
  EXPECT_EQ(shop.startAt, "x");
  EXPECT_FALSE(shop.endAt.IsSet());

  WriteTable("event/m3/memory/story", "id,storyId,conditionStoryId5,chapterId,episode,title\n1,2,3,2,4,story\n");
  // One story file is read in two shapes: here chapterId 2 becomes chapter, while StoryAll below
  // keeps the condition ids.
  DTO::DTOMemoryStoryMain main = MasterDataAccessor::eventTvrMemoryStory().AllAsMain(3).at(0);
  EXPECT_EQ(main.chapter, 2);
  EXPECT_EQ(main.episode, 4);
  EXPECT_EQ(main.isPlayEndingMovie, 0);
  DTO::DTOEventPvrMemoryStory story = Events().StoryAll(3).at(0);
  EXPECT_EQ(story.conditionStoryId5, 3);
  EXPECT_EQ(story.conditionStoryId6, 0);
  EXPECT_EQ(story.title, "story");

  WriteTable("event/m4/special/card", "id,cardId,value0,value4,gachaId\n1,100,10,50,8\n");
  DTO::DTOEventPrdSpecialCard card = Events().SpecialCardAll(4).at(0);
  EXPECT_EQ(card.cardSeriesId, 0);
  EXPECT_EQ(card.gachaId, 8);
  EXPECT_EQ(card.value4, 50);

  WriteTable("event/m4/encore/reward/3", "id,rewardGroupId,rate,limited,isPickup\n1,2,3,10,1\n");
  DTO::DTOEventCcpEncoreReward reward = Events().AllEncoreReward(4, 3).at(0);
  EXPECT_EQ(reward.limited, 10);
  EXPECT_EQ(reward.isPickup, 1);
}

TEST_F(EventConversionTest, ListsAreIndependentCopies) {
  WriteTable("event/m1/tips", "id,pageKey\n1,a\n2,b\n3,c\n");
  std::vector<DTO::DTOTips> first = Events().TipsAll(1);
  // Changing a text and dropping a row cover both ways a shared list would show: the second read
  // would then have two rows, or start with "changed".
  first[0].pageKey = "changed";
  first.pop_back();
  std::vector<DTO::DTOTips> second = Events().TipsAll(1);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0].pageKey, "a");
  EXPECT_EQ(MasterDataAccessor::eventPvrTips().All(1)[0].pageKey, "a");
}

TEST(TextTest, UnsetAndEmptyAreApartButCompareAlike) {
  Velmo::DTO::Text unset;
  Velmo::DTO::Text empty = "";
  EXPECT_FALSE(unset.IsSet());
  EXPECT_TRUE(empty.IsSet());
  // Equality ignores whether a text is set, so a test that cares about a missing value has to ask
  // IsSet().
  EXPECT_EQ(unset, empty);
  Velmo::DTO::Text copy = empty;
  EXPECT_TRUE(copy.IsSet());
  copy.Reset();
  EXPECT_FALSE(copy.IsSet());
  Velmo::DTO::Text cell;
  Velmo::DTO::CsvField<Velmo::DTO::Text>::Read(cell, "x");
  EXPECT_TRUE(cell.IsSet());
  // The cell still holds "x" here. Reading an empty cell has to clear it, not skip it, or a reused
  // record would keep an old value.
  Velmo::DTO::CsvField<Velmo::DTO::Text>::Read(cell, "");
  EXPECT_FALSE(cell.IsSet());
}

}  // namespace
