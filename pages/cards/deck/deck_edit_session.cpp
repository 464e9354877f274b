/*
 * Keeps the deck page's edits on deep copies, so the stored decks change only through a save. Load
 * fills one list per deck kind, and the edits then work on the deck at that kind's index. Both the
 * dirty check and the saves compare each copy with a freshly read stored deck, so no changed flags
 * are kept. A full save sends lesson and work decks first and the special deck after them, and a
 * failed step refills the lists it covers from the store.
 */
#include "pages/cards/deck/deck_edit_session.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "masterdata/lookups/time_lookups.h"
#include "net/endpoints/deck/setting_requests.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "player/event/event_master_rules.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Cards {

using Player::UserData;

namespace {

constexpr int kLessonDeckCountConstant = 1;
constexpr int kWorkDeckCountConstant = 2;
constexpr std::int32_t kDefaultDeckCount = 1;

// The default serves both as fallback and as lower bound: no value gives 1, a value of 0 also
// gives 1, and 4 stays 4.
std::int32_t DeckCount(int constantId) {
  // A missing or broken row still gives the player one deck to edit.
  return std::max(kDefaultDeckCount, MasterData::DateTimeUtil::ConstantInt(constantId).value_or(kDefaultDeckCount));
}

// The stored special work deck of the event, an empty one without it.
Player::SpecialWorkDeck StoredSpecialDeck(std::int32_t eventId) {
  const Player::SpecialWorkDeck* stored = eventId > 0 ? UserData::Event().GetSpecialWorkDeck(eventId) : nullptr;
  return stored ? *stored : Player::SpecialWorkDeck();
}

// Finds the stored counterpart by deck number, not by list position; the special deck is found by
// event instead. Callers dereference the result unchecked and only read from it.
std::shared_ptr<Player::Deck> StoredOf(DeckType kind, const Player::Deck& deck, std::int32_t eventId) {
  switch (kind) {
    case DeckType::Lesson: return std::make_shared<Player::LessonDeck>(UserData::GetLessonDeck(deck.deckNo));
    case DeckType::Work: return UserData::GetWorkDeck(deck.deckNo, 0);
    case DeckType::SpecialWork: return std::make_shared<Player::SpecialWorkDeck>(StoredSpecialDeck(eventId));
  }
  return nullptr;
}

template <class T>
void Append(App::DeckList& list, const T& deck, const std::shared_ptr<const std::vector<Player::Card>>& cards) {
  // The copy is made with its concrete type T, which the save later relies on when it casts the
  // base pointer back.
  auto copy = std::make_shared<T>(deck);
  if (cards) copy->SetCardList(cards);
  list.push_back(std::move(copy));
}

}  // namespace

std::int32_t LessonDeckCount() { return DeckCount(kLessonDeckCountConstant); }
std::int32_t WorkDeckCount() { return DeckCount(kWorkDeckCountConstant); }

void DeckEditSession::Load(const App::DeckParam& param, std::int32_t eventId) {
  eventId_ = eventId;
  otherDeck_ = param.isOtherDeck;
  const bool lesson = param.deckType == DeckType::Lesson;
  if (otherDeck_) {
    std::shared_ptr<const std::vector<Player::Card>> cards;
    // One copy of the parameter's cards is shared by all the decks appended below. Without a card
    // list the decks keep whatever they carry.
    if (param.cardList) cards = std::make_shared<const std::vector<Player::Card>>(*param.cardList);
    for (const auto& deck : param.lessonDeckList.value_or(std::vector<Player::LessonDeck>{}))
      Append(*lists_[Slot(DeckType::Lesson)], deck, cards);
    for (const auto& deck : param.workDeckList.value_or(std::vector<Player::WorkDeck>{}))
      Append(*lists_[Slot(DeckType::Work)], deck, cards);
    RebuildSpecialList();
  } else {
    RebuildOwnLists();
    RebuildSpecialList();
  }
  // The indexes are set after the lists are filled, because SetIndex clamps to the list size. The
  // parameter's index applies to one carousel only: a work deck with index 1 gives lesson 0, work
  // 1, special 0.
  SetIndex(DeckType::Lesson, lesson ? param.deckIndex : 0);
  SetIndex(DeckType::Work, lesson ? 0 : param.deckIndex);
  SetIndex(DeckType::SpecialWork, 0);
}

void DeckEditSession::RebuildOwnLists() {
  App::DeckList& lessons = *lists_[Slot(DeckType::Lesson)];
  // Emptied in place, since others may hold this list object. Deck pointers taken from it earlier
  // no longer belong to the session. Numbers start at 1 and indexes at 0, so index 0 shows deck 1.
  lessons.clear();
  for (std::int32_t no = 1; no <= LessonDeckCount(); ++no)
    lessons.push_back(std::make_shared<Player::LessonDeck>(UserData::GetLessonDeck(no)));
  App::DeckList& works = *lists_[Slot(DeckType::Work)];
  works.clear();
  // The dereference and make_shared give a separate deck object, so an edit cannot write into the
  // one the store returned.
  for (std::int32_t no = 1; no <= WorkDeckCount(); ++no)
    works.push_back(std::make_shared<Player::WorkDeck>(*UserData::GetWorkDeck(no, 0)));
}

void DeckEditSession::RebuildSpecialList() {
  App::DeckList& special = *lists_[Slot(DeckType::SpecialWork)];
  special.clear();
  special.push_back(std::make_shared<Player::SpecialWorkDeck>(StoredSpecialDeck(eventId_)));
}

void DeckEditSession::SetIndex(DeckType kind, std::int32_t index) {
  const auto count = static_cast<std::int32_t>(lists_[Slot(kind)]->size());
  // An empty list is handled apart because std::clamp needs a lower bound no greater than the
  // upper, which would be -1 here. With three decks, 7 becomes 2 and -1 becomes 0.
  indexes_[Slot(kind)] = count == 0 ? 0 : std::clamp(index, 0, count - 1);
}

std::shared_ptr<Player::Deck> DeckEditSession::Current(DeckType kind) const {
  const App::DeckList& list = *lists_[Slot(kind)];
  // The bound is checked again on reading, which covers an empty list and one rebuilt shorter than
  // the index.
  const auto index = static_cast<std::size_t>(indexes_[Slot(kind)]);
  return index < list.size() ? list[index] : nullptr;
}

bool DeckEditSession::IsDirty() const {
  if (otherDeck_) return false;
  for (DeckType kind : {DeckType::Lesson, DeckType::Work, DeckType::SpecialWork}) {
    for (const auto& deck : *lists_[Slot(kind)]) {
      if (!deck->Equals(*StoredOf(kind, *deck, eventId_))) return true;
    }
  }
  return false;
}

void DeckEditSession::Rename(DeckType kind, const std::string& name, std::optional<Player::AttributeType> attribute) {
  const std::shared_ptr<Player::Deck> deck = Current(kind);
  if (!deck || otherDeck_) return;
  if (attribute && kind != DeckType::Lesson) {
    const App::DeckList& list = *lists_[Slot(kind)];
    // With decks holding A and B, choosing B for the first leaves them B and A, so no attribute is
    // doubled or lost. The holder must be written first, while the current deck still has its old
    // attribute. If the deck itself is the holder, nothing changes.
    const auto holder =
        std::find_if(list.begin(), list.end(), [&](const auto& d) { return d->attribute == *attribute; });
    if (holder != list.end()) {
      (*holder)->attribute = deck->attribute;
      deck->attribute = *attribute;
    }
  }
  deck->name = name;
}

void DeckEditSession::Recommend(DeckType kind, Logic::RecommendChoice choice) {
  const std::shared_ptr<Player::Deck> deck = Current(kind);
  if (!deck || otherDeck_) return;
  // The recommendation is written straight into the shown copy, so it counts as an edit like any
  // other.
  Logic::MakeRecommendedDeck(*deck, kind, choice, eventId_);
}

void DeckEditSession::Save(const SaveDone& done) {
  std::weak_ptr<DeckEditSession> self = weak_from_this();
  // The special deck is sent only after the first step succeeds; a failure ends the save there.
  SaveOwnDecks([self, done](bool saved) {
    if (!saved) return done(false);
    if (auto session = self.lock()) session->SendEventDeckSave(done);
  });
}

void DeckEditSession::SaveOwnDecks(const SaveDone& done) {
  API::DeckSavePost post;
  for (const auto& deck : *lists_[Slot(DeckType::Work)]) {
    const auto stored = StoredOf(DeckType::Work, *deck, 0);
    if (deck->Equals(*stored)) continue;
    // The stored id goes onto a second copy, so the post names the stored deck while the session's
    // own copy stays untouched.
    auto changed = *std::static_pointer_cast<Player::WorkDeck>(deck);
    changed.id = stored->id;
    post.Work.push_back(changed);
  }
  for (const auto& deck : *lists_[Slot(DeckType::Lesson)]) {
    const auto stored = StoredOf(DeckType::Lesson, *deck, 0);
    if (deck->Equals(*stored)) continue;
    auto changed = *std::static_pointer_cast<Player::LessonDeck>(deck);
    changed.id = stored->id;
    post.Lesson.push_back(changed);
  }
  // With nothing to send, the callback runs before this method returns, so callers must be ready
  // for an immediate answer.
  if (otherDeck_ || (post.Work.empty() && post.Lesson.empty())) return done(true);
  auto request = App::AppliAPIManager::CreateRequest<API::DeckSaveRequest>();
  // A request that cannot be made is treated like a refused one: the edits are dropped and the
  // caller hears false.
  if (!request) {
    RebuildOwnLists();
    return done(false);
  }
  request->SetData(post);
  std::weak_ptr<DeckEditSession> self = weak_from_this();
  request->Send(
      [self, done](const auto&) {
        if (self.lock()) done(true);
      },
      [self, done](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {
        // The edits are dropped; the page change that waited goes on.
        if (auto session = self.lock()) {
          session->RebuildOwnLists();
          done(false);
        }
      });
}

void DeckEditSession::SendEventDeckSave(const SaveDone& done) {
  const std::shared_ptr<Player::Deck> deck = Current(DeckType::SpecialWork);
  const Player::SpecialWorkDeck stored = StoredSpecialDeck(eventId_);
  // The null test has to come before Equals. Nothing to send counts as success.
  if (otherDeck_ || eventId_ <= 0 || !deck || deck->Equals(stored)) return done(true);
  API::EventDeckSavePost post;
  post.eventId = eventId_;
  post.Work = *std::static_pointer_cast<Player::SpecialWorkDeck>(deck);
  post.Work.id = stored.id;
  auto request = API::EventAPIFactory::CreateRequest<API::EventDeckSaveRequest>(eventId_);
  if (!request) {
    // Only the special list is refilled, since the lesson and work decks were already dealt with
    // by the earlier step.
    RebuildSpecialList();
    return done(false);
  }
  request->SetData(post);
  std::weak_ptr<DeckEditSession> self = weak_from_this();
  request->Send([done](const auto&) { done(true); },
                [self, done](Networking::API::IAPIRequest&, const Networking::API::APIErrorResponseData&) {
                  if (auto session = self.lock()) {
                    session->RebuildSpecialList();
                    done(false);
                  }
                });
}

}  // namespace Velmo::Pages::Cards
