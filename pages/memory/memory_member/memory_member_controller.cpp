/*
 * Builds the member page in Create: it sets the header, wires the buttons, lists the character
 * rows, starts one bundle download and sets up the carousel. The position in _charaList is the
 * shared key: carousel ids, _selectedIndex and the argument of UpdateView are all that index,
 * while _charaId holds the master id used by the stories, badges and sub-pages. A selection passes
 * through UpdateView, which stores both, and ForceUpdateView, which redraws. _ready keeps those
 * two idle until the checks in Create have passed. Fail only records an error and ends the
 * loading; Update later shows it and goes back.
 */
#include "pages/memory/memory_member/memory_member_controller.h"

#include <utility>

#include "app/download/appli_download_asset_manager.h"
#include "app/navigation/appli_scene_manager.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/date_time_util.h"
#include "app/shell/path_utils.h"
#include "app/sound/appli_sound_manager.h"
#include "app/widgets/header.h"
#include "engine/core/console.h"
#include "engine/core/time.h"
#include "engine/ui/component_registry.h"
#include "framework/scene/scene_manager.h"
#include "masterdata/catalogue/chara_accessors.h"
#include "masterdata/lookups/feature_text_lookups.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/memory/memory_member/memory_member_texts.h"
#include "player/logic/deck_rules.h"
#include "player/logic/memory_marks.h"
#include "player/store/user_data.h"
#include "ui/footer.h"
#include "ui/popup_manager.h"
#include "ui/post_position.h"

namespace Velmo::Pages::Memory {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;

std::string NameOf(const ::DTO::DTOChara& row) { return MessageMasterAccessor::GetMessage(std::string_view(row.name)); }

void ShowBadge(App::Badge* badge, bool shown) {
  if (!badge) return;
  badge->gameObject()->SetActive(shown);
  if (shown) badge->ShowExclamation();
}

}  // namespace

void MemoryMemberController::RegisterLayoutType() {
  using T = MemoryMemberController;
  Engine::ComponentRegistry::Register<T>("MemoryMemberController")
      .Field("_memberLevel", &T::_memberLevel)
      .Field("_name", &T::_name)
      .Field("_serif", &T::_serif)
      .Field("_storyBadge", &T::_storyBadge)
      .Field("_voiceBadge", &T::_voiceBadge)
      .Field("_movieBadge", &T::_movieBadge)
      .Field("_cardBadge", &T::_cardBadge)
      .Field("_memberStoryController", &T::_memberStoryController)
      .Field("_swapConstroller", &T::_swapConstroller)
      .Field("_profileButton", &T::_profileButton)
      .Field("_cardStoryButton", &T::_cardStoryButton)
      .Field("_cardListButton", &T::_cardListButton)
      .Field("_voiceListButton", &T::_voiceListButton)
      .Field("_movieListButton", &T::_movieListButton)
      .Field("_nextButton", &T::_nextButton)
      .Field("_prevButton", &T::_prevButton);
}

// Covers the same sixteen handles, in the same order, as the field list in RegisterLayoutType; a
// handle added there belongs here too.
void MemoryMemberController::RemapReferences(const Engine::ReferenceMap& map) {
  _memberLevel.Remap(map);
  _name.Remap(map);
  _serif.Remap(map);
  _storyBadge.Remap(map);
  _voiceBadge.Remap(map);
  _movieBadge.Remap(map);
  _cardBadge.Remap(map);
  _memberStoryController.Remap(map);
  _swapConstroller.Remap(map);
  _profileButton.Remap(map);
  _cardStoryButton.Remap(map);
  _cardListButton.Remap(map);
  _voiceListButton.Remap(map);
  _movieListButton.Remap(map);
  _nextButton.Remap(map);
  _prevButton.Remap(map);
}

void MemoryMemberController::ConnectButtons() {
  // Create calls this each time it runs, and AddListener adds to what is there, so a second pass
  // would run every action twice per click.
  if (_connected) return;
  _connected = true;
  // The listeners keep a handle and resolve it at click time, so a click that finds no page does
  // nothing.
  const Engine::Handle<MemoryMemberController> self(this);
  const auto connect = [&self](UI::ButtonBase* button, void (MemoryMemberController::*action)()) {
    if (!button) return;
    button->onClick.AddListener([self, action] {
      if (MemoryMemberController* page = self.get()) (page->*action)();
    });
  };
  connect(_profileButton.get(), &MemoryMemberController::OnClickProfile);
  connect(_cardStoryButton.get(), &MemoryMemberController::OnClickCardStoryList);
  connect(_cardListButton.get(), &MemoryMemberController::OnClickCardList);
  connect(_voiceListButton.get(), &MemoryMemberController::OnClickVoiceList);
  connect(_movieListButton.get(), &MemoryMemberController::OnClickMovieList);
  connect(_nextButton.get(), &MemoryMemberController::OnClickNextButton);
  connect(_prevButton.get(), &MemoryMemberController::OnClickPrevButton);
}

void MemoryMemberController::Create(std::shared_ptr<App::MemoryMemberParam> param) {
  set_isLoadingFinish(false);
  // A null parameter becomes a default one, so _param can be dereferenced from here on.
  _param = param ? std::move(param) : std::make_shared<App::MemoryMemberParam>();
  const bool serviceEnd = App::DateTimeUtil::IsInTermServiceEnd();
  if (App::Header::exists()) {
    App::Header& header = App::Header::instance();
    header.SetVisible(true, false);
    header.ChangeType(serviceEnd ? App::HeaderType::OnlyTitle : App::HeaderType::Title);
    header.SetTitle(MessageMasterAccessor::GetFormatMessage(
        kMemberTitleMessage, {NameOf(Game::MasterDataAccessor::chara().Find(_param->charaId))}));
  }
  if (UI::Footer::exists()) UI::Footer::instance().SetVisible(true);
  ConnectButtons();

  // Both lists are emptied first, so a repeated Create does not append the members a second time.
  _charaList.clear();
  _memberList.clear();
  for (const auto& row : Game::MasterDataAccessor::chara().All()) {
    // The size before the push is the index the row is about to get, so three rows give
    // _memberList 0, 1, 2, matching their places in _charaList.
    _memberList.push_back(static_cast<int>(_charaList.size()));
    _charaList.push_back(Logic::FindChara(row.id));
  }
  // A member the table lacks would have the carousel select index -1, and
  // a member without a picture name would name a bundle of its folder:
  // both are refused before anything is built.
  int index = -1;
  for (std::size_t i = 0; i < _charaList.size(); ++i) {
    if (_charaList[i].masterId == _param->charaId) {
      index = static_cast<int>(i);
      break;
    }
  }
  // Returning here leaves _ready false, so no download starts and later redraw calls do nothing.
  if (index < 0) return Fail("no member " + std::to_string(_param->charaId), MessageDefine::error_failed_to_load);
  // The whole list is checked, not just the requested member, because AllMemberImage names a
  // bundle for each of them; one missing picture name ends the page for all.
  for (const Logic::Chara& chara : _charaList) {
    if (LevelRowOf(chara).charaImgId.empty())
      return Fail(
          "no picture of member " + std::to_string(chara.masterId) + " at level " + std::to_string(chara.Level()),
          MessageDefine::error_failed_to_load);
  }

  // Set before SetCharaStory, which compares it with the id the story list already holds.
  _charaId = _param->charaId;
  if (MemoryMemberStoryController* stories = _memberStoryController.get()) {
    stories->SetTabIndex(Player::UserData::gender());
  }
  SetCharaStory();
  // Has to be true before the carousel is initialised: updateCurrentMember ends in UpdateView,
  // which returns at once while this is false.
  _ready = true;

  // The flag is shared because the download callback and the waiting routine both outlast this
  // call. The callback touches nothing else, so a late finish never reaches into the page.
  auto done = std::make_shared<bool>(false);
  AppDownload::AppliDownloadAssetManager::instance().DownloadBundle(
      AllMemberImage(), [done](const auto&) { *done = true; }, true);
  StartRoutine(WaitForPictures(done));

  if (UI::SwapObjectConstroller* carousel = _swapConstroller.get()) {
    const Engine::Handle<MemoryMemberController> self(this);
    // Side members only get their item filled; the page's own selection stays as it is.
    carousel->updateSideMember = [self](int sideId, Engine::GameObject* object) {
      MemoryMemberController* page = self.get();
      auto* item = object ? object->GetComponent<MemoryMemberItem>() : nullptr;
      if (page && item && sideId >= 0 && sideId < static_cast<int>(page->_charaList.size()))
        item->SetData(page->_charaList[static_cast<std::size_t>(sideId)]);
    };
    // The current member also becomes the page's selection. A missing item skips the picture but
    // not UpdateView.
    carousel->updateCurrentMember = [self](int currentId, Engine::GameObject* object) {
      MemoryMemberController* page = self.get();
      if (!page || currentId < 0 || currentId >= static_cast<int>(page->_charaList.size())) return;
      if (auto* item = object ? object->GetComponent<MemoryMemberItem>() : nullptr)
        item->SetData(page->_charaList[static_cast<std::size_t>(currentId)]);
      page->UpdateView(currentId);
    };
    carousel->set_playSwitchSEId(0);
    carousel->Initialize(_memberList, 0);
    carousel->SelectId(index);
  }
  // Without a carousel (or when it selects the index it starts at) the
  // member still shows.
  if (_selectedIndex != index || index == 0) UpdateView(index);
  if (App::AppliSoundManager::exists()) App::AppliSoundManager::instance().PlayBGM(EnumList::BGM::Mypage);
}

Engine::Routine MemoryMemberController::WaitForPictures(std::shared_ptr<bool> done) {
  // A wait that begins at time 12.0 gives up at 42.0.
  const double until = Engine::Time::time() + kLoadWaitSeconds;
  co_await Engine::WaitUntil([&] { return *done || Engine::Time::time() >= until; });
  // Tests the flag and not the clock, so a download that is done when the deadline passes still
  // counts as a success.
  if (!*done) {
    // Nothing here cancels the download, so its progress display is taken down explicitly before
    // the error is recorded.
    AppDownload::AppliDownloadAssetManager::HideDownloadProgress();
    Fail("the members' pictures did not come", MessageDefine::dialog_error_download_failed);
    co_return;
  }
  set_isLoadingFinish(true);
}

std::vector<std::string> MemoryMemberController::AllMemberImage() const {
  std::vector<std::string> bundles;
  for (const Logic::Chara& chara : _charaList)
    bundles.push_back(App::PathUtils::GetMemberStoryImageFilePath(chara.masterId, LevelRowOf(chara).charaImgId));
  return bundles;
}

// Looks the member up again by id instead of reusing the entry Create stored in _charaList.
Logic::Chara MemoryMemberController::UserChara() const { return Logic::FindChara(_charaId); }

void MemoryMemberController::UpdateView(int index) {
  if (!_ready || index < 0 || index >= static_cast<int>(_charaList.size())) return;
  // Selecting the shown member again is skipped, except at index 0: _selectedIndex starts at 0, so
  // without the exception the first member would count as already shown and never be drawn. A
  // second call with 3 returns here; a call with 0 redraws each time.
  if (index != 0 && index == _selectedIndex) return;
  _selectedIndex = index;
  _charaId = _charaList[static_cast<std::size_t>(index)].masterId;
  ForceUpdateView();
}

// Redraws the current member even when the selection has not changed, which OnInAnimationBegin
// relies on.
void MemoryMemberController::ForceUpdateView() {
  if (!_ready) return;
  SetCharaStory();
  SetCharaExp();
  SetName();
  SetBadges();
}

void MemoryMemberController::SetCharaStory() {
  MemoryMemberStoryController* stories = _memberStoryController.get();
  // Setting the id rebuilds the story list and scrolls it, so it is done only for a different
  // member. Create has already set the opening member, and a plain redraw leaves the list where
  // the player left it.
  if (stories && stories->CharaId() != _charaId) stories->SetCharaId(_charaId, true);
}

void MemoryMemberController::SetCharaExp() {
  if (MemoryMemberLevel* level = _memberLevel.get()) level->Show(UserChara());
}

void MemoryMemberController::SetName() {
  const bool serviceEnd = App::DateTimeUtil::IsInTermServiceEnd();
  // The header name comes from the selected index and the name on the page from _charaId;
  // UpdateView sets the two together. An index outside the list gives an empty name.
  const std::string shown = _selectedIndex >= 0 && _selectedIndex < static_cast<int>(_charaList.size())
                                ? NameOf(_charaList[static_cast<std::size_t>(_selectedIndex)].Master())
                                : std::string();
  if (App::Header::exists()) {
    App::Header::instance().SetTitle(MessageMasterAccessor::GetFormatMessage(kMemberTitleMessage, {shown}),
                                     serviceEnd ? std::nullopt : std::optional<std::string>(kMemoryTipsKey));
  }
  const Logic::Chara chara = UserChara();
  if (Engine::Text* name = _name.get()) name->text = NameOf(chara.Master());
  if (Engine::Text* serif = _serif.get()) {
    std::string line = MasterData::Lookups::CharaConciergeMessage::GetOriginMessage(LevelRowOf(chara).serif);
    const std::string firstName = Player::UserData::firstName().value_or("");
    const std::string mark = "[:firstName]";
    // Replaces every mark and resumes after the inserted name, so a name that itself contains the
    // mark cannot loop forever. With "Hi [:firstName]!" and "Ann", the mark at 3 is replaced and
    // the search goes on from 6. An empty name just removes the mark.
    for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + firstName.size()))
      line.replace(at, mark.size(), firstName);
    // Runs after the names are in place, because Korean particles depend on the final sound of the
    // word before them.
    if (App::AppliSaveData::GetUILanguage() == 2) line = HangulUtils::PostPosition::Replace(line);
    serif->text = line;
  }
}

void MemoryMemberController::SetBadges() {
  // OnEnable can run before Create has chosen a member, and then there is no id to look up.
  if (!_ready) return;
  const bool hide = App::DateTimeUtil::IsInTermServiceEnd();
  // At service end all four badges are hidden and the unread lookups are not made.
  ShowBadge(_storyBadge.get(), !hide && Logic::CharaHasUnreadCardStory(_charaId));
  ShowBadge(_voiceBadge.get(), !hide && Logic::CharaHasUnreadVoiceMemory(_charaId));
  ShowBadge(_movieBadge.get(), !hide && Logic::CharaHasUnreadMemberMovie(_charaId));
  ShowBadge(_cardBadge.get(), !hide && Logic::CharaHasUnreadMemoryCard(_charaId));
}

void MemoryMemberController::OnEnable() { SetBadges(); }

void MemoryMemberController::OnInAnimationBegin(const Game::HandlerParam&) {
  // Create has just built the views when the page first comes in, so that one event is skipped.
  // Later ones restore the header and redraw, which also refreshes the badges.
  if (_firestView) {
    _firestView = false;
    return;
  }
  if (App::Header::exists()) App::Header::instance().SetVisible(true, false);
  ForceUpdateView();
}

// Each Param type must supply kPageName, charaId and hideSceneType. The template can stay in this
// source file because it is private and its uses are the handlers below.
template <class Param>
void MemoryMemberController::AddSubPage() {
  auto param = std::make_shared<Param>();
  param->charaId = _charaId;
  param->hideSceneType = Game::HideSceneType::DISABLE;
  Game::AppliSceneManager::instance().AddPageScene(Param::kPageName, param);
}

void MemoryMemberController::OnClickProfile() { AddSubPage<App::MemoryProfileParam>(); }
void MemoryMemberController::OnClickCardStoryList() { AddSubPage<App::MemoryMemberCardStoryParam>(); }
void MemoryMemberController::OnClickCardList() { AddSubPage<App::MemoryMemberCardListParam>(); }
void MemoryMemberController::OnClickVoiceList() { AddSubPage<App::MemoryMemberVoiceListParam>(); }
void MemoryMemberController::OnClickMovieList() { AddSubPage<App::MemoryMemberMovieListParam>(); }

// Next moves the carousel LEFT and previous moves it RIGHT. Neither handler touches
// _selectedIndex; that follows when the carousel reports its new current member.
void MemoryMemberController::OnClickNextButton() {
  if (UI::SwapObjectConstroller* carousel = _swapConstroller.get())
    carousel->OnClickButtonMove(UI::SwapObjectConstroller::Direction::LEFT);
}

void MemoryMemberController::OnClickPrevButton() {
  if (UI::SwapObjectConstroller* carousel = _swapConstroller.get())
    carousel->OnClickButtonMove(UI::SwapObjectConstroller::Direction::RIGHT);
}

void MemoryMemberController::Fail(const std::string& why, std::int32_t message) {
  // The first failure wins. The stored reason doubles as the flag for having failed, so `why` must
  // not be empty.
  if (!_failure.empty()) return;
  _failure = why;
  _failureMessage = message;
  Engine::Console::Error("[MemoryMemberController] " + why);
  // Loading is reported as finished even on failure, since Update holds the message back until the
  // scene change is over.
  set_isLoadingFinish(true);
  _failurePending = true;
}

// Once the page has opened: an error the policy already showed is closed
// first, and the page goes back; otherwise its own message says so.
void MemoryMemberController::Update() {
  if (!_failurePending || _leaving || Game::SceneManager::instance().isProgressing()) return;
  UI::PopupManager& popups = UI::PopupManager::instance();
  // While a popup is open this is repeated every frame; once it is closed, _errorShown sends the
  // page back without a second message.
  if (popups.OpenedPopupCount() > 0) {
    _errorShown = true;
    return;
  }
  // Set before the popup opens or the page goes back, so the next frame does not start either
  // again.
  _leaving = true;
  if (_errorShown) {
    Game::AppliSceneManager::instance().HistoryPopBackScene();
    return;
  }
  UI::MessagePopup::Param param;
  param.title = MessageMasterAccessor::GetMessage(MessageDefine::game_error);
  param.message = MessageMasterAccessor::GetMessage(_failureMessage);
  param.negativeButtonTitle = MessageMasterAccessor::GetMessage(MessageDefine::message_ok);
  popups.OpenMessagePopup(param, [] { Game::AppliSceneManager::instance().HistoryPopBackScene(); });
}

}  // namespace Velmo::Pages::Memory
