#include "pages/cards/deck/deck_controller.h"

#include "app/api/appli_api_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/card_list_param.h"
#include "app/widgets/header.h"
#include "engine/core/game_object.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/profile/profile_requests.h"
#include "player/event/event_master_rules.h"
#include "player/logic/running_status.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::DeckPage {

using ::DTO::Accessor::MessageMasterAccessor;
using Player::AttributeType;

namespace {

// The toast after the profile deck changed.
constexpr int kProfileSetMessage = 1987;

void SetShown(const Engine::Handle<UI::ButtonBase>& button, bool shown) {
  if (auto* b = button.get(); b && b->gameObject()) b->gameObject()->SetActive(shown);
}

// The special-work event playable now, 0 without one.
std::int32_t PlayableSpecialWorkEventId() {
  const int eventId = Game::MasterDataAccessor::eventManager().GetCurrentPlayableEventId(EnumList::EventType::None);
  return eventId > 0 && Logic::EventMasterRules::Get().IsSpecialWork(eventId) ? eventId : 0;
}

}  // namespace

void DeckController::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<DeckController>("DeckController")
      .Field("_lessonTab", &DeckController::_lessonTab)
      .Field("_workTab", &DeckController::_workTab)
      .Field("_specialTab", &DeckController::_specialTab)
      .Field("_editButton", &DeckController::_editButton)
      .Field("_recommendButton", &DeckController::_recommendButton)
      .Field("_nextButton", &DeckController::_nextButton)
      .Field("_previousButton", &DeckController::_previousButton)
      .Field("_skillButton", &DeckController::_skillButton)
      .Field("_profileButton", &DeckController::_profileButton)
      .Field("_profileLabel", &DeckController::_profileLabel)
      .Field("_deckName", &DeckController::_deckName)
      .Field("_deckNumber", &DeckController::_deckNumber)
      .Field("_slots", &DeckController::_slots);
}

void DeckController::RemapReferences(const Engine::ReferenceMap& map) {
  _lessonTab.Remap(map);
  _workTab.Remap(map);
  _specialTab.Remap(map);
  _editButton.Remap(map);
  _recommendButton.Remap(map);
  _nextButton.Remap(map);
  _previousButton.Remap(map);
  _skillButton.Remap(map);
  _profileButton.Remap(map);
  _profileLabel.Remap(map);
  _deckName.Remap(map);
  _deckNumber.Remap(map);
  for (auto& slot : _slots) slot.Remap(map);
}

void DeckController::ConnectButtons() {
  Engine::Handle<DeckController> self(this);
  const auto connect = [&self](const Engine::Handle<UI::ButtonBase>& button, auto action) {
    if (auto* b = button.get()) {
      b->onClick.AddListener([self, action] {
        if (auto* page = self.get()) action(*page);
      });
    }
  };
  connect(_lessonTab, [](DeckController& page) { page.OnClickedLessonTabButton(); });
  connect(_workTab, [](DeckController& page) { page.OnClickedWorkTabButton(); });
  connect(_specialTab, [](DeckController& page) { page.OnClickedSpecialWorkTabButton(); });
  connect(_editButton, [](DeckController& page) { page.OpenTeamNameEditPopup(); });
  connect(_recommendButton, [](DeckController& page) { page.OpenRecommendedPopup(); });
  connect(_nextButton, [](DeckController& page) { page.OnClickedNext(); });
  connect(_previousButton, [](DeckController& page) { page.OnClickedPrevious(); });
  connect(_skillButton, [](DeckController& page) { page.OpenSkillPopup(); });
  connect(_profileButton, [](DeckController& page) { page.OnClickedProfile(); });
  for (std::size_t i = 0; i < _slots.size(); ++i)
    connect(_slots[i], [i](DeckController& page) { page.OnClickedCard(i); });
}

void DeckController::Create(std::shared_ptr<App::DeckParam> param) {
  if (param) _param = std::move(param);
  if (!_param) _param = std::make_shared<App::DeckParam>();
  _kind = _param->deckType;
  if (!_session) {
    // First entry: the copies are made once; the card list page edits them
    // in place and hands back only the kind and index.
    ConnectButtons();
    _session = std::make_shared<DeckEditSession>();
    _session->Load(*_param, PlayableSpecialWorkEventId());
  } else {
    _session->SetIndex(_kind, _param->deckIndex);
  }
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    if (_session->isOtherDeck()) {
      header.ChangeType(App::HeaderType::HomeTitle);
      header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::event_group_member_team));
    } else {
      header.ChangeType(App::HeaderType::Title);
      header.SetTitle(MessageMasterAccessor::GetMessage(MessageDefine::card_team_edit_title), "Deck");
    }
  }
  UpdateUI();
  set_isLoadingFinish(true);
}

void DeckController::OnInAnimationBegin(const Game::HandlerParam& /*param*/) {
  if (_isFirstView) {
    _isFirstView = false;
    return;
  }
  // Shown again after the card list closed: its parameter names the kind
  // and deck to show, and the edited copies are drawn again.
  Create(_param);
}

void DeckController::OnTransitionSceneRequest(const Game::HandlerParam& param) {
  if (!isLoadingFinish() || _isStop) {
    // A second change while a save runs is let through; the save's answer
    // then reaches this page only if it is still there (weak handles).
    _isStop = false;
    return;
  }
  // The card list over this page, and this page shown again under it, keep
  // the copies here unsaved.
  const std::string& next = param.nextSceneName();
  if (next == kCardListPageName || next == kPageName || !_session || !_session->IsDirty()) return;
  _isStop = true;
  Engine::Handle<DeckController> self(this);
  _session->Save([self](bool saved) {
    if (auto* page = self.get()) page->OnSaveDone(saved);
  });
}

// Saved or not, the waiting page change goes on: a failed save has already
// put the stored decks back into the lists.
void DeckController::OnSaveDone(bool /*saved*/) {
  _isStop = false;
  UpdateUI();
}

void DeckController::OnClickedTabButton(DeckType kind) {
  _kind = kind;
  UpdateUI();
}

void DeckController::ScrollButton(bool next) {
  if (!_session) return;
  const auto count = static_cast<std::int32_t>(_session->List(_kind)->size());
  if (count < 2) return;
  _session->SetIndex(_kind, (_session->Index(_kind) + (next ? 1 : count - 1)) % count);
  UpdateUI();
}

void DeckController::OpenTeamNameEditPopup() {
  if (!_session || _session->isOtherDeck()) return;
  const std::shared_ptr<Player::Deck> deck = _session->Current(_kind);
  if (!deck) return;
  Engine::Handle<DeckController> self(this);
  const DeckType kind = _kind;
  UI::PopupManager& popups = UI::PopupManager::instance();
  if (kind == DeckType::Lesson) {
    popups.OpenLessonDeckEditPopup(deck->name.value_or(""), [self, kind](const std::string& name) {
      UI::PopupManager::instance().Clear();
      if (auto* page = self.get()) {
        page->_session->Rename(kind, name, std::nullopt);
        page->UpdateUI();
      }
    });
    return;
  }
  popups.OpenWorkDeckEditPopup(deck->name.value_or(""), deck->attribute,
                               [self, kind](const std::string& name, int attribute) {
                                 UI::PopupManager::instance().Clear();
                                 if (auto* page = self.get()) {
                                   page->_session->Rename(kind, name, static_cast<AttributeType>(attribute));
                                   page->UpdateUI();
                                 }
                               });
}

void DeckController::OpenRecommendedPopup() {
  if (!_session || _session->isOtherDeck()) return;
  Engine::Handle<DeckController> self(this);
  const DeckType kind = _kind;
  UI::PopupManager::instance().OpenDeckRecommendPopup(
      AttributeType::Sub, AttributeType::Sub, [self, kind](int attribute, int status) {
        UI::PopupManager::instance().Clear();
        if (auto* page = self.get()) {
          page->_session->Recommend(kind, {static_cast<AttributeType>(attribute), static_cast<AttributeType>(status)});
          page->UpdateUI();
        }
      });
}

void DeckController::OpenSkillPopup() {
  if (!_session) return;
  if (const std::shared_ptr<Player::Deck> deck = _session->Current(_kind)) {
    UI::PopupManager::instance().OpenDeckSkillPopup(*deck);
  }
}

// The work deck shown becomes the one the profile shows.
void DeckController::OnClickedProfile() {
  if (!_session || _session->isOtherDeck() || _kind != DeckType::Work) return;
  const std::shared_ptr<Player::Deck> deck = _session->Current(_kind);
  auto request = App::AppliAPIManager::CreateRequest<API::ProfileEditDeckRequest>();
  if (!deck || !request) return;
  request->SetData(API::Profile::DeckPost{deck->deckNo});
  Engine::Handle<DeckController> self(this);
  request->Send(
      [self](const auto&) {
        UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(kProfileSetMessage));
        if (auto* page = self.get()) page->UpdateProfileButton();
      },
      nullptr);
}

void DeckController::OnClickedCard(std::size_t slot) {
  if (!_session || _session->isOtherDeck()) return;
  const std::shared_ptr<Player::Deck> deck = _session->Current(_kind);
  if (!deck) return;
  const std::vector<std::int32_t> ids = deck->CardIdList();
  if (slot >= ids.size()) return;
  auto param = std::make_shared<App::CardListParam>();
  param->viewType = App::CardListParam::ViewType::FromDeck;
  param->deckType = _kind;
  param->selectedCardId = ids[slot];
  param->selectedSlot = static_cast<std::int32_t>(slot);
  param->selectedDeckIndex = _session->Index(_kind);
  param->hideSceneType = Game::HideSceneType::DISABLE;
  param->editingDeckList = _session->List(_kind);
  Game::AppliSceneManager::instance().AddPageScene(kCardListPageName, param);
}

void DeckController::UpdateUI() {
  if (!_session) return;
  const bool own = !_session->isOtherDeck();
  const bool special =
      PlayableSpecialWorkEventId() > 0 && Player::UserData::Event().GetCenterChara(_session->eventId()).charaId > 0;
  SetShown(_lessonTab, own || _kind == DeckType::Lesson);
  SetShown(_workTab, own || _kind == DeckType::Work);
  SetShown(_specialTab, own && special);
  SetShown(_editButton, own);
  SetShown(_recommendButton, own);
  // A deck that a running lesson or work uses cannot be changed.
  const bool busy = _kind == DeckType::Lesson ? Logic::IsValidLessonStatus(_session->Index(_kind) + 1)
                                              : Logic::HasAnyValidWorkStatus(0);
  for (const auto* button : {&_editButton, &_recommendButton}) {
    if (auto* b = button->get()) b->SetEnable(!busy);
  }
  const std::size_t count = _session->List(_kind)->size();
  SetShown(_nextButton, count > 1);
  SetShown(_previousButton, count > 1);
  const std::shared_ptr<Player::Deck> deck = _session->Current(_kind);
  if (auto* text = _deckName.get()) text->text = deck ? deck->name.value_or("") : "";
  if (auto* text = _deckNumber.get()) text->text = deck ? std::to_string(deck->deckNo) : "";
  const std::size_t slots = deck ? deck->CardIdList().size() : 0;
  for (std::size_t i = 0; i < _slots.size(); ++i) SetShown(_slots[i], i < slots);
  UpdateProfileButton();
}

void DeckController::UpdateProfileButton() {
  const bool shown = _session && !_session->isOtherDeck() && _kind == DeckType::Work;
  SetShown(_profileButton, shown);
  const std::shared_ptr<Player::Deck> deck = shown ? _session->Current(_kind) : nullptr;
  if (!deck) return;
  const bool isProfileDeck = deck->deckNo == Player::UserData::profileDeckNo();
  if (auto* button = _profileButton.get()) button->SetEnable(!isProfileDeck);
  if (auto* label = _profileLabel.get()) {
    label->text = MessageMasterAccessor::GetMessage(isProfileDeck ? MessageDefine::team_profile_set_now
                                                                  : MessageDefine::team_profile_set);
  }
}

void DeckController::OnDestroy() {
  // Answers still on their way find no session; the page change they held
  // is no longer held by a page that is gone.
  _session.reset();
  _isStop = false;
}

}  // namespace Velmo::DeckPage
