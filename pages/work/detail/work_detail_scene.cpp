#include "pages/work/detail/work_detail_scene.h"
#include "app/navigation/work_start_param.h"

#include <cmath>

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/deck_param.h"
#include "app/settings/appli_save_data.h"
#include "app/settings/work_stage_info.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/game/game_date_time.h"
#include "masterdata/catalogue/campaign_accessors.h"
#include "masterdata/lookups/campaign_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "net/endpoints/work/work_requests.h"
#include "pages/work/shared/work_bundle.h"
#include "pages/work/shared/work_error_popup.h"
#include "pages/work/shared/work_reward_list_popup.h"
#include "player/logic/point_recovery.h"
#include "player/logic/running_status.h"
#include "player/logic/work_logic.h"
#include "player/logic/work_rules.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"

namespace Velmo::Pages::Work {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

std::string Message(int id) { return MessageMasterAccessor::GetMessage(id); }

// The longest wait for the popup templates before the notices give up.
constexpr double kPopupWaitSeconds = 10.0;

}  // namespace

// Boost button --------------------------------------------------------------------

void WorkDetailBoostButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkDetailBoostButton>("WorkDetailBoostButton")
      .Field("_button", &WorkDetailBoostButton::_button)
      .Field("_unselectedArea", &WorkDetailBoostButton::_unselectedArea)
      .Field("_selectedArea", &WorkDetailBoostButton::_selectedArea)
      .Field("_frameImage", &WorkDetailBoostButton::_frameImage)
      .Field("_activityPoint", &WorkDetailBoostButton::_activityPoint);
}

void WorkDetailBoostButton::SetSelected(bool selected) {
  _isSelected = selected;
  if (Engine::GameObject* area = _unselectedArea.get()) area->SetActive(!selected);
  if (Engine::GameObject* area = _selectedArea.get()) area->SetActive(selected);
  if (Engine::GameObject* frame = _frameImage.get()) frame->SetActive(selected);
}

// The page ------------------------------------------------------------------------

void WorkDetailScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<WorkDetailScene>("WorkDetailScene")
      .Field("_backGround", &WorkDetailScene::_backGround)
      .Field("_deckNumber", &WorkDetailScene::_deckNumber)
      .Field("_deckName", &WorkDetailScene::_deckName)
      .Field("_deckPowerNum", &WorkDetailScene::_deckPowerNum)
      .Field("_workItem", &WorkDetailScene::_workItem)
      .Field("_workPowerGauge", &WorkDetailScene::_workPowerGauge)
      .Field("_deckSelectScroller", &WorkDetailScene::_deckSelectScroller)
      .Field("_boostButtons", &WorkDetailScene::_boostButtons)
      .Field("_remainingTimeText", &WorkDetailScene::_remainingTimeText)
      .Field("_skipImage", &WorkDetailScene::_skipImage)
      .Field("_encoreGiveUpButton", &WorkDetailScene::_encoreGiveUpButton)
      .Field("_startButton", &WorkDetailScene::_startButton)
      .Field("_skipButton", &WorkDetailScene::_skipButton)
      .Field("_deckEditButton", &WorkDetailScene::_deckEditButton)
      .Field("_rewardListButton", &WorkDetailScene::_rewardListButton)
      .Field("_retireButton", &WorkDetailScene::_retireButton);
}

void WorkDetailScene::RemapReferences(const Engine::ReferenceMap& map) {
  _backGround.Remap(map);
  _deckNumber.Remap(map);
  _deckName.Remap(map);
  _deckPowerNum.Remap(map);
  _workItem.Remap(map);
  _workPowerGauge.Remap(map);
  _deckSelectScroller.Remap(map);
  for (auto& button : _boostButtons) button.Remap(map);
  _remainingTimeText.Remap(map);
  _skipImage.Remap(map);
  _encoreGiveUpButton.Remap(map);
  _startButton.Remap(map);
  _skipButton.Remap(map);
  _deckEditButton.Remap(map);
  _rewardListButton.Remap(map);
  _retireButton.Remap(map);
}

void WorkDetailScene::ConnectButtons() {
  const Engine::Handle<WorkDetailScene> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (WorkDetailScene::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (WorkDetailScene* page = self.get()) (page->*action)();
    });
  };
  connect(_startButton.get(), &WorkDetailScene::OnClickStartButton);
  connect(_skipButton.get(), &WorkDetailScene::OnClickSkipButton);
  connect(_deckEditButton.get(), &WorkDetailScene::OnClickDeckEdit);
  connect(_rewardListButton.get(), &WorkDetailScene::OnClickWorkRewardListPopup);
  connect(_retireButton.get(), &WorkDetailScene::OnClickedRetireButton);
  int index = 0;
  for (const auto& handle : _boostButtons) {
    WorkDetailBoostButton* boost = handle.get();
    UI::ButtonBase* button = boost ? boost->_button.get() : nullptr;
    if (button) {
      button->onClick.AddListener([self, index] {
        if (WorkDetailScene* page = self.get()) page->OnClickBoostButton(index);
      });
    }
    ++index;
  }
}

void WorkDetailScene::Create(std::shared_ptr<WorkParam> param) {
  set_isLoadingFinish(false);
  const Engine::Handle<WorkDetailScene> self(this);
  Game::AppliSceneManager::instance().SetOnNativeBackButton([self] {
    if (WorkDetailScene* page = self.get()) page->OnNativeBackButton();
  });
  if (!param || param->workId < 1) {
    gameObject()->SetActive(false);
    set_isLoadingFinish(true);
    ShowWorkErrorPopup(Message(MessageDefine::work_detail_title));
    return;
  }
  _param = std::move(param);
  ConnectButtons();
  SetUp();
}

void WorkDetailScene::SetUp() {
  const WorkParam& p = *_param;
  const Logic::BaseWorkScore* score = Logic::GetWorkScore(p.workId, p.eventId, p.isEncore);
  const Logic::BaseWorkStage* stage = Logic::GetWorkStage(p.workId, p.eventId, p.isEncore);
  _workScore = score ? score->score : 0;
  _workScoreExpireAt = score ? score->expireAt : std::string();
  _isEncoreStage = stage && stage->IsEncore();
  _encoreEndAt = _isEncoreStage ? stage->endAt : std::string();
  _level = Logic::GetNextWorkLevel(p.workId, p.eventId, p.isEncore);
  _dtoWork = Logic::Work::GetDTOWorkMaster(p.workId, p.eventId, p.isEncore);
  _dtoWorkStage = Logic::Work::GetDTOWorkStageMaster(p.workId, p.eventId, _level, p.isEncore);
  _remainingSeconds =
      App::DateTimeUtil::GetRemainingTime(_isEncoreStage ? _encoreEndAt : _workScoreExpireAt).TotalSeconds();
  _currentBoostButtonIndex = 0;
  if (Engine::GameObject* button = _encoreGiveUpButton.get()) button->SetActive(p.eventId >= 1 && p.isEncore);

  const Engine::Handle<WorkDetailScene> self(this);
  // Built once both the background and the common pictures have arrived,
  // or failed to load: the page is then built without them.
  const std::string background = App::PathUtils::GetWorkBackgroundPath(_dtoWork.bg);
  ShowWorkSprite(background, _dtoWork.bg, _backGround);
  LoadWorkBundle(background, [self](bool) {
    LoadWorkBundle(WorkListItem::kCommonBundle, [self](bool) {
      if (WorkDetailScene* page = self.get()) page->Build();
    });
  });
}

void WorkDetailScene::SetHeader() {
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(App::HeaderType::Title);
    const std::string title = Message(MessageDefine::work_detail_title);
    const WorkParam& p = *_param;
    if (Game::MasterDataAccessor::eventManager().IsSpecialWork(p.eventId)) {
      header.SetTitle(title, std::string(kSpecialWorkTipsKey), p.eventId);
    }
    if (p.isEncore && std::string_view(_dtoWork.encoreType) == "loop") {
      header.SetTitle(title, std::string(kLoopEncoreTipsKey), p.eventId);
    } else {
      header.SetTitle(title, std::string(kTipsKey), 0);
    }
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
}

void WorkDetailScene::Build() {
  if (_built) return;
  _built = true;
  const WorkParam& p = *_param;
  SetHeader();
  if (WorkListItem* banner = _workItem.get()) {
    WorkListItem::Param item;
    item.dtoWork = _dtoWork;
    item.showRemainingTime = false;
    item.isButton = false;
    item.isListView = false;
    item.eventId = p.eventId;
    item.isEncore = p.isEncore;
    banner->SetData(item);
  }
  if (App::WorkDeckSelectScroller* carousel = _deckSelectScroller.get()) {
    carousel->Initialize(true, _dtoWork.id, p.eventId, p.isEncore);
    const Engine::Handle<WorkDetailScene> self(this);
    carousel->OnChangeSelectedDeck.AddListener([self](const App::WorkDeckEntry&) {
      if (WorkDetailScene* page = self.get()) page->OnChangeDeck();
    });
    const int deckNo =
        p.deckNo >= 1 ? p.deckNo
                      : Logic::GetBestWorkDeckNo(static_cast<Player::AttributeType>(_dtoWork.attribute), p.eventId);
    carousel->SetData(deckNo);
  }
  if (App::CountDownTimeText* countdown = _remainingTimeText.get()) {
    if (_remainingSeconds > 0) {
      const Engine::Handle<WorkDetailScene> self(this);
      countdown->SetTime(static_cast<int>(_remainingSeconds), [self] {
        if (WorkDetailScene* page = self.get()) page->OnCountdownEnd();
      });
    } else {
      countdown->SetNotCountDownText();
    }
  }
  OnChangeDeck();
  RefreshBoostButtons();
  RefreshGauge();
  if (Engine::GameObject* mark = _skipImage.get()) mark->SetActive(App::AppliSaveData::data().workAnimationSkip);
  set_isLoadingFinish(true);
  StartRoutine(EntryPopups());
}

void WorkDetailScene::OnInAnimationBegin(const Game::HandlerParam&) {
  if (_firstView) {
    _firstView = false;
    return;
  }
  if (!_param || !_built) return;
  if (App::WorkDeckSelectScroller* carousel = _deckSelectScroller.get()) carousel->Refresh();
  SetHeader();
}

std::shared_ptr<Player::WorkDeck> WorkDetailScene::CurrentDeck() const {
  const App::WorkDeckSelectScroller* carousel = _deckSelectScroller.get();
  std::shared_ptr<Player::WorkDeck> deck = carousel ? carousel->CurrentDeck() : nullptr;
  return deck ? deck : Logic::WorkLogic::GetWorkDeck(1, _param ? _param->eventId : 0);
}

void WorkDetailScene::OnChangeDeck() {
  const std::shared_ptr<Player::WorkDeck> deck = CurrentDeck();
  if (!deck) return;
  if (Engine::Text* number = _deckNumber.get()) {
    number->text = MessageMasterAccessor::GetFormatMessage(MessageDefine::work_deck_number, {deck->deckNo});
  }
  if (Engine::Text* name = _deckName.get()) name->text = deck->name.value_or("");
  if (Engine::Text* power = _deckPowerNum.get()) {
    const float value = _dtoWork.attribute != 0
                            ? deck->GetTotalPower(static_cast<Player::AttributeType>(_dtoWork.attribute))
                            : deck->GetHighestParam();
    power->text = std::to_string(static_cast<long long>(value));
  }
  RefreshGauge();
}

std::int32_t WorkDetailScene::SelectedAp() const {
  if (_currentBoostButtonIndex < 0 || _currentBoostButtonIndex >= static_cast<int>(_boostButtons.size())) return 1;
  const WorkDetailBoostButton* button = _boostButtons[static_cast<std::size_t>(_currentBoostButtonIndex)].get();
  return button ? button->ActivityPoint() : 1;
}

void WorkDetailScene::RefreshBoostButtons() {
  for (auto& button : _boostButtons) {
    if (WorkDetailBoostButton* b = button.get()) b->SetSelected(false);
  }
  if (_currentBoostButtonIndex >= 0 && _currentBoostButtonIndex < static_cast<int>(_boostButtons.size())) {
    if (WorkDetailBoostButton* b = _boostButtons[static_cast<std::size_t>(_currentBoostButtonIndex)].get()) {
      b->SetSelected(true);
    }
  }
}

void WorkDetailScene::OnClickBoostButton(int index) {
  if (index == _currentBoostButtonIndex) return;
  _currentBoostButtonIndex = index;
  RefreshBoostButtons();
  RefreshGauge();
}

void WorkDetailScene::RefreshGauge() {
  WorkPowerGauge* gauge = _workPowerGauge.get();
  const std::shared_ptr<Player::WorkDeck> deck = CurrentDeck();
  if (!gauge || !deck || !_param) return;
  const std::int32_t current = _remainingSeconds > 0 ? _workScore : 0;
  gauge->SetData(_dtoWork.attribute, current, 0, _dtoWorkStage.score);
  const Player::AttributeType attribute = _dtoWork.attribute != 0
                                              ? static_cast<Player::AttributeType>(_dtoWork.attribute)
                                              : deck->GetHighestParamAttribute();
  const float gain =
      Logic::WorkLogic::CalcBoostPower(deck->deckNo, attribute, Logic::GetApBoostValue(SelectedAp()), _param->eventId);
  gauge->ChangeAdditionalValue(static_cast<std::int32_t>(std::trunc(gain)));
}

bool WorkDetailScene::IsEncoreStageValid() const {
  const std::optional<Engine::DateTime> end = Engine::DateTime::ParseGeneral(_encoreEndAt);
  return end && *end > Game::GameDateTime::Now();
}

StartCheck WorkDetailScene::RunStartChecks() const {
  StartCheckInput in;
  const App::WorkDeckSelectScroller* carousel = _deckSelectScroller.get();
  in.scrolling = carousel && carousel->Scrolling();
  in.workPoint = Logic::WorkPoint();
  in.selectedAp = SelectedAp();
  const std::shared_ptr<Player::WorkDeck> deck = CurrentDeck();
  in.isStartDeck = deck && deck->IsStartDeck();
  in.isSetFirstDeck = deck && deck->IsSetFirstDeck();
  in.isEncoreStage = _isEncoreStage;
  in.encoreValid = !_isEncoreStage || IsEncoreStageValid();
  const WorkParam& p = *_param;
  auto& events = Game::MasterDataAccessor::eventManager();
  in.needsPass = p.eventId >= 1 && !p.isEncore && events.NeedEncounterPass(p.eventId, p.workId);
  if (in.needsPass) {
    const Logic::BaseWorkScore* score = Logic::GetWorkScore(p.workId, p.eventId, false);
    in.runProgressing = score && score->IsProgressing();
    in.passesHeld =
        Player::UserData::Event().GetItem(p.eventId, events.GetEncountPassItemId(p.eventId, p.workId)).number;
  }
  in.isStarting = _isStartedWork;
  in.tutorial = Velmo::Tutorial::TutorialManager::HasAnyStep();
  return CheckStart(in);
}

void WorkDetailScene::ShowCheckPopup(StartCheck check) {
  UI::PopupManager& popups = UI::PopupManager::instance();
  const std::string error = Message(MessageDefine::game_error);
  switch (check) {
    case StartCheck::PointShortage: popups.OpenPointRecoveryPopup("Activity"); break;
    case StartCheck::TeamRule: popups.OpenMessagePopup(error, Message(kTeamRuleText)); break;
    case StartCheck::FirstSlotEmpty:
      popups.OpenMessagePopup(error, Message(MessageDefine::work_start_condition_alert2));
      break;
    case StartCheck::EncoreOver: {
      UI::MessagePopup::Param popup;
      popup.title = error;
      popup.message = Message(MessageDefine::event_encore_over_limit);
      popup.positiveButtonTitle = Message(MessageDefine::message_ok);
      popups.OpenMessagePopup(popup, [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); });
      break;
    }
    case StartCheck::PassShortage:
      popups.OpenMessagePopup(MessageMasterAccessor::GetMessage("event_encount_pass_shortage"),
                              MessageMasterAccessor::GetMessage("event_encount_pass_shortage_message"));
      break;
    default: break;
  }
}

void WorkDetailScene::OnClickStartButton() {
  const StartCheck check = RunStartChecks();
  if (check != StartCheck::Start) {
    ShowCheckPopup(check);
    return;
  }
  _isStartedWork = true;
  SendStart(App::AppliSaveData::data().workAnimationSkip);
}

namespace {

// Sends one play request; the page opens the game on success and takes
// taps on start again on failure.
template <class Request, class Post>
void SendPlay(std::shared_ptr<Request> request, const Post& post, const Engine::Handle<WorkDetailScene>& self,
              const std::function<void(WorkDetailScene&)>& onSuccess,
              const std::function<void(WorkDetailScene&)>& onFailure) {
  if (!request) {
    if (WorkDetailScene* page = self.get()) onFailure(*page);
    return;
  }
  request->SetData(post);
  request->Send(
      [self, onSuccess](const auto&) {
        if (WorkDetailScene* page = self.get()) onSuccess(*page);
      },
      [self, onFailure](const auto&...) {
        if (WorkDetailScene* page = self.get()) onFailure(*page);
      });
}

}  // namespace

void WorkDetailScene::SendStart(bool skip) {
  const WorkParam& p = *_param;
  const std::shared_ptr<Player::WorkDeck> deck = CurrentDeck();
  const std::int32_t deckNo = deck ? deck->deckNo : 1;
  const Engine::Handle<WorkDetailScene> self(this);
  const auto opened = [skip](WorkDetailScene& page) { page.StartWork(skip); };
  const auto failed = [](WorkDetailScene& page) { page._isStartedWork = false; };
  if (p.eventId < 1) {
    API::WorkPlayPost post;
    post.deckNo = deckNo;
    post.workId = _dtoWork.id;
    post.usedAp = SelectedAp();
    if (skip) {
      SendPlay(App::AppliAPIManager::CreateRequest<API::WorkSkipRequest>(), post, self, opened, failed);
    } else {
      SendPlay(App::AppliAPIManager::CreateRequest<API::WorkStartRequest>(), post, self, opened, failed);
    }
  } else if (!p.isEncore) {
    if (skip) {
      API::EventWorkSkipPost post;
      post.eventId = p.eventId;
      post.deckNo = deckNo;
      post.workId = _dtoWork.id;
      post.usedAp = SelectedAp();
      post.encoreId = 0;
      SendPlay(API::EventAPIFactory::CreateRequest<API::EventWorkSkipRequest>(p.eventId), post, self, opened, failed);
    } else {
      API::EventWorkStartPost post;
      post.eventId = p.eventId;
      post.deckNo = deckNo;
      post.workId = _dtoWork.id;
      post.usedAp = SelectedAp();
      SendPlay(API::EventAPIFactory::CreateRequest<API::EventWorkStartRequest>(p.eventId), post, self, opened, failed);
    }
  } else if (skip) {
    API::EventEncoreSkipPost post;
    post.eventId = p.eventId;
    post.deckNo = deckNo;
    post.encoreId = _dtoWork.id;
    post.usedAp = SelectedAp();
    SendPlay(API::EventAPIFactory::CreateRequest<API::EventEncoreSkipRequest>(p.eventId), post, self, opened, failed);
  } else {
    API::EventEncoreStartPost post;
    post.eventId = p.eventId;
    post.deckNo = deckNo;
    post.encoreId = _dtoWork.id;
    post.usedAp = SelectedAp();
    SendPlay(API::EventAPIFactory::CreateRequest<API::EventEncoreStartRequest>(p.eventId), post, self, opened, failed);
  }
}

void WorkDetailScene::StartWork(bool skip) {
  const WorkParam& p = *_param;
  const std::shared_ptr<Player::WorkDeck> deck = CurrentDeck();
  auto start = std::make_shared<WorkStartParam>();
  start->deckNo = deck ? deck->deckNo : 1;
  start->eventId = p.eventId;
  start->isEncore = p.isEncore;
  start->workId = _dtoWork.id;
  start->usedAp = SelectedAp();
  start->level = _level;
  start->attribute = _dtoWork.attribute != 0 || !deck ? _dtoWork.attribute
                                                      : static_cast<std::int32_t>(deck->GetHighestParamAttribute());
  start->boost = Logic::GetApBoostValue(start->usedAp);
  start->skip = skip;
  start->campaignId = MasterData::Lookups::CampaignWorkExtend::FindInTermCampaignWithWorkId(_dtoWork.id).id;
  // A new play: nothing of an earlier one stays in the saved record but
  // the answer this start or skip has just left there (a skip's result is
  // that answer, its rewards included; a start has none of its own).
  auto saved = std::make_shared<App::WorkPlayData>();
  if (const std::shared_ptr<App::WorkPlayData>& answered = App::AppliSaveData::GetWorkPlayData(p.eventId)) {
    saved->workResponse = answered->workResponse;
    saved->extra = answered->extra;
    if (skip) saved->reward = answered->reward;
  }
  SetStageInfo(*saved, *start);
  App::AppliSaveData::SetWorkPlayData(p.eventId, saved);
  Game::AppliSceneManager::instance().ChangePageSceneHistory(kGamePageName, start);
}

void WorkDetailScene::OnCountdownEnd() {
  if (_isStartedWork) return;
  Game::AppliSceneManager::instance().ChangePageScene(kPageName, _param);
}

void WorkDetailScene::OnClickSkipButton() {
  auto& data = App::AppliSaveData::data();
  data.workAnimationSkip = !data.workAnimationSkip;
  if (Engine::GameObject* mark = _skipImage.get()) mark->SetActive(data.workAnimationSkip);
}

void WorkDetailScene::OnClickDeckEdit() {
  const App::WorkDeckSelectScroller* carousel = _deckSelectScroller.get();
  const int index = carousel ? carousel->CurrentDeckIndex() : 0;
  _param->deckNo = index + 1;
  auto deck = std::make_shared<App::DeckParam>();
  deck->changeSceneMask = "card";
  deck->deckType = Player::DeckType::Work;
  deck->deckIndex = index;
  deck->hideSceneType = Game::HideSceneType::DISABLE;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::DeckParam::kPageName, deck);
}

void WorkDetailScene::OnClickWorkRewardListPopup() {
  OpenWorkRewardListPopup(_param->workId, _param->eventId, _param->isEncore);
}

void WorkDetailScene::OnClickedRetireButton() {
  const Engine::Handle<WorkDetailScene> self(this);
  UI::MessagePopup::Param popup;
  popup.title = Message(MessageDefine::event_encore_give_up);
  popup.message = Message(MessageDefine::event_encore_give_up_alert);
  popup.negativeButtonTitle = Message(MessageDefine::message_cancel);
  popup.positiveButtonTitle = Message(MessageDefine::message_ok);
  UI::PopupManager::instance().OpenMessagePopup(
      popup, [] { UI::PopupManager::instance().Pop(); },
      [self] {
        if (WorkDetailScene* page = self.get()) page->SendRetire();
      });
}

void WorkDetailScene::SendRetire() {
  API::EventEncoreRetireRequest::PostObject post;
  post.eventId = _param->eventId;
  auto request = API::EventAPIFactory::CreateRequest<API::EventEncoreRetireRequest>(_param->eventId);
  if (!request) return;
  request->SetData(post);
  request->Send([](const auto&) { Game::AppliSceneManager::instance().HistoryPopBackScene(); }, nullptr);
}

void WorkDetailScene::OnNativeBackButton() {
  if (!isLoadingFinish() || _isStartedWork) return;
  Game::AppliSceneManager::instance().HistoryPopBackScene();
}

Engine::Routine WorkDetailScene::EntryPopups() {
  // The templates come with the popup bundle; without them in time the
  // notices wait for the next visit.
  double waited = 0;
  while (!UI::PopupManager::instance().IsReady()) {
    if (waited >= kPopupWaitSeconds) co_return;
    co_await Engine::NextFrame();
    waited += Engine::Time::deltaTime();
  }
  auto& data = App::AppliSaveData::data();
  // The waits below hold a plain pointer to the flag the frame keeps: with a
  // share of it in the awaited condition, the flag was freed while the open
  // popup still held it, and closing the popup wrote to freed memory.
  const auto show = [](int title, int text) {
    auto closed = std::make_shared<bool>(false);
    UI::MessagePopup::Param popup;
    popup.title = Message(title);
    popup.message = Message(text);
    popup.positiveButtonTitle = Message(MessageDefine::message_close);
    UI::PopupManager::instance().OpenMessagePopup(popup, [closed] {
      *closed = true;
      UI::PopupManager::instance().Clear();
    });
    return closed;
  };
  if (data.notifyWork.notify) {
    data.notifyWork.notify = false;
    App::AppliSaveData::Save();
    const auto closed = show(MessageDefine::work_chapter_unlock_title, MessageDefine::work_chapter_unlock);
    const bool* flag = closed.get();
    co_await Engine::WaitUntil([flag] { return *flag; });
  }
  if (App::AppliSaveData::data().notifyLesson.notify) {
    App::AppliSaveData::data().notifyLesson.notify = false;
    App::AppliSaveData::Save();
    const auto closed = show(MessageDefine::lesson_chapter_unlock_title, MessageDefine::lesson_chapter_unlock);
    const bool* flag = closed.get();
    co_await Engine::WaitUntil([flag] { return *flag; });
  }
}

}  // namespace Velmo::Pages::Work
