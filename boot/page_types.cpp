/*
 * Registers the layout types of the page folders by calling each folder's own registration
 * function. RegisterPageTypes is the full list, and the four smaller functions group the calls of
 * one feature and are themselves called from it. Nothing is kept here, so the order of the calls
 * is the only thing these functions decide.
 */
#include "boot/page_types.h"

namespace Velmo::App {

// RegisterPageTypes already makes this call first, so a caller of the full list does not need it
// as well.
void RegisterTitlePageTypes() {
  Pages::Title::RegisterTopPageTypes();
  Pages::Title::RegisterUserRegisterPageTypes();
  Pages::Title::RegisterTransferLayoutTypes();
  Pages::Title::RegisterOfflineAlbumLayoutTypes();
  Pages::Title::RegisterOfflineAlbumPageTypes();
}

void RegisterGachaPageTypes() {
  Pages::Gacha::RegisterGachaTopPageTypes();
  Pages::Gacha::RegisterGachaAnimationPageTypes();
  Pages::Gacha::RegisterGachaResultPageTypes();
}

void RegisterShopPageTypes() {
  Pages::Shop::RegisterShopItemPageTypes();
  Pages::Shop::RegisterTicketExchangePageTypes();
  Pages::Shop::RegisterTicketExchangeDetailPageTypes();
}

// Covers the two movie pages only. The story page itself is registered separately, further down in
// RegisterPageTypes.
void RegisterStoryMoviePageTypes() {
  Pages::Story::RegisterMoviePageTypes();
  Pages::Story::RegisterStreamingMoviePageTypes();
}

// A new page folder has to be called from here, directly or through a group, or the start-up does
// not register its types. One feature's calls need not stand together: the lesson and work game
// pages, for example, come apart from their features' other pages, so search the whole list before
// adding a call.
void RegisterPageTypes() {
  RegisterTitlePageTypes();
  Pages::LoginBonus::RegisterLoginBonusPageTypes();
  Pages::Home::RegisterHomePageTypes();
  Pages::Home::RegisterHomeWidgetTypes();
  Pages::Home::RegisterHomePopupTypes();
  Pages::Home::RegisterSummaryPageTypes();
  Pages::Cards::RegisterCardTopPageTypes();
  Pages::Cards::RegisterCardListPageTypes();
  Pages::Cards::RegisterDeckPageTypes();
  Pages::Cards::RegisterCardDetailPageTypes();
  RegisterStoryMoviePageTypes();
  Pages::Lesson::RegisterLessonListPageTypes();
  Pages::Lesson::RegisterLessonDetailPageTypes();
  Pages::Lesson::RegisterLessonResultPageTypes();
  Pages::Work::RegisterWorkListPageTypes();
  Pages::Work::RegisterWorkDetailPageTypes();
  Pages::Work::RegisterWorkEncorePageTypes();
  Pages::Work::RegisterWorkResultPageTypes();
  Pages::Lesson::RegisterLessonGamePageTypes();
  RegisterGachaPageTypes();
  Pages::Memory::RegisterMemoryPageTypes();
  Pages::Story::RegisterStoryPageTypes();
  Pages::Work::RegisterWorkGamePageTypes();
  Pages::Cards::RegisterCardPotentialPageTypes();
  RegisterShopPageTypes();
  Pages::Menu::RegisterMenuPageTypes();
  Pages::Tutorial::RegisterTutorialPageTypes();
  Pages::EventStory::RegisterEventStoryPageTypes();
  Pages::Event::RegisterEventTopPageTypes();
  Pages::Event::RegisterEventRankingPageTypes();
  Pages::Mission::RegisterMissionListPageTypes();
  Pages::Mission::RegisterMissionBeginnerPageTypes();
  Pages::EventLottery::RegisterLotteryPageTypes();
  Pages::Prize::RegisterPrizePageTypes();
  Pages::EventChallengeBoard::RegisterEventChallengeBoardPageTypes();
  Pages::Event::RegisterEventRehearsalDetailPageTypes();
  Pages::Event::RegisterEventRehearsalPageTypes();
  Pages::Event::RegisterEventRehearsalResultPageTypes();
  Pages::GuildTop::RegisterEventGuildTopPageTypes();
  Pages::Guild::RegisterEventGuildPageTypes();
  Pages::Album::RegisterAlbumTopPageTypes();
  Pages::Campaign::RegisterCampaignTopPageTypes();
  Pages::Campaign::RegisterCampaignLotteryAnimationPageTypes();
}

}  // namespace Velmo::App
