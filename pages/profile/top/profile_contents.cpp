/*
 * Fills the tabs of the profile page with texts, pictures and list cells, from a profile record,
 * the stored player data and the master tables. The handles to the widgets are registered by name,
 * and a missing widget is skipped. ProfileContent must be initialized before it gets data, since
 * that call decides whose profile it shows. An edit goes from popup to request to a callback that
 * reads the stored text again. The trophy list works the other way round: it prepares its lines
 * first, and the recycling list then asks for cells.
 */
#include "pages/profile/top/profile_contents.h"

#include <string>

#include "app/navigation/appli_scene_manager.h"
#include "app/navigation/deck_param.h"
#include "app/settings/appli_save_data.h"
#include "app/shell/sprite_utils.h"
#include "engine/core/clipboard.h"
#include "engine/core/runtime.h"
#include "engine/ui/component_registry.h"
#include "framework/game/velmo_save_data.h"
#include "masterdata/catalogue/misc_accessors.h"
#include "masterdata/master_data_accessor.h"
#include "masterdata/message_define.h"
#include "masterdata/message_master_accessor.h"
#include "pages/profile/top/profile_edit_popups.h"
#include "player/logic/level_rules.h"
#include "player/store/user_data.h"
#include "ui/simple_message.h"

namespace Velmo::Pages::Profile {

namespace {

using ::DTO::Accessor::MessageMasterAccessor;
using Player::UserData;

// A handle whose target is missing gives null and the text is dropped, so callers need no check of
// their own.
void SetText(const Engine::Handle<Engine::Text>& handle, const std::string& value) {
  if (Engine::Text* text = handle.get()) text->text = value;
}

// An unset text becomes an empty one, so the callers treat both alike.
std::string Str(const Player::Text& text) { return text.value_or(std::string()); }

// The default is for display. The edit popup gets the stored text instead, so the default never
// turns up there as something the player wrote.
std::string IntroductionOrDefault(const std::string& introduction) {
  return introduction.empty() ? MessageMasterAccessor::GetMessage(MessageDefine::self_introduce_default) : introduction;
}

// Fills the slots in order with the emblems' pictures; the slots beyond
// them are hidden.
void ShowEmblems(const std::vector<Engine::Handle<Engine::Image>>& slots,
                 const std::vector<Player::UserEmblem>& emblems) {
  // The loop runs over the slots, so emblems beyond the last slot are left out. With six slots and
  // two emblems, slots 0 and 1 are filled and 2 to 5 are hidden.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Engine::Image* image = slots[i].get();
    // A missing slot still uses up its index: its emblem is not moved on to the next slot.
    if (!image) continue;
    const bool shown = i < emblems.size();
    image->gameObject()->SetActive(shown);
    if (shown) App::SpriteUtils::SetEmblemSprite(emblems[i].masterId, image, nullptr);
  }
}

// Runs a member function of the owner on a click. The listener keeps a handle rather than the bare
// pointer, so a click after the owner is gone does nothing. A second call would add a second
// listener, which is why the callers guard theirs with a flag.
template <class T>
void Connect(const Engine::Handle<UI::ButtonBase>& button, T* owner, void (T::*action)()) {
  UI::ButtonBase* b = button.get();
  if (!b) return;
  const Engine::Handle<T> self(owner);
  b->onClick.AddListener([self, action] {
    if (T* live = self.get()) (live->*action)();
  });
}

}  // namespace

// Profile ----------------------------------------------------------------------

void ProfileContent::RegisterLayoutType() {
  // Two of these names differ in the case of one letter: _lastLoginText takes the time of the last
  // login, _lastloginText its label.
  Engine::ComponentRegistry::Register<ProfileContent>("ProfileContent")
      .Field("_lastLoginText", &ProfileContent::_lastLoginText)
      .Field("_userNameText", &ProfileContent::_userNameText)
      .Field("_heroineLastNameText", &ProfileContent::_heroineLastNameText)
      .Field("_heroineFirstNameText", &ProfileContent::_heroineFirstNameText)
      .Field("_userIdText", &ProfileContent::_userIdText)
      .Field("_selfIntroductionText", &ProfileContent::_selfIntroductionText)
      .Field("_userLevelText", &ProfileContent::_userLevelText)
      .Field("_gender", &ProfileContent::_gender)
      .Field("_lastloginText", &ProfileContent::_lastloginText)
      .Field("_emblemImageList", &ProfileContent::_emblemImageList)
      .Field("_userNameEditButton", &ProfileContent::_userNameEditButton)
      .Field("_heroineNameEditButton", &ProfileContent::_heroineNameEditButton)
      .Field("_selfIntroductionEditButton", &ProfileContent::_selfIntroductionEditButton)
      .Field("_userIdCopyButton", &ProfileContent::_userIdCopyButton);
}

// The handles registered above are remapped here one by one, the emblem slots element by element.
// A new handle field needs a line in both places.
void ProfileContent::RemapReferences(const Engine::ReferenceMap& map) {
  _lastLoginText.Remap(map);
  _userNameText.Remap(map);
  _heroineLastNameText.Remap(map);
  _heroineFirstNameText.Remap(map);
  _userIdText.Remap(map);
  _selfIntroductionText.Remap(map);
  _userLevelText.Remap(map);
  _gender.Remap(map);
  _lastloginText.Remap(map);
  for (auto& image : _emblemImageList) image.Remap(map);
  _userNameEditButton.Remap(map);
  _heroineNameEditButton.Remap(map);
  _selfIntroductionEditButton.Remap(map);
  _userIdCopyButton.Remap(map);
}

void ProfileContent::Initialize(bool isSelfProfile) {
  // The first call settles whose profile this is. A later call returns here, even with another
  // value, and so adds no second set of listeners.
  if (_isInitialized) return;
  _isInitialized = true;
  _isSelfProfile = isSelfProfile;
  SetText(_lastloginText, MessageMasterAccessor::GetMessage(MessageDefine::profile_play_status_last_login));
  // For another player the label is all that is set up: the edit and copy buttons get no
  // listeners.
  if (!isSelfProfile) return;
  Connect(_userNameEditButton, this, &ProfileContent::ShowUserNameEditPopup);
  Connect(_heroineNameEditButton, this, &ProfileContent::ShowHeroineNameEditPopup);
  Connect(_selfIntroductionEditButton, this, &ProfileContent::ShowSelfIntroductionEditPopup);
  Connect(_userIdCopyButton, this, &ProfileContent::OnClickUserIdCopyButton);
}

// Fills the page for the kind of profile that Initialize chose. Before that call _isSelfProfile is
// false, and the data would be shown as another player's.
void ProfileContent::SetData(const Logic::Profile& profile) {
  if (_isSelfProfile) {
    // The own texts come from the stored player data, not from the profile handed in, so they
    // match what the edit callbacks show later.
    ShowOwnTexts();
    SetText(_userIdText, Game::VelmoSaveData::playerID());
    // The value 1 selects the male text, any other value the female one.
    SetText(_gender,
            MessageMasterAccessor::GetMessage(App::AppliSaveData::gender() == 1 ? MessageDefine::profile_user_male
                                                                                : MessageDefine::profile_user_female));
  } else {
    SetText(_userNameText, profile.nickName);
    SetText(_userLevelText, std::to_string(profile.level));
    SetText(_selfIntroductionText, IntroductionOrDefault(profile.introduction));
    // An empty time is caught here and shown as "--" instead of going to the date message.
    SetText(_lastLoginText,
            profile.loginAt.empty() ? "--" : MessageMasterAccessor::GetFriendLoginDate(profile.loginAt));
  }
  // Both kinds of profile take their emblems from the record handed in. As the newest come first,
  // the oldest drop out when there are more than the slots can hold.
  ShowEmblems(_emblemImageList, SetEmblemsNewestFirst(profile.userEmblems.User.Emblem));
}

// The level is asked from the level rules here, while another player's comes ready in the record.
// Unset names show as empty texts, an unset introduction as the default message.
void ProfileContent::ShowOwnTexts() {
  SetText(_userNameText, Str(UserData::nickName()));
  SetText(_userLevelText, std::to_string(Logic::Level()));
  SetText(_selfIntroductionText, IntroductionOrDefault(Str(UserData::introduction())));
  SetText(_heroineLastNameText, Str(UserData::lastName()));
  SetText(_heroineFirstNameText, Str(UserData::firstName()));
}

// Opens the popup with the stored name and chains two callbacks: the popup's confirmation sends
// the request, and the request's answer updates the page. Both carry a handle, since the content
// may be gone by the time either runs.
void ProfileContent::ShowUserNameEditPopup() {
  const Engine::Handle<ProfileContent> self(this);
  OpenUserNickNameEditPopup(Str(UserData::nickName()), [self](const std::string& nickName) {
    SendNickNameEdit(nickName, [self] {
      // The label is read from the store again, not from the typed text. The toast stands outside
      // the check, so it appears even when the content no longer exists.
      if (ProfileContent* content = self.get()) SetText(content->_userNameText, Str(UserData::nickName()));
      UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(MessageDefine::profile_changed_user_name));
    });
  });
}

// Works like the nickname edit with two texts. They go last name first through popup, callback and
// request function; both are plain strings, so the compiler would not notice a swap.
void ProfileContent::ShowHeroineNameEditPopup() {
  const Engine::Handle<ProfileContent> self(this);
  OpenUserFullNameEditPopup(
      Str(UserData::lastName()), Str(UserData::firstName()),
      [self](const std::string& lastName, const std::string& firstName) {
        SendNameEdit(lastName, firstName, [self] {
          if (ProfileContent* content = self.get()) {
            SetText(content->_heroineLastNameText, Str(UserData::lastName()));
            SetText(content->_heroineFirstNameText, Str(UserData::firstName()));
          }
          UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(MessageDefine::profile_changed_producer_name));
        });
      });
}

// The popup starts from the stored introduction, so its field is empty while the page shows the
// default message.
void ProfileContent::ShowSelfIntroductionEditPopup() {
  const Engine::Handle<ProfileContent> self(this);
  OpenUserIntroductionEditPopup(Str(UserData::introduction()), [self](const std::string& introduction) {
    SendIntroductionEdit(introduction, [self] {
      // The default is applied again here, so an introduction stored as empty brings the default
      // message back.
      if (ProfileContent* content = self.get())
        SetText(content->_selfIntroductionText, IntroductionOrDefault(Str(UserData::introduction())));
      UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(MessageDefine::profile_changed_introduction));
    });
  });
}

// Copies what the id label holds, so SetData must have filled it first. Without a label there is
// neither a copy nor a notice.
void ProfileContent::OnClickUserIdCopyButton() {
  const Engine::Text* text = _userIdText.get();
  if (!text) return;
  Engine::Clipboard::SetText(text->text);
  UI::SimpleMessage::Create(MessageMasterAccessor::GetMessage(MessageDefine::profile_user_id_copy_notice));
}

// Play record ------------------------------------------------------------------

void PlayRecordContent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<PlayRecordContent>("PlayRecordContent")
      .Field("_gameStartDateText", &PlayRecordContent::_gameStartDateText)
      .Field("_playDateCountText", &PlayRecordContent::_playDateCountText)
      .Field("_lessonClearedCountText", &PlayRecordContent::_lessonClearedCountText)
      .Field("_workClearedCountText", &PlayRecordContent::_workClearedCountText);
}

// All four values come from the record handed in. The login count is put into a message, while the
// two clear counts are shown as bare numbers.
void PlayRecordContent::SetData(const Logic::Profile& profile) {
  SetText(_gameStartDateText, StartDateText(profile.registeredAt));
  SetText(_playDateCountText,
          MessageMasterAccessor::GetFormatMessage(MessageDefine::profile_play_status_total_login_date_number,
                                                  {profile.loginCountTotal}));
  SetText(_lessonClearedCountText, std::to_string(profile.lessonClearCount));
  SetText(_workClearedCountText, std::to_string(profile.workClearCount));
}

// Trophies ---------------------------------------------------------------------

void ProfileTrophyItem::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ProfileTrophyItem>("ProfileTrophyItem")
      .Field("_name", &ProfileTrophyItem::_name)
      .Field("_icon", &ProfileTrophyItem::_icon)
      .Field("_nowGradeImage", &ProfileTrophyItem::_nowGradeImage)
      .Field("_notYetGradeImage", &ProfileTrophyItem::_notYetGradeImage)
      .Field("_memo", &ProfileTrophyItem::_memo);
}

void ProfileTrophyItem::SetData(const ::DTO::DTOGradeDetail& row, const GradeRank& now) {
  // The name takes two steps: the row's grade id finds the grade row, and that row's name is the
  // id of the message to show.
  SetText(_name, MessageMasterAccessor::GetMessage(Game::MasterDataAccessor::grade().Find(row.gradeId).name));
  SetText(_memo, MessageMasterAccessor::GetFormatMessage(MessageDefine::work_deck_extra_condition, {row.level}));
  App::SpriteUtils::SetTrophySprite(row.level, _icon.get());
  // Both marks are set on and off explicitly, because a reused item may still carry the marks of
  // the trophy it showed before.
  if (Engine::GameObject* mark = _nowGradeImage.get()) mark->SetActive(IsCurrentTrophy(now, row));
  if (Engine::GameObject* mark = _notYetGradeImage.get()) mark->SetActive(IsTrophyNotYet(now, row));
}

void TrophyListItem::RegisterLayoutType() {
  // Just the prototype comes from the layout. The list of its copies is filled at run time by
  // SetData.
  Engine::ComponentRegistry::Register<TrophyListItem>("TrophyListItem")
      .Field("_profileTrophyItem", &TrophyListItem::_profileTrophyItem);
}

// Makes the line's items on the first call and refills the same items on later ones, as the
// recycling list hands the cell another line.
void TrophyListItem::SetData(const std::vector<::DTO::DTOGradeDetail>& line, const GradeRank& now) {
  if (!_isInitialized) {
    // Set before the prototype is looked up, so a cell without one stays empty and does not try
    // again.
    _isInitialized = true;
    const ProfileTrophyItem* prototype = _profileTrophyItem.get();
    for (std::size_t i = 0; prototype && i < kTrophyIconMaxNum; ++i) {
      // The copies are placed under the prototype's own parent. The prototype itself is not
      // entered in the list, so the loop below neither fills nor hides it.
      Engine::GameObject* made =
          Engine::Runtime::Current().Instantiate(*prototype->gameObject(), prototype->gameObject()->parent());
      if (ProfileTrophyItem* item = made ? made->GetComponent<ProfileTrophyItem>() : nullptr)
        _trophyIconList.emplace_back(item);
    }
  }
  for (std::size_t i = 0; i < _trophyIconList.size(); ++i) {
    ProfileTrophyItem* item = _trophyIconList[i].get();
    if (!item) continue;
    // Items past the end of the line are hidden. Seven trophies give lines of 3, 3 and 1; a cell
    // that goes from the first line to the last keeps item 0 and hides items 1 and 2.
    item->gameObject()->SetActive(i < line.size());
    if (i < line.size()) item->SetData(line[i], now);
  }
}

void TrophyListContent::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<TrophyListContent>("TrophyListContent")
      .Field("_trophyListScroller", &TrophyListContent::_trophyListScroller)
      .Field("_trophyListItemTemplate", &TrophyListContent::_trophyListItemTemplate);
}

// Takes the grade and the lines once. A level gained later shows in the marks after another call.
void TrophyListContent::Initialize() {
  _now = GradeRankOfLevel(Logic::Level());
  _trophyList = TrophyLines(Game::MasterDataAccessor::gradeDetail().All());
  if (Engine::RecyclingListView* list = _trophyListScroller.get()) {
    // The list calls back into this object for counts and cells, so _now and _trophyList have to
    // be filled before this point.
    list->SetDataSource(this);
    list->ReloadData(0);
  }
}

// The list holds a bare pointer to this object, which must be withdrawn before the object goes.
// The comparison leaves a source set by someone else in place.
void TrophyListContent::OnDestroy() {
  if (Engine::RecyclingListView* list = _trophyListScroller.get(); list && list->dataSource() == this)
    list->SetDataSource(nullptr);
}

// A cell is a line, not a trophy: seven trophies make three cells.
int TrophyListContent::GetNumberOfCells(Engine::RecyclingListView&) { return static_cast<int>(_trophyList.size()); }

// All lines share the height of the template; without a template or its rectangle it is 0.
float TrophyListContent::GetCellViewSize(Engine::RecyclingListView&, int) {
  const TrophyListItem* prototype = _trophyListItemTemplate.get();
  const auto* rect = prototype ? prototype->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta.y : 0;
}

Engine::ListViewCell* TrophyListContent::GetCellView(Engine::RecyclingListView& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_trophyList.size())) return nullptr;
  const TrophyListItem* prototype = _trophyListItemTemplate.get();
  // The cast also passes a null on, so a list that yields no cell and a cell of another type both
  // end as null.
  auto* cell = prototype ? dynamic_cast<TrophyListItem*>(list.GetCellView(*prototype)) : nullptr;
  if (cell) cell->SetData(_trophyList[static_cast<std::size_t>(dataIndex)], _now);
  return cell;
}

// Deck -------------------------------------------------------------------------

void ProfileDeckContainer::RegisterLayoutType() {
  Engine::ComponentRegistry::Register<ProfileDeckContainer>("ProfileDeckContainer")
      .Field("_workDeckPartsScroller", &ProfileDeckContainer::_workDeckPartsScroller)
      .Field("_updateProfileDeckBtn", &ProfileDeckContainer::_updateProfileDeckBtn);
}

// May be called again with another deck: the carousel is then built anew, while the click listener
// stays the one already added.
void ProfileDeckContainer::Initialize(const std::shared_ptr<Player::Deck>& deck, bool isSelfProfile) {
  if (App::DeckPartsScroller* parts = _workDeckPartsScroller.get()) {
    auto decks = std::make_shared<App::DeckList>();
    // The carousel takes a list, so the one deck is wrapped in it. No deck gives an empty list,
    // not a null one.
    if (deck) decks->push_back(deck);
    parts->Create(decks, 0, nullptr, true, 0);
    parts->InitialAndUpdateUI();
  }
  if (UI::ButtonBase* edit = _updateProfileDeckBtn.get()) {
    edit->gameObject()->SetActive(isSelfProfile);
    // Without this flag a second Initialize would add a second listener, and one tap would ask for
    // the scene change twice.
    if (isSelfProfile && !_connected) {
      _connected = true;
      Connect(_updateProfileDeckBtn, this, &ProfileDeckContainer::OnClickUpdateDeckBtn);
    }
  }
}

// Leads to the deck page with a parameter that picks the work deck. The page name comes from the
// parameter's own type, which keeps the two together.
void ProfileDeckContainer::OnClickUpdateDeckBtn() {
  auto param = std::make_shared<App::DeckParam>();
  param->deckType = Player::DeckType::Work;
  param->changeSceneMask = "card";
  param->hideSceneType = Game::HideSceneType::DISABLE;
  Game::AppliSceneManager::instance().ChangePageScene(App::DeckParam::kPageName, param);
}

}  // namespace Velmo::Pages::Profile
