// The widgets of the potential board: the icon of a piece (an attribute or
// a reward kind, active or not, tinted when out of reach, with the lock),
// the line that leads to a piece, one piece with its effects and button,
// and one board of five pieces. A board plays the opening of a piece and
// reports when it has ended; its routines end with it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "pages/cards/potential/potential_piece_rules.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Cards {

class PotentialPieceImage : public Engine::ComponentBase<PotentialPieceImage> {
 public:
  static void RegisterLayoutType();
  void InitializeAttribute(std::int32_t attribute, bool active, bool enabled);
  void InitializeReward(std::int32_t rewardType, bool active, bool enabled);
  void SetActive(bool active);
  void SetEnable(bool enabled);
  void SetLock(bool locked);
  bool enabled() const { return _enabled; }
  const std::string& shownSprite() const;

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  void Apply(const std::vector<std::string>& active, const std::vector<std::string>& inactive, int index, bool isActive,
             bool enabled);

  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::GameObject> _lockImage;
  std::vector<std::string> _attributeActiveSprites;  // Sub, Berry, Mint, Citrus
  std::vector<std::string> _attributeInactiveSprites;
  std::vector<std::string> _rewardActiveSprites;  // reward kinds 0..14, then the trophy
  std::vector<std::string> _rewardInactiveSprites;
  std::string _activeSprite;
  std::string _inactiveSprite;
  bool _enabled = true;
};

class PotentialPieceLine : public Engine::ComponentBase<PotentialPieceLine> {
 public:
  static void RegisterLayoutType();
  void SetActive(bool active);
  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Handle<Engine::GameObject> _activeImage;
  Engine::Handle<Engine::GameObject> _inactiveImage;
};

class PotentialPiece : public Engine::ComponentBase<PotentialPiece> {
 public:
  using ClickedAction = std::function<void(const PotentialPieceRules&)>;

  static void RegisterLayoutType();
  void Initialize(const Player::Card& card, PieceAt at);
  const PotentialPieceRules& Rules() const { return _rules; }
  void SetNew();
  Engine::Routine StartOpenAnimation();
  void SetClickedCallback(ClickedAction callback) { _callback = std::move(callback); }
  void OnClicked();

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;

 private:
  Engine::Handle<PotentialPieceImage> _iconImage;
  Engine::Handle<Engine::GameObject> _newEffect;
  Engine::Handle<Engine::GameObject> _rewardNewEffect;
  Engine::Handle<Engine::GameObject> _openedRewardEffect;
  Engine::Handle<Engine::GameObject> _openEffect;
  Engine::Handle<UI::ButtonBase> _button;
  PotentialPieceRules _rules;
  ClickedAction _callback;
  bool _connected = false;
};

class PotentialBoard : public Engine::ComponentBase<PotentialBoard> {
 public:
  static constexpr int kPieces = 5;
  static constexpr double kLineDelay = 0.2;
  static constexpr double kEndDelay = 2.0;

  static void RegisterLayoutType();
  void Initialize(const Player::Card& card, std::int32_t depth);
  PotentialPiece* GetPiece(PotentialPosition position) const;
  PotentialPieceLine* GetLine(PotentialPosition position) const;
  void SetClickedCallback(const PotentialPiece::ClickedAction& callback);
  void OpenPiece(PotentialPosition position, std::function<void()> onEnded);
  std::int32_t Depth() const { return _depth; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 private:
  Engine::Routine PlayOpening(PotentialPosition position, std::function<void()> onEnded);

  std::vector<Engine::Handle<PotentialPiece>> _pieceList;  // position - 1
  std::vector<Engine::Handle<PotentialPieceLine>> _lineList;
  std::int32_t _depth = 0;
};

}  // namespace Velmo::Pages::Cards
