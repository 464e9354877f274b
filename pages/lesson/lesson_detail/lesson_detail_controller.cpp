/*
 * Fills the stage page from its parameter and turns button presses into popups and page changes.
 * Create checks the parameter, builds the `_stage` that the other methods read, loads the deck
 * carousel, connects the buttons and ends with the background download, which decides when the
 * page counts as loaded. The carousel is the source of the current deck: its change event
 * refreshes the deck labels, and the edit, skill and start handlers ask it again at each press.
 * Starting gathers a StartState, runs CheckStart on it and goes on to the lesson page only when
 * nothing refuses.
 */
#include "pages/lesson/lesson_detail/lesson_detail_controller.h"

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/deck_param.h"
#include "app/navigation/lesson_param.h"
#include "app/popups/shared_popups.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/lesson/lesson_detail/lesson_mission_detail_popup.h"
#include "pages/lesson/shared/lesson_list_rules.h"
#include "player/logic/lesson_progress_rules.h"
#include "player/logic/point_recovery.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Lesson {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Game::AppliSceneManager;

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }

// Layout handles can be empty, so this helper and SetActive skip a widget that is absent instead
// of failing.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

void SetActive(const Engine::Handle<Engine::GameObject>& handle, bool active) {
  if (Engine::GameObject* object = handle.get()) object->SetActive(active);
}

}  // namespace

void LessonDetailController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<LessonDetailController>("LessonDetailController")
      .Field("_background", &LessonDetailController::_background)
      .Field("_placeName", &LessonDetailController::_placeName)
      .Field("_stageTitle", &LessonDetailController::_stageTitle)
      .Field("_deckNumberText", &LessonDetailController::_deckNumberText)
      .Field("_deckNameText", &LessonDetailController::_deckNameText)
      .Field("_deckSkillButton", &LessonDetailController::_deckSkillButton)
      .Field("_deckEditButton", &LessonDetailController::_deckEditButton)
      .Field("_deckSelectScroller", &LessonDetailController::_deckSelectScroller)
      .Field("_costText", &LessonDetailController::_costText)
      .Field("_startButton", &LessonDetailController::_startButton)
      .Field("_costumeBadge", &LessonDetailController::_costumeBadge)
      .Field("_deckArea", &LessonDetailController::_deckArea)
      .Field("_missionIcons", &LessonDetailController::_missionIcons)
      .Field("_specialBonusBalloon", &LessonDetailController::_specialBonusBalloon)
      .Field("_skipToggle", &LessonDetailController::_skipToggle)
      .Field("_skipBalloon", &LessonDetailController::_skipBalloon)
      .Field("_missionDetailButton", &LessonDetailController::_missionDetailButton)
      .Field("_changeCostumeButton", &LessonDetailController::_changeCostumeButton)
      .Field("_skipButton", &LessonDetailController::_skipButton);
}

// Covers the same handles as the registration above. A handle added to the page needs an entry in
// both places, and `_missionIcons` is remapped element by element because it is a vector.
void LessonDetailController::RemapReferences(const Engine::ReferenceMap& map) {
  _background.Remap(map);
  _placeName.Remap(map);
  _stageTitle.Remap(map);
  _deckNumberText.Remap(map);
  _deckNameText.Remap(map);
  _deckSkillButton.Remap(map);
  _deckEditButton.Remap(map);
  _deckSelectScroller.Remap(map);
  _costText.Remap(map);
  _startButton.Remap(map);
  _costumeBadge.Remap(map);
  _deckArea.Remap(map);
  for (auto& icon : _missionIcons) icon.Remap(map);
  _specialBonusBalloon.Remap(map);
  _skipToggle.Remap(map);
  _skipBalloon.Remap(map);
  _missionDetailButton.Remap(map);
  _changeCostumeButton.Remap(map);
  _skipButton.Remap(map);
}

void LessonDetailController::Create(std::shared_ptr<LessonDetailParam> param) {
  _param = std::move(param);
  set_isLoadingFinish(false);
  // No parameter, a lessonId of 0 or less, or type NONE names no stage. Everything below reads
  // `_stage`, so the page leaves here: the current transition is aborted first, then the home page
  // is asked for.
  if (!_param || _param->lessonId <= 0 || _param->type == EnumList::LessonType::NONE) {
    AppliSceneManager::instance().AbortSceneTransition();
    AppliSceneManager::instance().ChangePageScene(kHomePage);
    return;
  }
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
  _stage = Logic::Stage(_param->lessonId, _param->eventId, _param->type);
  if (App::Header::exists()) {
    App::Header::instance().SetVisible(true);
    App::Header::instance().ChangeType(App::HeaderType::Title);
    App::Header::instance().SetTitle(Message(MessageDefine::lesson_detail_title), std::string(kTipsKey), 0);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  SetText(_stageTitle, _stage.GetTitle());
  SetText(_placeName, _stage.GetPlaceName());
  const auto missions = static_cast<std::int32_t>(_stage.Missions().size());
  // The layout has a fixed row of icons and the stage decides how many are used. With 3 icons and
  // 2 missions, icons 0 and 1 show their cleared state, icon 2 is hidden and IsClearedMission is
  // never asked for index 2.
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(_missionIcons.size()); ++i) {
    App::MissionIcon* icon = _missionIcons[static_cast<std::size_t>(i)].get();
    if (!icon) continue;
    icon->gameObject()->SetActive(i < missions);
    if (i < missions) icon->SetIsCleared(_stage.IsClearedMission(i));
  }
  if (App::LessonDeckSelectScroller* decks = _deckSelectScroller.get()) {
    decks->Initialize();
    const Engine::Handle<LessonDetailController> self(this);
    decks->OnChangeSelectedDeck.AddListener([self](const Player::LessonDeck& deck) {
      if (LessonDetailController* page = self.get()) page->ShowCurrentDeckInfo(deck);
    });
    // Deck numbers count from 1, so 0 or less means the caller chose no deck and the last one used
    // for a lesson is taken. A deckNo of 3, as OnClickedDeckEdit stores it, brings the carousel
    // back to deck 3.
    decks->SetData(_param->deckNo >= 1 ? _param->deckNo : App::AppliSaveData::lastUsedDeckNoInQuest());
  }
  SetText(_costText, MessageMasterAccessor::GetMessage(MessageDefine::form_cost, std::to_string(_stage.Master().cost)));
  ConnectButtons();
  // Fills the deck labels directly, so that they do not depend on SetData raising the change
  // event. ShowCurrentDeckInfo reads `_stage.eventId`, so `_stage` must be set before this point.
  if (const App::LessonDeckSelectScroller* decks = _deckSelectScroller.get()) {
    if (const Player::LessonDeck* deck = decks->currentDeck()) ShowCurrentDeckInfo(*deck);
  }
  LoadBackground();
  // The balloon shows only for a stage the player has already cleared.
  SetActive(_skipBalloon, Logic::IsClearedLessonStage(_stage.lessonId, _stage.lessonType, _stage.eventId));
  SetActive(_costumeBadge, App::AppliSaveData::HaveNewCostume());
}

// Ends the loading state that Create began. Each way out, whether the path is not listed, the load
// succeeds or it fails, sets the loading flag; a new branch that forgot it would leave the page
// loading.
void LessonDetailController::LoadBackground() {
  const std::string path = App::PathUtils::GetLessonBackgroundPath(_stage.Master().bg);
  const Engine::Handle<LessonDetailController> self(this);
  // The page opens with or without its background.
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  // A background the catalog does not list is not asked for: its download
  // error would send the player to the title.
  if (!downloads.FindDownloadAssetInfo(path)) {
    set_isLoadingFinish(true);
    return;
  }
  downloads.LoadFromCacheOrDownload(
      path,
      [self, path](const Networking::DownloadAsset::LoadBundleData& /*data*/) {
        // The download can finish after the page is gone, so the callback goes through the handle
        // and does nothing then.
        LessonDetailController* page = self.get();
        if (!page) return;
        if (Engine::Image* image = page->_background.get()) image->sprite = path;
        page->set_isLoadingFinish(true);
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string& /*error*/) {
        if (LessonDetailController* page = self.get()) page->set_isLoadingFinish(true);
      }));
}

// Runs once per page, from Create. Listeners add up, so a second run would make one press of the
// skip button toggle twice and end where it began.
void LessonDetailController::ConnectButtons() {
  const Engine::Handle<LessonDetailController> self(this);
  const auto connect = [&self](const Engine::Handle<UI::ButtonBase>& handle, void (LessonDetailController::*action)()) {
    UI::ButtonBase* button = handle.get();
    if (!button) return;
    // `self` and `action` are copied into the listener, because it outlives this call; only the
    // `connect` helper itself may hold `self` by reference.
    button->onClick.AddListener([self, action] {
      if (LessonDetailController* page = self.get()) (page->*action)();
    });
  };
  connect(_deckSkillButton, &LessonDetailController::OnClickedDeckSkill);
  connect(_deckEditButton, &LessonDetailController::OnClickedDeckEdit);
  connect(_startButton, &LessonDetailController::OnClickedStart);
  connect(_missionDetailButton, &LessonDetailController::OnClickedMissionDetail);
  connect(_changeCostumeButton, &LessonDetailController::OnClickedChangeCostume);
  connect(_skipButton, &LessonDetailController::OnClickedSkip);
}

void LessonDetailController::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  // Create has just loaded the decks when the page first comes in. On later entries the decks may
  // have changed in the editor, so the carousel is refreshed.
  if (_isFirstView) {
    _isFirstView = false;
    return;
  }
  if (App::LessonDeckSelectScroller* decks = _deckSelectScroller.get()) decks->Refresh();
}

void LessonDetailController::OnClickedMissionDetail() { OpenLessonMissionDetailPopup(_stage); }

void LessonDetailController::OnClickedChangeCostume() {
  AppliSceneManager::instance().ChangePageSceneHistory(kCostumePage);
}

void LessonDetailController::OnClickedSkip() {
  if (Engine::Toggle* toggle = _skipToggle.get()) toggle->SetIsOn(!toggle->isOn);
}

// Read once, when the lesson starts; a layout without the toggle counts as skip off.
bool LessonDetailController::SkipOn() const {
  const Engine::Toggle* toggle = _skipToggle.get();
  return toggle && toggle->isOn;
}

void LessonDetailController::OnClickedDeckSkill() {
  const App::LessonDeckSelectScroller* decks = _deckSelectScroller.get();
  const Player::LessonDeck* deck = decks ? decks->currentDeck() : nullptr;
  if (deck) App::OpenDeckSkillPopup(*deck);
}

void LessonDetailController::OnClickedDeckEdit() {
  const App::LessonDeckSelectScroller* decks = _deckSelectScroller.get();
  // CurrentDeckIndex counts from 0 and deckNo from 1: index 2 stores deckNo 3 and opens the editor
  // at index 2. A negative index is raised to 0, which gives deck 1.
  const int index = decks ? std::max(0, decks->CurrentDeckIndex()) : 0;
  _param->deckNo = index + 1;
  auto deck = std::make_shared<App::DeckParam>();
  deck->deckType = Player::DeckType::Lesson;
  deck->deckIndex = index;
  AppliSceneManager::instance().ChangePageSceneHistory(App::DeckParam::kPageName, deck);
}

// Takes a fresh snapshot at each press, so points recovered or a deck edited since the last press
// count. An absent carousel reads as busy and an absent deck as not full, which keeps both from
// reaching the start.
StartState LessonDetailController::CurrentStartState() {
  StartState state;
  const App::LessonDeckSelectScroller* decks = _deckSelectScroller.get();
  const Player::LessonDeck* deck = decks ? decks->currentDeck() : nullptr;
  state.busy = Velmo::Tutorial::TutorialManager::HasAnyStep() || !decks || decks->Scrolling();
  state.open = LessonListRules::IsQuestOpne(_stage.lessonType, _stage.Master().chapterId);
  state.fullDeck = deck && deck->IsFullMember();
  state.lessonPoint = Logic::LessonPoint();
  state.cost = _stage.Master().cost;
  return state;
}

void LessonDetailController::OnClickedStart() {
  switch (CheckStart(CurrentStartState())) {
    case StartRefusal::Busy: return;
    case StartRefusal::Closed: UI::SimpleMessage::Create(Message(MessageDefine::lesson_already_end)); return;
    case StartRefusal::DeckNotFull:
      UI::PopupManager::instance().OpenMessagePopup(Message(MessageDefine::game_error),
                                                    Message(MessageDefine::lesson_not_enough_card_in_deck));
      return;
    // Points equal to the cost are enough: with a cost of 10, 9 points open this popup and 10
    // pass.
    case StartRefusal::NotEnoughPoints: UI::PopupManager::instance().OpenPointRecoveryPopup(kPointType); return;
    case StartRefusal::None: break;
  }
  // No null checks are needed here. StartRefusal::None means the state was not busy, which
  // requires a carousel, and the deck was full, which requires a deck. Loosening either rule in
  // CurrentStartState would make these lines dereference null.
  const Player::LessonDeck* deck = _deckSelectScroller->currentDeck();
  // Remembered only for a start that passed the checks; Create falls back to this number when its
  // parameter names no deck.
  App::AppliSaveData::set_lastUsedDeckNoInQuest(deck->deckNo);
  auto param = std::make_shared<LessonParam>();
  param->lessonId = _stage.lessonId;
  param->deckNo = deck->deckNo;
  param->eventId = _stage.eventId;
  param->lessonType = _stage.lessonType;
  param->skip = SkipOn();
  AppliSceneManager::instance().ChangePageScene(kLessonPage, param);
}

void LessonDetailController::ShowCurrentDeckInfo(const Player::LessonDeck& deck) {
  const std::string number =
      MessageMasterAccessor::GetMessage(MessageDefine::work_deck_number, std::to_string(deck.deckNo));
  SetText(_deckNumberText, number);
  // A deck with no name, or an empty one, shows its number text in the name field too.
  SetText(_deckNameText, deck.name && !deck.name->empty() ? *deck.name : number);
  // The event bonus balloons belong to event stages; this page's layout
  // carries the special-bonus one only.
  SetActive(_specialBonusBalloon, _stage.eventId >= 1);
}

// The listeners hold a handle and not the page itself, so one that is still called after this
// finds no page and returns.
void LessonDetailController::OnDestroy() {
  if (App::LessonDeckSelectScroller* decks = _deckSelectScroller.get())
    decks->OnChangeSelectedDeck.RemoveAllListeners();
  for (const auto* handle : {&_deckEditButton, &_startButton}) {
    if (UI::ButtonBase* button = handle->get()) button->onClick.RemoveAllListeners();
  }
}

}  // namespace Velmo::Pages::Lesson
