// The widgets around the lesson stage: the five deck cards, the guide line,
// the synchro gauge and icons, the synchro title, the turn counter, the
// jewel board with its flying jewels, the experience panel, the event
// tickets, the menu (speed and auto) and the fade between phases. The
// lesson page shows, hides and feeds them from its controller's states;
// their sprites, texts and child objects come from the page layout, and
// their buttons are bound to the controller by the page (lesson_page.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/settings/saved_play_records.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/logic/lesson_turn_rules.h"
#include "player/records/lesson_turns.h"
#include "ui/button_base.h"

namespace Velmo::Pages::Lesson {

// Shows and hides its own object; the widgets below all start hidden.
template <class Derived>
class LessonWidget : public Engine::ComponentBase<Derived> {
 public:
  void Show() { this->gameObject()->SetActive(true); }
  void Hide() { this->gameObject()->SetActive(false); }
  bool IsShown() const { return this->gameObject()->activeSelf(); }
};

// What a deck card needs of its card.
struct LessonDeckCardData {
  std::int32_t userCardId = 0;
  std::int32_t cardId = 0;
  std::int32_t charaId = 0;
  std::int32_t attribute = 0;
  bool exceeded = false;  // shows the limit-break picture
};

class LessonDeckCard : public LessonWidget<LessonDeckCard> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(const LessonDeckCardData& card);
  void SetUI(bool isSkill, bool isBonus, bool isRest);
  const LessonDeckCardData& Card() const { return _card; }
  UI::ButtonBase* button() const { return _button.get(); }

 private:
  Engine::Handle<Engine::Image> _cardImage;
  Engine::Handle<Engine::GameObject> _disable;
  Engine::Handle<Engine::GameObject> _skillImage;
  std::vector<Engine::Handle<Engine::GameObject>> _attributeIconList;
  std::vector<Engine::Handle<Engine::GameObject>> _attributeEffectList;
  Engine::Handle<UI::ButtonBase> _button;
  LessonDeckCardData _card;
};

class LessonDeckCardRoot : public LessonWidget<LessonDeckCardRoot> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(const std::vector<LessonDeckCardData>& cards);
  void SetUI(std::int32_t partnerAttribute, std::int32_t partnerCharaId, std::int32_t prevSelectedUserCardId);
  LessonDeckCard* card(std::size_t slot) const;
  std::size_t cardCount() const { return _cardList.size(); }

 private:
  std::vector<Engine::Handle<LessonDeckCard>> _cardList;
};

class LessonGuideText : public LessonWidget<LessonGuideText> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  // `charaName` is a message name.
  void SetText(const std::string& charaName, std::int32_t attribute);

 private:
  Engine::Handle<Engine::Text> _name;
  Engine::Handle<Engine::Text> _text;
};

// Fills towards the gauge's share over a duration; the colourful sprites
// show once the tween ends.
class LessonSynchroGauge : public LessonWidget<LessonSynchroGauge> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(const Logic::LessonTurn::SynchroGauge& gauge);
  // Shows the gauge's new standing, moving there over `duration` seconds.
  void UpdateUI(const Logic::LessonTurn::SynchroGauge& gauge, double duration);
  float target() const { return _to; }

 protected:
  void Update() override;

 private:
  void ApplySprites();

  Engine::Handle<Engine::Slider> _slider;
  Engine::Handle<Engine::GameObject> _effect;
  Engine::Handle<Engine::Image> _gaugeImage;
  Engine::Handle<Engine::Image> _iconImage;
  std::string _defaultGaugeSprite;
  std::string _colorfulGaugeSprite;
  std::string _defaultIconSprite;
  std::string _colorfulIconSprite;
  Logic::LessonTurn::SynchroGauge _gauge;
  float _from = 0;
  float _to = 0;
  double _elapsed = 0;
  double _duration = 0;
  bool _tweening = false;
};

class LessonSynchroIcon : public LessonWidget<LessonSynchroIcon> {
 public:
  static constexpr const char* kIconPrefix = "common_icon_member_";
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t charaId, std::int32_t attribute);
  void SetAttribute(std::int32_t attribute);
  void SetIcon(std::int32_t charaId);

 private:
  Engine::Handle<Engine::Image> _charaIcon;
  std::vector<Engine::Handle<Engine::GameObject>> _attrList;
};

class LessonSynchroIconRoot : public LessonWidget<LessonSynchroIconRoot> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  // (charaId, attribute) of each partner, in slot order.
  void Initialize(const std::vector<std::pair<std::int32_t, std::int32_t>>& partners);

 private:
  std::vector<Engine::Handle<LessonSynchroIcon>> _iconList;
};

class LessonSynchroTitle : public LessonWidget<LessonSynchroTitle> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void SetTitle(const std::string& title);

 private:
  Engine::Handle<Engine::Text> _text;
};

class LessonTurnCounter : public LessonWidget<LessonTurnCounter> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t currentTurn, std::int32_t maxTurn);
  std::int32_t CurrentTurn() const { return _currentTurn; }
  std::int32_t MaxTurn() const { return _maxTurn; }

 private:
  Engine::Handle<Engine::Text> _count;
  std::int32_t _maxTurn = 0;
  std::int32_t _currentTurn = 0;
};

// Dropped jewels fly from the speaker to their colour's counter, 0.2 s
// apart; a counter counts a jewel when it lands.
class LessonJewelBoard : public LessonWidget<LessonJewelBoard> {
 public:
  static constexpr double kDropInterval = 0.2;
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;

  void Initialize(const std::vector<App::LessonDroppedItem>& dropped, bool tutorial);
  void AddItem(std::int32_t attribute, std::int32_t n);
  std::int32_t Count(std::int32_t attribute) const;
  void DropJewels(const std::vector<Logic::LessonTurn::Drop>& jewels, Engine::Vector3 from);
  std::size_t FlyingCount() const { return _flying; }
  UI::ButtonBase* detailButton() const { return _detailButton.get(); }

 private:
  Engine::Routine Fly(Logic::LessonTurn::Drop jewel, Engine::Vector3 from, double delay);
  Engine::Vector3 GetJewelPosition(std::int32_t attribute) const;
  Engine::Text* CounterOf(std::int32_t attribute) const;

  Engine::Handle<Engine::Text> _jewelCountText1;
  Engine::Handle<Engine::Text> _jewelCountText2;
  Engine::Handle<Engine::Text> _jewelCountText3;
  Engine::Handle<Engine::GameObject> _jewelIconTemplate;
  Engine::Handle<UI::ButtonBase> _detailButton;
  std::map<std::int32_t, std::int32_t> _jewelCountMap;
  std::size_t _flying = 0;
};

class LessonExpObject : public LessonWidget<LessonExpObject> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void SetValues(std::int32_t cardExp, std::int32_t charaExp, std::int64_t eventPoint);

 private:
  Engine::Handle<Engine::Text> _cardExp;
  Engine::Handle<Engine::Text> _charaExp;
  Engine::Handle<Engine::Text> _eventPoint;
  Engine::Handle<Engine::GameObject> _eventPointContainer;
};

class LessonEventTicketItem : public LessonWidget<LessonEventTicketItem> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t itemId, std::int32_t quantity);

 private:
  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::Text> _quantityText;
};

class LessonEventTicketContainer : public LessonWidget<LessonEventTicketContainer> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Initialize(std::int32_t eventId, const std::vector<Logic::LessonLotteryReward>& rewards);

 private:
  std::vector<Engine::Handle<LessonEventTicketItem>> _itemList;
};

class LessonMenuButtonRoot : public LessonWidget<LessonMenuButtonRoot> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void SetFastForwardImage(float scale);
  void SetAuto(bool on);
  UI::ButtonBase* pauseButton() const { return _pauseButton.get(); }
  UI::ButtonBase* fastForwardButton() const { return _fastForwardButton.get(); }
  UI::ButtonBase* autoButton() const { return _autoButton.get(); }

 private:
  Engine::Handle<Engine::Image> _fastForwardImage;
  Engine::Handle<Engine::Image> _autoImage;
  Engine::Handle<UI::ButtonBase> _pauseButton;
  Engine::Handle<UI::ButtonBase> _fastForwardButton;
  Engine::Handle<UI::ButtonBase> _autoButton;
  std::string _scale1Image;
  std::string _scale2Image;
  std::string _scale3Image;
  std::string _autoEnabledSprite;
  std::string _autoDisabledSprite;
};

// Fades from opaque to clear over the layout's time on frame time, then
// runs its callback.
class LessonFadeImage : public LessonWidget<LessonFadeImage> {
 public:
  static void RegisterLayoutType();
  void RemapReferences(const Engine::ReferenceMap& map) override;
  void Show(std::function<void()> onShowed);
  void Hide();

 protected:
  void Update() override;

 private:
  Engine::Handle<Engine::Image> _fadeImage;
  double _fadeTime = 0.3;
  double _timer = 0;
  float _range = 0;
  std::function<void()> _onShowed;
};

// Registers the widgets above.
void RegisterLessonPlayWidgetTypes();

}  // namespace Velmo::Pages::Lesson
