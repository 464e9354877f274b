// The cells of the mission list and its balloon: a mission row (category
// label tinted with the category's colour, description, progress, reward
// icons, and a claim button, a received marker or a link button), a section
// label (an event's name and the time left until its end), and the balloon
// with the time left until the daily reset or an event's end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/icon.h"
#include "engine/core/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list_view.h"
#include "engine/ui/slider.h"
#include "player/logic/challenge_rules.h"
#include "ui/button_base.h"
#include "ui/text_base.h"

namespace Velmo::Pages::Mission {

class ChallengeListItem : public Engine::ComponentBase<ChallengeListItem, Engine::ListViewCell> {
 public:
  using Callback = std::function<void(const Logic::Challenge&)>;

  static void RegisterLayoutType();

  void Initialize(const Logic::Challenge& challenge);
  void SetClickedTransitionCallback(Callback callback) { _onClickedTransitionCallback = std::move(callback); }
  void SetClickedReceiveCallback(Callback callback) { _onClickedReceiveCallback = std::move(callback); }
  const Logic::Challenge& challenge() const { return _challenge; }

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _categoryLabelImage.Remap(map);
    _categoryLabelText.Remap(map);
    _descriptionText.Remap(map);
    _progressText.Remap(map);
    _progressSlider.Remap(map);
    _challengeButton.Remap(map);
    _receiveButton.Remap(map);
    _receivedView.Remap(map);
    for (auto& icon : _iconList) icon.Remap(map);
  }

 private:
  void OnClickedTransition();
  void OnClickedReceive();

  Engine::Handle<Engine::Image> _categoryLabelImage;
  Engine::Handle<UI::TextBase> _categoryLabelText;
  Engine::Handle<UI::TextBase> _descriptionText;
  Engine::Handle<UI::TextBase> _progressText;
  Engine::Handle<Engine::Slider> _progressSlider;
  Engine::Handle<UI::ButtonBase> _challengeButton;
  Engine::Handle<UI::ButtonBase> _receiveButton;
  Engine::Handle<Engine::GameObject> _receivedView;
  std::vector<Engine::Handle<App::Icon>> _iconList;

  Callback _onClickedTransitionCallback;
  Callback _onClickedReceiveCallback;
  Logic::Challenge _challenge;
  bool _connected = false;
};

class ChallengeListLabelItem : public Engine::ComponentBase<ChallengeListLabelItem, Engine::ListViewCell> {
 public:
  static void RegisterLayoutType();

  // No end date hides the remaining time.
  void Initialize(const std::string& title, const std::optional<std::string>& endAt);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _labelText.Remap(map);
    _remainingTimeArea.Remap(map);
    _remainingTimeText.Remap(map);
  }

 private:
  Engine::Handle<UI::TextBase> _labelText;
  Engine::Handle<Engine::GameObject> _remainingTimeArea;
  Engine::Handle<UI::TextBase> _remainingTimeText;
};

class ChallengeRemainingTimeBalloon : public Engine::ComponentBase<ChallengeRemainingTimeBalloon> {
 public:
  static void RegisterLayoutType();

  // The time until the next daily reset.
  void Initialize();
  void InitEventLastDay(const std::string& eventEndTime);
  void SetText(Engine::TimeSpan remaining);

  void RemapReferences(const Engine::ReferenceMap& map) override {
    _remainingTimeValueText.Remap(map);
    _remainingTimeUnitText.Remap(map);
  }

 private:
  Engine::Handle<UI::TextBase> _remainingTimeValueText;
  Engine::Handle<UI::TextBase> _remainingTimeUnitText;
};

}  // namespace Velmo::Pages::Mission
