// The player's whole state as the server sends it in the user-info form:
// profile scalars, stamina stocks and their recovery times, and one table
// per kind of owned thing or progress. The store holds the current one;
// responses carry others. Texts other than the four profile names start
// unset, which the store's setters tell apart from empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/json/record_mapper_fwd.h"

#include "player/records/card.h"
#include "player/records/chara.h"
#include "player/records/user_tables.h"
#include "player/records/work.h"

namespace Velmo::Player {

using Text = std::optional<std::string>;

// The profile scalars, stamina stocks and recovery times; the base of User
// so that each record stays within what the description macro takes.
struct UserScalars {
  Text nickName = std::string();
  Text lastName = std::string();
  Text firstName = std::string();
  std::int32_t gender = 0;  // 1 male, 2 female
  Text introduction = std::string();
  std::int32_t experience = 0;
  std::int32_t card = 0;  // card box capacity
  std::int32_t level = 0;
  std::int32_t friendNumber = 0;
  std::int32_t status = 0;
  Text statusReason;
  Text registeredAt;
  Text loginAt;
  Text friendGiftReceivedAt;
  Text statusChangedAt;
  std::int32_t loginCountTotal = 0;
  std::int32_t loginCountContinuous = 0;
  Text tutorialCompletedAt;
  std::int32_t tutorialProgressedStep = 0;
  Text challengeBeginnerCompletedAt;
  std::int32_t lpStock = 0;
  Text lpRecoveryAt;
  std::int32_t apStock = 0;
  Text apRecoveryAt;
  std::int32_t mypageFavoriteCardId = 0;
  std::int32_t mypageFavoriteUserCardId = 0;
  std::int32_t mypageFavoriteCardExceed = 0;
  std::int32_t profileFavoriteCardId = 0;
  std::int32_t profileFavoriteUserCardId = 0;
  std::int32_t profileFavoriteCardExceed = 0;
  std::int32_t lessonClearCount = 0;
  std::int32_t workClearCount = 0;
  std::int32_t costumeId = 0;
  std::int32_t profileDeckNo = 0;
};
BOOST_DESCRIBE_STRUCT(UserScalars, (),
                      (nickName, lastName, firstName, gender, introduction, experience, card, level, friendNumber,
                       status, statusReason, registeredAt, loginAt, friendGiftReceivedAt, statusChangedAt,
                       loginCountTotal, loginCountContinuous, tutorialCompletedAt, tutorialProgressedStep,
                       challengeBeginnerCompletedAt, lpStock, lpRecoveryAt, apStock, apRecoveryAt, mypageFavoriteCardId,
                       mypageFavoriteUserCardId, mypageFavoriteCardExceed, profileFavoriteCardId,
                       profileFavoriteUserCardId, profileFavoriteCardExceed, lessonClearCount, workClearCount,
                       costumeId, profileDeckNo))

struct User : UserScalars {
  // The nested records under the names the rest of the client uses.
  using UserDeck = Player::UserDeck;
  using UserItem = Player::UserItem;
  using UserCostume = Player::UserCostume;
  using UserCurrency = Player::UserCurrency;
  using UserTicket = Player::UserTicket;
  using UserEmblem = Player::UserEmblem;
  using UserCount = Player::UserCount;
  using UserGacha = Player::UserGacha;
  using UserLesson = Player::UserLesson;
  using UserMemory = Player::UserMemory;
  using UserChallenge = Player::UserChallenge;
  using UserCampaign = Player::UserCampaign;
  using UserRepayment = Player::UserRepayment;
  using UserShop = Player::UserShop;
  using UserLogin = Player::UserLogin;
  using UserLink = Player::UserLink;

  std::vector<Player::Card> Card;
  UserDeck Deck;
  std::vector<UserItem> Item;
  std::vector<UserCostume> Costume;
  std::vector<Logic::Chara> Chara;
  std::vector<Logic::Present> Present;
  UserLesson Lesson;
  Logic::Work Work;
  std::vector<UserCurrency> Currency;
  UserGacha Gacha;
  UserMemory Memory;
  std::vector<UserTicket> Ticket;
  std::vector<UserCount> Count;
  UserChallenge Challenge;
  UserCampaign Campaign;
  std::vector<UserEmblem> Emblem;
  UserRepayment Repayment;
  bool userRepaymentCashpost = false;
  UserShop Shop;
  // None until a full update brings one.
  std::shared_ptr<UserLogin> Login;
  // Client flags the home page sets once per run; no update clears them.
  bool isShowMypagePromotionPopup = false;
  bool isShowMypageBirthdayPopup = false;
  bool isShowLessonResumePopup = false;
  bool isShowWorkResumePopup = false;
  bool isShowAppealPopup = false;
  std::vector<CampaignResponse::UserRetweet> RetweetInfo;
  UserLink Link;

  // Makes the record fit for a save file that is not the server's: drops
  // the transfer codes and their passwords, and the refund applications
  // (bank accounts, addresses, phone numbers, mail).
  void DropSecrets();
};
BOOST_DESCRIBE_STRUCT(User, (UserScalars),
                      (Card, Deck, Item, Costume, Chara, Present, Lesson, Work, Currency, Gacha, Memory, Ticket, Count,
                       Challenge, Campaign, Emblem, Repayment, userRepaymentCashpost, Shop, Login,
                       isShowMypagePromotionPopup, isShowMypageBirthdayPopup, isShowLessonResumePopup,
                       isShowWorkResumePopup, isShowAppealPopup, RetweetInfo, Link))

}  // namespace Velmo::Player

VELMO_JSON_EXTERN_RECORD(::Velmo::Player::User);
