// What the deck page edits: the three carousels' deck lists (deep copies
// of the stored decks, or another player's decks read-only), the deck shown
// in each, the edits (name and attribute swap, recommended deck) and the
// save that sends the changed copies to the server.
//
// The session lives in a shared_ptr owned by the page; every server answer
// reaches it through a weak pointer, so an answer that arrives after the
// page went does nothing but the request's own merge.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/navigation/deck_param.h"
#include "player/logic/recommended_deck.h"

namespace Velmo::Pages::Cards {

using Player::DeckType;

class DeckEditSession : public std::enable_shared_from_this<DeckEditSession> {
 public:
  // Ends a save: true when both saves were answered (or nothing had
  // changed), false when one failed and the lists were rebuilt.
  using SaveDone = std::function<void(bool saved)>;

  // Fills the three lists: the parameter's decks for another player,
  // otherwise copies of the stored decks (lesson decks 1 to constant 1,
  // work decks 1 to constant 2, the special work deck of `eventId`).
  void Load(const App::DeckParam& param, std::int32_t eventId);

  const App::SharedDeckList& List(DeckType kind) const { return lists_[Slot(kind)]; }
  std::int32_t Index(DeckType kind) const { return indexes_[Slot(kind)]; }
  // Out-of-range indexes are clamped to the list.
  void SetIndex(DeckType kind, std::int32_t index);
  // The deck shown in that carousel; none for an empty list.
  std::shared_ptr<Player::Deck> Current(DeckType kind) const;
  bool isOtherDeck() const { return otherDeck_; }
  std::int32_t eventId() const { return eventId_; }

  // True when a copy differs from the stored deck of its number; never for
  // another player's decks.
  bool IsDirty() const;

  // The current deck of `kind` takes the name; a work or special deck also
  // the attribute, which it swaps with the first deck of its carousel that
  // holds it (no deck holds it: the attribute stays).
  void Rename(DeckType kind, const std::string& name, std::optional<Player::AttributeType> attribute);
  void Recommend(DeckType kind, Logic::RecommendChoice choice);

  // Sends the changed lesson and work decks, then the changed special deck;
  // `done` runs once at the end, also after a failure.
  void Save(const SaveDone& done);
  // Sends only the changed lesson and work decks (a renamed deck goes at
  // once, with every other changed lesson and work deck; the special deck
  // waits for the page to be left). A failure rebuilds those two lists.
  void SaveOwnDecks(const SaveDone& done);

  // The lists again from the stored decks, into the same list objects (the
  // card list page may hold one of them).
  void RebuildOwnLists();
  void RebuildSpecialList();

 private:
  static std::size_t Slot(DeckType kind) { return static_cast<std::size_t>(kind); }
  void SendEventDeckSave(const SaveDone& done);

  std::array<App::SharedDeckList, 3> lists_{std::make_shared<App::DeckList>(), std::make_shared<App::DeckList>(),
                                            std::make_shared<App::DeckList>()};
  std::array<std::int32_t, 3> indexes_{0, 0, 0};
  bool otherDeck_ = false;
  std::int32_t eventId_ = 0;
};

// The lesson and work deck counts of the player's own carousels.
std::int32_t LessonDeckCount();
std::int32_t WorkDeckCount();

}  // namespace Velmo::Pages::Cards
