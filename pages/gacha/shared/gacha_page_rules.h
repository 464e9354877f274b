// The rules of the gacha pages that need no screen: which gachas the
// carousel shows and in what order, which entry each draw button takes and
// its balloon, the card-box check and the confirmation's values, what a
// draw's answer means (new cards, review counts), the shown-rarity roll,
// the next step after a draw, the odds of a bundle and the tickets a
// player still holds.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "masterdata/records/gacha.h"
#include "player/logic/gacha_rules.h"
#include "player/records/progress.h"
#include "player/records/user_tables.h"

namespace Velmo::Pages::Gacha {

using Logic::Gacha;

// The carousel: one row per position (a group's first row stands for the
// group) and every group's members in the order the server sent them.
struct Carousel {
  std::vector<::DTO::DTOGacha> rows;
  std::map<std::int32_t, std::vector<::DTO::DTOGacha>> groups;
};

// Whether the carousel shows a row (the first rule that decides wins).
bool CanShowGacha(const ::DTO::DTOGacha& row, bool inTutorial, Engine::DateTime now);
// From the server's list: tutorial rows only during the tutorial, else the
// rows that pass the show rule with groups collapsed; sorted by `sort`.
Carousel BuildCarousel(const std::vector<::DTO::DTOGacha>& rows, bool inTutorial, Engine::DateTime now);
// The position of the gacha id; 0 when it is not on the carousel.
std::size_t InitialPosition(const std::vector<::DTO::DTOGacha>& rows, std::int32_t gachaId);
// Every bundle the carousel needs before the page shows.
std::vector<std::string> CarouselBundles(const Carousel& carousel);

// The four draw buttons in order: paid single, paid multiple, single,
// multiple; none where no entry fits.
enum DrawButtonSlot : std::size_t { kPaidSingle = 0, kPaidMultiple = 1, kSingle = 2, kMultiple = 3 };
std::array<std::optional<Gacha>, 4> DrawButtonEntries(const std::vector<Gacha>& entries);
// The ticket id of the first entry that names one; 0 when none does.
std::int32_t CurrentTicketId(const std::vector<Gacha>& entries);

struct Balloon {
  bool shown = false;
  std::string text;
  bool showConsumeImage = false;
};
// A text naming a message by its id ("1234"); other texts as message names.
std::string MessageOfText(const std::string& id);
std::string PriceText(const Gacha& entry);
Balloon DrawBalloon(const Gacha& entry);
// Hidden (none) below step 1.
std::optional<std::string> StepBalloonText(const Gacha& entry);

// True when the card box has room for the draw (friend draws need none).
bool CardBoxHasRoom(const Gacha& entry);
// The card-box popup's choice: at the box's upper limit only the card list
// helps, below it an extension can be bought.
bool CardBoxAtUpperLimit();

// What the confirmation shows for an entry.
struct DrawConfirmation {
  std::int64_t before = 0;
  std::int64_t after = 0;
  std::string confirmText;
  std::string alertText;
  std::string holdingsTitle;
  bool canDraw = false;
  std::optional<std::string> positiveLabel;  // replaces the draw label
  bool positiveEnabled = true;
};
DrawConfirmation ConfirmationFor(const Gacha& entry);

// Card master ids the draw brought for the first time, once each, in
// reward order.
std::vector<std::int32_t> NewCardIds(const std::set<std::int32_t>& ownedBefore,
                                     const std::vector<Logic::Reward>& rewards);
std::set<std::int32_t> OwnedCardMasterIds();
// Rewards whose card is above rarity 2 (repeats counted).
int HighRarityCount(const std::vector<Logic::Reward>& rewards);

// The shown-rarity roll: the highest drawn rarity and a uniform x in [0, 1).
// A rarity without a row of the table shows as itself.
int DrawFixedRarity(int highestRarity, double x);

// The entry to draw again after `drawn`, with its balloon text; none when
// there is no such entry.
struct NextStep {
  std::optional<Gacha> entry;
  std::optional<std::string> balloon;  // none: the balloon is hidden
};
NextStep NextStepAfter(const Gacha& drawn);
// The draw-again button shows for an entry that still has draws.
bool CanDrawAgain(const std::optional<Gacha>& next);

// The odds of one bundle: each rarity row as stored and each card's rate.
struct OddsRarityLine {
  int rarity = 0;
  std::string rate;  // the stored rate as written
};
struct OddsCardLine {
  ::DTO::DTOGachaOddsReward reward;
  double rate = 0;
  std::string shown;  // floored to two decimals
};
struct BundleOdds {
  ::DTO::DTOGachaBundle bundle;
  std::vector<OddsRarityLine> rarities;
  std::vector<OddsCardLine> cards;
};
// A card's rate: the rarity's rate shared among the rarity's cards by
// their multipliers (without a rarity row, the card's share alone). The
// shown figure is floored to hundredths in exact decimal arithmetic on the
// figures as written in the tables, so a legal 0.29 is not shown as 0.28
// and 2.576 shows 2.57; `rate` is the share in double.
std::vector<OddsCardLine> CardRates(const std::vector<::DTO::DTOGachaOddsRarity>& rarities,
                                    std::vector<::DTO::DTOGachaOddsReward> rewards);
BundleOdds OddsOfBundle(const ::DTO::DTOGachaBundle& bundle);
std::vector<BundleOdds> OddsOfGacha(std::int32_t gachaId);
// The pickup card ids over every bundle, first occurrence kept.
std::vector<std::int32_t> PickupCardIds(std::int32_t gachaId);
// Rounded down to two decimals, in the shortest form (3, 0.5, 2.57).
std::string FloorToHundredths(double rate);
// A float as it was written in its table (18, 0.29).
std::string StoredDecimal(float value);
// Rows of `columns` ids each, the last one possibly shorter.
std::vector<std::vector<std::int32_t>> PickupRows(const std::vector<std::int32_t>& ids, int columns);

// "Series Member" of a card (message 732 with both names).
std::string CardName(std::int32_t cardId);

// The player's tickets of a kind whose expiry has not passed (an
// unreadable expiry never passes), in stored order.
std::vector<Player::UserTicket> UnexpiredTickets(std::int32_t ticketId, Engine::DateTime now);

}  // namespace Velmo::Pages::Gacha
