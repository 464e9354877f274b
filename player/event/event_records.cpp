/*
 * Merges a server answer about one event into the player's stored record and answers two look-ups
 * on the stored lists. Update hands each part of the incoming record to its own step, and most
 * steps merge list by list through ListExtensions, so rows the answer does not mention stay. The
 * exceptions are the items, which are pruned after the merge, the centre lists, which are replaced
 * when not empty, and the status list, which is replaced outright. The guild data of an incoming
 * record is not taken over.
 */
#include "player/event/event_records.h"

#include <algorithm>

#include "player/records/bit_set.h"
#include "player/store/list_extensions.h"

namespace Velmo::Logic {

namespace Merge = Player::ListExtensions;

// The event id is compared because one story list can span several events, as the one held
// directly by Event does.
bool EventUserMemory::IsUnlockedOfflineStory(std::int32_t eventId, std::int32_t masterId) const {
  return std::any_of(Story.begin(), Story.end(), [&](const EventUserMemoryStory& story) {
    return story.eventId == eventId && BitSet::Has(story.unlockedMasterIds, masterId);
  });
}

// With own scores for terms 3 and 4, asking for 4 gives the second and asking for 9 falls back to
// the first.
EventRankingScore EventRanking::MyselfScore(std::int32_t scheduleId) const {
  for (const EventRankingScore& score : Myself) {
    if (score.scheduleId == scheduleId) return score;
  }
  return Myself.empty() ? EventRankingScore() : Myself.front();
}

void EventUser::Update(const EventUser& user) {
  UpdateWork(user.Work);
  UpdateEncore(user.Encore);
  UpdateLesson(user.Lesson);
  UpdateItem(user.Item);
  UpdateChallenge(user.Challenge);
  UpdateMemory(user.Memory);
  UpdateShop(user.Shop);
  UpdateDeck(user.Deck);
  UpdateCenter(user.Center);
  UpdateRoulette(user.Roulette);
  UpdateChara(user.Chara);
  UpdatePoint(user.Point);
  UpdateStatus(user.Status);
  UpdateRealEventCoopInfo(user.RealEventInfo);
}

void EventUser::UpdateWork(const Logic::Work& work) {
  Merge::Update(Work.Score, work.Score);
  Merge::Update(Work.Stage, work.Stage);
  Merge::Update(Work.Status, work.Status);
}

// The encore reward records come only with a whole replacement.
void EventUser::UpdateEncore(const Logic::Encore& encore) {
  Merge::Update(Encore.Score, encore.Score);
  Merge::Update(Encore.Stage, encore.Stage);
  Merge::Update(Encore.Status, encore.Status);
}

void EventUser::UpdateLesson(const EventUserLesson& lesson) {
  Merge::Update(Lesson.Main, lesson.Main);
  Merge::Update(Lesson.Talk.Main, lesson.Talk.Main);
}

// A whole event record drops the items used up (a number of exactly 0); the
// work, encore and gift answers merge their items by id elsewhere and keep
// them.
void EventUser::UpdateItem(const std::vector<Player::UserItem>& items) {
  Merge::Update(Item, items);
  // Must follow the merge: the incoming zero first has to reach the stored row. A stored 3
  // answered with 0 becomes 0 and is erased here; a negative number would stay.
  std::erase_if(Item, [](const Player::UserItem& item) { return item.number == 0; });
}

void EventUser::UpdateChallenge(const EventUserChallenge& challenge) {
  Merge::Update(Challenge.Achieve.Common, challenge.Achieve.Common);
  Merge::Update(Challenge.Achieve.Daily, challenge.Achieve.Daily);
  Merge::Update(Challenge.Board.Common, challenge.Board.Common);
}

void EventUser::UpdateMemory(const EventUserMemory& memory) { Merge::Update(Memory.Story, memory.Story); }

void EventUser::UpdateShop(const EventUserShop& shop) { Merge::Update(Shop.Item.Counter, shop.Item.Counter); }

void EventUser::UpdateDeck(const EventUserDeck& deck) { Merge::Update(Deck.Work, deck.Work); }

void EventUser::UpdateCenter(const EventUserCenter& center) {
  // An empty list means no news here, so the stored centre data stays; a filled one replaces the
  // whole list without matching ids.
  if (!center.Point.empty()) Center.Point = center.Point;
  if (!center.Chara.empty()) Center.Chara = center.Chara;
}

void EventUser::UpdateRoulette(const std::vector<EventUserRoulette>& roulette) { Merge::Update(Roulette, roulette); }

void EventUser::UpdateChara(const EventUserChara& chara) { Merge::Update(Chara.Gift, chara.Gift); }

void EventUser::UpdatePoint(const std::vector<EventUserPoint>& point) { Merge::Update(Point, point); }

// The participation status is the server's whole answer, empty included.
void EventUser::UpdateStatus(const std::vector<EventUserStatus>& status) { Status = status; }

void EventUser::UpdateRealEventCoopInfo(const std::vector<EventUserRealEventCoopInfo>& info) {
  Merge::Update(RealEventInfo, info);
}

}  // namespace Velmo::Logic
