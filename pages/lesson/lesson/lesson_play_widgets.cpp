/*
 * Turns plain lesson values (cards, gauge standing, drops, rewards) into sprite names, label
 * texts, active flags and movement on the layout's objects. RegisterLayoutType ties the fields to
 * layout names, RemapReferences updates the handles, and Initialize or a setter then feeds the
 * widget. Setters take effect at once, except that the gauge, the flying jewels and the fade carry
 * on over later frames through Update or a routine. Handles are tested before use, so an empty one
 * skips what depends on it. One attribute numbering links the cards, the marks, the guide colour
 * and the jewel counters.
 */
#include "pages/lesson/lesson/lesson_play_widgets.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/tutorial/tutorial_manager.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/lookups/item_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "ui/icon_maker.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Engine::Vector3;

// These numbers double as one-based positions in the layout's mark lists, so those lists must keep
// the same order: 1 lights index 0 and 3 lights index 2.
constexpr std::int32_t kBerry = 1;
constexpr std::int32_t kMint = 2;
constexpr std::int32_t kCitrus = 3;

// The list is taken by reference because the handles are remapped in place; working on a copy
// would leave the widget's own handles as they were.
template <class T>
void RemapAll(std::vector<Engine::Handle<T>>& list, const Engine::ReferenceMap& map) {
  for (auto& handle : list) handle.Remap(map);
}

// An empty handle makes this a no-op, so callers can switch optional layout objects without
// testing them first.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
  if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

void SetLabel(const Engine::Handle<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.get()) t->text = std::move(value);
}

// Shows only the mark of `attribute` among Berry, Mint, Citrus.
void ShowAttributeMark(std::vector<Engine::Handle<Engine::GameObject>>& marks, std::int32_t attribute) {
  // Every mark is written, not just the chosen one, so the previous choice goes dark. Attribute 2
  // lights index 1 alone; 0, or a number past the end of the list, leaves them all off.
  for (std::size_t i = 0; i < marks.size(); ++i) {
    SetActive(marks[i], static_cast<std::int32_t>(i) + 1 == attribute);
  }
}

// Pads to at least two characters and never cuts: 7 gives "07", 12 gives "12" and 123 stays "123".
std::string TwoDigits(std::int32_t n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

// Returned by reference so that each draw advances the engine's shared generator; a copy would
// repeat the same numbers.
std::mt19937& Random() { return Engine::Random::Generator(); }

// The colour of a jewel item; 0 for any other item.
std::int32_t JewelAttribute(std::int32_t itemId) {
  for (const ::DTO::DTOItem& row : MasterData::Lookups::Item::FindAllJewel()) {
    if (row.id == itemId) return row.attribute;
  }
  // No counter or mark belongs to 0, so callers can pass it on: AddItem ignores it.
  return 0;
}

// The distribution requires its lower bound not to exceed its upper one; the max keeps that true,
// and a reversed range collapses to `a`.
float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, std::max(a, b))(Random()); }

}  // namespace

// Deck cards.

void LessonDeckCard::RegisterLayoutType() {
  // The quoted strings are the names the layout uses for the type and its fields, so renaming a
  // member here means keeping its string or changing the layout as well.
  Engine::ComponentRegistry::Register<LessonDeckCard>("LessonDeckCard")
      .Field("_cardImage", &LessonDeckCard::_cardImage)
      .Field("_disable", &LessonDeckCard::_disable)
      .Field("_skillImage", &LessonDeckCard::_skillImage)
      .Field("_attributeIconList", &LessonDeckCard::_attributeIconList)
      .Field("_attributeEffectList", &LessonDeckCard::_attributeEffectList)
      .Field("_button", &LessonDeckCard::_button);
}

// Covers each handle and handle list registered above. The card data holds plain values and needs
// no remapping.
void LessonDeckCard::RemapReferences(const Engine::ReferenceMap& map) {
  _cardImage.Remap(map);
  _disable.Remap(map);
  _skillImage.Remap(map);
  RemapAll(_attributeIconList, map);
  RemapAll(_attributeEffectList, map);
  _button.Remap(map);
}

void LessonDeckCard::Initialize(const LessonDeckCardData& card) {
  // Stored before SetUI runs, because SetUI takes the attribute for its marks from here.
  _card = card;
  if (Engine::Image* image = _cardImage.get()) {
    // Card 1203 uses "card_m_1203", or "card_m_1203_1" once exceeded.
    image->sprite = "card_m_" + std::to_string(card.cardId) + (card.exceeded ? "_1" : "");
  }
  SetUI(false, false, false);
}

// Clears the skill, rest and bonus marks first, then lights what applies, so the result never
// depends on the state before the call.
void LessonDeckCard::SetUI(bool isSkill, bool isBonus, bool isRest) {
  SetActive(_skillImage, false);
  SetActive(_disable, false);
  ShowAttributeMark(_attributeIconList, _card.attribute);
  for (auto& effect : _attributeEffectList) SetActive(effect, false);
  // The button follows the rest state alone, so a card that rested last turn becomes selectable
  // again here.
  if (UI::ButtonBase* b = _button.get()) b->SetEnable(!isRest);
  if (isRest) {
    SetActive(_disable, true);
    // Rest wins over the other two flags: a resting card shows neither its skill mark nor its
    // bonus effect, even when both would apply.
    return;
  }
  SetActive(_skillImage, isSkill);
  if (isBonus) ShowAttributeMark(_attributeEffectList, _card.attribute);
}

void LessonDeckCardRoot::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonDeckCardRoot>("LessonDeckCardRoot")
      .Field("_cardList", &LessonDeckCardRoot::_cardList);
}

void LessonDeckCardRoot::RemapReferences(const Engine::ReferenceMap& map) { RemapAll(_cardList, map); }

void LessonDeckCardRoot::Initialize(const std::vector<LessonDeckCardData>& cards) {
  // Stops at the shorter of the two lists: surplus cards are dropped, and surplus widgets keep
  // what they showed before.
  for (std::size_t i = 0; i < _cardList.size() && i < cards.size(); ++i) {
    if (LessonDeckCard* card = _cardList[i].get()) card->Initialize(cards[i]);
  }
}

void LessonDeckCardRoot::SetUI(std::int32_t partnerAttribute, std::int32_t partnerCharaId,
                               std::int32_t prevSelectedUserCardId) {
  for (auto& handle : _cardList) {
    LessonDeckCard* card = handle.get();
    if (!card) continue;
    const LessonDeckCardData& data = card->Card();
    // With partner attribute 2 and character 5, a card of character 5 with attribute 2 gets both
    // skill and bonus. Rest is matched by user card id, so another card of the same character
    // stays selectable. A widget that was never initialised holds zeros and therefore matches
    // arguments of 0.
    card->SetUI(data.charaId == partnerCharaId, data.attribute == partnerAttribute,
                data.userCardId == prevSelectedUserCardId);
  }
}

// Null stands both for a slot past the end and for a slot whose handle is empty, so callers test
// one result.
LessonDeckCard* LessonDeckCardRoot::card(std::size_t slot) const {
  return slot < _cardList.size() ? _cardList[slot].get() : nullptr;
}

// Guide line.

void LessonGuideText::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonGuideText>("LessonGuideText")
      .Field("_name", &LessonGuideText::_name)
      .Field("_text", &LessonGuideText::_text);
}

void LessonGuideText::RemapReferences(const Engine::ReferenceMap& map) {
  _name.Remap(map);
  _text.Remap(map);
}

void LessonGuideText::SetText(const std::string& charaName, std::int32_t attribute) {
  SetLabel(_name, MessageMasterAccessor::GetMessage(charaName));
  SetLabel(_text, MessageMasterAccessor::GetMessage("lesson_guide_select"));
  if (Engine::Text* name = _name.get()) {
    // Any attribute other than Citrus and Mint, 0 included, falls through to the colour used for
    // Berry.
    const char* colour = attribute == kCitrus ? "#FFB606FF" : attribute == kMint ? "#00BC92FF" : "#FF2E7AFF";
    std::string error;
    // The decoder writes straight into the label's colour; its error text goes unread, since the
    // input is one of the three literals above.
    Engine::LayoutDetail::DecodeColor(boost::json::value(colour), name->color, error);
  }
}

// Synchro gauge.

void LessonSynchroGauge::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSynchroGauge>("LessonSynchroGauge")
      .Field("_slider", &LessonSynchroGauge::_slider)
      .Field("_effect", &LessonSynchroGauge::_effect)
      .Field("_gaugeImage", &LessonSynchroGauge::_gaugeImage)
      .Field("_iconImage", &LessonSynchroGauge::_iconImage)
      .Field("_defaultGaugeSprite", &LessonSynchroGauge::_defaultGaugeSprite)
      .Field("_colorfulGaugeSprite", &LessonSynchroGauge::_colorfulGaugeSprite)
      .Field("_defaultIconSprite", &LessonSynchroGauge::_defaultIconSprite)
      .Field("_colorfulIconSprite", &LessonSynchroGauge::_colorfulIconSprite);
}

// The four sprite fields are names held as strings, so only the object handles are remapped.
void LessonSynchroGauge::RemapReferences(const Engine::ReferenceMap& map) {
  _slider.Remap(map);
  _effect.Remap(map);
  _gaugeImage.Remap(map);
  _iconImage.Remap(map);
}

// A duration of 0 makes UpdateUI finish within the call, so the gauge opens at its value instead
// of filling up to it.
void LessonSynchroGauge::Initialize(const Logic::LessonTurn::SynchroGauge& gauge) { UpdateUI(gauge, 0); }

void LessonSynchroGauge::UpdateUI(const Logic::LessonTurn::SynchroGauge& gauge, double duration) {
  _gauge = gauge;
  // At least 1, so the share below never divides by zero.
  const double max = std::max(1, gauge.colorPointMax);
  // Colourful turns already used eat into the filled part, rounded up to a whole point. With a
  // maximum of 100 points and 1 of 3 turns used, 33.3 becomes 34, so a full gauge shows 66 points,
  // a share of 0.66. A turn maximum of 0 takes nothing off.
  const double used = gauge.colorfulCountMax > 0
                          ? std::ceil(static_cast<double>(gauge.colorfulCount) / gauge.colorfulCountMax * max)
                          : 0;
  const double shown = std::max(0.0, gauge.colorPoint - used);
  // Starts from where the slider stands now, so a call in the middle of a tween carries on without
  // a jump. Without a slider the previous target serves as the start.
  _from = _slider.get() ? _slider->value() : _to;
  _to = static_cast<float>(shown / max);
  _elapsed = 0;
  _duration = duration;
  _tweening = true;
  // Runs the step here rather than on the next frame, so the slider and sprites are already right
  // when the call returns.
  if (duration <= 0) Update();
}

void LessonSynchroGauge::Update() {
  if (!_tweening) return;
  _elapsed += Engine::Time::deltaTime();
  // Capped at 1 so a long frame cannot overshoot the target; a duration of 0 or less counts as
  // finished and avoids the division.
  const double t = _duration <= 0 ? 1.0 : std::min(1.0, _elapsed / _duration);
  if (Engine::Slider* slider = _slider.get()) slider->SetValue(static_cast<float>(_from + (_to - _from) * t));
  if (t >= 1.0) {
    // Cleared once the target is reached, which leaves later frames with nothing to do until the
    // next UpdateUI. If UpdateUI comes before the end, the sprites wait for the new tween and
    // follow the newer gauge.
    _tweening = false;
    ApplySprites();
  }
}

void LessonSynchroGauge::ApplySprites() {
  SetActive(_effect, _gauge.IsColorfulMode());
  // Judged on the raw points, not on the reduced share the slider shows: 100 of 100 points turns
  // the sprites colourful before any turn is counted, and they stay so while the count is above 0.
  const bool colourful = _gauge.colorfulCount > 0 || _gauge.colorPoint == _gauge.colorPointMax;
  if (Engine::Image* g = _gaugeImage.get()) g->sprite = colourful ? _colorfulGaugeSprite : _defaultGaugeSprite;
  if (Engine::Image* i = _iconImage.get()) i->sprite = colourful ? _colorfulIconSprite : _defaultIconSprite;
}

// Synchro icons and title.

void LessonSynchroIcon::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSynchroIcon>("LessonSynchroIcon")
      .Field("_charaIcon", &LessonSynchroIcon::_charaIcon)
      .Field("_attrList", &LessonSynchroIcon::_attrList);
}

void LessonSynchroIcon::RemapReferences(const Engine::ReferenceMap& map) {
  _charaIcon.Remap(map);
  RemapAll(_attrList, map);
}

void LessonSynchroIcon::Initialize(std::int32_t charaId, std::int32_t attribute) {
  SetAttribute(attribute);
  SetIcon(charaId);
}

void LessonSynchroIcon::SetAttribute(std::int32_t attribute) { ShowAttributeMark(_attrList, attribute); }

void LessonSynchroIcon::SetIcon(std::int32_t charaId) {
  // Character 7 gives "common_icon_member_07"; the sprite names rely on the two-digit form.
  if (Engine::Image* icon = _charaIcon.get()) icon->sprite = kIconPrefix + TwoDigits(charaId);
}

void LessonSynchroIconRoot::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSynchroIconRoot>("LessonSynchroIconRoot")
      .Field("_iconList", &LessonSynchroIconRoot::_iconList);
}

void LessonSynchroIconRoot::RemapReferences(const Engine::ReferenceMap& map) { RemapAll(_iconList, map); }

void LessonSynchroIconRoot::Initialize(const std::vector<std::pair<std::int32_t, std::int32_t>>& partners) {
  for (std::size_t i = 0; i < _iconList.size(); ++i) {
    LessonSynchroIcon* icon = _iconList[i].get();
    if (!icon) continue;
    // Hidden first, so that icons beyond the partner list, including ones shown by an earlier
    // call, end up hidden.
    icon->Hide();
    if (i >= partners.size()) continue;
    icon->Show();
    icon->Initialize(partners[i].first, partners[i].second);
  }
}

void LessonSynchroTitle::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonSynchroTitle>("LessonSynchroTitle")
      .Field("_text", &LessonSynchroTitle::_text);
}

void LessonSynchroTitle::RemapReferences(const Engine::ReferenceMap& map) { _text.Remap(map); }

void LessonSynchroTitle::SetTitle(const std::string& title) { SetLabel(_text, title); }

// Turn counter.

void LessonTurnCounter::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonTurnCounter>("LessonTurnCounter")
      .Field("_count", &LessonTurnCounter::_count);
}

void LessonTurnCounter::RemapReferences(const Engine::ReferenceMap& map) { _count.Remap(map); }

void LessonTurnCounter::Initialize(std::int32_t currentTurn, std::int32_t maxTurn) {
  _maxTurn = maxTurn;
  // Keeps the shown turn from passing the maximum: turn 11 of 10 is shown as 10. The inner max
  // puts the cap at 1 when the maximum is 0; the stored maximum itself is left as given.
  _currentTurn = std::min(currentTurn, std::max(1, maxTurn));
  SetLabel(_count, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_fraction, {_currentTurn, _maxTurn}));
}

// Jewel board.

void LessonJewelBoard::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonJewelBoard>("LessonJewelBoard")
      .Field("_jewelCountText1", &LessonJewelBoard::_jewelCountText1)
      .Field("_jewelCountText2", &LessonJewelBoard::_jewelCountText2)
      .Field("_jewelCountText3", &LessonJewelBoard::_jewelCountText3)
      .Field("_jewelIconTemplate", &LessonJewelBoard::_jewelIconTemplate)
      .Field("_detailButton", &LessonJewelBoard::_detailButton);
}

void LessonJewelBoard::RemapReferences(const Engine::ReferenceMap& map) {
  _jewelCountText1.Remap(map);
  _jewelCountText2.Remap(map);
  _jewelCountText3.Remap(map);
  _jewelIconTemplate.Remap(map);
  _detailButton.Remap(map);
}

void LessonJewelBoard::Initialize(const std::vector<App::LessonDroppedItem>& dropped, bool tutorial) {
  // Starts the totals afresh, so calling this again replaces the counts instead of adding the
  // dropped items twice.
  _jewelCountMap = {{kBerry, 0}, {kMint, 0}, {kCitrus, 0}};
  // Adding 0 changes no total but writes "0" into each label, replacing whatever text was there.
  for (std::int32_t attribute : {kBerry, kMint, kCitrus}) AddItem(attribute, 0);
  // Several entries of one colour add up: drops of 2 and 3 Mint jewels show 5. Items that are not
  // jewels resolve to attribute 0 and are skipped by AddItem.
  for (const App::LessonDroppedItem& item : dropped) AddItem(JewelAttribute(item.itemId), item.number);
  if (UI::ButtonBase* detail = _detailButton.get()) detail->SetEnable(!tutorial);
}

Engine::Text* LessonJewelBoard::CounterOf(std::int32_t attribute) const {
  switch (attribute) {
    case kBerry: return _jewelCountText1.get();
    case kMint: return _jewelCountText2.get();
    case kCitrus: return _jewelCountText3.get();
    default: return nullptr;
  }
}

void LessonJewelBoard::AddItem(std::int32_t attribute, std::int32_t n) {
  Engine::Text* counter = CounterOf(attribute);
  // Returns before the map is touched, so an attribute without a counter never gains an entry. A
  // colour whose label is absent from the layout is not counted either.
  if (!counter) return;
  _jewelCountMap[attribute] += n;
  counter->text = std::to_string(_jewelCountMap[attribute]);
}

std::int32_t LessonJewelBoard::Count(std::int32_t attribute) const {
  // Uses find because indexing would insert an entry, which a const method cannot do.
  auto it = _jewelCountMap.find(attribute);
  return it == _jewelCountMap.end() ? 0 : it->second;
}

Vector3 LessonJewelBoard::GetJewelPosition(std::int32_t attribute) const {
  Engine::Text* counter = CounterOf(attribute);
  // An attribute without a counter yields the origin, which then becomes the end of that jewel's
  // flight.
  return counter ? counter->gameObject()->position() : Vector3{};
}

// Starts one flight per drop entry, not per jewel: a quantity of 3 is one icon that adds 3 on
// landing.
void LessonJewelBoard::DropJewels(const std::vector<Logic::LessonTurn::Drop>& jewels, Vector3 from) {
  double delay = 0;
  for (const Logic::LessonTurn::Drop& jewel : jewels) {
    // Skipped before the delay grows, so empty drops leave no gap: quantities 1, 0, 2 start at 0
    // and 0.2 seconds.
    if (jewel.quantity == 0) continue;
    // Raised before the routine starts, so FlyingCount also includes jewels still waiting for
    // their delay.
    ++_flying;
    StartRoutine(Fly(jewel, from, delay));
    delay += kDropInterval;
  }
}

// The drop and the start point are taken by value because the routine outlives the call:
// references into the caller's list could dangle after the first wait.
Engine::Routine LessonJewelBoard::Fly(Logic::LessonTurn::Drop jewel, Vector3 from, double delay) {
  // The start delays run on real time: the lesson speed does not space
  // the jewels closer.
  if (delay > 0) co_await Engine::WaitForSecondsRealtime(delay);
  const std::int32_t attribute = JewelAttribute(jewel.itemId);
  Engine::GameObject* copy = nullptr;
  // Without a template there is no icon to move, yet the legs still take their time and the jewel
  // is counted at the end.
  if (Engine::GameObject* proto = _jewelIconTemplate.get()) {
    copy = Engine::Runtime::Current().Instantiate(*proto, gameObject());
    // Switched on explicitly, so the template itself may sit hidden in the layout.
    copy->SetActive(true);
    if (auto* image = copy->GetComponent<Engine::Image>()) {
      image->sprite = UI::IconMaker::GetImageName(::EnumList::RewardType::Item, jewel.itemId);
    }
    copy->transform().localScale = {50, 50, 50};
    copy->SetPosition(from);
  }
  // The flight: three hops to the right of the speaker, a pause, then to
  // the counter of the jewel's colour; each leg on game time.
  const float x1 = from.x + Uniform(0.7F, 1.2F);
  // Each bound builds on the previous landing, so the jewel only moves right. From x = 0, the
  // first landing lies within 0.7 to 1.2, the second within 1.4 to 2.5 and the third within 2.0 to
  // 3.7.
  const float x2 = Uniform(x1 + 0.7F, x1 + 1.3F);
  const float x3 = Uniform(x2 + 0.6F, x2 + 1.2F);
  // One stretch of the flight: where it ends, how far its arc rises above the straight line at the
  // middle, and how long it lasts.
  struct Leg {
    Vector3 to;
    float height;
    double seconds;
  };
  // The legs add up to 2.45 seconds of game time. The sixth ends where the fifth does, which makes
  // the pause. The counter's position is read here, as the flight begins, so a board that moves
  // afterwards is not followed.
  const Leg legs[] = {{{x1, from.y - 1.5F, 0}, 1.5F, 0.3},
                      {{x1 + 0.05F, from.y - 1.5F, 0}, 0, 0.05},
                      {{x2, -1, 0}, 1.0F, 0.25},
                      {{x3, -1, 0}, 0.5F, 0.25},
                      {{x3 + 0.5F, -1, 0}, 0, 0.5},
                      {{x3 + 0.5F, -1, 0}, 0, 0.5},
                      {GetJewelPosition(attribute), 0, 0.6}};
  Vector3 at = from;
  for (const Leg& leg : legs) {
    double t = 0;
    while (t < leg.seconds) {
      // Yields before adding time, so each leg takes at least one frame and counts that new
      // frame's delta.
      co_await Engine::NextFrame();
      t += Engine::Time::deltaTime();
      // Capped at 1 so the last step lands exactly on the leg's end. Time left over is not carried
      // into the next leg.
      const float k = static_cast<float>(std::min(1.0, t / leg.seconds));
      Vector3 p{at.x + (leg.to.x - at.x) * k, at.y + (leg.to.y - at.y) * k, 0};
      // The factor 4k(1 - k) is 0 at both ends and 1 halfway, so the arc meets the leg's end
      // points. With height 1.5 the lift is 1.125 at k = 0.25 and 1.5 at k = 0.5.
      p.y += leg.height * 4 * k * (1 - k);
      if (copy) copy->SetPosition(p);
    }
    at = leg.to;
  }
  if (copy) Engine::Runtime::Current().Destroy(copy);
  // Counted before the flight is taken off, so once FlyingCount is back to 0 the counters already
  // include every landed jewel.
  AddItem(attribute, jewel.quantity);
  --_flying;
}

// Experience panel and tickets.

void LessonExpObject::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonExpObject>("LessonExpObject")
      .Field("_cardExp", &LessonExpObject::_cardExp)
      .Field("_charaExp", &LessonExpObject::_charaExp)
      .Field("_eventPoint", &LessonExpObject::_eventPoint)
      .Field("_eventPointContainer", &LessonExpObject::_eventPointContainer);
}

void LessonExpObject::RemapReferences(const Engine::ReferenceMap& map) {
  _cardExp.Remap(map);
  _charaExp.Remap(map);
  _eventPoint.Remap(map);
  _eventPointContainer.Remap(map);
}

void LessonExpObject::SetValues(std::int32_t cardExp, std::int32_t charaExp, std::int64_t eventPoint) {
  SetLabel(_cardExp, "+" + std::to_string(cardExp));
  SetLabel(_charaExp, "+" + std::to_string(charaExp));
  SetLabel(_eventPoint, "+" + std::to_string(eventPoint));
  // The label is filled in either case; at 0 points or fewer its container is hidden, so no "+0"
  // is shown.
  SetActive(_eventPointContainer, eventPoint > 0);
}

void LessonEventTicketItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonEventTicketItem>("LessonEventTicketItem")
      .Field("_image", &LessonEventTicketItem::_image)
      .Field("_quantityText", &LessonEventTicketItem::_quantityText);
}

void LessonEventTicketItem::RemapReferences(const Engine::ReferenceMap& map) {
  _image.Remap(map);
  _quantityText.Remap(map);
}

void LessonEventTicketItem::Initialize(std::int32_t itemId, std::int32_t quantity) {
  // The id goes in unpadded, unlike the member icons: item 7 is "item_7".
  if (Engine::Image* image = _image.get()) image->sprite = "item_" + std::to_string(itemId);
  SetLabel(_quantityText, std::to_string(quantity));
}

void LessonEventTicketContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonEventTicketContainer>("LessonEventTicketContainer")
      .Field("_itemList", &LessonEventTicketContainer::_itemList);
}

void LessonEventTicketContainer::RemapReferences(const Engine::ReferenceMap& map) { RemapAll(_itemList, map); }

void LessonEventTicketContainer::Initialize(std::int32_t eventId,
                                            const std::vector<Logic::LessonLotteryReward>& rewards) {
  std::size_t slot = 0;
  // The event's ticket list sets the order and the slots, not the rewards, so a ticket keeps its
  // place whether or not it was won.
  for (const ::DTO::DTOItem& ticket : Game::MasterDataAccessor::eventManager().GetEventTicketList(eventId)) {
    const std::int32_t ticketId = ticket.id;
    // Tickets beyond the layout's slots are left out. With fewer tickets than slots, the remaining
    // widgets are not touched.
    if (slot >= _itemList.size()) break;
    std::int32_t quantity = 0;
    for (const Logic::LessonLotteryReward& reward : rewards) {
      if (reward.itemId == ticketId) {
        // Takes the first reward with this id and does not sum later ones; a ticket without a
        // reward is shown with 0.
        quantity = reward.quantity;
        break;
      }
    }
    if (LessonEventTicketItem* item = _itemList[slot].get()) item->Initialize(ticketId, quantity);
    // Advances even when the slot's handle is empty, so later tickets do not shift into its place.
    ++slot;
  }
}

// Menu and fade.

void LessonMenuButtonRoot::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonMenuButtonRoot>("LessonMenuButtonRoot")
      .Field("_fastForwardImage", &LessonMenuButtonRoot::_fastForwardImage)
      .Field("_autoImage", &LessonMenuButtonRoot::_autoImage)
      .Field("_pauseButton", &LessonMenuButtonRoot::_pauseButton)
      .Field("_fastForwardButton", &LessonMenuButtonRoot::_fastForwardButton)
      .Field("_autoButton", &LessonMenuButtonRoot::_autoButton)
      .Field("_scale1Image", &LessonMenuButtonRoot::_scale1Image)
      .Field("_scale2Image", &LessonMenuButtonRoot::_scale2Image)
      .Field("_scale3Image", &LessonMenuButtonRoot::_scale3Image)
      .Field("_autoEnabledSprite", &LessonMenuButtonRoot::_autoEnabledSprite)
      .Field("_autoDisabledSprite", &LessonMenuButtonRoot::_autoDisabledSprite);
}

void LessonMenuButtonRoot::RemapReferences(const Engine::ReferenceMap& map) {
  _fastForwardImage.Remap(map);
  _autoImage.Remap(map);
  _pauseButton.Remap(map);
  _fastForwardButton.Remap(map);
  _autoButton.Remap(map);
}

void LessonMenuButtonRoot::SetFastForwardImage(float scale) {
  Engine::Image* image = _fastForwardImage.get();
  if (!image) return;
  // Exact comparison works because 1.5, 2.0 and 2.5 have exact binary forms. Any other scale
  // matches no line and keeps the current sprite, so a new speed step needs its own line and
  // sprite.
  if (scale == 1.5F) image->sprite = _scale1Image;
  if (scale == 2.0F) image->sprite = _scale2Image;
  if (scale == 2.5F) image->sprite = _scale3Image;
}

void LessonMenuButtonRoot::SetAuto(bool on) {
  if (Engine::Image* image = _autoImage.get()) image->sprite = on ? _autoEnabledSprite : _autoDisabledSprite;
}

void LessonFadeImage::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonFadeImage>("LessonFadeImage")
      .Field("_fadeImage", &LessonFadeImage::_fadeImage)
      .Field("_fadeTime", &LessonFadeImage::_fadeTime);
}

void LessonFadeImage::RemapReferences(const Engine::ReferenceMap& map) { _fadeImage.Remap(map); }

void LessonFadeImage::Show(std::function<void()> onShowed) {
  // The base is named because this class's own Show, which takes a callback, hides the one without
  // arguments.
  LessonWidget::Show();
  // A range above 0 is what makes Update work. Calling Show during a fade starts again from opaque
  // and replaces the earlier callback without running it.
  _range = 1;
  _timer = 0;
  _onShowed = std::move(onShowed);
  if (Engine::Image* image = _fadeImage.get()) image->SetAlpha(_range);
}

void LessonFadeImage::Hide() {
  _range = 1;
  // Dropped so that a fade cut short by hiding never runs its callback.
  _onShowed = nullptr;
  LessonWidget::Hide();
}

void LessonFadeImage::Update() {
  // The range also serves as the running flag: it is 0 before the first Show and again after a
  // finished fade, when Update has nothing to do.
  if (_range <= 0) return;
  // Frame time: the fade keeps its pace at every lesson speed.
  _range = 1.0F - static_cast<float>(std::clamp(_fadeTime <= 0 ? 1.0 : _timer / _fadeTime, 0.0, 1.0));
  // Advanced after the range is computed, so the first frame after Show is fully opaque. With a
  // fade time of 0.3 and frames of 0.15 seconds the alpha goes 1, 0.5, 0. A fade time of 0 or less
  // ends on the first frame.
  _timer += Engine::Time::unscaledDeltaTime();
  if (Engine::Image* image = _fadeImage.get()) image->SetAlpha(_range);
  // The member is emptied before the call, so the callback runs once and may itself call Show with
  // a new callback without losing it.
  if (_range <= 0 && _onShowed) std::exchange(_onShowed, nullptr)();
}

// Each concrete widget needs its line here; the LessonWidget template they share has no layout
// type of its own.
void RegisterLessonPlayWidgetTypes() {
  LessonDeckCard::RegisterLayoutType();
  LessonDeckCardRoot::RegisterLayoutType();
  LessonGuideText::RegisterLayoutType();
  LessonSynchroGauge::RegisterLayoutType();
  LessonSynchroIcon::RegisterLayoutType();
  LessonSynchroIconRoot::RegisterLayoutType();
  LessonSynchroTitle::RegisterLayoutType();
  LessonTurnCounter::RegisterLayoutType();
  LessonJewelBoard::RegisterLayoutType();
  LessonExpObject::RegisterLayoutType();
  LessonEventTicketItem::RegisterLayoutType();
  LessonEventTicketContainer::RegisterLayoutType();
  LessonMenuButtonRoot::RegisterLayoutType();
  LessonFadeImage::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Lesson
