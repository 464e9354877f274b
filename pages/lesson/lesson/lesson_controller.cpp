/*
 * Runs one play of a lesson: Create sets up the stage, the saved progress and the state machine,
 * Update drives the machine, and the states call back for turn data, rewards and page changes.
 * SetData must have stored the server's turns before the partner and character lookups can find
 * anything. The progress record in AppliSaveData lets a lesson resume: SaveData extends it by a
 * turn, PrepareProgress reads it, and Retire and FinishWithResult clear it. In the tutorial the
 * deck, experience and drops come from tutorial data instead.
 */
#include "pages/lesson/lesson/lesson_controller.h"

#include <algorithm>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/lesson_result_param.h"
#include "app/settings/appli_save_data.h"
#include "app/tutorial/tutorial_manager.h"
#include "engine/core/time.h"
#include "masterdata/catalogue/tutorial_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/lesson/lesson_requests.h"
#include "pages/lesson/lesson/lesson_progress.h"
#include "player/logic/deck_rules.h"
#include "player/logic/running_status.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Lesson {

namespace {

using App::AppliSaveData;
using App::LessonStatus;
using ::DTO::Accessor::MessageMasterAccessor;

constexpr const char* kHomePage = "mypage";
constexpr const char* kResultPage = "lesson_result";
constexpr const char* kSkipMask = "not_change";

// The settings record's running lesson; made when the record has none.
LessonStatus& Progress() {
  if (!AppliSaveData::progressingLessonStatus()) {
    AppliSaveData::set_progressingLessonStatus(std::make_shared<LessonStatus>());
  }
  return *AppliSaveData::progressingLessonStatus();
}

bool TutorialRuns() { return Velmo::Tutorial::TutorialManager::HasAnyStep(); }

// The tutorial's row of a turn; the empty row when there is none.
::DTO::DTOTutorialLessonDetail TutorialTurn(std::int32_t turn) {
  for (const auto& row : Game::MasterDataAccessor::tutorialLessonDetail().All()) {
    if (row.turnId == turn) return row;
  }
  return {};
}

}  // namespace

LessonController::LessonController(LessonViews& views) : views_(views) {}

LessonController::~LessonController() = default;

bool LessonController::IsTutorial() const { return TutorialRuns(); }

// PrepareProgress must precede SetStatus, which reads the turn number and the gauge from the
// record it has prepared.
void LessonController::Create(const LessonParam& param) {
  loaded_ = false;
  stage_ = Logic::Stage(param.lessonId, param.eventId, param.lessonType);
  deckNo_ = param.deckNo;
  skip_ = param.skip;
  constants_ = Logic::LessonTurn::Constants::FromMaster();
  for (LessonPart part :
       {LessonPart::MemberSelectEffect, LessonPart::Exp, LessonPart::JewelBoard, LessonPart::DeckCardRoot,
        LessonPart::GuideText, LessonPart::TurnCounter, LessonPart::SynchroIconList, LessonPart::SynchroGauge,
        LessonPart::SynchroTitle, LessonPart::FadeImage, LessonPart::Menu, LessonPart::EventTicketContainer}) {
    views_.Show(part, false);
  }
  machine_ = LessonBaseStateMachine::ForKind(param.lessonType);
  if (!machine_) machine_ = LessonBaseStateMachine::ForKind(::EnumList::LessonType::MAIN);

  // The tutorial never resumes. Otherwise a valid lesson status means a restart, even when param
  // asks for a skip.
  const bool running = !TutorialRuns() && Logic::IsValidLessonStatus(0);
  PrepareProgress(param, running);
  if (running) {
    machine_->SetNextState(State::RestartRequest);
  } else {
    machine_->SetNextState(param.skip ? State::SkipRequest : State::StartRequest);
  }
  // Progress is fetched again, since PrepareProgress may have put another object in the settings
  // record.
  SetStatus(Progress());
}

// Brings the saved record into line with the lesson about to run. The tutorial, a new lesson and a
// mismatch with the server start the record over; a matching resume keeps it.
void LessonController::PrepareProgress(const LessonParam& param, bool running) {
  LessonStatus& status = Progress();
  const auto fresh = [&](std::int32_t colorPoint, std::int32_t colorfulCount) {
    status.Clear();
    status.lessonId = param.lessonId;
    status.eventId = param.eventId;
    status.lessonType = param.lessonType;
    status.deckNo = param.deckNo;
    status.colorPoint = colorPoint;
    status.colorfulCount = colorfulCount;
  };
  if (TutorialRuns()) {
    fresh(stage_.Master().maxColorPoint, 0);
    AppliSaveData::Save();
    return;
  }
  // Null when the stage has no record; the gauge then starts with 0 points and a count of 0.
  const Logic::LessonStage* record = stage_.GetLessonStage();
  if (running) {
    retried_ = true;
    const Player::UserLessonStatus* server = Logic::GetLessonStatus();
    if (!SavedStatusMatches(status, server)) {
      // A record of another lesson (another install, another device) is
      // never resumed: its turns would be posted for this lesson.
      fresh(record != nullptr ? record->colorPoint : 0, record != nullptr ? record->colorfulCount : 0);
      if (server != nullptr) {
        status.lessonId = server->lessonId;
        status.deckNo = server->deckNo;
        status.eventId = server->eventId;
        status.lessonType = static_cast<::EnumList::LessonType>(server->lessonType);
      }
      AppliSaveData::Save();
      return;
    }
    const auto& previous = AppliSaveData::prevProgressingLessonStatus();
    // With a turnLimit of 5 and 5 saved turns, the copy made before the fifth was added takes
    // over. It holds 4 turns, so SetStatus starts at turn 5.
    if (static_cast<std::int32_t>(status.turnHistory.size()) >= stage_.Master().turnLimit && previous) {
      // Every turn was saved but the end exchange never finished: the last
      // turn is played again.
      AppliSaveData::set_progressingLessonStatus(std::make_shared<LessonStatus>(*previous));
    }
    // Progress is called anew because status may refer to the record just replaced. The last
    // chosen card is restored, as the automatic choice takes it into account.
    if (!Progress().turnHistory.empty()) selectedUserCardId_ = Progress().turnHistory.back().userCardId;
    return;
  }
  retried_ = false;
  fresh(record != nullptr ? record->colorPoint : 0, record != nullptr ? record->colorfulCount : 0);
}

// Derives the gauge and the turn from the record. The current turn is one past the saved ones: 2
// saved turns of 5 give turn 3, 5 of 5 stay at 5, and a limit of 0 still gives turn 1.
void LessonController::SetStatus(const LessonStatus& status) {
  gauge_ = Logic::LessonTurn::SynchroGauge{status.colorPoint, stage_.Master().maxColorPoint, status.colorfulCount,
                                           constants_.colorfulCountMax};
  maxTurn_ = stage_.Master().turnLimit;
  currentTurn_ = std::min(static_cast<std::int32_t>(status.turnHistory.size()) + 1, std::max(1, maxTurn_));
  views_.SetGauge(gauge_);
  views_.SetTurnCounter(currentTurn_, maxTurn_);
}

void LessonController::Update() {
  if (!machine_ || paused_) return;
  // State timers run on real time multiplied by the lesson's speed: a frame of 0.02 seconds counts
  // as 0.04 at a scale of 2. Multiplying the engine's scaled time would apply the speed twice, as
  // SetTimeScale sets the engine's scale too.
  machine_->Update(*this, Engine::Time::unscaledDeltaTime() * timeScale_);
}

// SetTimeScale changes the engine's own scale; without this reset the next page would run at the
// lesson's speed.
void LessonController::OnDestroyScene() { Engine::Time::SetTimeScale(1); }

// Stops at the last turn. The partner, the event points and the drops are looked up by this
// number, so they change with it.
void LessonController::CountTurn() {
  currentTurn_ = std::min(currentTurn_ + 1, std::max(1, maxTurn_));
  views_.SetTurnCounter(currentTurn_, maxTurn_);
}

Player::LessonDeck LessonController::Deck() const {
  return TutorialRuns() ? Logic::GetTutorialDummyLessonDeck(deckNo_) : Player::UserData::GetLessonDeck(deckNo_);
}

// Takes over the server's turns, rebuilds partners and deck characters, and hands both to the
// views for loading. Pointers returned earlier by CurrentPartner or SelectedCharacter are invalid
// afterwards.
void LessonController::SetData(Logic::Lesson turns) {
  data_ = std::move(turns);
  partners_.clear();
  characters_.clear();
  const ::DTO::DTOLessonMain& master = stage_.Master();
  const auto stamp = [&](LessonCharacterData& data) {
    data.isOverLayerPartner = master.overLayerSd == 1;
    data.lessonType = stage_.lessonType;
    data.chapterId = master.chapterId;
    data.eventId = stage_.eventId;
    data.stageNo = master.stageId;
  };
  // The slot becomes the id, which CurrentPartner compares with the turn's partnerIndex. Unused
  // slots are skipped without renumbering: with slots 1 and 3 filled, the ids are 1 and 3.
  for (std::int32_t slot = 1; slot <= 3; ++slot) {
    const std::int32_t charaId = stage_.GetPartnerCharaId(slot);
    if (charaId == 0) continue;
    LessonCharacterData data;
    data.id = slot;
    data.charaId = charaId;
    data.attribute = static_cast<std::int32_t>(stage_.GetPartnerAttribute(slot));
    data.isPartner = true;
    stamp(data);
    partners_.push_back(data);
  }
  const std::vector<std::int32_t>& switched = AppliSaveData::switchedExceedViewCardIds();
  // Here the id is the owned card's id, which SelectedCharacter looks for. Ids without a card are
  // left out.
  for (std::int32_t userCardId : Deck().CardIdList()) {
    const std::optional<Player::Card> card = Logic::FindCard(userCardId);
    if (!card) continue;
    const ::DTO::DTOCard cardMaster = card->Master();
    LessonCharacterData data;
    data.id = userCardId;
    data.cardId = card->masterId;
    data.charaId = cardMaster.charaId;
    data.attribute = cardMaster.attribute;
    // The exceeded look needs an exceed of at least 1, a master with hasSpecial and no entry in
    // the switched list. A card with exceed 2 gets 0 if it is in the list; otherwise, with
    // hasSpecial, it gets 2.
    const bool shownExceeded = card->exceed >= 1 && cardMaster.hasSpecial == 1 &&
                               std::find(switched.begin(), switched.end(), userCardId) == switched.end();
    data.cardExceeded = shownExceeded ? card->exceed : 0;
    stamp(data);
    characters_.push_back(data);
  }
  views_.SetLoadData(partners_, characters_);
}

std::int32_t LessonController::CurrentPartnerIndex() const { return data_.GetTurnData(currentTurn_).partnerIndex; }

// Null when no partner stands in the turn's slot, so callers must check.
const LessonCharacterData* LessonController::CurrentPartner() const {
  const std::int32_t slot = CurrentPartnerIndex();
  for (const LessonCharacterData& partner : partners_) {
    if (partner.id == slot) return &partner;
  }
  return nullptr;
}

const LessonCharacterData* LessonController::SelectedCharacter() const {
  for (const LessonCharacterData& character : characters_) {
    if (character.id == selectedUserCardId_) return &character;
  }
  return nullptr;
}

std::int32_t LessonController::SelectedRarity() const {
  const std::optional<Player::Card> card = Logic::FindCard(selectedUserCardId_);
  return card ? card->Master().rarity : 0;
}

std::int32_t LessonController::DecidePrioritizeDeckCardIndex() const {
  std::vector<Logic::LessonTurn::DeckCardFacts> facts;
  const std::vector<std::int32_t> ids = Deck().CardIdList();
  for (std::size_t slot = 0; slot < ids.size(); ++slot) {
    const std::optional<Player::Card> card = Logic::FindCard(ids[slot]);
    if (!card) continue;
    const ::DTO::DTOCard master = card->Master();
    // The deck slot is stored because missing cards are skipped: if slot 1 has none, the entry
    // after slot 0 still says 2. OnClickedDeckCard expects a deck slot, not a position in facts.
    facts.push_back({static_cast<std::int32_t>(slot), ids[slot], master.charaId, master.attribute, master.rarity});
  }
  const LessonCharacterData* partner = CurrentPartner();
  return Logic::LessonTurn::DecidePrioritizeDeckCardIndex(facts, selectedUserCardId_,
                                                          partner != nullptr ? partner->charaId : 0,
                                                          partner != nullptr ? partner->attribute : 0);
}

void LessonController::OnClickedDeckCard(std::int32_t index) {
  // Only while the card is being chosen, once per turn.
  if (!machine_ || machine_->CurrentState() != State::SelectCard || machine_->NextState() != State::None) return;
  const std::vector<std::int32_t> ids = Deck().CardIdList();
  // Refuses an index outside the deck and an empty slot, whose id is 0.
  if (index < 0 || static_cast<std::size_t>(index) >= ids.size() || ids[static_cast<std::size_t>(index)] == 0) return;
  // Must be stored first, because IsSkillTurn looks up the chosen card.
  selectedUserCardId_ = ids[static_cast<std::size_t>(index)];
  machine_->SetNextState(IsSkillTurn() ? State::BeforePlaySkill : State::BeforePlayTalk);
}

bool LessonController::IsSkillTurn() const {
  const LessonCharacterData* selected = SelectedCharacter();
  const LessonCharacterData* partner = CurrentPartner();
  return selected != nullptr && partner != nullptr &&
         Logic::LessonTurn::IsSkillTurn(selected->charaId, partner->charaId);
}

bool LessonController::IsAttributeBonusTurn() const {
  const LessonCharacterData* selected = SelectedCharacter();
  const LessonCharacterData* partner = CurrentPartner();
  return selected != nullptr && partner != nullptr &&
         Logic::LessonTurn::IsAttributeBonusTurn(selected->attribute, partner->attribute);
}

// Looks at the last turn in the saved record, not at the gauge, so it answers for the current turn
// only after SaveData has added it.
bool LessonController::IsColorfulModeTurn() const {
  const auto& history = Progress().turnHistory;
  return !history.empty() && history.back().isColorfulMode;
}

std::int32_t LessonController::GetColorAddPoint() const {
  return Logic::LessonTurn::ColorAddPoint(constants_, SelectedRarity(), IsAttributeBonusTurn());
}

std::int32_t LessonController::CardExp() const {
  if (TutorialRuns()) return TutorialTurn(currentTurn_).experienceCard;
  return Logic::LessonTurn::CardExp(constants_, stage_.Master().experienceCard, maxTurn_, IsAttributeBonusTurn());
}

std::int32_t LessonController::CharaExp() const {
  if (TutorialRuns()) return TutorialTurn(currentTurn_).experienceChara;
  return Logic::LessonTurn::CharaExp(constants_, stage_.Master().experienceChara, maxTurn_, SelectedRarity());
}

std::int64_t LessonController::EventPoint() const { return data_.GetTurnData(currentTurn_).eventPoint; }

std::vector<Logic::LessonTurn::Drop> LessonController::GetDropItems() const {
  if (TutorialRuns()) {
    const ::DTO::DTOTutorialLessonDetail row = TutorialTurn(currentTurn_);
    // One drop per turn, filled from the empty row when the tutorial has no row for it.
    return {{row.itemId, row.quantity}};
  }
  const LessonCharacterData* selected = SelectedCharacter();
  const LessonCharacterData* partner = CurrentPartner();
  Logic::LessonTurn::DropFacts facts;
  facts.skillTurn = IsSkillTurn();
  facts.colorfulTurn = IsColorfulModeTurn();
  facts.selectedAttribute = selected != nullptr ? selected->attribute : 0;
  facts.partnerAttribute = partner != nullptr ? partner->attribute : 0;
  return Logic::LessonTurn::DropItems(constants_, data_.GetChoice(currentTurn_, selectedUserCardId_), facts);
}

std::vector<Logic::LessonLotteryReward> LessonController::CurrentLotteryRewards() const {
  return data_.GetTurnData(currentTurn_).lotteryRewards;
}

void LessonController::SaveData() {
  LessonStatus& status = Progress();
  // A copy from before the turn is added. PrepareProgress falls back on it when every turn is
  // saved but the lesson has not ended.
  AppliSaveData::set_prevProgressingLessonStatus(std::make_shared<LessonStatus>(status));
  SavedTurn turn;
  turn.number = currentTurn_;
  turn.userCardId = selectedUserCardId_;
  turn.isSkill = IsSkillTurn();
  AddTurn(status, turn, gauge_);
  // The drops are of the turn just added (its colourful flag counts).
  AddDrops(status, GetDropItems(), CurrentLotteryRewards());
  AppliSaveData::Save();
}

// Lets the back button work and shows a pending chapter notice. The flag is cleared and saved at
// once, so the notice does not return at the next lesson.
void LessonController::OnLoadedAssets() {
  loaded_ = true;
  App::AppliNotifyObject& notify = AppliSaveData::notifyLesson();
  if (notify.notify) {
    if (UI::PopupManager::exists()) {
      UI::PopupManager::instance().OpenMessagePopup(
          MessageMasterAccessor::GetMessage(MessageDefine::lesson_chapter_unlock_title),
          MessageMasterAccessor::GetMessage(MessageDefine::lesson_chapter_unlock));
    }
    notify.notify = false;
    AppliSaveData::Save();
  }
}

// Keeps the characters, the engine, the button image and the setting in step. SelectCard reads the
// stored value back each turn, so a change that left the setting alone would be lost there.
void LessonController::SetTimeScale(float scale) {
  timeScale_ = scale;
  views_.SetCharacterTimeScale(scale);
  Engine::Time::SetTimeScale(scale);
  views_.SetFastForwardImage(scale);
  AppliSaveData::set_lessonTimeScale(scale);
}

// Steps through the three speeds and back to the first. The else chain matters: SetTimeScale
// changes timeScale_, so separate checks would run on through all three.
void LessonController::OnClickedFastForwardButton() {
  if (timeScale_ == kTimeScale1) {
    SetTimeScale(kTimeScale2);
  } else if (timeScale_ == kTimeScale2) {
    SetTimeScale(kTimeScale3);
  } else if (timeScale_ == kTimeScale3) {
    SetTimeScale(kTimeScale1);
  }
}

void LessonController::SetAuto(bool on) {
  auto_ = on;
  views_.SetAuto(on);
  AppliSaveData::set_lessonAuto(on);
  // The setting is already stored by now; only the sleep timeout needs the scene manager.
  if (!Game::AppliSceneManager::exists()) return;
  if (on) {
    Game::AppliSceneManager::instance().SetSleepTimeout(-1, true);
  } else {
    Game::AppliSceneManager::instance().ResetSleepTimeout();
  }
}

void LessonController::OnClickedAutoButton() { SetAuto(!auto_); }

void LessonController::OnClickedPausePopup() {
  std::weak_ptr<int> alive = alive_;
  // Wraps a member function so that a popup button pressed after the controller is gone does
  // nothing. The token is tested before this is used.
  const auto on = [alive, this](void (LessonController::*action)()) {
    return [alive, this, action] {
      if (!alive.expired()) (this->*action)();
    };
  };
  // Paused first: a view that cannot open the popup resumes at once.
  Pause();
  views_.OpenPausePopup({on(&LessonController::Resume), on(&LessonController::Retire), on(&LessonController::Suspend)});
}

// Ignored until loading has ended and while a popup is open, so pause popups do not stack.
void LessonController::OnNativeBackButton() {
  if (loaded_ && !views_.IsAnyPopupOpen()) OnClickedPausePopup();
}

// The saved progress is cleared only in the response callback, so without an answer the record
// stays as it was.
void LessonController::Retire() {
  auto request = App::AppliAPIManager::CreateRequest<API::LessonRetireRequest>();
  if (!request) return;
  std::weak_ptr<int> alive = alive_;
  request->Send(
      [alive, this](const auto&) {
        if (alive.expired()) return;
        Progress().Clear();
        AppliSaveData::Save();
        views_.ChangePage(kHomePage, nullptr, false);
      },
      nullptr);
}

// Leaves the progress record untouched, so that Create can resume the lesson later.
void LessonController::Suspend() { views_.ChangePage(kHomePage, nullptr, false); }

std::shared_ptr<LessonResultParam> LessonController::MakeResultParam(bool skip) {
  auto param = std::make_shared<LessonResultParam>();
  param->isRetried = retried_;
  param->lessonId = stage_.lessonId;
  param->eventId = stage_.eventId;
  param->lessonType = stage_.lessonType;
  param->deckNo = deckNo_;
  // Taken before the caller sends its request, while the player's data still show the state before
  // the exchange.
  param->TakePrevious(stage_, Deck());
  if (skip) {
    param->skip = true;
    param->changeSceneMask = kSkipMask;
  }
  return param;
}

// The concierge index is drawn from the number of previous cards, so prevCards must be filled by
// then. The progress is cleared before the page changes, so the finished lesson is not resumed; in
// the tutorial no save follows here.
void LessonController::FinishWithResult(const std::shared_ptr<LessonResultParam>& param, bool outing) {
  param->conciergeIndex = RandomConciergeIndex(static_cast<std::int32_t>(param->prevCards.size()));
  Progress().Clear();
  if (!TutorialRuns()) AppliSaveData::Save();
  views_.ChangePage(kResultPage, param, outing);
}

void LessonViews::ChangePage(const std::string& path, std::shared_ptr<UI::SceneChangeParam> param, bool outing) {
  Game::AppliSceneManager::instance().ChangePageScene(path, std::move(param), outing);
}

void LessonViews::BackTopPage() { Game::AppliSceneManager::instance().BackTopPage(); }

}  // namespace Velmo::Pages::Lesson
