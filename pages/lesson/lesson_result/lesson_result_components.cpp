/*
 * Runs the parts of the result page, which set the player's state before the lesson, kept in
 * LessonResultData, against the state in the player store now and animate the difference. The page
 * calls Show when a part's turn comes and then asks IsPlayingAnimation; an open popup counts as
 * playing for the player panel and the story part. The gauge and the mission marks advance through
 * callbacks that hold engine handles and give up when the object is gone. After its marks the
 * mission part goes on by itself: Update opens one popup after another and waits for each to
 * close.
 */
#include "pages/lesson/lesson_result/lesson_result_components.h"

#include <algorithm>

#include "app/popups/event_result_popups.h"
#include "app/popups/result_popups.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/game/timer_manager.h"
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/catalogue/catalogue.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/catalogue/item_accessors.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_master_accessor.h"
#include "pages/lesson/lesson_result/lesson_result_rules.h"
#include "player/logic/currency.h"
#include "player/logic/deck_rules.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::MasterDataAccessor;

constexpr std::int32_t kItemRewardType = 4;
constexpr const char* kCandyType = "Candy";
// Campaign rates must pass this and not just 1, so a plain rate of 1.0 never counts as a bonus
// while 1.5 does.
constexpr float kCampaignFactor = 1.01F;
constexpr std::int32_t kMissionRewardsTitle = 907;
constexpr std::int32_t kEventPointRewardsTitle = 1601;
constexpr std::int32_t kRewardsDescription = 797;
constexpr std::int32_t kRewardsAlert = 799;

bool AnyPopupOpen() { return UI::PopupManager::exists() && UI::PopupManager::instance().OpenedPopupCount() > 0; }

// While any tutorial step is left the stored deck is not used. Card rows and character rows both
// take their cards from here, so they agree.
Player::LessonDeck DeckOf(const LessonResultData& data) {
  return Velmo::Tutorial::TutorialManager::HasAnyStep() ? Logic::GetTutorialDummyLessonDeck(data.deckNo)
                                                        : Player::UserData::GetLessonDeck(data.deckNo);
}

// An empty list opens nothing, and the mission part relies on that: with no popup open its next
// Update moves straight on.
void OpenRewards(std::vector<Logic::Reward> rewards, std::int32_t title) {
  if (rewards.empty()) return;
  UI::ReceiveRewardsResultPopup::Param param;
  param.rewardList = std::move(rewards);
  param.title = MessageMasterAccessor::GetMessage(title);
  param.description = MessageMasterAccessor::GetMessage(kRewardsDescription);
  param.alert = MessageMasterAccessor::GetMessage(kRewardsAlert);
  UI::PopupManager::instance().OpenReceiveRewardsResultPopup(std::move(param));
}

}  // namespace

// Candies ----------------------------------------------------------------------------

void LessonResultReward::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultReward>("LessonResultReward")
      .Field("_itemIcon", &LessonResultReward::_itemIcon)
      .Field("_itemArea", &LessonResultReward::_itemArea);
}

// Walks the item table outside and the rewards inside, so several rewards of one item become a
// single entry: 3 and 2 of the same candy give one reward of 5. A candy that did not drop sums to
// 0 and is left out.
std::vector<Logic::Reward> LessonResultReward::Candies(const std::vector<Logic::Reward>& rewards) {
  std::vector<Logic::Reward> candies;
  for (const auto& item : MasterDataAccessor::item().All()) {
    if (std::string_view(item.type) != kCandyType) continue;
    std::int32_t sum = 0;
    for (const auto& reward : rewards) {
      if (reward.masterId == item.id) sum += reward.number;
    }
    if (sum >= 1) candies.push_back(Logic::Reward{kItemRewardType, item.id, sum});
  }
  return candies;
}

void LessonResultReward::Initialize(const std::vector<Logic::Reward>& rewards) {
  App::Icon* model = _itemIcon.get();
  Engine::GameObject* area = _itemArea.get();
  if (!model || !area || !Engine::Runtime::HasCurrent()) return;
  for (const Logic::Reward& candy : Candies(rewards)) {
    // The layout's icon is the template. Copies are switched on explicitly, so they show even if
    // the template is kept inactive. Earlier copies are not removed: each call adds another set.
    Engine::GameObject* copy = Engine::Runtime::Current().Instantiate(*model->gameObject(), area);
    auto* icon = copy ? copy->GetComponent<App::Icon>() : nullptr;
    if (!icon) continue;
    copy->SetActive(true);
    icon->Create(candy.type, candy.masterId, candy.number);
  }
}

// Producer panel ----------------------------------------------------------------------

void LessonResultUser::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultUser>("LessonResultUser")
      .Field("_reward", &LessonResultUser::_reward)
      .Field("_trainingPoint", &LessonResultUser::_trainingPoint)
      .Field("_userLevel", &LessonResultUser::_userLevel)
      .Field("_sdChara", &LessonResultUser::_sdChara)
      .Field("_campaignBalloon", &LessonResultUser::_campaignBalloon)
      .Field("_sdSpriteList", &LessonResultUser::_sdSpriteList);
}

// The level-up popup is part of this: while it is open the panel still counts as playing and the
// page does not go on.
bool LessonResultUser::IsPlayingAnimation() const {
  const App::LessonResultUserLevel* level = _userLevel.get();
  return (level && level->IsPlayingAnimation()) || AnyPopupOpen();
}

void LessonResultUser::Show(LessonResultData& data) {
  gameObject()->SetActive(true);
  _prevLevel = data.prevLevel;
  if (App::LessonResultUserLevel* level = _userLevel.get()) {
    level->SetData(data.prevLevel, data.prevExperience, data.prevTotalExperience, data.prevNextExperience, 0);
  }
  if (Engine::Text* text = _trainingPoint.get()) {
    // Shows the gain, not the stock: 130 now against 100 before the lesson reads 30.
    text->text = std::to_string(Logic::GetEnhanceItemQuantity() - data.prevTraining);
  }
  if (LessonResultReward* reward = _reward.get()) reward->Initialize(data.rewards);
  // The comment's member: the first concierge row of the chosen card's character.
  std::int32_t charaId = 0;
  if (data.conciergeIndex >= 0 && data.conciergeIndex < static_cast<std::int32_t>(data.prevCards.size())) {
    const std::int32_t wanted = data.prevCards[static_cast<std::size_t>(data.conciergeIndex)].Chara().id;
    for (const auto& row : MasterDataAccessor::charaConciergeLessonResult().All()) {
      if (row.charaId != wanted) continue;
      // Its voice is not played: a voice the asset store lacks ends in the
      // download error, which returns to the title.
      charaId = row.charaId;
      break;
    }
  }
  // Character 3 takes entry 2. When no character matched, charaId 0 is held at entry 0 instead of
  // wrapping to a huge index. An index past the list leaves the image as the layout has it.
  const auto sprite = static_cast<std::size_t>(std::max(0, charaId - 1));
  if (Engine::Image* image = _sdChara.get(); image && sprite < _sdSpriteList.size()) {
    image->sprite = _sdSpriteList[sprite];
  }
  StartAnimation(data.prevLevel, data.prevExperience, data.prevTotalExperience, data.prevNextExperience);
  InitializeCampaign(data);
}

// Animates one level at a time and calls itself from the end callback until the player's present
// level is reached. Going from level 10 to 12 makes three runs: 10 to full, 11 to full, then 12 up
// to the present experience.
void LessonResultUser::StartAnimation(std::int32_t level, std::int32_t exp, std::int32_t total, std::int32_t next) {
  App::LessonResultUserLevel* widget = _userLevel.get();
  if (!widget) return;
  const std::int32_t nowLevel = Logic::Level();
  const std::int32_t nowExp = Player::UserData::data().experience;
  const std::int32_t nowTotal = Logic::TotalExp();
  const std::int32_t nowNext = Logic::NextLevelExp();
  const float from = ResultRules::Fill(exp, total, next);
  // A level span of 0 cannot be filled level by level: it goes straight to
  // the final state.
  const bool levelsLeft = level < nowLevel && next > total;
  const float to = levelsLeft ? 1.0F : ResultRules::Fill(nowExp, nowTotal, nowNext);
  widget->SetText(std::to_string(levelsLeft ? next - total : nowExp - nowTotal), std::to_string(nowNext - nowTotal));
  const Engine::Handle<LessonResultUser> self(this);
  // The run may end after the page is gone, so the panel is held by handle, and both it and the
  // gauge are looked up again.
  widget->StartAnimation(from, to, [self, level, next, levelsLeft] {
    LessonResultUser* panel = self.get();
    App::LessonResultUserLevel* w = panel ? panel->_userLevel.get() : nullptr;
    if (!w) return;
    if (levelsLeft) {
      // The next level begins where this one ended, so next is passed both as experience and as
      // level start: nothing earned in that level yet.
      const std::int32_t following = ResultRules::GetNextExperience(level + 1);
      w->SetData(level + 1, next, next, following, 0);
      panel->StartAnimation(level + 1, next, next, following);
      return;
    }
    // The last run ends in SkipAnimation, so a finished and a skipped gauge leave the same numbers
    // and either can open the level-up popup.
    panel->SkipAnimation();
  });
}

void LessonResultUser::SkipAnimation() {
  App::LessonResultUserLevel* widget = _userLevel.get();
  if (!widget) return;
  widget->SkipAnimation();
  widget->SetData(Logic::Level(), Player::UserData::data().experience, Logic::TotalExp(), Logic::NextLevelExp(), 0);
  // Once: a tap while the popup shows goes to the popup, and the gauge's
  // own end skips again.
  if (_prevLevel != Logic::Level() && !_levelUpShown) {
    _levelUpShown = true;
    App::OpenUserLevelUpPopup(_prevLevel);
  }
}

void LessonResultUser::InitializeCampaign(const LessonResultData& data) {
  UI::CommonCampaignBalloon* balloon = _campaignBalloon.get();
  if (!balloon) return;
  // Hidden first, so each early return below leaves no balloon. It comes back only when the
  // campaign has a row and at least one of its three rates is above kCampaignFactor.
  balloon->gameObject()->SetActive(false);
  if (data.campaignId < 1) return;
  const auto campaign = MasterDataAccessor::campaignLessonExtend().Find(data.campaignId);
  if (campaign.id == 0) return;
  if (campaign.experienceUser > kCampaignFactor || campaign.quantity > kCampaignFactor ||
      campaign.dropOdds > kCampaignFactor) {
    const auto message = MasterDataAccessor::campaignLessonMessage().Find(campaign.messageMasterId);
    balloon->gameObject()->SetActive(true);
    balloon->Initialize(message.resultProducerMessageId, message.resultProducerValueMessageId);
  }
}

// Card and character rows ----------------------------------------------------------------------

void LessonResultCardList::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultCardList>("LessonResultCardList")
      .Field("_cardItemList", &LessonResultCardList::_cardItemList);
}

bool LessonResultCardList::IsPlayingAnimation() const {
  return std::any_of(_cardItemList.begin(), _cardItemList.end(), [](const auto& row) {
    const LessonResultCardListItem* item = row.get();
    return item && item->IsPlayingAnimation();
  });
}

// Rows follow deck slots, but prevCards is read by a separate counter that moves only for cards
// actually shown. With slot 0 empty and cards in slots 1 and 2, those rows read prevCards 0 and 1.
void LessonResultCardList::Show(LessonResultData& data) {
  gameObject()->SetActive(true);
  const std::vector<std::int32_t> ids = DeckOf(data).CardIdList();
  std::size_t shown = 0;
  for (std::size_t i = 0; i < _cardItemList.size(); ++i) {
    LessonResultCardListItem* row = _cardItemList[i].get();
    if (!row) continue;
    const std::optional<Player::Card> card = i < ids.size() ? Logic::FindCard(ids[i]) : std::nullopt;
    row->gameObject()->SetActive(card.has_value());
    if (!card) continue;
    const Player::Card& before = shown < data.prevCards.size() ? data.prevCards[shown] : *card;
    // A stored card with another id is not this card's past state; the present card then stands
    // for both, so the row gets no difference to show.
    row->Show(*card, before.id == card->id ? before : *card, data.campaignId);
    ++shown;
  }
}

void LessonResultCardList::SkipAnimation() {
  for (const auto& handle : _cardItemList) {
    if (LessonResultCardListItem* row = handle.get()) row->SkipAnimation();
  }
}

void LessonResultCharaList::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultCharaList>("LessonResultCharaList")
      .Field("_charaItemList", &LessonResultCharaList::_charaItemList);
}

bool LessonResultCharaList::IsPlayingAnimation() const {
  return std::any_of(_charaItemList.begin(), _charaItemList.end(), [](const auto& row) {
    const LessonResultCharaListItem* item = row.get();
    // Rows of repeated characters are inactive and are passed over, so what they report cannot
    // hold the page.
    return item && item->gameObject()->activeSelf() && item->IsPlayingAnimation();
  });
}

// Shows each character once, though several cards of the deck may share one. The row of a repeat
// is hidden in its place and later rows do not move up.
void LessonResultCharaList::Show(LessonResultData& data) {
  gameObject()->SetActive(true);
  const std::vector<std::int32_t> ids = DeckOf(data).CardIdList();
  std::vector<std::int32_t> seen;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < _charaItemList.size(); ++i) {
    LessonResultCharaListItem* row = _charaItemList[i].get();
    if (!row) continue;
    const std::optional<Player::Card> card = i < ids.size() ? Logic::FindCard(ids[i]) : std::nullopt;
    const std::int32_t charaId = card ? card->Chara().id : 0;
    const bool repeated = std::find(seen.begin(), seen.end(), charaId) != seen.end();
    row->gameObject()->SetActive(card && !repeated);
    if (!card) continue;
    // Counts repeats too, since prevCharas is looked up by card position: for characters 5, 5 and
    // 7 the last one reads entry 2, not 1. The id check below falls back to the present state if
    // the entry belongs to another character.
    const std::size_t slot = shown++;
    if (repeated) continue;
    seen.push_back(charaId);
    const Logic::Chara now = Logic::FindChara(charaId);
    const Logic::Chara before =
        slot < data.prevCharas.size() && data.prevCharas[slot].masterId == charaId ? data.prevCharas[slot] : now;
    row->Show(now, before, data.campaignId, true, "");
  }
}

void LessonResultCharaList::SkipAnimation() {
  for (const auto& handle : _charaItemList) {
    if (LessonResultCharaListItem* row = handle.get()) row->SkipAnimation();
  }
}

// Story unlocks ----------------------------------------------------------------------

void LessonResultCharaStoryUnlock::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultCharaStoryUnlock>("LessonResultCharaStoryUnlock");
}

bool LessonResultCharaStoryUnlock::IsPlayingAnimation() const { return AnyPopupOpen(); }

void LessonResultCharaStoryUnlock::Show(LessonResultData& data) {
  gameObject()->SetActive(true);
  // With nothing to announce (or no popups) the part is not busy, and the
  // page moves on by itself.
  App::OpenCharaStoryUnlockPopup(data.unlockedCharaStories, kStoryImageId);
}

// Takes one popup off per call. If another remains, the part is still busy and the next skip takes
// that one.
void LessonResultCharaStoryUnlock::SkipAnimation() {
  if (AnyPopupOpen()) UI::PopupManager::instance().Pop();
}

// Missions ----------------------------------------------------------------------

void LessonResultMission::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonResultMission>("LessonResultMission")
      .Field("_missionItemList", &LessonResultMission::_missionItemList);
}

// Sets up each mission row and plays the mark only for missions cleared in this lesson. Each
// counted row has to report one end before the rewards open, so rows without an animation report
// at once.
void LessonResultMission::Show(LessonResultData& data) {
  // Kept past this call, as Update reads it on later frames: the data must outlive the part's
  // turn.
  _data = &data;
  gameObject()->SetActive(true);
  std::vector<Logic::Mission>& missions = data.stage.Missions();
  const auto count = static_cast<int>(std::min(missions.size(), _missionItemList.size()));
  // Set before the loop, together with the state, because rows that end at once are checked
  // against both from inside the loop.
  _maxMissionCount = count;
  _state = State::MissionClearAnimation;
  for (std::size_t i = count; i < _missionItemList.size(); ++i) {
    if (App::MissionListItem* row = _missionItemList[i].get()) row->gameObject()->SetActive(false);
  }
  // A stage without missions has nothing to animate: the rewards come at once.
  if (count == 0) {
    EnterMissionRewards();
    return;
  }
  const bool tutorial = data.stage.lessonType == EnumList::LessonType::TUTORIAL;
  int n = 0;
  const Engine::Handle<LessonResultMission> self(this);
  for (int i = 0; i < count; ++i) {
    App::MissionListItem* row = _missionItemList[static_cast<std::size_t>(i)].get();
    if (!row) {
      OnEndAnimation();
      continue;
    }
    row->gameObject()->SetActive(true);
    Logic::Mission& mission = missions[static_cast<std::size_t>(i)];
    bool cleared = true;
    // In the tutorial the stage's clear record is not asked: each mission is given the full count
    // and taken as cleared.
    if (tutorial) {
      row->Initialize(mission, static_cast<int>(missions.size()), false);
    } else {
      row->Initialize(mission, data.stage.MissionClearCount(i), false);
      cleared = data.stage.IsClearedMission(i);
    }
    const bool before = static_cast<std::size_t>(i) < data.prevClearedMissions.size() &&
                        data.prevClearedMissions[static_cast<std::size_t>(i)];
    if (cleared && !before) {
      // Only new marks advance n, so they start at 0.5, 1.0, 1.5 and so on, with no gap for the
      // rows between them that have nothing to play.
      ++n;
      const Engine::Handle<App::MissionListItem> held(row);
      ::TimerManager::SetTimeout(
          [self, held] {
            App::MissionListItem* item = held.get();
            LessonResultMission* owner = self.get();
            if (!item || !owner) return;
            if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlaySE(EnumList::SE::Mark);
            item->ClearAnimation([self] {
              if (LessonResultMission* m = self.get()) m->OnEndAnimation();
            });
          },
          static_cast<float>(n) * kClearInterval);
    } else if (cleared) {
      row->SetCleared(true);
      OnEndAnimation();
    } else {
      OnEndAnimation();
    }
  }
}

// Ends may come from within Show itself: when no row has a mark to play, the rewards open before
// Show returns.
void LessonResultMission::OnEndAnimation() {
  ++_endAnimationCount;
  if (_endAnimationCount >= _maxMissionCount) EnterMissionRewards();
}

void LessonResultMission::EnterMissionRewards() {
  if (_state != State::MissionClearAnimation) return;
  _state = State::MissionRewards;
  std::vector<Logic::Reward> rewards;
  if (_data) {
    for (const auto& reward : _data->rewards) {
      if (reward.IsLessonMissionReason()) rewards.push_back(reward);
    }
  }
  OpenRewards(std::move(rewards), kMissionRewardsTitle);
}

// One match by master id is enough, since the ticket popup is handed the whole reward list.
bool LessonResultMission::IsDroppedEventTicket() const {
  if (!_data) return false;
  for (const auto& ticket : MasterDataAccessor::eventManager().GetEventTicketList(_data->stage.eventId)) {
    for (const auto& reward : _data->rewards) {
      if (reward.masterId == ticket.id) return true;
    }
  }
  return false;
}

// Opens at most one popup per call and moves the state on first, so each step is taken once. A
// step with nothing to show leaves no popup open and the next call goes on; with nothing at all it
// takes four calls from MissionRewards to End.
void LessonResultMission::Update() {
  if (_state == State::None || _state == State::MissionClearAnimation || _state == State::End || AnyPopupOpen()) {
    return;
  }
  switch (_state) {
    case State::MissionRewards:
      _state = State::EventPointResult;
      if (_data && _data->addedEventPoint > 0) {
        // The points added already include the special ones, so these are taken off for the first
        // figure: 120 added with 20 special gives 100, 20 and 120.
        App::OpenEventPvrPointResultPopup(_data->addedEventPoint - _data->extendSpecialPoint, _data->extendSpecialPoint,
                                          _data->addedEventPoint, _data->totalEventPoint);
      }
      break;
    case State::EventPointResult:
      _state = State::EventPointRewards;
      if (_data && IsDroppedEventTicket()) App::OpenEventPvrTicketResultPopup(_data->stage.eventId, _data->rewards);
      break;
    // The state tells the step reached, not the popup on screen: the ticket popup is up during
    // EventPointRewards, the event point rewards popup during EventTicketRewards.
    case State::EventPointRewards: {
      _state = State::EventTicketRewards;
      std::vector<Logic::Reward> rewards;
      if (_data) {
        for (const auto& reward : _data->rewards) {
          if (reward.IsEventPointReason()) rewards.push_back(reward);
        }
      }
      OpenRewards(std::move(rewards), kEventPointRewardsTitle);
      break;
    }
    case State::EventTicketRewards: _state = State::End; break;
    default: break;
  }
}

}  // namespace Velmo::Pages::Lesson
