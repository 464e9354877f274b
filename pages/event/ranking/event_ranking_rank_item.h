// The row records of the ranking lists (a ranked player, a ranked guild)
// and their row cell: rank (a picture for the first three), name, points,
// favourite card, the guild name in a guild event, the player's set
// emblems and the highlight of the player's own row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/icon.h"
#include "engine/ui/image.h"
#include "pages/event/ranking/ranking_component_base.h"
#include "player/event/event_records.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Event {

class EventPersonalRankItemData : public EventRankSceneItemDataBase {
 public:
  Logic::EventRankingUser EventRankingUserData;
  bool IsMyRank = false;
  std::function<void()> OnLongTapCard;
};

class EventGuildRankItemData : public EventRankSceneItemDataBase {
 public:
  Logic::EventTeamRanking EventTeamRankingData;
  bool IsMyGuildRank = false;
  std::function<void()> OnLongTapCard;
};

class EventRankingRankItem : public Engine::ComponentBase<EventRankingRankItem, EventRankingItemBase> {
 public:
  static constexpr int FIRST_RANK = 1;
  static constexpr int SECOND_RANK = 2;
  static constexpr int THIRD_RANK = 3;

  void Initiate(const EventRankSceneItemDataBase& row) override;
  // Opens the row player's profile on its emblems.
  void OnEmblemButtonClick();
  const std::string& playerId() const { return _playerId; }

  void RemapReferences(const Engine::ReferenceMap& map) override;
  static void RegisterLayoutType();

 private:
  void DrawRank(int rank);
  void DrawIcon(int cardId, int exceed, const std::function<void()>& onLongTap);

  Engine::Handle<UI::TextBase> _playerRankTxt;
  Engine::Handle<Engine::Image> _rankImg;
  Engine::Handle<Engine::GameObject> _rankLabel;
  Engine::Handle<UI::TextBase> _playerEventPointTxt;
  Engine::Handle<UI::TextBase> _playerName;
  Engine::Handle<App::Icon> _playerIcon;
  Engine::Handle<UI::TextBase> _guildName;
  std::vector<std::string> _rankSpites;
  Engine::Handle<Engine::GameObject> _highlightObj;
  std::vector<Engine::Handle<Engine::Image>> _emblemImageList;
  std::string _playerId;
};

}  // namespace Velmo::Pages::Event
