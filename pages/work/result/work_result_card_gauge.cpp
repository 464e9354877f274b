/*
 * Turns a card's experience before and after a work into a list of bar passes and plays them one
 * after another. CardGaugePasses does the arithmetic without touching any widget; Show stores its
 * result and starts the clock, Update moves the bar and steps through the list, and SkipAnimation
 * puts up the final picture. Update runs only while _time is not negative and _pass lies inside
 * the list, so those two fields together say whether the gauge is moving.
 */
#include "pages/work/result/work_result_card_gauge.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

// Where an experience stands in a level span; an empty span is full.
float Fraction(std::int64_t part, std::int64_t span) {
  // Also keeps a level without a further threshold from dividing by zero.
  if (span <= 0) return 1.0f;
  return std::clamp(static_cast<float>(part) / static_cast<float>(span), 0.0f, 1.0f);
}

}  // namespace

// Walks a copy of the old card up one threshold at a time, so Level, TotalExp and NextLevelExp
// must follow the experience field. With thresholds 100, 200, 300 and 400, going from 150 to 320
// gives three passes: 0.5 to 1 with 170 gained, 0 to 1 with 120 gained, then 0 to 0.2 with 20
// gained and the texts "20" and "100".
std::vector<CardGaugePass> CardGaugePasses(const Player::Card& before, const Player::Card& after) {
  std::vector<CardGaugePass> passes;
  Player::Card prev = before;
  const std::int32_t afterLevel = after.Level();
  while (passes.size() < kMaxCardPasses) {
    CardGaugePass pass;
    pass.level = prev.Level();
    pass.gained = after.experience - prev.experience;
    const std::int32_t prevStart = prev.TotalExp();
    const std::int32_t prevNext = prev.NextLevelExp();
    pass.from = Fraction(prev.experience - prevStart, prevNext - prevStart);
    const bool levelsToGo = pass.level < afterLevel;
    if (levelsToGo) {
      pass.current = pass.next = std::to_string(prevNext - prevStart);
      pass.to = 1.0f;
    } else if (after.IsLevelMax()) {
      pass.current = pass.next = "-";
      pass.to = 1.0f;
    } else {
      const std::int32_t start = after.TotalExp();
      pass.current = std::to_string(after.experience - start);
      pass.next = std::to_string(after.NextLevelExp() - start);
      pass.to = Fraction(after.experience - start, after.NextLevelExp() - start);
    }
    passes.push_back(std::move(pass));
    if (!levelsToGo) break;
    // One level up; a level table that would not move the card on ends the
    // passes rather than repeating one for ever.
    if (prevNext <= prev.experience) break;
    // Landing exactly on the threshold makes the next pass start at 0 and lowers its gained number
    // by what this pass used up.
    prev.experience = prevNext;
  }
  return passes;
}

void WorkResultCardItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkResultCardItem>("WorkResultCardItem")
      .Field("_levelText", &WorkResultCardItem::_levelText)
      .Field("_gainedText", &WorkResultCardItem::_gainedText)
      .Field("_currentText", &WorkResultCardItem::_currentText)
      .Field("_nextText", &WorkResultCardItem::_nextText)
      .Field("_bar", &WorkResultCardItem::_bar);
}

void WorkResultCardItem::RemapReferences(const Engine::ReferenceMap& map) {
  _levelText.Remap(map);
  _gainedText.Remap(map);
  _currentText.Remap(map);
  _nextText.Remap(map);
  _bar.Remap(map);
}

// Takes the card after the work first, the reverse of CardGaugePasses. Setting _time to 0 at the
// end is what lets Update run.
void WorkResultCardItem::Show(const Player::Card& after, const Player::Card& before) {
  _after = after;
  _passes = CardGaugePasses(before, after);
  _pass = 0;
  _done = false;
  if (_passes.empty()) {
    SkipAnimation();
    return;
  }
  ShowPass(_passes.front());
  if (Engine::Slider* bar = _bar.get()) bar->SetValue(_passes.front().from, false);
  _time = 0;
}

void WorkResultCardItem::ShowPass(const CardGaugePass& pass) {
  if (Engine::Text* text = _levelText.get()) text->text = std::to_string(pass.level);
  if (Engine::Text* text = _gainedText.get()) {
    text->text = pass.gained < 1
                     ? std::string()
                     : MessageMasterAccessor::GetFormatMessage(MessageDefine::form_badge_limit, {pass.gained});
  }
  if (Engine::Text* text = _currentText.get()) text->text = pass.current;
  if (Engine::Text* text = _nextText.get()) text->text = pass.next;
}

void WorkResultCardItem::Update() {
  if (_time < 0 || _pass >= _passes.size()) return;
  _time += static_cast<float>(Engine::Time::deltaTime());
  const CardGaugePass& pass = _passes[_pass];
  // The bar rests at `from` for 0.2 seconds and then runs for 0.5: at 0.45 seconds t is 0.5, at
  // 0.7 it is 1.
  const float t = std::clamp((_time - kPassDelay) / kPassSeconds, 0.0f, 1.0f);
  if (Engine::Slider* bar = _bar.get()) bar->SetValue(pass.from + (pass.to - pass.from) * t, false);
  if (t < 1.0f) return;
  ++_pass;
  if (_pass >= _passes.size()) {
    SkipAnimation();
    return;
  }
  ShowPass(_passes[_pass]);
  _time = 0;
}

// Serves both as the early stop and as the normal end after the last pass.
void WorkResultCardItem::SkipAnimation() {
  _time = -1;
  _pass = _passes.size();
  _done = true;
  if (_passes.empty()) return;
  CardGaugePass last = _passes.back();
  // The passes may have ended early at their limit, so the level is taken from the card itself.
  // The change is made on a copy and leaves passes() as computed.
  last.level = _after.Level();
  ShowPass(last);
  if (Engine::Slider* bar = _bar.get()) bar->SetValue(last.to, false);
}

}  // namespace Velmo::Pages::Work
