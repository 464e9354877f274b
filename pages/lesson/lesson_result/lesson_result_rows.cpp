/*
 * Fills the card and character rows and runs their gauges level by level. Show keeps the state
 * after the play and a working copy of the state before it, draws the old state and starts the
 * first fill. When a fill completes, its callback either raises the copy to the next level and
 * starts another fill, or draws the final state. ResultRules works out each fill from plain
 * numbers, so both kinds of row share one calculation. SkipAnimation stops the running fill and
 * draws the final state at once.
 */
#include "pages/lesson/lesson_result/lesson_result_rows.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/shell/path_utils.h"
#include "app/shell/sprite_utils.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "pages/lesson/lesson_result/lesson_result_rules.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

// The gained-experience text of a row.
constexpr std::int32_t kGiveExpMessage = 736;
// A campaign factor at or below this raised nothing worth a balloon.
constexpr float kCampaignFactor = 1.01F;

// A handle that resolves to nothing is passed over, so a missing text does not stop the rest of
// the row.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

// A gain of 0 or less gives an empty string, which blanks the text instead of showing a zero.
std::string GiveExpText(std::int64_t gain) {
  return gain >= 1 ? MessageMasterAccessor::GetMessage(kGiveExpMessage, std::to_string(gain)) : std::string();
}

// The values must follow the member order of ExpState: level, exp, total, next, atCap. The middle
// three share one type, so a swap would still compile and only show as a wrong gauge.
ResultRules::ExpState StateOf(const Player::Card& card) {
  return {card.Level(), card.experience, card.TotalExp(), card.NextLevelExp(), card.IsLevelMax()};
}

ResultRules::ExpState StateOf(const Logic::Chara& chara) {
  return {chara.Level(), chara.experience, chara.TotalExp(), chara.NextLevelExp(), chara.IsAtLevelMax()};
}

// Pictures the catalog does not list are not asked for: a failed download
// would send the player to the title from a result page.
bool Listed(const std::string& bundle) {
  return Networking::DownloadAsset::DownloadAssetManager::instance().FindDownloadAssetInfo(bundle) != nullptr;
}

// The texts matter only for a shown balloon; a hidden one is just switched off and keeps what it
// had.
void ShowBalloon(UI::CommonCampaignBalloon* balloon, bool shown, const std::string& description,
                 const std::string& value) {
  if (!balloon) return;
  balloon->gameObject()->SetActive(shown);
  if (shown) balloon->Initialize(description, value);
}

}  // namespace

// Gauges ----------------------------------------------------------------------------

void LessonResultCharaExpGauge::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultCharaExpGauge>("LessonResultCharaExpGauge")
      .Field("_expGuage", &LessonResultCharaExpGauge::_expGuage)
      .Field("_exp", &LessonResultCharaExpGauge::_exp)
      .Field("_expNext", &LessonResultCharaExpGauge::_expNext)
      .Field("_expAnimator", &LessonResultCharaExpGauge::_expAnimator)
      .Field("_levelAnimator", &LessonResultCharaExpGauge::_levelAnimator);
}

void LessonResultCharaExpGauge::RemapReferences(const Engine::ReferenceMap& map) {
  _expGuage.Remap(map);
  _exp.Remap(map);
  _expNext.Remap(map);
  _expAnimator.Remap(map);
  _levelAnimator.Remap(map);
}

// The numbers shown count from the start of the level, not from zero experience. With exp 250,
// total 200 and next 300 the texts read 50 and 100 and the bar stands at 0.5. At the cap the
// thresholds are ignored: both texts are a dash and the bar is full.
void LessonResultCharaExpGauge::SetGauge(bool atCap, std::int64_t exp, std::int64_t total, std::int64_t next) {
  SetText(_exp, atCap ? "-" : std::to_string(exp - total));
  SetText(_expNext, atCap ? "-" : std::to_string(next - total));
  if (Engine::Slider* slider = _expGuage.get()) slider->SetValue(atCap ? 1.0F : ResultRules::Fill(exp, total, next));
}

void LessonResultCharaExpGauge::SetData(const Logic::Chara& chara) {
  SetGauge(chara.IsAtLevelMax(), chara.experience, chara.TotalExp(), chara.NextLevelExp());
}

// Changes the texts and leaves the bar alone, because the rows call this just before the animation
// that moves it.
void LessonResultCharaExpGauge::SetExpText(const std::string& exp, const std::string& next) {
  SetText(_exp, exp);
  SetText(_expNext, next);
}

float LessonResultCharaExpGauge::fill() const {
  const Engine::Slider* slider = _expGuage.get();
  return slider ? slider->value() : 0.0F;
}

// Runs the bar once between two fills, then plays the closing animation and hands over to the
// callback.
void LessonResultCharaExpGauge::GuageAnimation(float from, float to, std::function<void()> callback) {
  const Engine::Handle<Engine::Slider> slider = _expGuage;
  // The bar is put at the start value right away; otherwise it would stand at its old place during
  // the delay before the tween.
  if (Engine::Slider* s = slider.get()) s->SetValue(from);
  // The callbacks hold handles instead of raw pointers, since the gauge or slider may be gone when
  // they run; a lost handle then resolves to null.
  const Engine::Handle<LessonResultCharaExpGauge> self(this);
  _animation = Engine::Tweens::Value(
                   from, to, kDurationSeconds,
                   [slider](float v) {
                     if (Engine::Slider* s = slider.get()) s->SetValue(v);
                   },
                   this)
                   .SetDelay(kDelaySeconds)
                   .OnComplete([self, to, callback = std::move(callback)] {
                     LessonResultCharaExpGauge* gauge = self.get();
                     if (!gauge) return;
                     // A run that stops short of 1 ends inside a level. A run to 1 has either
                     // filled a level or reached a final state at the cap, and both play LevelUp.
                     if (to < 1.0F) {
                       if (Engine::Animator* animator = gauge->_expAnimator.get()) animator->Play("Hide");
                     } else if (Engine::Animator* animator = gauge->_levelAnimator.get()) {
                       animator->Play("LevelUp");
                     }
                     // This comes last because the callback may start the next run on this same
                     // gauge.
                     if (callback) callback();
                   });
}

// The gauge does not know the final state, so whoever skips must set the data afterwards, as both
// rows do.
void LessonResultCharaExpGauge::SkipAnimation() { _animation.Kill(false); }

void LessonResultCardExpGauge::RegisterLayoutType() {
  // The inherited fields are listed again, so this registration names the full set by itself.
  Engine::ComponentRegistry::Register<LessonResultCardExpGauge>("LessonResultCardExpGauge")
      .Field("_expGuage", &LessonResultCardExpGauge::_expGuage)
      .Field("_exp", &LessonResultCardExpGauge::_exp)
      .Field("_expNext", &LessonResultCardExpGauge::_expNext)
      .Field("_expAnimator", &LessonResultCardExpGauge::_expAnimator)
      .Field("_levelAnimator", &LessonResultCardExpGauge::_levelAnimator)
      .Field("_levelText", &LessonResultCardExpGauge::_levelText)
      .Field("_giveExpText", &LessonResultCardExpGauge::_giveExpText);
}

void LessonResultCardExpGauge::RemapReferences(const Engine::ReferenceMap& map) {
  // The base call covers the inherited handles; without it only the two texts added here would be
  // remapped.
  LessonResultCharaExpGauge::RemapReferences(map);
  _levelText.Remap(map);
  _giveExpText.Remap(map);
}

// Hides the base SetData, which takes a character, so a call through a card gauge takes a card.
void LessonResultCardExpGauge::SetData(const Player::Card& card) {
  SetGauge(card.IsLevelMax(), card.experience, card.TotalExp(), card.NextLevelExp());
}

// The rows pass the experience still to be filled in, measured from the working copy, so the
// number falls as levels are passed.
void LessonResultCardExpGauge::SetLevelText(std::int32_t level, std::int64_t giveExp) {
  SetText(_levelText, std::to_string(level));
  SetText(_giveExpText, GiveExpText(giveExp));
}

// Card row ----------------------------------------------------------------------------

void LessonResultCardListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultCardListItem>("LessonResultCardListItem")
      .Field("_cardImage", &LessonResultCardListItem::_cardImage)
      .Field("_expGauge", &LessonResultCardListItem::_expGauge)
      .Field("_campaignBalloon", &LessonResultCardListItem::_campaignBalloon);
}

void LessonResultCardListItem::Show(const Player::Card& card, const Player::Card& prevCard, std::int32_t campaignId) {
  // Both copies must be in place before the gauge is touched, because the fill reads them and not
  // the arguments.
  _card = card;
  _prevCard = prevCard;
  if (LessonResultCardExpGauge* gauge = _expGauge.get()) {
    gauge->SetData(_prevCard);
    gauge->SetLevelText(_prevCard.Level(), _card.experience - _prevCard.experience);
  }
  if (App::LargeCard* picture = _cardImage.get()) {
    const auto names = App::LargeCard::GetAssetBundleNames(_card.masterId, _card.exceed >= 1);
    // One unlisted bundle is enough to leave the picture as it was; the gauge still runs.
    if (std::all_of(names.begin(), names.end(), Listed)) picture->Initialize(_card);
  }
  InitializeCampaign(campaignId);
  StartGaugeUpAnimation();
}

void LessonResultCardListItem::InitializeCampaign(std::int32_t campaignId) {
  const auto campaign =
      campaignId == 0 ? ::DTO::DTOCampaignLessonExtend{} : MasterDataAccessor::campaignLessonExtend().Find(campaignId);
  const auto message = MasterDataAccessor::campaignLessonMessage().Find(campaign.messageMasterId);
  // A record with id 0 counts as no campaign. The factor must also exceed the limit, so 1.0 keeps
  // the balloon hidden and 1.5 shows it.
  ShowBalloon(_campaignBalloon.get(), campaign.id != 0 && campaign.experienceCard > kCampaignFactor,
              message.resultCardMessageId, message.resultCardValueMessageId);
}

// Starts one fill and lets its callback start the next. Going from 250 in a level of 200 to 300 up
// to 450 in a level of 400 to 500, with a level of 300 to 400 between, the bar runs 0.5 to 1, 0 to
// 1, then 0 to 0.5.
void LessonResultCardListItem::StartGaugeUpAnimation() {
  LessonResultCardExpGauge* gauge = _expGauge.get();
  if (!gauge) return;
  const ResultRules::GaugeStep step = ResultRules::NextStep(StateOf(_prevCard), StateOf(_card));
  gauge->SetExpText(step.expText, step.nextText);
  const Engine::Handle<LessonResultCardListItem> self(this);
  const bool more = step.levelsLeft;
  gauge->GuageAnimation(step.from, step.to, [self, more] {
    LessonResultCardListItem* row = self.get();
    LessonResultCardExpGauge* g = row ? row->_expGauge.get() : nullptr;
    if (!g) return;
    // The level follows from the experience, so the old level has to be read before the copy is
    // raised.
    const std::int32_t before = row->_prevCard.Level();
    // Raising the copy exactly to the threshold puts it at the start of the next level, so the
    // next fill begins at 0.
    if (more) row->_prevCard.experience = row->_prevCard.NextLevelExp();
    // A level that does not rise (a missing table row) ends the fill.
    if (more && row->_prevCard.Level() > before) {
      g->SetLevelText(row->_prevCard.Level(), row->_card.experience - row->_prevCard.experience);
      g->SetData(row->_prevCard);
      row->StartGaugeUpAnimation();
      return;
    }
    // Reached after the last fill or when the copy could not rise; the row then shows the real
    // final state.
    g->SetLevelText(row->_card.Level(), row->_card.experience - row->_prevCard.experience);
    g->SetData(row->_card);
  });
}

void LessonResultCardListItem::SkipAnimation() {
  LessonResultCardExpGauge* gauge = _expGauge.get();
  if (!gauge) return;
  // The fill is stopped first, or it would go on moving the bar after the final state is drawn.
  gauge->SkipAnimation();
  gauge->SetData(_card);
  gauge->SetLevelText(_card.Level(), _card.experience - _prevCard.experience);
}

bool LessonResultCardListItem::IsPlayingAnimation() const {
  const LessonResultCardExpGauge* gauge = _expGauge.get();
  return gauge && gauge->IsPlayingAnimation();
}

// Character row ----------------------------------------------------------------------------

void LessonResultCharaListItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultCharaListItem>("LessonResultCharaListItem")
      .Field("_memberImage", &LessonResultCharaListItem::_memberImage)
      .Field("_nameText", &LessonResultCharaListItem::_nameText)
      .Field("_levelText", &LessonResultCharaListItem::_levelText)
      .Field("_giveExpText", &LessonResultCharaListItem::_giveExpText)
      .Field("_expGauge", &LessonResultCharaListItem::_expGauge)
      .Field("_campaignBalloon", &LessonResultCharaListItem::_campaignBalloon);
}

void LessonResultCharaListItem::Show(const Logic::Chara& chara, const Logic::Chara& prevChara, std::int32_t campaignId,
                                     bool isLesson, const std::string& imageName) {
  // An empty image name falls back to a story image name built from the character's id.
  const std::string picture =
      imageName.empty() ? App::PathUtils::GetMemberStoryImageName(chara.masterId, 1, "a") : imageName;
  if (Listed(App::PathUtils::GetMemberStoryImageFilePath(chara.masterId, picture))) {
    App::SpriteUtils::SetMemberSprite(chara.masterId, picture, _memberImage.get(), nullptr);
  }
  _chara = chara;
  _prevChara = prevChara;
  if (LessonResultCharaExpGauge* gauge = _expGauge.get()) gauge->SetData(_prevChara);
  // The name in the master row is a message key, so it goes through the message table before it is
  // shown.
  SetText(_nameText,
          MessageMasterAccessor::GetMessage(std::string_view(MasterDataAccessor::chara().Find(chara.masterId).name)));
  SetText(_levelText, std::to_string(_prevChara.Level()));
  // Written once with the full gain, unlike the card row's text, which is renewed at each level.
  // The cast widens the subtraction to 64 bits.
  SetText(_giveExpText, GiveExpText(static_cast<std::int64_t>(_chara.experience) - _prevChara.experience));
  StartGaugeUpAnimation();
  InitializeCampaign(campaignId, isLesson);
}

// Lesson and work campaigns live in separate tables, so isLesson must fit the id. An id of 0
// enters neither branch and the balloon stays hidden.
void LessonResultCharaListItem::InitializeCampaign(std::int32_t campaignId, bool isLesson) {
  bool shown = false;
  std::string description;
  std::string value;
  if (campaignId != 0 && isLesson) {
    const auto campaign = MasterDataAccessor::campaignLessonExtend().Find(campaignId);
    const auto message = MasterDataAccessor::campaignLessonMessage().Find(campaign.messageMasterId);
    shown = campaign.id != 0 && campaign.experienceChara > kCampaignFactor;
    description = message.resultCharaMessageId;
    value = message.resultCharaValueMessageId;
  } else if (campaignId != 0) {
    const auto campaign = MasterDataAccessor::campaignWorkExtend().Find(campaignId);
    const auto message = MasterDataAccessor::campaignWorkMessage().Find(campaign.messageMasterId);
    shown = campaign.id != 0 && campaign.experienceChara > kCampaignFactor;
    description = message.resultCharaMessageId;
    value = message.resultCharaValueMessageId;
  }
  ShowBalloon(_campaignBalloon.get(), shown, description, value);
}

// Walks the levels as the card row does, but writes the level text itself because the plain gauge
// has none.
void LessonResultCharaListItem::StartGaugeUpAnimation() {
  LessonResultCharaExpGauge* gauge = _expGauge.get();
  if (!gauge) return;
  const ResultRules::GaugeStep step = ResultRules::NextStep(StateOf(_prevChara), StateOf(_chara));
  gauge->SetExpText(step.expText, step.nextText);
  const Engine::Handle<LessonResultCharaListItem> self(this);
  const bool more = step.levelsLeft;
  gauge->GuageAnimation(step.from, step.to, [self, more] {
    LessonResultCharaListItem* row = self.get();
    LessonResultCharaExpGauge* g = row ? row->_expGauge.get() : nullptr;
    if (!g) return;
    const std::int32_t before = row->_prevChara.Level();
    if (more) row->_prevChara.experience = row->_prevChara.NextLevelExp();
    // Without the check that the level rose, a copy stuck on one level would repeat the same fill
    // endlessly.
    if (more && row->_prevChara.Level() > before) {
      SetText(row->_levelText, std::to_string(row->_prevChara.Level()));
      g->SetData(row->_prevChara);
      row->StartGaugeUpAnimation();
      return;
    }
    SetText(row->_levelText, std::to_string(row->_chara.Level()));
    g->SetData(row->_chara);
  });
}

void LessonResultCharaListItem::SkipAnimation() {
  LessonResultCharaExpGauge* gauge = _expGauge.get();
  if (!gauge) return;
  gauge->SkipAnimation();
  gauge->SetData(_chara);
  // The gain text needs no update here, since Show already wrote the whole gain.
  SetText(_levelText, std::to_string(_chara.Level()));
}

bool LessonResultCharaListItem::IsPlayingAnimation() const {
  // A row without a gauge counts as finished.
  const LessonResultCharaExpGauge* gauge = _expGauge.get();
  return gauge && gauge->IsPlayingAnimation();
}

}  // namespace Velmo::Pages::Lesson
