/*
 * Decides what the gacha pages show and allow, as free functions that keep no state of their own.
 * Outside the tutorial BuildCarousel puts each position of the server's list through CanShowGacha,
 * and its result feeds CarouselBundles. Entries go to DrawButtonEntries and DrawBalloon before a
 * draw, to ConfirmationFor for the popup, and to NextStepAfter and CanDrawAgain afterwards. Odds
 * run from OddsOfGacha through OddsOfBundle to CardRates, which tries integer arithmetic first and
 * falls back to a floored double when a figure does not fit.
 */
#include "pages/gacha/shared/gacha_page_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "app/shell/path_utils.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/gacha_accessors.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/lookups/table_rows.h"
#include "masterdata/lookups/time_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "player/logic/currency.h"
#include "player/store/user_data.h"

namespace Velmo::Pages::Gacha {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using EnumList::GachaConsumeType;
using EnumList::GachaType;
using Game::MasterDataAccessor;

// Both reward counts below test for this before they treat a masterId as a card id.
constexpr std::int32_t kRewardTypeCard = 2;

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

// The stored figure of a float as written ("0.29"), read back in double.
double Decimal(float value) {
  // Widening 0.29f directly would give about 0.28999999; going through the text gives the double
  // nearest to 0.29.
  const std::string text = StoredDecimal(value);
  double out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

// A stored float as the decimal written in its table: digits x 10^-scale.
struct WrittenDecimal {
  // 0.29 is held as digits 29 with scale 2, and 18 as digits 18 with scale 0.
  std::uint64_t digits = 0;
  int scale = 0;
};

// None for a negative figure or one too long to work with exactly.
std::optional<WrittenDecimal> Written(float value) {
  if (!std::isfinite(value)) return std::nullopt;
  // The fixed form matters: the digit loop below could not read an exponent such as "1e-05".
  std::array<char, 64> buffer{};
  // The shortest fixed form that reads back as the same float: "0.29", "18".
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  // Testing the character rather than the value also turns away negative zero, which is written
  // "-0".
  if (error != std::errc() || buffer[0] == '-') return std::nullopt;
  WrittenDecimal out;
  bool fraction = false;
  for (const char* c = buffer.data(); c != end; ++c) {
    if (*c == '.') {
      fraction = true;
      continue;
    }
    // Appends one digit to the number so far. 64 bits hold any figure of up to 19 digits; a longer
    // one that overflows is given up rather than wrapped.
    if (__builtin_mul_overflow(out.digits, 10u, &out.digits) ||
        __builtin_add_overflow(out.digits, static_cast<unsigned>(*c - '0'), &out.digits))
      return std::nullopt;
    if (fraction) ++out.scale;
  }
  return out;
}

// value x 10^exponent, checked.
bool TimesPowerOfTen(std::uint64_t& value, int exponent) {
  // A zero exponent leaves the value alone. After an overflow the value holds the wrapped product,
  // so a caller must drop it when this returns false.
  for (int i = 0; i < exponent; ++i)
    if (__builtin_mul_overflow(value, 10u, &value)) return false;
  return true;
}

// Hundredths in the shortest form: 300 "3", 150 "1.5", 257 "2.57".
std::string HundredthsText(std::uint64_t hundredths) {
  // The tens digit of the fraction is written even when it is 0: 205 gives "2", then ".0" and "5",
  // so "2.05" and not "2.5".
  std::string text = std::to_string(hundredths / 100);
  const std::uint64_t fraction = hundredths % 100;
  if (fraction == 0) return text;
  text += '.';
  text += static_cast<char>('0' + fraction / 10);
  if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  return text;
}

// A card's share, rate x multiplier / sum, floored to hundredths in exact
// decimal arithmetic on the written figures; none when a figure does not
// fit (the caller then floors the double).
std::optional<std::string> ExactShare(float rate, float multiplier, const std::vector<float>& multipliers) {
  const auto r = Written(rate);
  const auto m = Written(multiplier);
  if (!r || !m) return std::nullopt;
  // The sum of the multipliers at their longest scale.
  std::vector<WrittenDecimal> parts;
  // Multipliers are added as integers, so they first need one common scale: 1 and 1.5 become 10
  // and 15 at scale 1, with the sum 25.
  int scale = 0;
  for (const float each : multipliers) {
    const auto part = Written(each);
    if (!part) return std::nullopt;
    parts.push_back(*part);
    scale = std::max(scale, part->scale);
  }
  std::uint64_t sum = 0;
  for (WrittenDecimal part : parts) {
    if (!TimesPowerOfTen(part.digits, scale - part.scale) || __builtin_add_overflow(sum, part.digits, &sum))
      return std::nullopt;
  }
  // Must come before the division, since a sum of 0 would be the divisor.
  if (sum == 0 || r->digits == 0) return std::string("0");
  // 100 x (r / 10^a) x (m / 10^b) / (sum / 10^scale).
  std::uint64_t numerator = 0;
  // With rate 18, multiplier 1 and multipliers 1, 1 and 5, the numerator starts at 18 and the
  // denominator at 7. The exponent is 2, so 1800 / 7 gives 257 hundredths, shown as "2.57".
  if (__builtin_mul_overflow(r->digits, m->digits, &numerator)) return std::nullopt;
  std::uint64_t denominator = sum;
  // The 2 turns the share into hundredths. The result is negative when the written figures have
  // more decimals than that: rate 0.125 with a lone multiplier 1 gives -1, so the denominator
  // grows to 10 and 125 / 10 gives 12, shown as "0.12".
  const int exponent = 2 + scale - r->scale - m->scale;
  if (!(exponent >= 0 ? TimesPowerOfTen(numerator, exponent) : TimesPowerOfTen(denominator, -exponent)))
    return std::nullopt;
  // Unsigned division drops the remainder, which is the floor that the odds promise.
  return HundredthsText(numerator / denominator);
}

}  // namespace

std::string MessageOfText(const std::string& id) {
  // The number must take up the whole text. "1234" is looked up by number, while "12a", an empty
  // text or a number too large for int goes to the lookup by name.
  int number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error == std::errc() && end == id.data() + id.size()) return Message(number);
  return MessageMasterAccessor::GetMessage(id);
}

bool CanShowGacha(const ::DTO::DTOGacha& row, bool inTutorial, Engine::DateTime now) {
  if (!inTutorial && ::DTO::GachaType(row) == GachaType::Tutorial) return false;
  // A nonzero isTermHidden keeps the row past its end date. This test and the tutorial test come
  // before isForceShow, so forcing a row overrides neither of them.
  if (row.isTermHidden == 0 && now > Logic::ExpiredDate(row)) return false;
  if (row.isForceShow >= 1) return true;
  bool metTicket = false;
  for (const Gacha& entry : Gacha::CreateList(row.id)) {
    // An entry that is not paid by ticket shows the row even if the player cannot afford it; a
    // ticket entry counts only while it can be drawn.
    if (entry.ConsumeType() != GachaConsumeType::Ticket || entry.CanDraw()) return true;
    metTicket = true;
  }
  // Reached when the row has no entries, or only ticket entries that cannot be drawn. The second
  // case hides the row; the first keeps it only for a Common row that belongs to a group.
  return !metTicket && ::DTO::GachaType(row) == GachaType::Common && row.groupId != 0;
}

Carousel BuildCarousel(const std::vector<::DTO::DTOGacha>& rows, bool inTutorial, Engine::DateTime now) {
  Carousel carousel;
  if (inTutorial) {
    for (const auto& row : rows) {
      // The tutorial path collapses nothing, so groups stays empty and each tutorial row has its
      // own position.
      if (::DTO::GachaType(row) == GachaType::Tutorial) carousel.rows.push_back(row);
    }
  } else {
    for (const auto& row : rows) {
      if (!::DTO::IsGroup(row)) {
        carousel.rows.push_back(row);
        continue;
      }
      // fresh is true only for the first row of a groupId, so later members join the group without
      // adding a position.
      auto [group, fresh] = carousel.groups.try_emplace(row.groupId);
      group->second.push_back(row);
      if (fresh) carousel.rows.push_back(row);
    }
    // Runs after the collapse, so the show rule is asked once per position and a group is judged
    // by its first row. Removing a position does not touch the member lists in groups.
    std::erase_if(carousel.rows, [&](const auto& row) { return !CanShowGacha(row, false, now); });
  }
  // Stable, so that rows with equal sort values stay in the server's order.
  std::stable_sort(carousel.rows.begin(), carousel.rows.end(),
                   [](const auto& a, const auto& b) { return a.sort < b.sort; });
  return carousel;
}

std::size_t InitialPosition(const std::vector<::DTO::DTOGacha>& rows, std::int32_t gachaId) {
  // 0 stands for no particular gacha. An empty list also gives 0, so a caller must check that
  // there are rows before it uses the position as an index.
  if (gachaId == 0) return 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].id == gachaId) return i;
  }
  return 0;
}

std::vector<std::string> CarouselBundles(const Carousel& carousel) {
  std::vector<std::string> names;
  for (const auto& row : carousel.rows) {
    // The list can name a bundle twice: a group's first row adds its container here and again as a
    // member in the second loop.
    names.push_back(App::PathUtils::GetGachaBgContainerAssetBundlePath(row.id));
    if (::DTO::IsGroup(row)) {
      names.push_back(App::PathUtils::GetGroupGachaBackgroundAssetBundlePath(row.groupId));
      names.push_back(App::PathUtils::GetGroupGachaGroupBackgroundAssetBundlePath(row.groupId));
      names.push_back(App::PathUtils::GetGroupGachaGroupLogoAssetBundlePath(row.groupId));
    } else {
      names.push_back(App::PathUtils::GetGachaLogoAssetBundlePath(row.id));
      names.push_back(App::PathUtils::GetGachaBackgroundAssetBundlePath(row.id));
    }
  }
  for (const auto& [groupId, members] : carousel.groups) {
    for (const auto& member : members) {
      names.push_back(App::PathUtils::GetGachaBgContainerAssetBundlePath(member.id));
      names.push_back(App::PathUtils::GetGroupGachaButtonAssetBundlePath(groupId, member.id));
      names.push_back(App::PathUtils::GetGroupGachaLogoAssetBundlePath(groupId, member.id));
    }
  }
  return names;
}

std::array<std::optional<Gacha>, 4> DrawButtonEntries(const std::vector<Gacha>& entries) {
  std::array<std::optional<Gacha>, 4> slots;
  for (const Gacha& entry : entries) {
    // Anything but exactly one card counts as multiple, so a times of 0 would land in a multiple
    // slot if the check below did not skip it.
    const std::size_t slot =
        entry.isPaidOnly ? (entry.times == 1 ? kPaidSingle : kPaidMultiple) : (entry.times == 1 ? kSingle : kMultiple);
    // A draw of no cards has no button.
    if (entry.times < 1) continue;
    // The first entry that fits keeps the slot, so the order of the list decides between two
    // entries of the same kind.
    if (!slots[slot]) slots[slot] = entry;
  }
  return slots;
}

std::int32_t CurrentTicketId(const std::vector<Gacha>& entries) {
  for (const Gacha& entry : entries) {
    if (entry.ticketId > 0) return entry.ticketId;
  }
  return 0;
}

std::string PriceText(const Gacha& entry) {
  // A ticket draw costs one ticket however many cards it brings; ConfirmationFor subtracts the
  // same 1.
  return entry.ConsumeType() == GachaConsumeType::Ticket ? "1" : std::to_string(entry.price);
}

Balloon DrawBalloon(const Gacha& entry) {
  using F = MessageMasterAccessor;
  // The order of these tests is the priority: a description hides any limit, a limit hides the
  // ticket count, and only the ticket balloon asks for the consume image.
  if (!entry.description.empty()) return {true, MessageOfText(entry.description), false};
  // A daily limit of 1 is stated alone. From 2 on, the draws left are given too, so a limit of 3
  // with two left passes 3 and 2.
  if (entry.isDaily && entry.numberLimit < 2)
    return {true, F::GetFormatMessage(MessageDefine::gacha_form_limit_count, {entry.numberLimit}), false};
  if (entry.isDaily)
    return {true,
            F::GetFormatMessage(MessageDefine::gacha_form_limit_count_left, {entry.numberLimit, entry.DrawableCount()}),
            false};
  if (entry.numberLimit >= 1)
    return {true, F::GetFormatMessage(MessageDefine::gacha_form_count_left, {entry.numberLimit}), false};
  if (entry.ConsumeType() == GachaConsumeType::Ticket)
    return {true, F::GetFormatMessage(MessageDefine::gacha_form_possession, {Logic::GetTicketNumBy(entry.ticketId)}),
            true};
  // The default balloon has shown set to false.
  return {};
}

std::optional<std::string> StepBalloonText(const Gacha& entry) {
  if (entry.step < 1) return std::nullopt;
  // The last step has a message of its own, picked by the same comparison with the highest step
  // that NextStepAfter relies on.
  const bool last = entry.step == MasterData::Lookups::GachaStep::GetMaxStep(entry.gachaMasterId);
  return MessageMasterAccessor::GetFormatMessage(
      last ? MessageDefine::gacha_size_count_after : MessageDefine::gacha_size_count, {entry.step});
}

bool CardBoxHasRoom(const Gacha& entry) {
  if (entry.ConsumeType() == GachaConsumeType::FriendPoint) return true;
  // Signed 64-bit on both sides, because size() is unsigned: a box holding 105 cards with a
  // capacity of 100 must give -5 and not wrap to a huge number.
  const auto room =
      static_cast<std::int64_t>(Player::UserData::card()) - static_cast<std::int64_t>(Player::UserData::Card().size());
  return room >= entry.times;
}

bool CardBoxAtUpperLimit() {
  return Player::UserData::card() >= MasterData::Lookups::Inventory::GetCardInventory().upperLimit;
}

DrawConfirmation ConfirmationFor(const Gacha& entry) {
  DrawConfirmation c;
  // Comes from the entry's own rule and not from the balances below, which serve for display.
  c.canDraw = entry.CanDraw();
  c.confirmText = MessageMasterAccessor::GetFormatMessage(MessageDefine::gacha_confirm_multiple, {entry.times});
  // The diamond texts are the defaults; the friend point and ticket cases replace them, while both
  // diamond cases differ only in the balance they read.
  c.alertText = Message(MessageDefine::gacha_not_enough_dia);
  c.holdingsTitle = Message(MessageDefine::dialog_diamond_possession);
  std::int64_t cost = entry.price;
  switch (entry.ConsumeType()) {
    case GachaConsumeType::PaidCurrency: c.before = Logic::PaidDiamond(); break;
    case GachaConsumeType::Currency: c.before = Logic::TotalDiamond(); break;
    case GachaConsumeType::FriendPoint:
      c.before = Logic::GetFriendPoint();
      c.alertText = Message(MessageDefine::gacha_not_enough_friend_coin);
      c.holdingsTitle = Message(MessageDefine::item_name_4026);
      // The button stays enabled here, since with this label it still has somewhere to lead.
      if (!c.canDraw) c.positiveLabel = Message(MessageDefine::gacha_to_friend_list);
      break;
    case GachaConsumeType::Ticket:
      c.before = Logic::GetTicketNumBy(entry.ticketId);
      cost = 1;
      c.confirmText =
          MessageMasterAccessor::GetFormatMessage(MessageDefine::gacha_confirm_multiple_ticket, {entry.times});
      c.alertText = Message(MessageDefine::gacha_not_enough_ticket);
      c.holdingsTitle = Message(MessageDefine::gacha_ticket_remain);
      // Unlike the other ways to pay, a ticket shortage disables the button.
      c.positiveEnabled = c.canDraw;
      break;
  }
  // Floored at 0 for an entry that cannot be paid: 100 held against a price of 300 shows 0 and not
  // -200.
  c.after = std::max<std::int64_t>(0, c.before - cost);
  return c;
}

std::vector<std::int32_t> NewCardIds(const std::set<std::int32_t>& ownedBefore,
                                     const std::vector<Logic::Reward>& rewards) {
  std::vector<std::int32_t> ids;
  for (const Logic::Reward& reward : rewards) {
    // ownedBefore has to be collected before the draw's cards reach the player data, or no card
    // would count as new.
    if (reward.type != kRewardTypeCard || ownedBefore.contains(reward.masterId)) continue;
    // Two copies of a new card in one draw give its id once. The linear search keeps reward order,
    // which a set would lose.
    if (std::find(ids.begin(), ids.end(), reward.masterId) == ids.end()) ids.push_back(reward.masterId);
  }
  return ids;
}

std::set<std::int32_t> OwnedCardMasterIds() {
  std::set<std::int32_t> ids;
  // The player may hold several copies of a card; the set folds them into one master id.
  for (const Player::Card& card : Player::UserData::Card()) ids.insert(card.masterId);
  return ids;
}

int HighRarityCount(const std::vector<Logic::Reward>& rewards) {
  int count = 0;
  for (const Logic::Reward& reward : rewards) {
    // The type is tested first so that the id of another kind of reward is not looked up in the
    // card table.
    if (reward.type == kRewardTypeCard && MasterDataAccessor::card().Find(reward.masterId).rarity > 2) ++count;
  }
  return count;
}

int DrawFixedRarity(int highestRarity, double x) {
  // Highest drawn rarity -> weights of shown rarities 1, 2, 3.
  static constexpr std::array<std::array<double, 3>, 3> kRates = {{{1.0, 0, 0}, {0.2, 0.8, 0}, {0.1, 0.2, 0.7}}};
  // Keeps the row index below within the table.
  if (highestRarity < 1 || highestRarity > 3) return highestRarity;
  double sum = 0;
  const auto& row = kRates[static_cast<std::size_t>(highestRarity - 1)];
  for (std::size_t shown = 0; shown < static_cast<std::size_t>(highestRarity); ++shown) {
    sum += row[shown];
    // Walks the running sum of the weights. For a highest rarity of 3 the bounds are 0.1, 0.3 and
    // 1.0, so x = 0.05 shows 1, x = 0.25 shows 2 and x = 0.5 shows 3. The roll can show less than
    // was drawn, but not more.
    if (x < sum) return static_cast<int>(shown) + 1;
  }
  // Catches an x that no bound exceeded, for instance if rounding left the last sum just short of
  // 1.
  return highestRarity;
}

NextStep NextStepAfter(const Gacha& drawn) {
  NextStep next;
  // An entry without steps repeats itself and leaves the balloon unset, which hides it.
  if (drawn.step < 1) {
    next.entry = drawn;
    return next;
  }
  // Capped at the highest step, so the last step leads to itself: with 5 steps, 4 leads to 5 and 5
  // stays at 5.
  const int nextStep = std::min(MasterData::Lookups::GachaStep::GetMaxStep(drawn.gachaMasterId), drawn.step + 1);
  if (nextStep == drawn.step) {
    next.entry = drawn;
  } else {
    // The drawn entry describes only its own step, so the next one is searched for among the
    // entries of the same gacha.
    for (const Gacha& entry : Gacha::CreateList(drawn.gachaMasterId)) {
      if (entry.step == nextStep) {
        next.entry = entry;
        break;
      }
    }
    // Without an entry for the next step both fields stay empty, and CanDrawAgain then answers
    // false.
    if (!next.entry) return next;
  }
  next.balloon = MessageMasterAccessor::GetFormatMessage(
      nextStep == drawn.step ? MessageDefine::gacha_size_count_after : MessageDefine::gacha_size_count, {nextStep});
  return next;
}

bool CanDrawAgain(const std::optional<Gacha>& next) {
  // A numberLimit below 1 means no limit here, so DrawableCount is asked only when there is one.
  return next && !(next->numberLimit >= 1 && next->DrawableCount() == 0);
}

std::string StoredDecimal(float value) {
  std::array<char, 32> buffer{};
  // Without a fixed format the shortest form may carry an exponent for very small or large values,
  // unlike the text Written parses.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string FloorToHundredths(double rate) {
  // Not-a-number, infinity and negative rates all show as "0".
  if (!std::isfinite(rate) || rate <= 0) return "0";
  // The tolerance takes back what binary fractions lose (0.29 × 100 is
  // 28.999…); it is far below a hundredth, so no figure is rounded up.
  const double hundredths = std::floor(rate * 100 + 1e-7);
  std::array<char, 32> buffer{};
  // Dividing back gives the double nearest to a two-decimal figure, so 257 is written "2.57"
  // without trailing digits.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), hundredths / 100);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::vector<OddsCardLine> CardRates(const std::vector<::DTO::DTOGachaOddsRarity>& rarities,
                                    std::vector<::DTO::DTOGachaOddsReward> rewards) {
  // Works on the by-value copy, so the caller's order is untouched; cards with the same ascOrder
  // keep their table order.
  std::stable_sort(rewards.begin(), rewards.end(),
                   [](const auto& a, const auto& b) { return a.ascOrder < b.ascOrder; });
  std::map<int, double> sums;
  std::map<int, std::vector<float>> multipliers;
  for (const auto& reward : rewards) {
    // A full pass comes first because each share needs its rarity's complete sum. The sum serves
    // the double rate, and the raw multipliers are kept for ExactShare.
    sums[reward.rarity] += Decimal(reward.pickupMultiplier);
    multipliers[reward.rarity].push_back(reward.pickupMultiplier);
  }
  std::map<int, float> rates;
  // The first row of a rarity wins; try_emplace ignores later ones.
  for (const auto& row : rarities) rates.try_emplace(row.rarity, row.rate);
  std::vector<OddsCardLine> lines;
  for (const auto& reward : rewards) {
    const double sum = sums[reward.rarity];
    const auto rate = rates.find(reward.rarity);
    // Without a rarity row the factor 1 leaves the bare share: multipliers 1 and 3 give 0.25 and
    // 0.75.
    const float factor = rate != rates.end() ? rate->second : 1.0f;
    // A rarity whose multipliers add up to nothing shares nothing.
    const double value = sum > 0 ? Decimal(factor) * Decimal(reward.pickupMultiplier) / sum : 0.0;
    // Skips the exact path for shares that are not positive, which show as "0".
    std::optional<std::string> shown =
        value > 0 ? ExactShare(factor, reward.pickupMultiplier, multipliers[reward.rarity]) : std::string("0");
    lines.push_back({reward, value, shown ? *shown : FloorToHundredths(value)});
  }
  return lines;
}

BundleOdds OddsOfBundle(const ::DTO::DTOGachaBundle& bundle) {
  BundleOdds odds;
  odds.bundle = bundle;
  std::vector<::DTO::DTOGachaOddsRarity> rarities;
  for (const auto& row : MasterData::TableRows(MasterDataAccessor::gachaOddsRarity(), bundle.id)) {
    rarities.push_back(row);
    // These lines keep the table's order and the unrounded rate; only card rates are floored.
    odds.rarities.push_back({row.rarity, StoredDecimal(row.rate)});
  }
  std::vector<::DTO::DTOGachaOddsReward> rewards;
  for (const auto& row : MasterData::TableRows(MasterDataAccessor::gachaOddsReward(), bundle.id))
    rewards.push_back(row);
  odds.cards = CardRates(rarities, std::move(rewards));
  return odds;
}

std::vector<BundleOdds> OddsOfGacha(std::int32_t gachaId) {
  std::vector<BundleOdds> all;
  for (const auto& bundle : MasterData::TableRows(MasterDataAccessor::gachaBundle(), gachaId))
    all.push_back(OddsOfBundle(bundle));
  return all;
}

std::vector<std::int32_t> PickupCardIds(std::int32_t gachaId) {
  std::vector<std::int32_t> ids;
  for (const auto& bundle : MasterData::TableRows(MasterDataAccessor::gachaBundle(), gachaId)) {
    for (const auto& reward : MasterData::TableRows(MasterDataAccessor::gachaOddsReward(), bundle.id)) {
      // A card picked up in several bundles is listed once, at its first place.
      if (reward.isPickup == 1 && std::find(ids.begin(), ids.end(), reward.masterId) == ids.end())
        ids.push_back(reward.masterId);
    }
  }
  return ids;
}

std::vector<std::vector<std::int32_t>> PickupRows(const std::vector<std::int32_t>& ids, int columns) {
  // At least 1, since a step of 0 would keep the loop below from advancing.
  const std::size_t c = static_cast<std::size_t>(std::max(1, columns));
  std::vector<std::vector<std::int32_t>> rows;
  // Seven ids in 3 columns give rows of 3, 3 and 1; the min stops the last row at the end of the
  // list. No ids give no rows.
  for (std::size_t at = 0; at < ids.size(); at += c)
    rows.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(at),
                      ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), at + c)));
  return rows;
}

std::string CardName(std::int32_t cardId) {
  const ::DTO::DTOCard card = MasterDataAccessor::card().Find(cardId);
  // The series and chara rows hold message names, so each is looked up before both go into the
  // card format.
  return MessageMasterAccessor::GetFormatMessage(
      MessageDefine::form_card,
      {MessageMasterAccessor::GetMessage(MasterDataAccessor::cardSeries().Find(card.seriesId).name),
       MessageMasterAccessor::GetMessage(MasterDataAccessor::chara().Find(card.charaId).name)});
}

std::vector<Player::UserTicket> UnexpiredTickets(std::int32_t ticketId, Engine::DateTime now) {
  std::vector<Player::UserTicket> tickets;
  for (const Player::UserTicket& ticket : Player::UserData::Ticket()) {
    if (ticket.ticketId != ticketId) continue;
    const std::optional<Engine::DateTime> expiry = MasterData::DateTimeUtil::ParseTime(ticket.expireAt);
    // A ticket still counts at the very moment of its expiry.
    if (!expiry || now <= *expiry) tickets.push_back(ticket);
  }
  return tickets;
}

}  // namespace Velmo::Pages::Gacha
