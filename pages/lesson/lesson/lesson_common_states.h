// The states every lesson kind shares, and the bases whose hooks the kinds
// fill: the request states' exchanges, the talk's rows and the synchro
// title, and the switches of the card choice and the turn result.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pages/lesson/lesson/lesson_state.h"

namespace Velmo::Pages::Lesson {

class LessonResultParam;

// The common state object of a state; null for the states whose object a
// kind must make.
std::unique_ptr<ILessonState> CreateCommonState(State state);

class LessonBaseStateStartRequest : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override { SendRequest(ctrl); }

 protected:
  virtual void SendRequest(LessonController& ctrl) = 0;
};

class LessonBaseStateRestartRequest : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override;
};

// Skip and end: build the result parameter, then the kind's exchange.
class LessonBaseStateResultRequest : public ILessonState {
 public:
  explicit LessonBaseStateResultRequest(bool skip) : skip_(skip) {}
  void Enter(LessonController& ctrl) override;

 protected:
  virtual void SendRequest(LessonController& ctrl, std::shared_ptr<LessonResultParam> param) = 0;

 private:
  bool skip_;
};

class LessonBaseStateSelectCard : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override;
  void Update(LessonController& ctrl) override;
  void Exit(LessonController& ctrl) override;

 protected:
  virtual bool CanShowMenu() const { return true; }
  virtual bool CanShowEventTicketContainer() const { return false; }

 private:
  bool deckShown_ = false;
};

// One talk row as the talk state keeps it.
struct LessonTalkPartner {
  std::int32_t id = 0;
  std::int32_t sequence = 0;
  std::string message;
  std::string animationId;
  std::int32_t isPartner = 0;
  std::int32_t showTime = 0;
  std::string uiEvent;
};
using LessonTalkGroups = std::vector<std::vector<LessonTalkPartner>>;

class LessonBaseStatePlayTalk : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override;
  void Update(LessonController& ctrl) override;

 protected:
  // The groups of the rows of the selected member's character at that
  // synchro level, in the order their sequence first occurs.
  virtual LessonTalkGroups FindTalkData(std::int32_t synchro, std::int32_t stageId, std::int32_t partnerId,
                                        std::int32_t charaId, std::int32_t eventId) {
    (void)synchro, (void)stageId, (void)partnerId, (void)charaId, (void)eventId;
    return {};
  }

 private:
  std::deque<std::vector<LessonTalkPartner>> queue_;
  double groupTimer_ = -1;
};

class LessonBaseStateAfterPlay : public ILessonState {
 public:
  void Enter(LessonController& ctrl) override;
  void Complete(LessonController& ctrl) override;
  void Exit(LessonController& ctrl) override;

 protected:
  virtual std::string GetSynchroTitle(LessonController& ctrl) {
    (void)ctrl;
    return {};
  }
  virtual bool CanShowGetEventTicketPopup() const { return false; }
};

// The choice after a turn's result, without the ticket step.
void ChooseAfterTurn(LessonController& ctrl);

}  // namespace Velmo::Pages::Lesson
