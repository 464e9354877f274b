#include "pages/cards/deck/deck_controller.h"

#include <algorithm>
#include <set>

#include "app/api/appli_api_manager.h"
#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/popups/shared_popups.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/path_utils.h"
#include "app/widgets/header.h"
#include "assets/download_asset_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/set_shown.h"
#include "engine/ui/component_registry.h"
#include "masterdata/event/event_manager_master_accessor.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "net/endpoints/profile/profile_requests.h"
#include "pages/cards/deck/deck_event_fetch.h"
#include "player/event/event_master_rules.h"
#include "player/store/user_data.h"
#include "ui/popup_manager.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Cards {

using ::DTO::Accessor::MessageMasterAccessor;
using Player::AttributeType;

namespace {

// The toast after the profile deck changed.
constexpr int kProfileSetMessage = 1987;

// The special-work event playable now, 0 without one.
std::int32_t PlayableSpecialWorkEventId() {
  const int eventId = Game::MasterDataAccessor::eventManager().GetCurrentPlayableEventId(EnumList::EventType::None);
  return eventId > 0 && Logic::EventMasterRules::Get().IsSpecialWork(eventId) ? eventId : 0;
}

}  // namespace

void DeckController::RegisterLayoutType() {
  using C = DeckController;
  Engine::ComponentRegistry::Register<C>("DeckController")
      .Field("_lessonTab", &C::_lessonTab)
      .Field("_workTab", &C::_workTab)
      .Field("_specialTab", &C::_specialTab)
      .Field("_descriptionText", &C::_descriptionText)
      .Field("_viewChangeButton", &C::_viewChangeButton)
      .Field("_skillButton", &C::_skillButton)
      .Field("_profileButton", &C::_profileButton)
      .Field("_profileLabel", &C::_profileLabel)
      .Field("_lessonRoot", &C::_lessonRoot)
      .Field("_workRoot", &C::_workRoot)
      .Field("_specialWorkRoot", &C::_specialWorkRoot)
      .Field("_lessonDeckParts", &C::_lessonDeckParts)
      .Field("_workDeckParts", &C::_workDeckParts)
      .Field("_specialWorkDeckParts", &C::_specialWorkDeckParts);
}

void DeckController::RemapReferences(const Engine::ReferenceMap& map) {
  _lessonTab.Remap(map);
  _workTab.Remap(map);
  _specialTab.Remap(map);
  _descriptionText.Remap(map);
  _viewChangeButton.Remap(map);
  _skillButton.Remap(map);
  _profileButton.Remap(map);
  _profileLabel.Remap(map);
  _lessonRoot.Remap(map);
  _workRoot.Remap(map);
  _specialWorkRoot.Remap(map);
  _lessonDeckParts.Remap(map);
  _workDeckParts.Remap(map);
  _specialWorkDeckParts.Remap(map);
}

App::DeckPartsScroller* DeckController::DeckParts(DeckType kind) const {
  switch (kind) {
    case DeckType::SpecialWork: return _specialWorkDeckParts.get();
    case DeckType::Work: return _workDeckParts.get();
    case DeckType::Lesson: break;
  }
  return _lessonDeckParts.get();
}

void DeckController::ConnectButtons() {
  Engine::Handle<DeckController> self(this);
  const auto connect = [&self](UI::ButtonBase* button, auto action) {
    if (button) {
      button->onClick.AddListener([self, action] {
        if (auto* page = self.get()) action(*page);
      });
    }
  };
  connect(_lessonTab.get(), [](DeckController& page) { page.OnClickedLessonTabButton(); });
  connect(_workTab.get(), [](DeckController& page) { page.OnClickedWorkTabButton(); });
  connect(_specialTab.get(), [](DeckController& page) { page.OnClickedSpecialWorkTabButton(); });
  connect(_viewChangeButton.get(), [](DeckController& page) { page.ViewChange(); });
  connect(_skillButton.get(), [](DeckController& page) { page.OpenSkillPopup(); });
  connect(_profileButton.get(), [](DeckController& page) { page.OnClickedProfile(); });
  // Each carousel's edit and recommend buttons act on the deck it shows.
  for (DeckType kind : {DeckType::Lesson, DeckType::Work, DeckType::SpecialWork}) {
    App::DeckPartsScroller* parts = DeckParts(kind);
    if (!parts) continue;
    connect(parts->editButton(), [](DeckController& page) { page.OpenTeamNameEditPopup(); });
    connect(parts->recommendButton(), [](DeckController& page) { page.OpenRecommendedPopup(); });
  }
}

void DeckController::Create(std::shared_ptr<App::DeckParam> param) {
  if (param) _param = std::move(param);
  if (!_param) _param = std::make_shared<App::DeckParam>();
  set_isLoadingFinish(false);
  _kind = _param->deckType;
  if (const std::int32_t eventId = PlayableSpecialWorkEventId(); eventId > 0) _eventId = eventId;
  if (_session) return Enter(false);
  if (_isFetchingEvent) return;
  // First entry: the special-work event's status and deck content come
  // first, so the special carousel copies the server's deck. An answer
  // that never reaches the page (its error handled centrally) is waited
  // for only kEventFetchWaitSeconds; then the page goes on with the event
  // state it holds.
  _isFetchingEvent = true;
  Engine::Handle<DeckController> self(this);
  const auto enter = [](Engine::Handle<DeckController> handle) {
    DeckController* page = handle.get();
    if (!page || !page->_isFetchingEvent) return;
    page->_isFetchingEvent = false;
    page->Enter(true);
  };
  FetchSpecialWorkEvent(_eventId, [self, enter] { enter(self); });
  if (!_isFetchingEvent) return;
  StartRoutine([](Engine::Handle<DeckController> page, auto then) -> Engine::Routine {
    co_await Engine::WaitForSeconds(kEventFetchWaitSeconds);
    then(page);
  }(self, enter));
}

void DeckController::Enter(bool firstEntry) {
  if (firstEntry) {
    // The copies are made once; the card list page edits them in place
    // and hands back only the kind and index.
    ConnectButtons();
    _session = std::make_shared<DeckEditSession>();
    _session->Load(*_param, _eventId);
    BuildCarousels();
  } else if (App::DeckPartsScroller* parts = GetCurrentDeckParts()) {
    // The card list may have changed the deck objects.
    parts->SelectCurrentId();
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
  UpdateActiveDeckRoot();
  if (firstEntry) {
    DownloadCardPictures();
  } else {
    set_isLoadingFinish(true);
  }
}

// The three carousels over the session's lists; each keeps the session's
// shown deck in step with its own.
void DeckController::BuildCarousels() {
  Engine::Handle<DeckController> self(this);
  for (DeckType kind : {DeckType::Lesson, DeckType::Work, DeckType::SpecialWork}) {
    App::DeckPartsScroller* parts = DeckParts(kind);
    if (!parts) continue;
    const int eventId = kind == DeckType::SpecialWork ? _session->eventId() : 0;
    parts->Create(
        _session->List(kind), _session->Index(kind),
        [self, kind] {
          DeckController* page = self.get();
          if (!page || !page->_session) return;
          if (App::DeckPartsScroller* p = page->DeckParts(kind))
            page->_session->SetIndex(kind, p->GetCurrentDeckIndex());
          page->UpdateUI();
        },
        _session->isOtherDeck(), eventId);
  }
  for (DeckType kind : {DeckType::Lesson, DeckType::Work, DeckType::SpecialWork}) {
    if (App::DeckPartsScroller* parts = DeckParts(kind)) parts->InitialAndUpdateUI();
  }
}

// Every card's medium picture, before the page shows; a picture that fails
// leaves its slot blank and the page shows all the same.
void DeckController::DownloadCardPictures() {
  auto& downloads = Networking::DownloadAsset::DownloadAssetManager::instance();
  const auto& switched = App::AppliSaveData::switchedExceedViewCardIds();
  const std::vector<Player::Card>& cards =
      _session->isOtherDeck() && _param->cardList ? *_param->cardList : Player::UserData::Card();
  std::set<std::string> names;
  for (const Player::Card& card : cards) {
    const bool exceeded = card.exceed >= 1 && card.Master().hasSpecial == 1 &&
                          std::find(switched.begin(), switched.end(), card.id) == switched.end();
    std::string path =
        App::PathUtils::GetTexturePath(::EnumList::SpriteType::CardM, std::to_string(card.masterId), exceeded);
    // Only pictures the catalog holds: an unknown name would never finish.
    if (!path.empty() && downloads.FindDownloadAssetInfo(path)) names.insert(std::move(path));
  }
  if (names.empty()) return set_isLoadingFinish(true);
  Engine::Handle<DeckController> self(this);
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      std::vector<std::string>(names.begin(), names.end()),
      [self](const auto&) {
        if (DeckController* page = self.get()) page->set_isLoadingFinish(true);
      },
      [self](const std::string&) {
        // The slots without their picture stay blank; the page shows.
        AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
        if (DeckController* page = self.get()) page->set_isLoadingFinish(true);
      },
      true);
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
void DeckController::OnSaveDone(bool saved) {
  _isStop = false;
  if (!saved) RedrawCarousels();
  UpdateUI();
}

void DeckController::OnClickedTabButton(DeckType kind) {
  _kind = kind;
  UpdateUI();
  UpdateActiveDeckRoot();
}

void DeckController::UpdateActiveDeckRoot() {
  const auto show = [](const Engine::Handle<Engine::GameObject>& root, bool shown) {
    if (Engine::GameObject* o = root.get()) o->SetActive(shown);
  };
  show(_lessonRoot, _kind == DeckType::Lesson);
  show(_workRoot, _kind == DeckType::Work);
  show(_specialWorkRoot, _kind == DeckType::SpecialWork);
}

void DeckController::ViewChange() {
  if (App::DeckPartsScroller* parts = GetCurrentDeckParts()) parts->ViewChange();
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
        page->SaveRenamed(kind);
      }
    });
    return;
  }
  popups.OpenWorkDeckEditPopup(deck->name.value_or(""), deck->attribute,
                               [self, kind](const std::string& name, int attribute) {
                                 UI::PopupManager::instance().Clear();
                                 if (auto* page = self.get()) {
                                   page->_session->Rename(kind, name, static_cast<AttributeType>(attribute));
                                   page->SaveRenamed(kind);
                                 }
                               });
}

// A new name (and attribute) is saved at once, with every other changed
// lesson and work deck; a refused save puts the stored decks back.
void DeckController::SaveRenamed(DeckType kind) {
  if (App::DeckPartsScroller* parts = DeckParts(kind)) parts->SelectCurrentId();
  Engine::Handle<DeckController> self(this);
  _session->SaveOwnDecks([self](bool saved) {
    DeckController* page = self.get();
    if (!page) return;
    if (!saved) page->RedrawCarousels();
    page->UpdateUI();
  });
}

void DeckController::RedrawCarousels() {
  for (DeckType kind : {DeckType::Lesson, DeckType::Work, DeckType::SpecialWork}) {
    if (App::DeckPartsScroller* parts = DeckParts(kind)) parts->SelectCurrentId();
  }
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
          if (App::DeckPartsScroller* parts = page->DeckParts(kind)) parts->MakeRecommendedDeck();
        }
      });
}

void DeckController::OpenSkillPopup() {
  if (!_session) return;
  if (const std::shared_ptr<Player::Deck> deck = _session->Current(_kind)) {
    App::OpenDeckSkillPopup(*deck);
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

void DeckController::UpdateUI() {
  if (!_session) return;
  const bool own = !_session->isOtherDeck();
  const bool special =
      PlayableSpecialWorkEventId() > 0 && Player::UserData::Event().GetCenterChara(_session->eventId()).charaId > 0;
  SetShown(_lessonTab, own || _kind == DeckType::Lesson);
  SetShown(_workTab, own || _kind == DeckType::Work);
  SetShown(_specialTab, own && special);
  SetShown(_viewChangeButton, own);
  if (Engine::Text* text = _descriptionText.get(); text && text->gameObject()) text->gameObject()->SetActive(own);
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
  _isFetchingEvent = false;
}

}  // namespace Velmo::Pages::Cards
