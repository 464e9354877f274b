// MypageCharacterConciergeView: the home card's member, large, with a speech
// line that changes over time. A line qualifies by its type (the default
// type, or a theme whose dated term is running) and by the time of day; the
// first line is picked when the home page prepares the view, and the view
// then picks another every 30 seconds of game time and on every tap, never
// the line it shows. Each line plays its voice; a long tap offers the card
// list to choose another home card.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/widgets/large_card.h"
#include "engine/core/component.h"
#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"
#include "masterdata/records/chara.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Home {

class MypageCharacterConciergeView : public Engine::ComponentBase<MypageCharacterConciergeView> {
 public:
  using Line = ::DTO::DTOCharaConciergeHome;

  // Seconds between two automatic refreshes.
  static constexpr float INTERVAL = 30.0f;
  // The long tap's question: its title and text.
  static constexpr int kChangeHomeCardTitleMessage = 983;
  static constexpr int kChangeHomeCardTextMessage = 984;
  // The placeholder of the player's first name in a line.
  static constexpr std::string_view kFirstNameTag = "[:firstName]";

  static void RegisterLayoutType();

  // Prepares the view once (later calls only run the callback): the home
  // card's picture, member name and colours, and the first line. The
  // callback runs in every case, also when no card or no line is found.
  void Initialize(std::function<void()> onFinishLoading = nullptr);
  // Picks and shows another line; without one the line stays.
  void UpdateConcierge();
  void OnClick() { UpdateConcierge(); }
  void OnLongTap();

  // The member's chosen line (an empty row, id 0, when none qualifies). The
  // first pick takes only lines of the running type; later picks also take
  // the default type's lines.
  static Line GetConciergeMaster(int charaId, const Line& current, bool isFirst);
  // 1 to 5 by the server clock's hour, -1 at hour 17 (only lines of any time
  // qualify then).
  static int GetCurrentTimeType();
  static int TimeTypeOfHour(int hour);
  // The line's text with the first name put in literally; tags in the name
  // are broken up so that the name shows as it was typed.
  static std::string LineText(const std::string& serifName, const std::string& firstName, int uiLanguage);

  bool isInitialized() const { return _isInitialized; }
  const Line& currentLine() const { return _currentLine; }
  float remainingTime() const { return _remainingTime; }
  int charaId() const { return _charaId; }

  void RemapReferences(const Engine::ReferenceMap& map) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowLine(const Line& line);
  void ShowMember(int charaId);

  // Set by the layout.
  Engine::Handle<App::LargeCard> _largeCard;
  Engine::Handle<Engine::Image> _charaNameImage;
  std::vector<Engine::Handle<Engine::Image>> _charaColorImages;
  // One picture per member, by chara id minus 1.
  std::vector<std::string> _charaNameSprites;
  std::vector<std::string> _charaColorSprites;
  Engine::Handle<Engine::Text> _serifText;
  Engine::Handle<UI::ButtonBase> _button;

  int _charaId = 0;
  Line _currentLine;
  bool _isInitialized = false;
  bool _isPlayedVoice = false;
  float _remainingTime = 0;
  Engine::UIEvent<>::ListenerId _clickId = 0;
  Engine::UIEvent<>::ListenerId _longTapId = 0;
};

}  // namespace Velmo::Pages::Home
