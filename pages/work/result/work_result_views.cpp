/*
 * Shows the outcome of one finished play in three views that share a finish callback and a
 * continue button. The player view reads the old level and experience from the player record,
 * writes the server's answer into that record, then runs a chain: score gauge, effect, level
 * passes, level-up popup, button. The card view compares the deck's cards with the cards of the
 * saved answer, and the member view only fills text rows. Timed steps run in Update, where a
 * negative timer means that nothing is running. Callbacks hold handles to their view and do
 * nothing once it is gone.
 */
#include "pages/work/result/work_result_views.h"

#include <algorithm>

#include "app/popups/result_popups.h"
#include "app/settings/appli_save_data.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/card_accessors.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/lesson_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/work/shared/work_encore_pickup_reward_popup.h"
#include "player/logic/level_rules.h"
#include "player/logic/work_logic.h"
#include "player/records/work.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

constexpr std::int32_t kCardReward = 2;  // the reward type of cards

// Does nothing when the handle resolves to no object, so callers need not check what the layout
// has set.
void Show(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* target = object.get()) target->SetActive(shown);
}

std::int32_t MaxWorkDeckMember(std::int32_t level) {
  return Game::MasterDataAccessor::level().Find(level).maxWorkDeckMember;
}

}  // namespace

// The player view ---------------------------------------------------------------

void WorkResultUserComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkResultUserComponent>("WorkResultUserComponent")
      .Field("_button", &WorkResultUserComponent::_button)
      .Field("_scoreGauge", &WorkResultUserComponent::_scoreGauge)
      .Field("_resultScoreText", &WorkResultUserComponent::_resultScoreText)
      .Field("_resultCardEnhancePointText", &WorkResultUserComponent::_resultCardEnhancePointText)
      .Field("_successEffect", &WorkResultUserComponent::_successEffect)
      .Field("_failureEffect", &WorkResultUserComponent::_failureEffect)
      .Field("_effectButton", &WorkResultUserComponent::_effectButton)
      .Field("_titleImage", &WorkResultUserComponent::_titleImage)
      .Field("_levelText", &WorkResultUserComponent::_levelText)
      .Field("_experienceText", &WorkResultUserComponent::_experienceText)
      .Field("_levelBar", &WorkResultUserComponent::_levelBar)
      .Field("_extraBar", &WorkResultUserComponent::_extraBar)
      .Field("_appealChanceExpBonus", &WorkResultUserComponent::_appealChanceExpBonus);
}

// Covers the same handles as the field list in RegisterLayoutType; a handle added there needs its
// line here too.
void WorkResultUserComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  _scoreGauge.Remap(map);
  _resultScoreText.Remap(map);
  _resultCardEnhancePointText.Remap(map);
  _successEffect.Remap(map);
  _failureEffect.Remap(map);
  _effectButton.Remap(map);
  _titleImage.Remap(map);
  _levelText.Remap(map);
  _experienceText.Remap(map);
  _levelBar.Remap(map);
  _extraBar.Remap(map);
  _appealChanceExpBonus.Remap(map);
}

// The order matters here: the old values are read first, the record is overwritten next, and the
// score gauge starts last, because its callback may run before this method returns and needs the
// finished state.
void WorkResultUserComponent::Initialize(const std::shared_ptr<WorkResultParam>& param, Finish finish) {
  _param = param;
  KeepFinish(std::move(finish));
  _hasPickupEncoreReward = param->extra.HasPickupEncoreReward;
  const ::DTO::DTOWorkStage stage =
      Logic::Work::GetDTOWorkStageMaster(param->workId, param->eventId, param->level, param->isEncore);
  // These four reads must stay above set_experience: they are the starting point of the level
  // passes and of the level-up check, and after the write they would already describe the new
  // state.
  _prevLevel = Logic::Level();
  const std::int32_t prevExperience = Player::UserData::experience();
  const std::int32_t prevTotal = Logic::TotalExp();
  const std::int32_t prevNext = Logic::NextLevelExp();
  // The level-up comes from the experience the server answered, so a level
  // gained through a bonus or a campaign is announced as well.
  _userLevelUp = _prevLevel < TopLevel() && IsUserLevelUp(param->experience, prevNext);
  // Compares the deck size limit of the old level with that of the next one, and only on a
  // level-up. With limits of 4 and 5 the extra notice is shown; with 4 and 4 it is not.
  _userPlusDeckNumber = _userLevelUp && MaxWorkDeckMember(_prevLevel) != MaxWorkDeckMember(Logic::NextLevel());
  // The sum is made in 64 bits so that two large scores cannot overflow. Reaching the required
  // score exactly counts as a clear: 300 before plus 200 now against 500 gives 500 >= 500.
  _clearStage = static_cast<std::int64_t>(param->beforeWorkScore) + param->currentWorkScore >= stage.score;

  // The player's values after the work, so the level gauge shows them.
  Player::UserData::set_experience(param->experience);
  // Without a saved play the stocks and recovery times stay as they are. With one, the stocks are
  // always taken over, but a recovery time only when the answer holds one, so a missing time
  // leaves the old value.
  if (const auto& saved = App::AppliSaveData::GetWorkPlayData(param->eventId)) {
    const App::WorkResponseUser& answer = saved->workResponse;
    if (answer.lpRecoveryAt) Player::UserData::set_lpRecoveryAt(*answer.lpRecoveryAt);
    Player::UserData::set_lpStock(answer.lpStock);
    if (answer.apRecoveryAt) Player::UserData::set_apRecoveryAt(*answer.apRecoveryAt);
    Player::UserData::set_apStock(answer.apStock);
  }

  // The factor stays 1 unless the play belongs to a campaign, which leaves the points unscaled.
  double factor = 1.0;
  if (param->campaignId > 0) factor = Game::MasterDataAccessor::campaignWorkExtend().Find(param->campaignId).quantity;
  _enhancePoints = CardEnhancePoints(_clearStage, stage.quantity, factor);
  if (Engine::Text* text = _resultCardEnhancePointText.get()) text->text = std::to_string(_enhancePoints);
  if (Engine::Text* text = _resultScoreText.get()) text->text = std::to_string(param->currentWorkScore);
  // Everything that a later step reveals is hidden first, so the view starts with the score gauge
  // and the texts alone.
  ShowButton(false);
  Show(_titleImage, false);
  Show(_successEffect, false);
  Show(_failureEffect, false);
  Show(_appealChanceExpBonus, false);
  // The passes span from the old experience to the answered one. The first pass also gives the
  // level bar its starting position below; with no passes the bar starts at 0.
  _passes =
      LevelGaugePasses(_prevLevel, prevExperience, prevTotal, prevNext, param->experience, param->appealChanceUserExp);
  if (Engine::Text* level = _levelText.get()) level->text = std::to_string(_prevLevel);
  if (Engine::Slider* bar = _levelBar.get()) bar->SetValue(_passes.empty() ? 0 : _passes.front().from, false);
  if (Engine::Slider* bar = _extraBar.get()) bar->SetValue(0, false);

  if (UI::ButtonBase* effect = _effectButton.get()) {
    const Engine::Handle<WorkResultUserComponent> self(this);
    // The listener holds a handle instead of the bare pointer, so a press after the view was
    // destroyed finds nothing and is ignored.
    effect->onClick.AddListener([self] {
      if (WorkResultUserComponent* view = self.get()) view->OnEffectClosed();
    });
  }
  const Engine::Handle<WorkResultUserComponent> self(this);
  const auto gaugeDone = [self] {
    if (WorkResultUserComponent* view = self.get()) view->EndScoreGaugeEffect();
  };
  if (WorkPowerGauge* gauge = _scoreGauge.get()) {
    gauge->SetData(Logic::Work::GetDTOWorkMaster(param->workId, param->eventId, param->isEncore).attribute,
                   param->beforeWorkScore, 0, stage.score);
    // A stage without a required score gives a gauge that does not move;
    // the gauge then answers at once, so the view goes on.
    gauge->ChangeAdditionalValue(param->currentWorkScore, gaugeDone);
  } else {
    // With no gauge in the layout nobody would report the end of the animation, so the next step
    // is started directly.
    gaugeDone();
  }
}

void WorkResultUserComponent::EndScoreGaugeEffect() {
  // Lets the effect start only once, even if the gauge reports its end again.
  if (_effectShown) return;
  _effectShown = true;
  Show(_clearStage ? _successEffect : _failureEffect, true);
  // Without an effect to press, the view goes on by itself.
  if (!_effectButton.get()) OnEffectClosed();
}

void WorkResultUserComponent::OnEffectClosed() {
  // A press counts only between the effect and the first pass. A time of 0 or more means passes
  // are running and _gaugeDone means they have ended; without both checks a second press would
  // replay the passes from the start.
  if (_passTime >= 0 || _gaugeDone) return;
  Show(_successEffect, false);
  Show(_failureEffect, false);
  Show(_titleImage, true);
  _pass = 0;
  _passTime = 0;
}

// Plays the passes one after another, each with a wait of kPassDelay and a run of kPassSeconds.
// OnEffectClosed starts it by setting the time to 0.
void WorkResultUserComponent::Update() {
  if (_passTime < 0) return;
  _passTime += static_cast<float>(Engine::Time::deltaTime());
  // Checked before the list is indexed, so an empty list ends here on the first frame as well. The
  // time goes back to -1 first, so the end step runs once.
  if (_pass >= _passes.size()) {
    _passTime = -1;
    EndUserExpGaugeEffect();
    return;
  }
  const LevelPass& pass = _passes[_pass];
  // The clamp keeps the bar at its start during the delay and at its end on a long frame. At 1.0
  // s, t is (1.0 - 0.5) / 1.0 = 0.5, so a pass from 0.2 to 0.6 shows 0.4; at 1.5 s the pass is
  // over.
  const float t = std::clamp((_passTime - kPassDelay) / kPassSeconds, 0.0f, 1.0f);
  Engine::Slider* bar = pass.bonus ? _extraBar.get() : _levelBar.get();
  if (pass.bonus) Show(_appealChanceExpBonus, true);
  if (bar) bar->SetValue(pass.from + (pass.to - pass.from) * t, false);
  if (t < 1.0f) return;
  // Crossing a level empties both bars, so the next pass starts on a clean gauge, and the number
  // moves up by one from the level of this pass.
  if (pass.levelUp) {
    if (Engine::Text* level = _levelText.get()) level->text = std::to_string(pass.level + 1);
    if (Engine::Slider* levelBar = _levelBar.get()) levelBar->SetValue(0, false);
    if (Engine::Slider* extraBar = _extraBar.get()) extraBar->SetValue(0, false);
  }
  ++_pass;
  _passTime = 0;
}

// The record already holds the new experience, so the level and the fraction are the final ones.
// With 1250 experience, a level starting at 1000 and the next at 1500, the text gets 250 and 500.
void WorkResultUserComponent::EndUserExpGaugeEffect() {
  _gaugeDone = true;
  if (Engine::Text* level = _levelText.get()) level->text = std::to_string(Logic::Level());
  if (Engine::Text* text = _experienceText.get()) {
    text->text = MessageMasterAccessor::GetFormatMessage(
        MessageDefine::form_fraction,
        {Player::UserData::experience() - Logic::TotalExp(), Logic::NextLevelExp() - Logic::TotalExp()});
  }
  if (!_userLevelUp) {
    ShowButton(true);
    return;
  }
  const Engine::Handle<WorkResultUserComponent> self(this);
  // The one way on after a level-up, whether the popup calls it or the check below does; the
  // continue button stays hidden until then.
  const auto afterLevelUp = [self] {
    WorkResultUserComponent* view = self.get();
    if (!view) return;
    if (view->_userPlusDeckNumber) {
      UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(MessageDefine::work_team_maximum_increase));
    }
    view->ShowButton(true);
  };
  // The shared level-up popup opens nothing while the bundle popups are not
  // ready or its template is missing; the view then goes on at once rather
  // than waiting on a popup that never closes.
  const int opened = UI::PopupManager::exists() ? UI::PopupManager::instance().OpenedPopupCount() : 0;
  // The count taken just before tells whether this call opened a popup: if it is unchanged, the
  // callback is run here instead.
  App::OpenUserLevelUpPopup(_prevLevel, afterLevelUp);
  if (!UI::PopupManager::exists() || UI::PopupManager::instance().OpenedPopupCount() == opened) afterLevelUp();
}

void WorkResultUserComponent::OnClickScreen() {
  if (_hasPickupEncoreReward) {
    // Cleared before the search, so the next press goes straight to the finish. If no reward is a
    // card, the loop finds nothing and this same press finishes the view.
    _hasPickupEncoreReward = false;
    for (const Logic::Reward& reward : _param->rewards) {
      if (reward.type != kCardReward) continue;
      // The pickup card: shown once, the next press goes on.
      Pages::Work::WorkEncorePickupRewardParam pickup;
      pickup.card.masterId = reward.masterId;
      Pages::Work::OpenEventEncorePickupRewardPopup(pickup);
      return;
    }
  }
  CallFinish();
}

// The card view ----------------------------------------------------------------

void WorkResultCardComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkResultCardComponent>("WorkResultCardComponent")
      .Field("_button", &WorkResultCardComponent::_button)
      .Field("_gaugeTemplate", &WorkResultCardComponent::_gaugeTemplate)
      .Field("_gaugeRoot", &WorkResultCardComponent::_gaugeRoot);
  WorkResultCardItem::RegisterLayoutType();
}

void WorkResultCardComponent::Initialize(const std::shared_ptr<WorkResultParam>& param, Finish finish) {
  KeepFinish(std::move(finish));
  AddCardExpGauges(param);
  ShowButton(false);
  // Starts the countdown to the continue button. It runs even if no gauge could be made, so the
  // player can still go on.
  _waited = 0;
}

void WorkResultCardComponent::AddCardExpGauges(const std::shared_ptr<WorkResultParam>& param) {
  WorkResultCardItem* source = _gaugeTemplate.get();
  const std::shared_ptr<App::WorkPlayData> saved = App::AppliSaveData::GetWorkPlayData(param->eventId);
  const std::shared_ptr<Player::WorkDeck> deck = Logic::WorkLogic::GetWorkDeck(param->deckNo, param->eventId);
  if (!source || !saved || !deck) return;
  Engine::GameObject* parent = _gaugeRoot ? _gaugeRoot.get() : gameObject();
  // Empty deck slots, null or with an id of 0 or less, are skipped.
  for (const Player::Card* before : deck->CardList()) {
    if (!before || before->id <= 0) continue;
    const auto& answered = saved->workResponse.Card;
    // Cards are matched by id and not by position, so the order of the answer does not matter.
    const auto after = std::find_if(answered.begin(), answered.end(),
                                    [before](const Player::Card& card) { return card.id == before->id; });
    if (after == answered.end()) continue;
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*source->gameObject(), parent);
    copy->SetActive(true);
    auto* gauge = copy->GetComponent<WorkResultCardItem>();
    if (!gauge) continue;
    gauge->Show(*after, *before);
    _gauges.emplace_back(gauge);
  }
}

// The press also ends the gauges where they would stop.
void WorkResultCardComponent::OnClickScreen() {
  // Skips every gauge that still exists before finishing, since the finish callback may move the
  // page on.
  for (const auto& gauge : _gauges) {
    if (WorkResultCardItem* item = gauge.get()) item->SkipAnimation();
  }
  CallFinish();
}

// Counts only while _waited is 0 or more. With frames of 0.4 s the button appears on the third
// one, at 1.2 s, and the -1 then stops the count.
void WorkResultCardComponent::Update() {
  if (_waited < 0) return;
  _waited += static_cast<float>(Engine::Time::deltaTime());
  if (_waited < kButtonDelay) return;
  _waited = -1;
  ShowButton(true);
}

// The member view ----------------------------------------------------------------

void WorkResultMemberComponent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkResultMemberComponent>("WorkResultMemberComponent")
      .Field("_button", &WorkResultMemberComponent::_button)
      .Field("_conciergeMember", &WorkResultMemberComponent::_conciergeMember)
      .Field("_appealChanceMember", &WorkResultMemberComponent::_appealChanceMember)
      .Field("_appealChance", &WorkResultMemberComponent::_appealChance);
}

void WorkResultMemberComponent::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  _conciergeMember.Remap(map);
  for (auto& row : _appealChanceMember) row.Remap(map);
  _appealChance.Remap(map);
}

void WorkResultMemberComponent::Initialize(const std::shared_ptr<WorkResultParam>& param, Finish finish) {
  KeepFinish(std::move(finish));
  // All appeal rows are switched off first; SetMemberData switches on the ones that get a name, so
  // unused rows stay hidden.
  for (auto& row : _appealChanceMember) {
    if (Engine::Text* text = row.get()) text->gameObject()->SetActive(false);
  }
  // The leading member stands in its own row, never again among the appeal
  // rows; members beyond the rows the layout has are not shown.
  _shown = AppealMembers(param->appealCharaIds, param->charaId, _appealChanceMember.size());
  Show(_appealChance, !_shown.empty());
  SetMemberData(_conciergeMember.get(), param->charaId);
  // Indexing the rows by i relies on AppealMembers returning no more members than the row count
  // passed to it.
  for (std::size_t i = 0; i < _shown.size(); ++i) SetMemberData(_appealChanceMember[i].get(), _shown[i]);
  ShowButton(true);
}

// A row missing from the layout is skipped. The name in the character's master row is a message
// key, so it is looked up before it is shown.
void WorkResultMemberComponent::SetMemberData(Engine::Text* row, std::int32_t charaId) {
  if (!row) return;
  row->gameObject()->SetActive(true);
  row->text = MessageMasterAccessor::GetMessage(std::string_view(Game::MasterDataAccessor::chara().Find(charaId).name));
}

}  // namespace Velmo::Pages::Work
