// The scalar and table fields of the player record, by kind, for the store's
// accessors: each list names the fields that share one setter rule.
#pragma once

// clang-format moves these lists anew on every run, so they keep their
// layout by hand.
// clang-format off
#define VELMO_USER_INT_FIELDS(X)                                                                              \
  X(gender) X(experience) X(card) X(level) X(friendNumber) X(status) X(loginCountTotal) X(loginCountContinuous) \
  X(tutorialProgressedStep) X(lpStock) X(apStock) X(mypageFavoriteCardId) X(mypageFavoriteUserCardId)          \
  X(mypageFavoriteCardExceed) X(profileFavoriteCardId) X(profileFavoriteUserCardId)                           \
  X(profileFavoriteCardExceed) X(lessonClearCount) X(workClearCount) X(costumeId) X(profileDeckNo)

#define VELMO_USER_TEXT_FIELDS(X)                                                                          \
  X(nickName) X(lastName) X(firstName) X(introduction) X(statusReason) X(registeredAt) X(loginAt)          \
  X(friendGiftReceivedAt) X(statusChangedAt) X(tutorialCompletedAt) X(challengeBeginnerCompletedAt)       \
  X(lpRecoveryAt) X(apRecoveryAt)

#define VELMO_USER_BOOL_FIELDS(X)                                                                       \
  X(userRepaymentCashpost) X(isShowMypagePromotionPopup) X(isShowMypageBirthdayPopup)                   \
  X(isShowLessonResumePopup) X(isShowWorkResumePopup) X(isShowAppealPopup)

// Tables held by value; `Login`, which can be none, has its own accessors.
#define VELMO_USER_TABLE_FIELDS(X)                                                                            \
  X(Card, std::vector<Player::Card>) X(Deck, Player::UserDeck) X(Item, std::vector<Player::UserItem>)          \
  X(Costume, std::vector<Player::UserCostume>) X(Chara, std::vector<Logic::Chara>)                              \
  X(Present, std::vector<Logic::Present>) X(Lesson, Player::UserLesson) X(Work, Logic::Work)                    \
  X(Currency, std::vector<Player::UserCurrency>) X(Gacha, Player::UserGacha) X(Memory, Player::UserMemory)      \
  X(Ticket, std::vector<Player::UserTicket>) X(Count, std::vector<Player::UserCount>)                           \
  X(Challenge, Player::UserChallenge) X(Campaign, Player::UserCampaign) X(Emblem, std::vector<Player::UserEmblem>) \
  X(Repayment, Player::UserRepayment) X(Shop, Player::UserShop)                                                 \
  X(RetweetInfo, std::vector<Player::CampaignResponse::UserRetweet>) X(Link, Player::UserLink)
// clang-format on
