/*
 * Prepares a rehearsal and starts it: the player picks a deck and a boost, sees the cost and the
 * roulette stamps, and sends the execute request. Create fills the page from its record, the
 * master row and saved settings, in an order where the boost buttons need the row and the cost
 * needs the chosen button. OnClickedStart makes the checks that SendExecuteRequest relies on. That
 * method records the player's state before sending, completes the record from the answer and
 * passes it to the next page. _currentBoostButtonIndex may be empty, which means that no boost is
 * chosen, and _sending is set while a request is under way.
 */
#include "pages/event/rehearsal_detail/event_prd_rehearsal_detail_scene.h"

#include <algorithm>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/deck_param.h"
#include "app/popups/shared_popups.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/generated/event_tables_prd.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/event/event_api_factory.h"
#include "net/endpoints/event/event_play_requests.h"
#include "pages/event/shared/event_prd_popups.h"
#include "pages/event/shared/event_prd_rules.h"
#include "player/logic/currency.h"
#include "player/logic/deck_rules.h"
#include "player/logic/level_rules.h"
#include "player/logic/point_recovery.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Event {

using ::DTO::Accessor::MessageMasterAccessor;

namespace {

constexpr std::uint32_t kColorOn = 16723578;
constexpr std::uint32_t kColorOff = 5791870;
constexpr const char* kPointType = "Lesson";

std::string Message(std::int32_t id) { return MessageMasterAccessor::GetMessage(id); }
// A handle with nothing behind it is skipped, here and in SetShown, so a layout may leave a label
// or an object out.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& text) {
  if (Engine::Text* t = handle.get()) t->text = text;
}
void SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// Boost buttons ---------------------------------------------------------------

void EventPrdRehearsalDetailBoostButton::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRehearsalDetailBoostButton>("EventPrdRehearsalDetailBoostButton")
      .Field("_button", &EventPrdRehearsalDetailBoostButton::_button)
      .Field("_frameImage", &EventPrdRehearsalDetailBoostButton::_frameImage)
      .Field("_pointText", &EventPrdRehearsalDetailBoostButton::_pointText)
      .Field("_boostText", &EventPrdRehearsalDetailBoostButton::_boostText)
      .Field("_boostValue", &EventPrdRehearsalDetailBoostButton::_boostValue);
}

// _boostValue is a plain number set by the layout, not a reference, so it is not remapped.
void EventPrdRehearsalDetailBoostButton::RemapReferences(const Engine::ReferenceMap& map) {
  _button.Remap(map);
  _frameImage.Remap(map);
  _pointText.Remap(map);
  _boostText.Remap(map);
}

void EventPrdRehearsalDetailBoostButton::Initialize(std::int32_t baseCost) {
  _baseCost = baseCost;
  // The price on the button comes from the same Cost() that the page later compares with the
  // player's points.
  SetText(_pointText, MessageMasterAccessor::GetFormatMessage(MessageDefine::rehearsal_lesson_point_text, {Cost()}));
  SetText(_boostText,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::rehearsal_lesson_point_bonus, {_boostValue}));
}

void EventPrdRehearsalDetailBoostButton::SetSelected(bool selected) {
  // The frame's visibility is itself the selected state; IsSelected reads it back, and a button
  // without a frame never counts as selected.
  SetShown(_frameImage, selected);
  for (const auto* text : {&_pointText, &_boostText}) {
    Engine::Text* t = text->get();
    // The colour changes only where the text's object also carries a UI::TextBase.
    if (auto* base = t ? t->gameObject()->GetComponent<UI::TextBase>() : nullptr)
      base->SetFontColor(selected ? kColorOn : kColorOff);
  }
}

bool EventPrdRehearsalDetailBoostButton::IsSelected() const {
  const Engine::GameObject* frame = _frameImage.get();
  return frame && frame->activeSelf();
}

// The page --------------------------------------------------------------------

void EventPrdRehearsalDetailScene::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<EventPrdRehearsalDetailScene>("EventPrdRehearsalDetailScene")
      .Field("_deckScroller", &EventPrdRehearsalDetailScene::_deckScroller)
      .Field("_deckNoText", &EventPrdRehearsalDetailScene::_deckNoText)
      .Field("_deckNameText", &EventPrdRehearsalDetailScene::_deckNameText)
      .Field("_boostButtonList", &EventPrdRehearsalDetailScene::_boostButtonList)
      .Field("_rouletteToggleList", &EventPrdRehearsalDetailScene::_rouletteToggleList)
      .Field("_rouletteButton", &EventPrdRehearsalDetailScene::_rouletteButton)
      .Field("_startButton", &EventPrdRehearsalDetailScene::_startButton)
      .Field("_editDeckButton", &EventPrdRehearsalDetailScene::_editDeckButton)
      .Field("_skillButton", &EventPrdRehearsalDetailScene::_skillButton)
      .Field("_skipButton", &EventPrdRehearsalDetailScene::_skipButton)
      .Field("_costText", &EventPrdRehearsalDetailScene::_costText)
      .Field("_bgImage", &EventPrdRehearsalDetailScene::_bgImage)
      .Field("_skipToggle", &EventPrdRehearsalDetailScene::_skipToggle)
      .Field("_skipBalloonObject", &EventPrdRehearsalDetailScene::_skipBalloonObject);
}

// The handles registered above are all remapped here, the two lists element by element. A new
// reference field needs an entry in both methods.
void EventPrdRehearsalDetailScene::RemapReferences(const Engine::ReferenceMap& map) {
  _deckScroller.Remap(map);
  _deckNoText.Remap(map);
  _deckNameText.Remap(map);
  for (auto& button : _boostButtonList) button.Remap(map);
  for (auto& stamp : _rouletteToggleList) stamp.Remap(map);
  _rouletteButton.Remap(map);
  _startButton.Remap(map);
  _editDeckButton.Remap(map);
  _skillButton.Remap(map);
  _skipButton.Remap(map);
  _costText.Remap(map);
  _bgImage.Remap(map);
  _skipToggle.Remap(map);
  _skipBalloonObject.Remap(map);
}

std::int32_t EventPrdRehearsalDetailScene::Cost() const {
  // No choice costs 0, which would pass any check of the player's points; OnClickedStart therefore
  // tests for a missing choice on its own.
  if (!_currentBoostButtonIndex) return 0;
  const EventPrdRehearsalDetailBoostButton* button = _boostButtonList[*_currentBoostButtonIndex].get();
  return button ? button->Cost() : 0;
}

void EventPrdRehearsalDetailScene::Create(std::shared_ptr<App::EventPrdRehearsalDetailParam> param) {
  // Loading stays unfinished until LoadBackground reports it, whichever way the background turns
  // out.
  set_isLoadingFinish(false);
  _param = param ? std::move(param) : std::make_shared<App::EventPrdRehearsalDetailParam>();
  // A 0 in the record means not given. The defaults are written into the record itself, so later
  // steps such as the roulette and the request use the same values.
  if (_param->rehearsalId == 0) _param->rehearsalId = App::EventPrdRehearsalDetailParam::DEFAULT_REHEARSAL_ID;
  if (_param->boost == 0) _param->boost = App::EventPrdRehearsalDetailParam::DEFAULT_BOOST;
  if (App::Header::exists()) {
    App::Header::instance().SetVisible(true);
    App::Header::instance().ChangeType(App::HeaderType::Title);
    App::Header::instance().SetTitle(Message(MessageDefine::event_producer_rehearsal_title), std::string(kTipsKey),
                                     _param->eventId);
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  if (App::LessonDeckSelectScroller* decks = _deckScroller.get()) {
    decks->Initialize();
    const Engine::Handle<EventPrdRehearsalDetailScene> self(this);
    // The listener is added before SetData so that a selection made there already reaches the
    // page.
    decks->OnChangeSelectedDeck.AddListener([self](const Player::LessonDeck& deck) {
      if (EventPrdRehearsalDetailScene* page = self.get()) page->UpdateDeckUI(deck);
    });
    // Deck numbers start at 1. A record without one opens the deck last used in a rehearsal.
    decks->SetData(_param->deckNo >= 1 ? _param->deckNo : App::AppliSaveData::lastUsedDeckNoInRehearsal());
    // The labels are filled directly as well, so they do not depend on SetData reporting a change.
    if (const Player::LessonDeck* deck = decks->currentDeck()) UpdateDeckUI(*deck);
  }
  // The row has to be found before the boost buttons take its cost and LoadBackground its picture.
  // If no row matches, _row keeps what it held.
  for (const auto& row : Game::MasterDataAccessor::eventManager().RehearsalAll(_param->eventId)) {
    if (row.id == _param->rehearsalId) {
      _row = row;
      break;
    }
  }
  std::vector<int> boosts;
  for (const auto& handle : _boostButtonList) {
    EventPrdRehearsalDetailBoostButton* button = handle.get();
    // A missing button still adds an entry, so that positions in boosts match those in
    // _boostButtonList. With the second of three buttons missing, the values might be 1, 0 and 3,
    // and index 2 still means the third button.
    boosts.push_back(button ? button->Boost() : 0);
    if (button) button->Initialize(_row.cost);
  }
  _currentBoostButtonIndex = PrdRules::BoostIndex(boosts, _param->boost);
  for (std::size_t i = 0; i < _boostButtonList.size(); ++i) {
    // An empty choice equals no index, so in that case no button is lit.
    if (auto* button = _boostButtonList[i].get()) button->SetSelected(_currentBoostButtonIndex == i);
  }
  // This comes after the buttons are initialized and the choice is made, since Cost() reads both.
  SetText(_costText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_cost, {Cost()}));
  UpdateRoulette();
  ConnectButtons();
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
  SetShown(_skipBalloonObject, Player::UserData::Event().GetRoulette(_param->eventId, _param->rehearsalId));
  SetShown(_skipToggle, App::AppliSaveData::rehearsalAnimationSkip());
  // This step comes last because it can report loading as finished at once, and the page must be
  // filled by then.
  LoadBackground();
}

void EventPrdRehearsalDetailScene::LoadBackground() {
  const std::string path = App::PathUtils::GetWorkBackgroundPath(_row.bg);
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  // The page opens with or without its background: one the catalog does
  // not list, or that fails to load, leaves it empty.
  if (_row.bg.empty() || !downloads.FindDownloadAssetInfo(path)) {
    set_isLoadingFinish(true);
    return;
  }
  const Engine::Handle<EventPrdRehearsalDetailScene> self(this);
  downloads.LoadFromCacheOrDownload(
      path,
      [self, path](const Networking::DownloadAsset::LoadBundleData&) {
        EventPrdRehearsalDetailScene* page = self.get();
        if (!page) return;
        if (Engine::Image* image = page->_bgImage.get()) image->sprite = path;
        page->set_isLoadingFinish(true);
      },
      Networking::DownloadAsset::TextErrorCallback([self](const std::string&) {
        // A failed load ends loading as well; otherwise the page would never open.
        if (EventPrdRehearsalDetailScene* page = self.get()) page->set_isLoadingFinish(true);
      }));
}

// Create calls this once per set-up. A second call would add the listeners again, and one tap on
// the skip button would then switch the setting there and back.
void EventPrdRehearsalDetailScene::ConnectButtons() {
  const Engine::Handle<EventPrdRehearsalDetailScene> self(this);
  // The outer lambda refers to self only while this method runs. The listener inside copies the
  // handle, since it lives on after the method returns.
  const auto connect = [&self](const Engine::Handle<UI::ButtonBase>& handle,
                               void (EventPrdRehearsalDetailScene::*action)()) {
    if (UI::ButtonBase* button = handle.get()) {
      button->onClick.AddListener([self, action] {
        if (EventPrdRehearsalDetailScene* page = self.get()) (page->*action)();
      });
    }
  };
  connect(_rouletteButton, &EventPrdRehearsalDetailScene::OnClickedRoulette);
  connect(_startButton, &EventPrdRehearsalDetailScene::OnClickedStart);
  connect(_editDeckButton, &EventPrdRehearsalDetailScene::OnClickedEditDeck);
  connect(_skillButton, &EventPrdRehearsalDetailScene::OnClickedSkill);
  connect(_skipButton, &EventPrdRehearsalDetailScene::OnClickedSkip);
  for (std::size_t i = 0; i < _boostButtonList.size(); ++i) {
    EventPrdRehearsalDetailBoostButton* boost = _boostButtonList[i].get();
    if (UI::ButtonBase* button = boost ? boost->_button.get() : nullptr) {
      // The index is captured by value; a reference to the loop variable would dangle by the time
      // of a tap.
      button->onClick.AddListener([self, i] {
        if (EventPrdRehearsalDetailScene* page = self.get()) page->OnClickedBoost(i);
      });
    }
  }
}

void EventPrdRehearsalDetailScene::UpdateDeckUI(const Player::LessonDeck& deck) {
  const std::string number = MessageMasterAccessor::GetFormatMessage(MessageDefine::work_deck_number, {deck.deckNo});
  SetText(_deckNoText, number);
  // A deck with no name, or an empty one, shows its number in both labels.
  SetText(_deckNameText, deck.name && !deck.name->empty() ? *deck.name : number);
}

// Lights as many stamps as the roulette value and enables the button once the value reaches the
// number of stamps. With five stamps, a value of 3 lights the first three and leaves the button
// off, while 5 or more turns it on.
void EventPrdRehearsalDetailScene::UpdateRoulette() {
  const std::int32_t value = Player::UserData::Event().GetRouletteValue(_param->eventId, _param->rehearsalId);
  for (std::size_t i = 0; i < _rouletteToggleList.size(); ++i)
    SetShown(_rouletteToggleList[i], static_cast<std::int32_t>(i) < value);
  if (UI::ButtonBase* roulette = _rouletteButton.get())
    roulette->SetEnable(value >= static_cast<std::int32_t>(_rouletteToggleList.size()));
}

void EventPrdRehearsalDetailScene::OnClickedBoost(std::size_t index) {
  if (index >= _boostButtonList.size()) return;
  _currentBoostButtonIndex = index;
  // The buttons are all set again, not just the tapped one, so the previous choice goes dark.
  for (std::size_t i = 0; i < _boostButtonList.size(); ++i) {
    if (auto* button = _boostButtonList[i].get()) button->SetSelected(i == index);
  }
  SetText(_costText, MessageMasterAccessor::GetFormatMessage(MessageDefine::form_cost, {Cost()}));
}

void EventPrdRehearsalDetailScene::OnClickedEditDeck() {
  const App::LessonDeckSelectScroller* decks = _deckScroller.get();
  // The scroller's index can be negative, and it may be missing altogether; both cases count as
  // the first deck.
  const int index = decks ? std::max(0, decks->CurrentDeckIndex()) : 0;
  // Indexes start at 0 and deck numbers at 1, so index 2 is stored as deck 3. Create reads this
  // number, so a page created again from the same record opens on that deck.
  _param->deckNo = index + 1;
  auto deck = std::make_shared<App::DeckParam>();
  deck->deckType = Player::DeckType::Lesson;
  deck->deckIndex = index;
  Game::AppliSceneManager::instance().ChangePageSceneHistory(App::DeckParam::kPageName, deck);
}

void EventPrdRehearsalDetailScene::OnClickedSkill() {
  const App::LessonDeckSelectScroller* decks = _deckScroller.get();
  if (const Player::LessonDeck* deck = decks ? decks->currentDeck() : nullptr) App::OpenDeckSkillPopup(*deck);
}

void EventPrdRehearsalDetailScene::OpenRoulettePopup() {
  const Engine::Handle<EventPrdRehearsalDetailScene> self(this);
  OpenEventPrdRoulettePopup(_param->eventId, _param->rehearsalId, [self] {
    // The popup may change the roulette value, so the stamps and the button are drawn again from
    // user data, if the page still exists.
    if (EventPrdRehearsalDetailScene* page = self.get()) page->UpdateRoulette();
  });
}

void EventPrdRehearsalDetailScene::OnClickedRoulette() { OpenRoulettePopup(); }

void EventPrdRehearsalDetailScene::OnClickedSkip() {
  const bool skip = !App::AppliSaveData::rehearsalAnimationSkip();
  // The setting is saved and not kept in the page. The execute answer reads it again, so a change
  // made while the request is running still decides which page comes next.
  App::AppliSaveData::set_rehearsalAnimationSkip(skip);
  SetShown(_skipToggle, skip);
}

// Goes through the conditions in order and stops at the first that fails: no request under way,
// roulette below its maximum, a full deck, a chosen boost and enough points. SendExecuteRequest
// repeats none of them, so it should be reached only from here.
void EventPrdRehearsalDetailScene::OnClickedStart() {
  if (_sending) return;
  const std::int32_t value = Player::UserData::Event().GetRouletteValue(_param->eventId, _param->rehearsalId);
  // A roulette at its maximum has to be dealt with first. The player is offered the roulette
  // popup, and the rehearsal does not start from this tap.
  if (value >= _row.maxRoulettePoint) {
    const Engine::Handle<EventPrdRehearsalDetailScene> self(this);
    UI::PopupManager::instance().OpenMessagePopup(
        "", Message(MessageDefine::event_producer_rehearsal_roulette_confirmation), [self] {
          // The confirmation is closed before the roulette opens; the other way round, Pop would
          // take away the new popup.
          UI::PopupManager::instance().Pop();
          if (EventPrdRehearsalDetailScene* page = self.get()) page->OpenRoulettePopup();
        });
    return;
  }
  const App::LessonDeckSelectScroller* decks = _deckScroller.get();
  const Player::LessonDeck* deck = decks ? decks->currentDeck() : nullptr;
  if (!deck || !deck->IsFullMember()) {
    UI::PopupManager::instance().OpenMessagePopup(Message(MessageDefine::game_error),
                                                  Message(MessageDefine::lesson_not_enough_card_in_deck));
    return;
  }
  // No boost chosen: nothing is paid until the player picks one.
  if (!_currentBoostButtonIndex) return;
  // Points equal to the cost are enough: with a cost of 10, 10 points go on and 9 open the
  // recovery popup.
  if (Logic::LessonPoint() < Cost()) {
    UI::PopupManager::instance().OpenPointRecoveryPopup(kPointType);
    return;
  }
  SendExecuteRequest();
}

// Needs a current deck and a chosen boost, which OnClickedStart has checked; both are used here
// without another test.
void EventPrdRehearsalDetailScene::SendExecuteRequest() {
  const Player::LessonDeck* deck = _deckScroller->currentDeck();
  const EventPrdRehearsalDetailBoostButton* boost = _boostButtonList[*_currentBoostButtonIndex].get();
  auto result = std::make_shared<App::EventPrdRehearsalResultParam>();
  // The prev values are taken before the request goes out, so that they describe the player as
  // they were before the rehearsal.
  result->prevExperience = Player::UserData::data().experience;
  result->prevTotalExperience = Logic::TotalExp();
  result->prevNextExperience = Logic::NextLevelExp();
  for (const Player::Card* card : deck->CardList()) {
    // The cards are copied, so later changes to the player's cards do not reach this record.
    if (card) result->prevCards.push_back(*card);
  }
  // Only the character of the deck's first card is recorded, and only when that card is found.
  if (const std::optional<Player::Card> first = Logic::FindCard(deck->userCardId1))
    result->prevChara = Logic::FindChara(first->Chara().id);
  result->prevMaxLP = Logic::MaxLP();
  result->prevTraining = Logic::GetEnhanceItemQuantity();
  result->prevLevel = Logic::Level();
  result->rehearsalId = _param->rehearsalId;
  result->deckNo = deck->deckNo;
  result->eventId = _param->eventId;
  // The boost is stored in the record and sent from there, so the next page and the server get the
  // same number.
  result->boost = boost ? boost->Boost() : 1;
  result->prevRouletteValue = Player::UserData::Event().GetRouletteValue(_param->eventId, _param->rehearsalId);

  auto request = API::EventAPIFactory::CreateRequest<API::EventRehearsalExecuteRequest>(_param->eventId);
  // Leaving here happens before _sending is set, so the start button still works for another try.
  if (!request) return;
  API::EventRehearsalExecutePost post;
  post.eventId = _param->eventId;
  post.lpBoost = result->boost;
  post.deckNo = deck->deckNo;
  post.masterId = _param->rehearsalId;
  request->SetData(post);
  // From here until one of the two callbacks runs, further taps on start are ignored.
  _sending = true;
  const Engine::Handle<EventPrdRehearsalDetailScene> self(this);
  request->Send(
      [self, result](const std::shared_ptr<API::EventRehearsalExecuteResponse>& response) {
        EventPrdRehearsalDetailScene* page = self.get();
        // The flag is cleared before the response is looked at, so that an empty answer does not
        // leave the start button blocked. Only this flag needs the page; the record is kept alive
        // by the callback itself.
        if (page) page->_sending = false;
        if (!response) return;
        // The deck is remembered only once an answer has come, so an attempt that failed does not
        // change which deck opens next time.
        App::AppliSaveData::set_lastUsedDeckNoInRehearsal(result->deckNo);
        if (response->Reward) result->rewards = *response->Reward;
        result->unlockedCharaStories = response->User.Memory.Story.Chara;
        if (response->Extra) {
          result->addedCenterPoint = response->Extra->AddedCenterPoint;
          result->extendSpecialPoint = response->Extra->ExtendSpecialPoint;
        }
        // Unlike the prev values, this total is read from user data after the answer.
        result->totalCenterPoint = Player::UserData::Event().GetCenterPoint(result->eventId);
        // With skipping on, the rehearsal page is left out and the result opens directly with the
        // same record.
        const char* next = App::AppliSaveData::rehearsalAnimationSkip() ? kResultPage : kRehearsalPage;
        Game::AppliSceneManager::instance().ChangePageScene(next, result);
      },
      [self](auto&&...) {
        // A failure only releases the start button; the record made for this attempt is dropped,
        // and the next tap builds a new one.
        if (EventPrdRehearsalDetailScene* page = self.get()) page->_sending = false;
      });
}

void RegisterEventRehearsalDetailPageTypes() {
  EventPrdRehearsalDetailBoostButton::RegisterLayoutType();
  EventPrdRehearsalDetailScene::RegisterLayoutType();
}

}  // namespace Velmo::Pages::Event
