// The one store of the player's state for the whole run: the current player
// record and event state, static read access for every page, the merges the
// endpoints write server answers with, and a change notification that runs
// once at the end of a frame in which anything really changed (after every
// merge of that frame). A scene singleton, made by its first use.
//
// Setters store a value and mark the store only when it differs: numbers and
// flags by value, texts unless the stored text is set and equal, tables
// unless the given object is the stored one. Merges by id and edits made in
// place through the getters mark nothing by themselves; `UpdateCurrency`
// always marks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "framework/util/singleton_component.h"
#include "player/event/event_state.h"
#include "player/records/user.h"
#include "player/store/change_notification.h"
#include "player/store/release_notices.h"
#include "player/store/user_data_fields.h"

namespace Velmo::Player {

enum class TransferTarget : std::int32_t { CODE = 0, FACEBOOK = 1, LINE = 2, KAKAO_TALK = 3, APPLE = 4 };

class UserData : public Util::SingletonComponent<UserData> {
 public:
  // The whole record and event state; the setters replace them without a mark.
  static Player::User& data();
  static void set_data(Player::User user);
  static Logic::Event& Event();
  static void set_Event(Logic::Event event);

#define VELMO_DECLARE_SCALAR(name, Type) \
  static Type name(); \
  static void set_##name(Type value);
#define VELMO_DECLARE_INT(name) VELMO_DECLARE_SCALAR(name, std::int32_t)
#define VELMO_DECLARE_BOOL(name) VELMO_DECLARE_SCALAR(name, bool)
#define VELMO_DECLARE_TEXT(name) \
  static const Text& name(); \
  static void set_##name(Text value);
#define VELMO_DECLARE_TABLE(name, Type) \
  static Type& name(); \
  static void set_##name(const Type& value);
  VELMO_USER_INT_FIELDS(VELMO_DECLARE_INT)
  VELMO_USER_BOOL_FIELDS(VELMO_DECLARE_BOOL)
  VELMO_USER_TEXT_FIELDS(VELMO_DECLARE_TEXT)
  VELMO_USER_TABLE_FIELDS(VELMO_DECLARE_TABLE)
#undef VELMO_DECLARE_SCALAR
#undef VELMO_DECLARE_INT
#undef VELMO_DECLARE_BOOL
#undef VELMO_DECLARE_TEXT
#undef VELMO_DECLARE_TABLE
  static const std::shared_ptr<Player::UserLogin>& Login();
  static void set_Login(std::shared_ptr<Player::UserLogin> value);

  // The change mark and the notification.
  static void SetDirty();
  static bool IsDirty();
  static ChangeNotification& UpdateDelegate();

  // Merges --------------------------------------------------------------------
  // The full user info: scalars, then tables, then the memory lists.
  static void UpdateUserData(const Player::User& user);
  static void UpdatePrimitiveUserData(const Player::User& user);
  static void UpdateClassesUserData(const Player::User& user);
  static void UpdateMemoryUserData(const Player::User& user);
  // Currencies by id, then a mark, also for an empty list.
  static void UpdateCurrency(const std::vector<Player::UserCurrency>& currencies);
  // Each kind module of an event answer into the stored module of its kind.
  static void UpdateEvent(const Logic::Event* data);
  // One owned item by item id: set or added for a number of 1 or more,
  // removed below 1. Marks the store when it changes an item.
  static void SetOrAddItem(std::int32_t id, std::int32_t itemId, std::int32_t number);

  // Account links -------------------------------------------------------------
  static bool IsAlreadyRegisterTransferCode();
  static bool IsRegisteredTransferCodePwValid();
  static bool IsAlreadyRegisteredTransferSocial(TransferTarget type);

  // Decks by number ------------------------------------------------------------
  // The saved work deck of that number, or a new one named after its number.
  // For an event of special works, the event's special work deck, or an
  // empty one.
  static std::shared_ptr<WorkDeck> GetWorkDeck(std::int32_t deckNo, std::int32_t eventId = 0);
  static LessonDeck GetLessonDeck(std::int32_t deckNo);
  // Works and their release notices -------------------------------------------
  // The next level of a work: of the plain works for event id 0, else of
  // the event's works (its encores when `isEncore`); 1 for a work never
  // played, 50 once complete.
  static std::int32_t GetNextWorkLevel(std::int32_t workId, std::int32_t eventId, bool isEncore);
  // Announces once that the work after `workId` is released: true when the
  // work notice waits on `workId`, the work has a stage record, the next
  // work (id + 1) has a master row whose start has come (an unreadable
  // start counts as come), and the work's unlock level lies between
  // `beforeLevel` and the stage's next level, both included. The notice
  // then moves to the next work, due, and is saved.
  static bool CheckNewReleaseWork(std::int32_t workId, std::int32_t beforeLevel);
  static void SetReleaseNoticeBook(ReleaseNoticeBook book);

  // The app settings record keeps the player's gender; the full update hands
  // the incoming one here.
  static void SetGenderListener(std::function<void(std::int32_t gender)> listener);
  // The announcement of a newly released main lesson chapter, asked after a
  // main story has been read. Its rule reads the lesson tables and writes
  // the app settings record, so its owner installs it; false while none is.
  static bool CheckNewReleaseLesson();
  static void SetNewReleaseLessonCheck(std::function<bool()> check);

  // The per-frame step: the notification when marked, then the mark cleared.
  void Step();

 protected:
  void OnSingletonCreated() override;
  void OnDestroy() override;

 private:
  static UserData& Store() { return instance(); }
  template <class T>
  static void SetIfChanged(T& stored, T value);
  static void SetText(Text& stored, Text value);
  template <class T>
  static void SetTable(T& stored, const T& value);

  Player::User data_;
  Logic::Event eventData_;
  bool dirty_ = false;
  ChangeNotification updateDelegate_;
  std::function<void(std::int32_t)> genderListener_;
  Engine::Runtime::HookId hook_ = 0;
};

}  // namespace Velmo::Player
