#include "player/store/user_data.h"

#include <algorithm>
#include <utility>

#include "masterdata/message_master_accessor.h"
#include "player/store/list_extensions.h"

namespace Velmo::Player {

namespace {

// The name of a deck the player has not saved yet: message 659 with its number.
constexpr int kUnsavedDeckNameMessage = 659;

}  // namespace

// Record access --------------------------------------------------------------

Player::User& UserData::data() { return Store().data_; }
void UserData::set_data(Player::User user) { Store().data_ = std::move(user); }
Logic::Event& UserData::Event() { return Store().eventData_; }
void UserData::set_Event(Logic::Event event) { Store().eventData_ = std::move(event); }

template <class T>
void UserData::SetIfChanged(T& stored, T value) {
  if (stored == value) return;
  stored = std::move(value);
  SetDirty();
}

// A text is stored, and the store marked, unless the stored text is set and
// equal: so an unset stored text always takes the value.
void UserData::SetText(Text& stored, Text value) {
  if (stored && value && *stored == *value) return;
  stored = std::move(value);
  SetDirty();
}

// A table is replaced unless the given object is the stored one, whatever
// the contents.
template <class T>
void UserData::SetTable(T& stored, const T& value) {
  if (&stored == &value) return;
  stored = value;
  SetDirty();
}

#define VELMO_DEFINE_SCALAR(name, Type) \
  Type UserData::name() { return Store().data_.name; } \
  void UserData::set_##name(Type value) { SetIfChanged(Store().data_.name, value); }
#define VELMO_DEFINE_INT(name) VELMO_DEFINE_SCALAR(name, std::int32_t)
#define VELMO_DEFINE_BOOL(name) VELMO_DEFINE_SCALAR(name, bool)
#define VELMO_DEFINE_TEXT(name) \
  const Text& UserData::name() { return Store().data_.name; } \
  void UserData::set_##name(Text value) { SetText(Store().data_.name, std::move(value)); }
#define VELMO_DEFINE_TABLE(name, Type) \
  Type& UserData::name() { return Store().data_.name; } \
  void UserData::set_##name(const Type& value) { SetTable(Store().data_.name, value); }
VELMO_USER_INT_FIELDS(VELMO_DEFINE_INT)
VELMO_USER_BOOL_FIELDS(VELMO_DEFINE_BOOL)
VELMO_USER_TEXT_FIELDS(VELMO_DEFINE_TEXT)
VELMO_USER_TABLE_FIELDS(VELMO_DEFINE_TABLE)
#undef VELMO_DEFINE_SCALAR
#undef VELMO_DEFINE_INT
#undef VELMO_DEFINE_BOOL
#undef VELMO_DEFINE_TEXT
#undef VELMO_DEFINE_TABLE

const std::shared_ptr<Player::UserLogin>& UserData::Login() { return Store().data_.Login; }

// None replaces a stored record too; only the stored object itself is no change.
void UserData::set_Login(std::shared_ptr<Player::UserLogin> value) {
  std::shared_ptr<Player::UserLogin>& stored = Store().data_.Login;
  if (stored && stored == value) return;
  stored = std::move(value);
  SetDirty();
}

// Change mark and notification --------------------------------------------------

void UserData::SetDirty() { Store().dirty_ = true; }
bool UserData::IsDirty() { return Store().dirty_; }
ChangeNotification& UserData::UpdateDelegate() { return Store().updateDelegate_; }

void UserData::Step() {
  if (!dirty_) return;
  if (updateDelegate_.HasHandler()) updateDelegate_.Invoke();
  // A mark set by a handler goes with this notification.
  dirty_ = false;
}

void UserData::OnSingletonCreated() {
  // At the end of the frame, so one notification covers every merge the
  // frame's answers made.
  hook_ = Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::EndOfFrame, [] {
    if (exists()) instance().Step();
  });
}

void UserData::OnDestroy() {
  if (hook_ != 0 && Engine::Runtime::HasCurrent()) Engine::Runtime::Current().RemoveFrameHook(hook_);
  hook_ = 0;
}

void UserData::SetGenderListener(std::function<void(std::int32_t)> listener) {
  Store().genderListener_ = std::move(listener);
}

namespace {

// Installed at start-up, before any scene holds the store, so it lives
// beside it rather than in it.
std::function<bool()>& NewReleaseLessonCheck() {
  static std::function<bool()> check;
  return check;
}

}  // namespace

bool UserData::CheckNewReleaseLesson() {
  const std::function<bool()>& check = NewReleaseLessonCheck();
  return check ? check() : false;
}

void UserData::SetNewReleaseLessonCheck(std::function<bool()> check) { NewReleaseLessonCheck() = std::move(check); }

// Merges ---------------------------------------------------------------------

void UserData::UpdateUserData(const Player::User& user) {
  UpdatePrimitiveUserData(user);
  UpdateClassesUserData(user);
  UpdateMemoryUserData(user);
}

void UserData::UpdatePrimitiveUserData(const Player::User& user) {
  set_nickName(user.nickName);
  set_lastName(user.lastName);
  set_firstName(user.firstName);
  set_gender(user.gender);
  if (const auto& listener = Store().genderListener_) listener(user.gender);
  set_introduction(user.introduction);
  set_experience(user.experience);
  set_lpStock(user.lpStock);
  set_lpRecoveryAt(user.lpRecoveryAt);
  set_apStock(user.apStock);
  set_apRecoveryAt(user.apRecoveryAt);
  set_card(user.card);
  set_level(user.level);
  set_friendNumber(user.friendNumber);
  set_status(user.status);
  set_statusReason(user.statusReason);
  set_registeredAt(user.registeredAt);
  set_loginAt(user.loginAt);
  set_friendGiftReceivedAt(user.friendGiftReceivedAt);
  set_statusChangedAt(user.statusChangedAt);
  set_loginCountTotal(user.loginCountTotal);
  set_loginCountContinuous(user.loginCountContinuous);
  set_tutorialCompletedAt(user.tutorialCompletedAt);
  set_tutorialProgressedStep(user.tutorialProgressedStep);
  set_challengeBeginnerCompletedAt(user.challengeBeginnerCompletedAt);
  set_mypageFavoriteCardId(user.mypageFavoriteCardId);
  set_mypageFavoriteUserCardId(user.mypageFavoriteUserCardId);
  set_mypageFavoriteCardExceed(user.mypageFavoriteCardExceed);
  set_profileFavoriteCardId(user.profileFavoriteCardId);
  set_profileFavoriteUserCardId(user.profileFavoriteUserCardId);
  set_profileFavoriteCardExceed(user.profileFavoriteCardExceed);
  set_profileDeckNo(user.profileDeckNo);
  set_lessonClearCount(user.lessonClearCount);
  set_workClearCount(user.workClearCount);
  set_costumeId(user.costumeId);
}

// The gacha counts, the count table, missions, campaigns, refund data,
// retweet campaigns, account links and the client flags stay as they were.
void UserData::UpdateClassesUserData(const Player::User& user) {
  set_Card(user.Card);
  set_Chara(user.Chara);
  set_Lesson(user.Lesson);
  set_Item(user.Item);
  set_Login(user.Login);
  set_Deck(user.Deck);
  set_Ticket(user.Ticket);
  set_Memory(user.Memory);
  set_Shop(user.Shop);
  set_Costume(user.Costume);
  set_Emblem(user.Emblem);
  set_Work(user.Work);
  set_Present(user.Present);
  UpdateCurrency(user.Currency);
}

void UserData::UpdateMemoryUserData(const Player::User& user) {
  Player::UserMemory& stored = Store().data_.Memory;
  // The incoming lists may be the stored ones themselves (a record put in
  // whole before); merging a list into itself changes nothing, so it is
  // skipped rather than read while it is written.
  auto merge = [](auto& into, const auto& from) {
    if (&into != &from) ListExtensions::Update(into, from);
  };
  merge(stored.Story.Main, user.Memory.Story.Main);
  merge(stored.Story.Chara, user.Memory.Story.Chara);
  merge(stored.Story.Card, user.Memory.Story.Card);
  merge(stored.Card, user.Memory.Card);
  merge(stored.Movie, user.Memory.Movie);
  merge(stored.Voice, user.Memory.Voice);
}

void UserData::UpdateCurrency(const std::vector<Player::UserCurrency>& currencies) {
  std::vector<Player::UserCurrency>& stored = Store().data_.Currency;
  if (&stored != &currencies) ListExtensions::Update(stored, currencies);
  SetDirty();
}

void UserData::UpdateEvent(const Logic::Event* data) {
  if (!data) return;
  Logic::Event& stored = Store().eventData_;
  // A copy first: the answer may be the stored state itself.
  const Logic::Event incoming = *data;
  for (const Logic::EventModule* module : incoming.All()) stored.UpdateModule(*module);
}

void UserData::SetOrAddItem(std::int32_t id, std::int32_t itemId, std::int32_t number) {
  std::vector<Player::UserItem>& items = Store().data_.Item;
  auto found = std::find_if(items.begin(), items.end(),
                            [itemId](const Player::UserItem& item) { return item.itemId == itemId; });
  if (number < 1) {
    if (found == items.end()) return;
    items.erase(found);
    SetDirty();
    return;
  }
  if (found == items.end()) {
    items.push_back(Player::UserItem{id, itemId, number});
    SetDirty();
    return;
  }
  if (found->id == id && found->number == number) return;
  found->id = id;
  found->number = number;
  SetDirty();
}

// Account links ----------------------------------------------------------------

bool UserData::IsAlreadyRegisterTransferCode() { return !Store().data_.Link.Code.empty(); }

bool UserData::IsRegisteredTransferCodePwValid() {
  const auto& codes = Store().data_.Link.Code;
  return std::none_of(codes.begin(), codes.end(), [](const Player::UserCode& code) {
    return !code.cryptedPassword || code.cryptedPassword->empty();
  });
}

bool UserData::IsAlreadyRegisteredTransferSocial(TransferTarget type) {
  const auto& socials = Store().data_.Link.Social;
  return std::any_of(socials.begin(), socials.end(), [type](const Player::UserSocial& social) {
    return social.type == static_cast<std::int32_t>(type);
  });
}

// Decks by number -----------------------------------------------------------------

namespace {

std::string UnsavedDeckName(std::int32_t deckNo) {
  return ::DTO::Accessor::MessageMasterAccessor::GetFormatMessage(kUnsavedDeckNameMessage, {deckNo});
}

}  // namespace

std::shared_ptr<WorkDeck> UserData::GetWorkDeck(std::int32_t deckNo, std::int32_t eventId) {
  if (eventId > 0 && Logic::EventMasterRules::Get().IsSpecialWork(eventId)) {
    const SpecialWorkDeck* deck = Store().eventData_.GetSpecialWorkDeck(eventId);
    return std::make_shared<SpecialWorkDeck>(deck ? *deck : SpecialWorkDeck());
  }
  for (const WorkDeck& deck : Store().data_.Deck.Work) {
    if (deck.deckNo == deckNo) return std::make_shared<WorkDeck>(deck);
  }
  auto deck = std::make_shared<WorkDeck>();
  deck->deckNo = deckNo;
  deck->name = UnsavedDeckName(deckNo);
  return deck;
}

LessonDeck UserData::GetLessonDeck(std::int32_t deckNo) {
  for (const LessonDeck& deck : Store().data_.Deck.Lesson) {
    if (deck.deckNo == deckNo) return deck;
  }
  LessonDeck deck;
  deck.deckNo = deckNo;
  deck.name = UnsavedDeckName(deckNo);
  return deck;
}

}  // namespace Velmo::Player
