// The header's two regenerating points, lesson points (a gauge) and work
// points (one pip per point). Each frame they show the value the point has
// now and the time to the next single point, worked out from the time at
// which the point is full again, on the server clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/widgets/header_item.h"
#include "engine/core/date_time.h"

namespace Velmo::App {

// What a point part shows at one moment.
struct HeaderPointView {
  std::string countdown;  // empty once the point is full
  int value = 0;          // may exceed the maximum through the stock
  int maximum = 0;
};

// `remaining` is the time until the point is full (zero or less: full). A
// partly regenerated point counts as missing. With no recovery interval
// (the point table never loaded) nothing is missing and no minute shows.
HeaderPointView ComputeHeaderPoint(Engine::TimeSpan remaining, int maximum, int stock, int recoveryMinutes);

// The shared part of the two point items: the interval and the full-at text
// read once per text.
class HeaderPointItem : public Engine::ComponentBase<HeaderPointItem, HeaderItem> {
 public:
  int recoveryMinutes = 0;

 protected:
  // The time until `fullAt` on the server clock; zero for an unreadable or
  // empty text.
  Engine::TimeSpan Remaining(const std::string& fullAt);
  void ReadInterval(bool lesson);
  void ShowValue(const HeaderPointView& view, Engine::Text* value, Engine::Text* exceeded, Engine::Text* max,
                 Engine::Text* countdown) const;

 private:
  std::string _parsedText;
  std::optional<Engine::DateTime> _parsed;
  bool _hasParsed = false;
};

class HeaderLessonPoint : public Engine::ComponentBase<HeaderLessonPoint, HeaderPointItem> {
 public:
  void InitializeUI() override { ReadInterval(true); }
  void UpdateUI() override;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _lpText.Remap(map);
    _lpExceededText.Remap(map);
    _lpMaxText.Remap(map);
    _lpGuage.Remap(map);
    _nextRecoveryTimeText.Remap(map);
  }
  Engine::Handle<Engine::Text> _lpText;
  Engine::Handle<Engine::Text> _lpExceededText;
  Engine::Handle<Engine::Text> _lpMaxText;
  Engine::Handle<Engine::Slider> _lpGuage;
  Engine::Handle<Engine::Text> _nextRecoveryTimeText;
};

class HeaderWorkPoint : public Engine::ComponentBase<HeaderWorkPoint, HeaderPointItem> {
 public:
  void InitializeUI() override { ReadInterval(false); }
  void UpdateUI() override;
  void RemapReferences(const Engine::ReferenceMap& map) override {
    _apText.Remap(map);
    _apExceededText.Remap(map);
    _apMaxText.Remap(map);
    for (auto& pip : _fillList) pip.Remap(map);
    _nextRecoveryTimeText.Remap(map);
  }
  Engine::Handle<Engine::Text> _apText;
  Engine::Handle<Engine::Text> _apExceededText;
  Engine::Handle<Engine::Text> _apMaxText;
  std::vector<Engine::Handle<Engine::GameObject>> _fillList;
  Engine::Handle<Engine::Text> _nextRecoveryTimeText;
};

}  // namespace Velmo::App
