// The tab contents of the profile page: the profile itself (own or another
// player's, with the own profile's three edits), the play record, the
// trophy list (lines of three trophies in a recycling list) and the
// profile deck (one read-only work deck). The emblem tab is in
// profile_emblems.h.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/widgets/deck_parts_scroller.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/text.h"
#include "pages/profile/shared/profile_rules.h"
#include "player/records/deck.h"
#include "player/records/progress.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Profile {

class ProfileContent : public Engine::ComponentBase<ProfileContent> {
 public:
  static void RegisterLayoutType();

  // Once per content: the labels, and on the own profile the edit and copy
  // buttons.
  void Initialize(bool isSelfProfile);
  void SetData(const Logic::Profile& profile);

  // The own profile's edits (each opens its popup, sends its request and
  // shows the stored text with a toast on success).
  void ShowUserNameEditPopup();
  void ShowHeroineNameEditPopup();
  void ShowSelfIntroductionEditPopup();
  void OnClickUserIdCopyButton();

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void ShowOwnTexts();

  Engine::Handle<Engine::Text> _lastLoginText;
  Engine::Handle<Engine::Text> _userNameText;
  Engine::Handle<Engine::Text> _heroineLastNameText;
  Engine::Handle<Engine::Text> _heroineFirstNameText;
  Engine::Handle<Engine::Text> _userIdText;
  Engine::Handle<Engine::Text> _selfIntroductionText;
  Engine::Handle<Engine::Text> _userLevelText;
  Engine::Handle<Engine::Text> _gender;
  Engine::Handle<Engine::Text> _lastloginText;
  std::vector<Engine::Handle<Engine::Image>> _emblemImageList;
  Engine::Handle<UI::ButtonBase> _userNameEditButton;
  Engine::Handle<UI::ButtonBase> _heroineNameEditButton;
  Engine::Handle<UI::ButtonBase> _selfIntroductionEditButton;
  Engine::Handle<UI::ButtonBase> _userIdCopyButton;
  bool _isSelfProfile = false;
  bool _isInitialized = false;
};

class PlayRecordContent : public Engine::ComponentBase<PlayRecordContent> {
 public:
  static void RegisterLayoutType();
  void SetData(const Logic::Profile& profile);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _gameStartDateText.Remap(map);
    _playDateCountText.Remap(map);
    _lessonClearedCountText.Remap(map);
    _workClearedCountText.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _gameStartDateText;
  Engine::Handle<Engine::Text> _playDateCountText;
  Engine::Handle<Engine::Text> _lessonClearedCountText;
  Engine::Handle<Engine::Text> _workClearedCountText;
};

class ProfileTrophyItem : public Engine::ComponentBase<ProfileTrophyItem> {
 public:
  static void RegisterLayoutType();
  void SetData(const ::DTO::DTOGradeDetail& row, const GradeRank& now);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _name.Remap(map);
    _icon.Remap(map);
    _nowGradeImage.Remap(map);
    _notYetGradeImage.Remap(map);
    _memo.Remap(map);
  }

 private:
  Engine::Handle<Engine::Text> _name;
  Engine::Handle<Engine::Image> _icon;
  Engine::Handle<Engine::GameObject> _nowGradeImage;
  Engine::Handle<Engine::GameObject> _notYetGradeImage;
  Engine::Handle<Engine::Text> _memo;
};

// One line of up to three trophies.
class TrophyListItem : public Engine::ComponentBase<TrophyListItem, Engine::ListViewCell> {
 public:
  static void RegisterLayoutType();
  void SetData(const std::vector<::DTO::DTOGradeDetail>& line, const GradeRank& now);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _profileTrophyItem.Remap(map);
    for (auto& item : _trophyIconList) item.Remap(map);
  }

 private:
  Engine::Handle<ProfileTrophyItem> _profileTrophyItem;
  std::vector<Engine::Handle<ProfileTrophyItem>> _trophyIconList;
  bool _isInitialized = false;
};

class TrophyListContent : public Engine::ComponentBase<TrophyListContent>, public Engine::IListViewDataSource {
 public:
  static void RegisterLayoutType();
  // Reads the player's grade and the trophy table and shows the lines.
  void Initialize();
  const std::vector<std::vector<::DTO::DTOGradeDetail>>& lines() const { return _trophyList; }

  int GetNumberOfCells(Engine::RecyclingListView& list) override;
  float GetCellViewSize(Engine::RecyclingListView& list, int dataIndex) override;
  Engine::ListViewCell* GetCellView(Engine::RecyclingListView& list, int dataIndex, int cellIndex) override;

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _trophyListScroller.Remap(map);
    _trophyListItemTemplate.Remap(map);
  }

 protected:
  void OnDestroy() override;

 private:
  Engine::Handle<Engine::RecyclingListView> _trophyListScroller;
  Engine::Handle<TrophyListItem> _trophyListItemTemplate;
  GradeRank _now;
  std::vector<std::vector<::DTO::DTOGradeDetail>> _trophyList;
};

class ProfileDeckContainer : public Engine::ComponentBase<ProfileDeckContainer> {
 public:
  static void RegisterLayoutType();
  // The deck in the read-only carousel; the edit button on the own
  // profile only.
  void Initialize(const std::shared_ptr<Player::Deck>& deck, bool isSelfProfile);
  void OnClickUpdateDeckBtn();

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _workDeckPartsScroller.Remap(map);
    _updateProfileDeckBtn.Remap(map);
  }

 private:
  Engine::Handle<App::DeckPartsScroller> _workDeckPartsScroller;
  Engine::Handle<UI::ButtonBase> _updateProfileDeckBtn;
  bool _connected = false;
};

}  // namespace Velmo::Pages::Profile
